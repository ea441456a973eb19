#include "dialogs/question_check_dlg.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include "dialogs/missing_dictionary_text.h"
#include "dialogs/problem_list_model.h"
#include "dialogs/reading_check_worker.h"
#include "engine/base/message_box_style.h"
#include "engine/base/question_file.h"
#include "engine/game/question_check.h"
#include "engine/reading/reading_generator.h"
#include "platform/dialog_units.h"
#include "platform/point_font.h"

namespace {

// The window's client area, in dialog units: wide enough for the longest row at 9 points, and
// tall enough for the list of readings under the list of problems.
constexpr QSize kDialogSize(300, 260);

QString EncodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("シフトJIS");
}

}  // namespace

CQuestionCheckDlg::CQuestionCheckDlg(QWidget* parent, const GamePaths& paths,
                                     const std::filesystem::path& readingDictionary,
                                     const std::string& readingLibrary)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("問題ファイルの検査"));
    setFont(CreatePointFont(90, QStringLiteral("ＭＳ Ｐゴシック")));
    CreateControls();
    const DialogBaseUnits units = GetDialogBaseUnits(font());
    resize(MapDialogRect(QRect(QPoint(0, 0), kDialogSize), units).size());
    Fill(paths, readingDictionary, readingLibrary);
}

CQuestionCheckDlg::~CQuestionCheckDlg() = default;

void CQuestionCheckDlg::CreateControls() {
    m_staticSummary = new QLabel(this);
    m_staticSummary->setObjectName(QStringLiteral("IDC_CHECK_SUMMARY"));
    m_staticSummary->setWordWrap(true);
    m_listProblems = new QListView(this);
    m_listProblems->setObjectName(QStringLiteral("IDC_CHECK_LIST"));
    // Every row is one line of the same font: measuring one row instead of all keeps a long
    // list quick to open.
    m_listProblems->setUniformItemSizes(true);
    m_listProblems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* readingsHeader = new QLabel(QStringLiteral("読みと答えが合わない問題"), this);
    readingsHeader->setObjectName(QStringLiteral("IDC_READING_HEADER"));
    m_staticReadings = new QLabel(this);
    m_staticReadings->setObjectName(QStringLiteral("IDC_READING_SUMMARY"));
    m_staticReadings->setWordWrap(true);
    m_listReadings = new QListView(this);
    m_listReadings->setObjectName(QStringLiteral("IDC_READING_LIST"));
    m_listReadings->setUniformItemSizes(true);
    m_listReadings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    m_btnClose->setObjectName(QStringLiteral("IDC_CLOSE_BUTTON"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_staticSummary);
    layout->addWidget(m_listProblems, 1);
    layout->addWidget(readingsHeader);
    layout->addWidget(m_staticReadings);
    layout->addWidget(m_listReadings, 1);
    layout->addWidget(m_btnClose, 0, Qt::AlignHCenter);
    connect(m_btnClose, &QPushButton::clicked, this, [this] { done(IDOK); });
}

void CQuestionCheckDlg::Fill(const GamePaths& paths, const std::filesystem::path& readingDictionary,
                             const std::string& readingLibrary) {
    QuestionLoad load = LoadQuestionLines(paths.questions, kUnlimitedLines);
    if (load.status != LoadStatus::Ok) {
        m_staticSummary->setText(load.missing
                                     ? QStringLiteral("問題ファイルがありません。")
                                     : QStringLiteral("問題ファイルを読み込めませんでした。"));
        return;
    }
    FillReadings(load, readingDictionary, readingLibrary);
    std::vector<QuestionProblem> problems =
        CheckQuestionLines(load.lines, GameJudging(ReadJudgingOptions(paths.settings)).mode);
    const QString file = QStringLiteral("%1行、文字コード %2。")
                             .arg(QString::number(load.lines.size()), EncodingName(load.encoding));
    m_staticSummary->setText(
        file + (problems.empty()
                    ? QStringLiteral("問題は見つかりませんでした。")
                    : QStringLiteral("%1件の問題が見つかりました。").arg(problems.size())));
    m_listProblems->setModel(new ProblemListModel(std::move(load.lines), load.encoding,
                                                  std::move(problems), m_listProblems));
}

void CQuestionCheckDlg::FillReadings(const QuestionLoad& load,
                                     const std::filesystem::path& readingDictionary,
                                     const std::string& readingLibrary) {
    // Opening MeCab takes a fraction of a millisecond; reading the pairs may take long.
    if (const TaggerState state = CReadingGenerator(readingDictionary, readingLibrary).Open();
        state != TaggerState::Ready) {
        m_staticReadings->setText(MissingReadingText(state));
        m_listReadings->hide();
        return;
    }
    m_staticReadings->setText(QStringLiteral("読みを調べています..."));
    m_worker = std::make_unique<CReadingCheckWorker>(*this, readingDictionary, readingLibrary);
    m_worker->Start(
        load.lines, load.encoding,
        [this](int done, int total) {
            m_staticReadings->setText(
                QStringLiteral("読みを調べています... (%1/%2組)").arg(done).arg(total));
        },
        [this](const std::vector<ReadingMismatch>& mismatches) { ShowReadings(mismatches); });
}

void CQuestionCheckDlg::ShowReadings(const std::vector<ReadingMismatch>& mismatches) {
    const auto kana = [](const std::u32string& text) {
        return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    };
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(mismatches.size()));
    for (const ReadingMismatch& mismatch : mismatches) {
        rows.append(QStringLiteral("%1行目: 問題の読み「%2」、答えの読み「%3」")
                        .arg(QString::number(mismatch.line), kana(mismatch.comparison.questionKana),
                             kana(mismatch.comparison.answerKana)));
    }
    m_staticReadings->setText(
        rows.isEmpty() ? QStringLiteral("読みと合わない答えは見つかりませんでした。")
                       : QStringLiteral("%1組の答えが問題の読みと合いません。").arg(rows.size()));
    m_listReadings->setModel(new QStringListModel(rows, m_listReadings));
}

int CQuestionCheckDlg::DoModal() {
    return exec();
}
