// The text window's table: each question cut from the text, its answer, and a note on a pair
// to look at; the question's box ticks the pair for adding. Question and answer are editable.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "dialogs/imported_pair.h"

class ImportedPairModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { QuestionColumn, AnswerColumn, NoteColumn, ColumnCount };

    explicit ImportedPairModel(QObject* parent = nullptr);

    // Replaces the rows; a pair is ticked unless its answer cannot be typed or it holds a word
    // the dictionary does not know. One whose answer has no kana line is noted, and ticked.
    void SetPairs(std::vector<ImportedPair> pairs);
    const ImportedPair& Pair(int row) const;
    bool IsTicked(int row) const;
    void RemoveRows(const std::vector<int>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    struct Row {
        ImportedPair pair;
        bool ticked;
    };

    std::vector<Row> m_rows;
};

// Whether every character of the answer has a key, and there is one at least.
bool IsTypeableAnswer(const QString& answer);

// The longest note, which the note column is made wide enough for.
QString KanaRefusedNote();
