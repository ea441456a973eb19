// Prints how long the text window takes to show ten thousand sentences: from the press of its
// button until the table is filled and painted. Offscreen unless a platform is named.
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "bench/support/window_timing.h"
#include "dialogs/text_import_dlg.h"

namespace {

constexpr int kSentences = 10000;
constexpr int kRuns = 5;

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessNamed();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const std::filesystem::path root = folder.path().toStdString();
    QString text;
    for (int i = 0; i < kSentences; ++i) {
        text += i % 2 == 0 ? QStringLiteral("今日は東京へ行きました。")
                           : QStringLiteral("昨日は友達と駅前の新しい喫茶店でコーヒーを飲んだ。\n");
    }
    std::vector<double> runs;
    int rows = 0;
    for (int run = 0; run < kRuns; ++run) {
        CTextImportDlg dlg(nullptr, {root / "q.txt", root / "info.ini"});
        if (!ShowPainted(dlg)) {
            return 1;
        }
        dlg.findChild<QPlainTextEdit*>("IDC_TEXT_EDIT")->setPlainText(text);
        auto* read = dlg.findChild<QPushButton*>("IDC_READ_BUTTON");
        auto* table = dlg.findChild<QTableView*>("IDC_PAIR_TABLE");
        QElapsedTimer timer;
        timer.start();
        read->click();
        if (!QTest::qWaitFor([&] { return read->isEnabled(); }, 10000)) {
            std::fprintf(stderr, "the reading never ended\n");
            return 1;
        }
        table->repaint();
        runs.push_back(MillisecondsSince(timer));
        rows = table->model()->rowCount();
    }
    // The longer sentence is too wide for the question line and becomes two questions.
    std::printf(
        "Text window, %d sentences read and shown as %d questions, %d runs (median, best)\n",
        kSentences, rows, kRuns);
    PrintMedianAndBest("read and shown", runs);
    return 0;
}
