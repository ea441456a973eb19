// The check of the whole question file: a modal window listing, with their line numbers, the
// pairs and lines that would trouble a game or its player.
#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/question_file.h"
#include "engine/game/typing_game.h"
#include "engine/reading/mecab_tagger.h"
#include "engine/reading/reading_check.h"

class CReadingCheckWorker;
class QLabel;
class QListView;
class QPushButton;

class CQuestionCheckDlg : public QDialog {
    Q_OBJECT

  public:
    // Reads and checks the question file at once, so the window opens with its list of
    // problems filled; the readings come from MeCab with the dictionary named, on a thread of
    // their own, and fill their list when they are done.
    explicit CQuestionCheckDlg(QWidget* parent = nullptr, const GamePaths& paths = {},
                               const std::filesystem::path& readingDictionary = kIpadicFolder,
                               const std::string& readingLibrary = kMecabLibrary);
    ~CQuestionCheckDlg() override;

    // Runs the dialog modally until it ends; returns IDOK.
    int DoModal();

  private:
    void CreateControls();
    void Fill(const GamePaths& paths, const std::filesystem::path& readingDictionary,
              const std::string& readingLibrary);
    void FillReadings(const QuestionLoad& load, const std::filesystem::path& readingDictionary,
                      const std::string& readingLibrary);
    void ShowReadings(const std::vector<ReadingMismatch>& mismatches);

    std::unique_ptr<CReadingCheckWorker> m_worker;

    // The controls, owned by the dialog as their parent.
    QLabel* m_staticSummary = nullptr;
    QListView* m_listProblems = nullptr;
    QLabel* m_staticReadings = nullptr;
    QListView* m_listReadings = nullptr;
    QPushButton* m_btnClose = nullptr;
};
