// The question editor: lists the pairs of the question file, appends new pairs to it and sets
// the number of questions per game.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "engine/base/question_file.h"
#include "engine/game/typing_game.h"
#include "engine/reading/reading_generator.h"

class CLineListBox;
class CSpinButtonCtrl;
class QLabel;
class QLineEdit;
class QPushButton;

class CQuestionAddDlg : public QDialog {
    Q_OBJECT

  public:
    // MeCab and its dictionary are opened at the first press of the reading button.
    explicit CQuestionAddDlg(QWidget* parent = nullptr, GamePaths paths = {},
                             std::filesystem::path readingDictionary = kIpadicFolder,
                             std::string readingLibrary = kMecabLibrary);

    // Runs the dialog modally until it ends; returns IDOK or IDCANCEL.
    int DoModal();

    // Showing the dialog the first time fills it, as opening a dialog window does.
    void setVisible(bool visible) override;

  public slots:
    // Both end the dialog with the window system's results rather than Qt's.
    void accept() override;
    void reject() override;

  protected:
    // Fills the lists from the question file and the count from the settings. Returns true:
    // the focus goes to the first control that takes it.
    bool OnInitDialog();
    void keyPressEvent(QKeyEvent* event) override;

  private slots:
    void OnAdd();
    void OnCloseButton();
    void OnSelchangeQuestionList();
    void OnSelchangeAnswerList();
    void OnDecide();
    void OnReadingButton();

  private:
    void CreateControls();
    void PlaceCentredOver(const QWidget& owner);
    void ShowCount();

    GamePaths m_paths;
    bool m_bInitialized = false;
    // The file's encoding as its load decided it; a new file is code page 932.
    TextEncoding m_encoding = TextEncoding::Cp932;
    // The file as the load or the last append left it; none when it did not exist.
    std::optional<KnownShape> m_shape;
    CReadingGenerator m_reading;

    // The controls, owned by the dialog as their parent.
    QPushButton* m_btnDecide = nullptr;
    CSpinButtonCtrl* m_spinMaxQ = nullptr;
    QLineEdit* m_editMaxQ = nullptr;
    QLabel* m_staticCount = nullptr;
    QLineEdit* m_editAnswer = nullptr;
    CLineListBox* m_listAnswer = nullptr;
    CLineListBox* m_listQuestion = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnReading = nullptr;
    QLineEdit* m_editQuestion = nullptr;
    QPushButton* m_btnClose = nullptr;
};
