#include "dialogs/line_list_model.h"

#include "platform/text_codec.h"

LineListModel::LineListModel(QObject* parent) : QAbstractListModel(parent) {}

void LineListModel::SetLines(std::vector<std::string> lines, TextEncoding encoding) {
    beginResetModel();
    m_lines = std::move(lines);
    m_encoding = encoding;
    endResetModel();
}

void LineListModel::AppendLine(std::string line) {
    const int row = static_cast<int>(m_lines.size());
    beginInsertRows(QModelIndex(), row, row);
    m_lines.push_back(std::move(line));
    endInsertRows();
}

int LineListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    return DecodePrefix(Line(index.row()), m_encoding, kListedLineChars);
}
