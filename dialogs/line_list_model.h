// The lines of one list of the question editor, kept as the file holds them and decoded in
// the file's encoding only when a row is drawn, so that a file of any length opens quickly.
#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/text_encoding.h"

// A row clips its line at the list's right edge, so no more than a beginning is ever seen;
// laying out a line of many megabytes to draw it would hold the window for seconds.
inline constexpr std::size_t kListedLineChars = 1024;

class LineListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    explicit LineListModel(QObject* parent = nullptr);

    void SetLines(std::vector<std::string> lines, TextEncoding encoding);
    void AppendLine(std::string line);
    const std::string& Line(int row) const { return m_lines[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::vector<std::string> m_lines;
    TextEncoding m_encoding = TextEncoding::Cp932;
};
