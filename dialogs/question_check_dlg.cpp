#include "dialogs/question_check_dlg.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/problem_list_model.h"
#include "engine/message_box_style.h"
#include "engine/question_check.h"
#include "engine/question_file.h"
#include "platform/dialog_units.h"
#include "platform/point_font.h"

namespace {

// The window's client area, in dialog units: wide enough for the longest row at 9 points.
constexpr QSize kDialogSize(300, 180);

QString EncodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("シフトJIS");
}

}  // namespace

CQuestionCheckDlg::CQuestionCheckDlg(QWidget* parent, const GamePaths& paths)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("問題ファイルの検査"));
    setFont(CreatePointFont(90, QStringLiteral("ＭＳ Ｐゴシック")));
    CreateControls();
    const DialogBaseUnits units = GetDialogBaseUnits(font());
    resize(MapDialogRect(QRect(QPoint(0, 0), kDialogSize), units).size());
    Fill(paths);
}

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
    m_btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    m_btnClose->setObjectName(QStringLiteral("IDC_CLOSE_BUTTON"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_staticSummary);
    layout->addWidget(m_listProblems, 1);
    layout->addWidget(m_btnClose, 0, Qt::AlignHCenter);
    connect(m_btnClose, &QPushButton::clicked, this, [this] { done(IDOK); });
}

void CQuestionCheckDlg::Fill(const GamePaths& paths) {
    QuestionLoad load = LoadQuestionLines(paths.questions, kUnlimitedLines);
    if (load.status != LoadStatus::Ok) {
        m_staticSummary->setText(load.missing
                                     ? QStringLiteral("問題ファイルがありません。")
                                     : QStringLiteral("問題ファイルを読み込めませんでした。"));
        return;
    }
    std::vector<QuestionProblem> problems = CheckQuestionLines(load.lines);
    const QString file = QStringLiteral("%1行、文字コード %2。")
                             .arg(QString::number(load.lines.size()), EncodingName(load.encoding));
    m_staticSummary->setText(
        file + (problems.empty()
                    ? QStringLiteral("問題は見つかりませんでした。")
                    : QStringLiteral("%1件の問題が見つかりました。").arg(problems.size())));
    m_listProblems->setModel(new ProblemListModel(std::move(load.lines), load.encoding,
                                                  std::move(problems), m_listProblems));
}

int CQuestionCheckDlg::DoModal() {
    return exec();
}
