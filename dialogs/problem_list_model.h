// The rows of the question file check: one problem a row, its text made only when the row is
// drawn, so that a file of a million lines lists at once.
#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

#include "engine/base/text_encoding.h"
#include "engine/game/question_check.h"

class ProblemListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    // The lines are the file's, as checked; rows quote characters from them.
    ProblemListModel(std::vector<std::string> lines, TextEncoding encoding,
                     std::vector<QuestionProblem> problems, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    QString RowText(const QuestionProblem& problem) const;

    std::vector<std::string> m_lines;
    TextEncoding m_encoding;
    std::vector<QuestionProblem> m_problems;
};
