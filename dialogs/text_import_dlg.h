// The window that turns a text into questions: a text pasted or opened from a file is cut into
// sentences on a worker thread, each given the answer of its reading, shown in a table to check
// and edit, and the ticked pairs appended to the question file.
#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

#include "dialogs/text_reading_worker.h"
#include "engine/game/typing_game.h"
#include "engine/reading/mecab_tagger.h"

class ImportedPairModel;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;

class CTextImportDlg : public QDialog {
    Q_OBJECT

  public:
    // MeCab and its dictionary are opened when the window opens, to say at once when one is
    // missing. The sentences are read with them, or by the readers makeReader gives when it is
    // set.
    explicit CTextImportDlg(QWidget* parent = nullptr, GamePaths paths = {},
                            std::filesystem::path readingDictionary = kIpadicFolder,
                            const std::string& readingLibrary = kMecabLibrary,
                            SentenceReaderMaker makeReader = {});
    ~CTextImportDlg() override;

    // Runs the dialog modally until it ends; returns IDOK.
    int DoModal();

    // Reads the file into the text box and the table, as opening it from the window does.
    void OpenFile(const std::filesystem::path& path);

  private slots:
    void OnOpenButton();
    void OnReadButton();
    void OnCancelButton();
    void OnAddButton();

  private:
    void CreateControls();
    void ShowMissingReading(TaggerState state);
    void StartReading(std::function<QString()> source);
    void ShowBusy(bool busy);

    GamePaths m_paths;
    std::filesystem::path m_dictionary;
    std::unique_ptr<CTextReadingWorker> m_worker;

    // The controls, owned by the dialog as their parent.
    QPlainTextEdit* m_editText = nullptr;
    QPushButton* m_btnOpen = nullptr;
    QPushButton* m_btnRead = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QLabel* m_staticStatus = nullptr;
    QTableView* m_tablePairs = nullptr;
    ImportedPairModel* m_pairs = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnClose = nullptr;
};
