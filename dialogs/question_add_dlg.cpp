#include "dialogs/question_add_dlg.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/kana_reading_label.h"
#include "dialogs/line_list_box.h"
#include "dialogs/missing_dictionary_text.h"
#include "dialogs/pair_checks.h"
#include "dialogs/single_line_validator.h"
#include "engine/base/question_file.h"
#include "engine/base/settings.h"
#include "platform/dialog_units.h"
#include "platform/message_box.h"
#include "platform/point_font.h"
#include "platform/spin_button_ctrl.h"
#include "platform/text_codec.h"

namespace {

constexpr int kMaxQLower = 1;
constexpr int kMaxQUpper = 500;
// Either list may grow to one entry past this; only beyond it is an append refused.
constexpr int kMaxListEntries = 500;

// The template's client area, in dialog units, with strips at the bottom for the reading of
// the answer and for the button that makes the answer from the question's reading, so that
// every control keeps its place. A wider window would no longer fit centred over the frame.
constexpr QSize kDialogSize(243, 287);

QLabel* MakeStatic(QWidget* parent, const QString& text, bool bSunken) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    if (bSunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& text) {
    auto* button = new QPushButton(text, parent);
    // No push button is the default, so Enter falls through to the dialog itself.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

CQuestionAddDlg::CQuestionAddDlg(QWidget* parent, GamePaths paths,
                                 std::filesystem::path readingDictionary,
                                 std::string readingLibrary)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_paths(std::move(paths)),
      m_reading(std::move(readingDictionary), std::move(readingLibrary)) {
    setWindowTitle(QStringLiteral("タイピング用問題追加ダイアログ"));
    setFont(CreatePointFont(90, QStringLiteral("ＭＳ Ｐゴシック")));
    CreateControls();
    const DialogBaseUnits units = GetDialogBaseUnits(font());
    setFixedSize(MapDialogRect(QRect(QPoint(0, 0), kDialogSize), units).size());
}

void CQuestionAddDlg::CreateControls() {
    // Created in template order, which is also the tab order.
    auto* prompt = MakeStatic(this, QStringLiteral("出題数を決定してください"), true);
    m_editMaxQ = new QLineEdit(this);
    m_spinMaxQ = new CSpinButtonCtrl(this);
    m_staticCount = MakeStatic(this, QString(), true);
    m_listQuestion = new CLineListBox(this);
    m_listAnswer = new CLineListBox(this);
    m_editQuestion = new QLineEdit(this);
    m_editAnswer = new QLineEdit(this);
    auto* reading = new CKanaReadingLabel(this);
    m_btnAdd = MakeButton(this, QStringLiteral("追加"));
    m_btnReading = MakeButton(this, QStringLiteral("読みから答えを作る(&Y)"));
    m_btnClose = MakeButton(this, QStringLiteral("閉じる"));
    m_btnDecide = MakeButton(this, QStringLiteral("決定"));
    auto* rankingNote =
        MakeStatic(this, QStringLiteral("ランキング登録対象は問題数が20のときだけです"), false);

    struct Placement {
        QWidget* widget;
        const char* name;
        QRect dialogUnits;
    };
    const Placement placements[] = {
        {prompt, "IDC_MAXQ_PROMPT", {7, 13, 80, 15}},
        {m_editMaxQ, "IDC_MAXQ_EDIT", {105, 14, 41, 17}},
        {m_spinMaxQ, "IDC_MAXQ_SPIN", {145, 13, 9, 18}},
        {m_staticCount, "IDC_COUNT_LABEL", {7, 39, 52, 15}},
        {m_listQuestion, "IDC_QUESTION_LIST", {7, 60, 226, 59}},
        {m_listAnswer, "IDC_ANSWER_LIST", {7, 125, 227, 55}},
        {m_editQuestion, "IDC_QUESTION_EDIT", {7, 186, 229, 16}},
        {m_editAnswer, "IDC_ANSWER_EDIT", {7, 209, 229, 16}},
        {m_btnAdd, "IDC_ADD_BUTTON", {52, 227, 54, 21}},
        {m_btnClose, "IDC_CLOSE_BUTTON", {128, 227, 52, 21}},
        {m_btnDecide, "IDC_DECIDE_BUTTON", {165, 13, 46, 17}},
        {rankingNote, "IDC_STATIC", {75, 39, 154, 13}},
        {reading, "IDC_ANSWER_READING", {7, 250, 229, 11}},
        {m_btnReading, "IDC_READING_BUTTON", {146, 263, 90, 21}},
    };
    const DialogBaseUnits units = GetDialogBaseUnits(font());
    for (const Placement& placement : placements) {
        placement.widget->setObjectName(QString::fromLatin1(placement.name));
        placement.widget->setGeometry(MapDialogRect(placement.dialogUnits, units));
    }
    // The arrows overlap the edit box's right edge by one unit and must stay on top of it.
    m_spinMaxQ->raise();
    m_spinMaxQ->SetBuddy(m_editMaxQ);
    m_editQuestion->setValidator(new SingleLineValidator(m_editQuestion));
    m_editAnswer->setValidator(new SingleLineValidator(m_editAnswer));

    connect(m_editAnswer, &QLineEdit::textChanged, reading, &CKanaReadingLabel::SetAnswer);
    connect(m_btnAdd, &QPushButton::clicked, this, &CQuestionAddDlg::OnAdd);
    connect(m_btnClose, &QPushButton::clicked, this, &CQuestionAddDlg::OnCloseButton);
    connect(m_listQuestion, &CLineListBox::SelChange, this,
            &CQuestionAddDlg::OnSelchangeQuestionList);
    connect(m_listAnswer, &CLineListBox::SelChange, this, &CQuestionAddDlg::OnSelchangeAnswerList);
    connect(m_btnDecide, &QPushButton::clicked, this, &CQuestionAddDlg::OnDecide);
    connect(m_btnReading, &QPushButton::clicked, this, &CQuestionAddDlg::OnReadingButton);
}

int CQuestionAddDlg::DoModal() {
    return exec();
}

void CQuestionAddDlg::setVisible(bool visible) {
    if (visible && !m_bInitialized) {
        m_bInitialized = true;
        // Centred over the main window, which is the active one when no parent is named.
        // Placed here rather than by Qt, whose guess at window decorations can be far off.
        QWidget* owner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
        if (owner != nullptr && owner != this) {
            PlaceCentredOver(*owner);
        }
        if (OnInitDialog()) {
            QWidget* first = nextInFocusChain();
            while (first != this && !(first->focusPolicy() & Qt::TabFocus)) {
                first = first->nextInFocusChain();
            }
            first->setFocus();
        }
    }
    QDialog::setVisible(visible);
}

void CQuestionAddDlg::PlaceCentredOver(const QWidget& owner) {
    QPoint topLeft = owner.frameGeometry().center() - rect().center();
    // The main window sits in the screen's top-left corner and is lower than the dialog, so
    // centring alone would push the caption off the top; keep the whole dialog on the screen.
    if (const QScreen* screen = owner.screen()) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), area.left(),
                                std::max(area.left(), area.right() - width() + 1)));
        topLeft.setY(std::clamp(topLeft.y(), area.top(),
                                std::max(area.top(), area.bottom() - height() + 1)));
    }
    move(topLeft);
}

bool CQuestionAddDlg::OnInitDialog() {
    QuestionLoad load = LoadQuestionLines(m_paths.questions, kUnlimitedLines);
    if (load.status == LoadStatus::Ok) {
        m_encoding = load.encoding;
        m_shape = KnownShape{load.stamp, load.lines.size()};
        std::vector<std::string> questions;
        std::vector<std::string> answers;
        questions.reserve(load.lines.size() / 2 + 1);
        answers.reserve(load.lines.size() / 2);
        for (std::size_t i = 0; i < load.lines.size(); ++i) {
            (i % 2 == 0 ? questions : answers).push_back(std::move(load.lines[i]));
        }
        m_listQuestion->SetLines(std::move(questions), m_encoding);
        m_listAnswer->SetLines(std::move(answers), m_encoding);
    } else if (!load.missing) {
        // Appending to a file whose lines are unknown could not keep its pairs intact, and
        // empty lists would look like an empty file.
        m_btnAdd->setEnabled(false);
        AfxMessageBox(
            QStringLiteral("問題ファイルを読み込めませんでした。問題を追加することはできません。"),
            MB_ICONWARNING);
    }
    ShowCount();
    m_spinMaxQ->SetRange(kMaxQLower, kMaxQUpper);
    m_spinMaxQ->SetPos(ReadMaxQ(m_paths.settings));
    return true;
}

void CQuestionAddDlg::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modifiers != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Enter presses the push button that has the focus, and is the dialog's OK otherwise.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        button->click();
        return;
    }
    accept();
}

void CQuestionAddDlg::accept() {
    done(IDOK);
}

void CQuestionAddDlg::reject() {
    done(IDCANCEL);
}

void CQuestionAddDlg::OnAdd() {
    const QString question = m_editQuestion->text();
    const QString answer = m_editAnswer->text();
    if (question.isEmpty() || answer.isEmpty()) {
        AfxMessageBox(QStringLiteral("入力されていません。"), MB_ICONWARNING);
        return;
    }
    if (m_listQuestion->GetCount() > kMaxListEntries ||
        m_listAnswer->GetCount() > kMaxListEntries) {
        AfxMessageBox(QStringLiteral("問題数の許容量を超えました。追加できません。"), MB_OK);
        return;
    }
    if (!IsAnswerTypeable(answer)) {
        return;
    }
    // A code page 932 file would receive a character without such a form damaged.
    const std::optional<std::string> questionBytes = EncodeText(question, m_encoding);
    const std::optional<std::string> answerBytes = EncodeText(answer, m_encoding);
    if (!questionBytes || !answerBytes) {
        const QString refusal = questionBytes ? Cp932RefusalText(QStringLiteral("答え"), answer)
                                              : Cp932RefusalText(QStringLiteral("問題"), question);
        AfxMessageBox(refusal + QStringLiteral("追加できません。"), MB_ICONWARNING);
        return;
    }
    if (!ConfirmPair(*questionBytes, *answerBytes, *m_listQuestion, *m_listAnswer)) {
        return;
    }
    const AppendResult result = AppendQuestionPair(m_paths.questions, *questionBytes, *answerBytes,
                                                   m_shape ? &*m_shape : nullptr);
    // A failed write is cut back out of the file, so the lists show only what reached it,
    // including the empty answer line that re-paired an odd file.
    if (!result.written) {
        AfxMessageBox(
            QStringLiteral("問題ファイルに書き込めませんでした。問題は追加されていません。"),
            MB_ICONWARNING);
        return;
    }
    m_shape = result.shape;
    if (result.addedEmptyLine) {
        m_listAnswer->AppendLine(std::string());
    }
    m_listQuestion->AppendLine(*questionBytes);
    m_listAnswer->AppendLine(*answerBytes);
    m_editQuestion->clear();
    m_editAnswer->clear();
    ShowCount();
}

void CQuestionAddDlg::OnCloseButton() {
    done(IDOK);
}

void CQuestionAddDlg::OnSelchangeQuestionList() {
    m_listAnswer->SetCurSel(m_listQuestion->GetCurSel());
}

void CQuestionAddDlg::OnSelchangeAnswerList() {
    m_listQuestion->SetCurSel(m_listAnswer->GetCurSel());
}

void CQuestionAddDlg::OnDecide() {
    if (!WriteMaxQ(m_paths.settings, m_spinMaxQ->GetPos())) {
        AfxMessageBox(QStringLiteral("出題数を保存できませんでした。設定は変わっていません。"),
                      MB_ICONWARNING);
        return;
    }
    AfxMessageBox(QStringLiteral("設定を有効にするには再起動してください。"), MB_ICONINFORMATION);
}

void CQuestionAddDlg::OnReadingButton() {
    const QString question = m_editQuestion->text();
    if (question.isEmpty()) {
        return;
    }
    const std::optional<GeneratedAnswer> answer =
        m_reading.GenerateUtf8(question.toUtf8().toStdString());
    if (!answer) {
        AfxMessageBox(MissingReadingText(m_reading.Open()), MB_ICONWARNING);
        return;
    }
    // Selected, so that typing over it replaces it and Tab keeps it.
    m_editAnswer->setText(QString::fromStdString(answer->romaji));
    m_editAnswer->selectAll();
    m_editAnswer->setFocus();
}

void CQuestionAddDlg::ShowCount() {
    m_staticCount->setText(QStringLiteral("登録数=%1").arg(m_listQuestion->GetCount()));
}
