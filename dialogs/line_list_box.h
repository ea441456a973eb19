// A list box of question file lines over a model, with the list box's selection calls: it
// notifies a selection change only when the user makes it, never when the program sets it.
#pragma once

#include <QListView>
#include <string>
#include <vector>

#include "dialogs/line_list_model.h"

class CLineListBox : public QListView {
    Q_OBJECT

  public:
    explicit CLineListBox(QWidget* parent = nullptr);

    int GetCount() const { return m_model->rowCount(); }
    // Appends at the end, in the order given; the list never sorts. The lines are shown
    // decoded in the encoding given.
    void SetLines(std::vector<std::string> lines, TextEncoding encoding);
    void AppendLine(std::string line);
    QString GetText(int nIndex) const;
    // The bytes of a line as the file holds them.
    const std::string& GetLine(int nIndex) const { return m_model->Line(nIndex); }

    // The selected index, or -1 when nothing is selected.
    int GetCurSel() const;
    // Selects nIndex and scrolls it into view; an index the list lacks clears the selection
    // and returns -1. Sends no SelChange.
    int SetCurSel(int nIndex);

  signals:
    void SelChange();

  protected:
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

  private:
    LineListModel* m_model;  // owned as a child
    bool m_bSettingSel = false;
};
