#include "dialogs/imported_pair_model.h"

#include <algorithm>

#include "engine/base/typeable_text.h"
#include "engine/kana/kana_line.h"

namespace {

// Whether the pair is fit to add as it is; one that only a kana game cannot ask is.
bool IsSure(const ImportedPair& pair) {
    return IsTypeableAnswer(pair.answer) && !pair.unknownWords && !pair.ambiguousReading;
}

QString Note(const ImportedPair& pair) {
    if (pair.unread) {
        return QStringLiteral("読み取れませんでした");
    }
    if (!IsTypeableAnswer(pair.answer)) {
        return QStringLiteral("入力できない答えです");
    }
    if (pair.unknownWords) {
        return QStringLiteral("辞書にない語があります");
    }
    if (pair.ambiguousReading) {
        return QStringLiteral("読みが複数あります");
    }
    return ReadKanaLine(pair.answer.toStdString()) ? QString() : KanaRefusedNote();
}

}  // namespace

QString KanaRefusedNote() {
    return QStringLiteral("かな入力では出題されません");
}

bool IsTypeableAnswer(const QString& answer) {
    const QList<uint> characters = answer.toUcs4();
    return !characters.isEmpty() && std::all_of(characters.begin(), characters.end(), [](uint c) {
        return IsTypeableCharacter(static_cast<char32_t>(c));
    });
}

ImportedPairModel::ImportedPairModel(QObject* parent) : QAbstractTableModel(parent) {}

void ImportedPairModel::SetPairs(std::vector<ImportedPair> pairs) {
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(pairs.size());
    for (ImportedPair& pair : pairs) {
        const bool ticked = IsSure(pair);
        m_rows.push_back({std::move(pair), ticked});
    }
    endResetModel();
}

const ImportedPair& ImportedPairModel::Pair(int row) const {
    return m_rows[static_cast<std::size_t>(row)].pair;
}

bool ImportedPairModel::IsTicked(int row) const {
    return m_rows[static_cast<std::size_t>(row)].ticked;
}

void ImportedPairModel::RemoveRows(const std::vector<int>& rows) {
    beginResetModel();
    // From the last, so that the rows still to remove keep their numbers.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        m_rows.erase(m_rows.begin() + *row);
    }
    endResetModel();
}

int ImportedPairModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ImportedPairModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportedPairModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::CheckStateRole && index.column() == QuestionColumn) {
        return row.ticked ? Qt::Checked : Qt::Unchecked;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    switch (index.column()) {
        case QuestionColumn:
            return row.pair.question;
        case AnswerColumn:
            return row.pair.answer;
        case NoteColumn:
            return Note(row.pair);
    }
    return {};
}

bool ImportedPairModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    Row& row = m_rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::CheckStateRole && index.column() == QuestionColumn) {
        row.ticked = value.toInt() == Qt::Checked;
    } else if (role == Qt::EditRole && index.column() == QuestionColumn) {
        row.pair.question = value.toString();
    } else if (role == Qt::EditRole && index.column() == AnswerColumn) {
        row.pair.answer = value.toString();
    } else {
        return false;
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), NoteColumn));
    return true;
}

QVariant ImportedPairModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case QuestionColumn:
            return QStringLiteral("問題");
        case AnswerColumn:
            return QStringLiteral("答え");
        case NoteColumn:
            return QStringLiteral("注意");
    }
    return {};
}

Qt::ItemFlags ImportedPairModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == QuestionColumn) {
        flags |= Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    } else if (index.column() == AnswerColumn) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}
