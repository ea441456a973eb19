#include "dialogs/line_list_box.h"

CLineListBox::CLineListBox(QWidget* parent) : QListView(parent), m_model(new LineListModel(this)) {
    setModel(m_model);
    // Every row is one line of the same font: measuring one row instead of a million is what
    // keeps a long file quick to open and to scroll.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A list box clips long lines at its right edge; it neither elides nor scrolls sideways.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void CLineListBox::SetLines(std::vector<std::string> lines, TextEncoding encoding) {
    m_model->SetLines(std::move(lines), encoding);
}

void CLineListBox::AppendLine(std::string line) {
    m_model->AppendLine(std::move(line));
}

QString CLineListBox::GetText(int nIndex) const {
    return m_model->data(m_model->index(nIndex), Qt::DisplayRole).toString();
}

int CLineListBox::GetCurSel() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int CLineListBox::SetCurSel(int nIndex) {
    m_bSettingSel = true;
    int result = -1;
    if (nIndex >= 0 && nIndex < GetCount()) {
        const QModelIndex index = m_model->index(nIndex);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
        result = nIndex;
    } else {
        selectionModel()->clearSelection();
    }
    m_bSettingSel = false;
    return result;
}

void CLineListBox::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    if (!m_bSettingSel) {
        emit SelChange();
    }
}
