// Prints how long the text window takes to show ten thousand sentences, from the press of its
// button until the table is filled and painted; then the longest the window waits while it
// reads a sentence of 16,000 characters, stops or closes in the middle of one twenty times as
// long, and takes a
// pasted line of 1 MB and a pasted text of 10 MB. Offscreen unless a platform is named.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "bench/support/event_loop_gap.h"
#include "bench/support/window_timing.h"
#include "dialogs/text_import_dlg.h"

namespace {

constexpr int kSentences = 10000;
constexpr int kRuns = 5;
constexpr int kLongSentenceChars = 16000;
// Long enough for any reading to end, short of hanging the benchmark.
constexpr int kReadTimeoutMs = 600000;

class TextWindow {
  public:
    explicit TextWindow(const std::filesystem::path& root)
        : m_dlg(std::make_unique<CTextImportDlg>(nullptr,
                                                 GamePaths{root / "q.txt", root / "info.ini"})) {}
    bool Show() { return ShowPainted(*m_dlg); }
    QPlainTextEdit& Edit() const { return *m_dlg->findChild<QPlainTextEdit*>("IDC_TEXT_EDIT"); }
    QPushButton& Button(const char* name) const { return *m_dlg->findChild<QPushButton*>(name); }
    QTableView& Table() const { return *m_dlg->findChild<QTableView*>("IDC_PAIR_TABLE"); }
    QString Status() const { return m_dlg->findChild<QLabel*>("IDC_TEXT_STATUS")->text(); }
    bool WaitUntilRead() const {
        if (QTest::qWaitFor([this] { return Button("IDC_READ_BUTTON").isEnabled(); },
                            kReadTimeoutMs)) {
            return true;
        }
        std::fprintf(stderr, "the reading never ended\n");
        return false;
    }
    // Milliseconds from 問題を作る to the table filled and painted; none when the reading never
    // ends.
    std::optional<double> ReadAndShow() {
        QElapsedTimer timer;
        timer.start();
        Button("IDC_READ_BUTTON").click();
        if (!WaitUntilRead()) {
            return std::nullopt;
        }
        Table().repaint();
        return MillisecondsSince(timer);
    }
    void Close() {
        m_dlg->done(0);
        m_dlg.reset();
    }

  private:
    std::unique_ptr<CTextImportDlg> m_dlg;
};

QString LongSentence(int chars = kLongSentenceChars) {
    QString sentence;
    while (sentence.size() < chars) {
        sentence += QStringLiteral("私は毎朝駅まで歩いて");
    }
    return sentence;
}

bool TimeTenThousandSentences(const std::filesystem::path& root) {
    QString text;
    for (int i = 0; i < kSentences; ++i) {
        text += i % 2 == 0 ? QStringLiteral("今日は東京へ行きました。")
                           : QStringLiteral("昨日は友達と駅前の新しい喫茶店でコーヒーを飲んだ。\n");
    }
    std::vector<double> runs;
    int rows = 0;
    for (int run = 0; run < kRuns; ++run) {
        TextWindow window(root);
        if (!window.Show()) {
            return false;
        }
        window.Edit().setPlainText(text);
        const std::optional<double> shown = window.ReadAndShow();
        if (!shown) {
            return false;
        }
        runs.push_back(*shown);
        rows = window.Table().model()->rowCount();
    }
    // The longer sentence is too wide for the question line and becomes two questions.
    std::printf(
        "Text window, %d sentences read and shown as %d questions, %d runs (median, best)\n",
        kSentences, rows, kRuns);
    PrintMedianAndBest("read and shown", runs);
    return true;
}

bool TimeLongSentence(const std::filesystem::path& root) {
    TextWindow window(root);
    if (!window.Show()) {
        return false;
    }
    window.Edit().setPlainText(LongSentence());
    CEventLoopGap gap;
    gap.Start();
    const std::optional<double> shown = window.ReadAndShow();
    if (!shown) {
        return false;
    }
    std::printf("A sentence of %d characters without a full stop, read into %d questions:\n",
                kLongSentenceChars, window.Table().model()->rowCount());
    std::printf("  %-34s %10.1f ms\n  %-34s %10.1f ms\n", "read and shown", *shown,
                "longest wait of the window", gap.LongestMs());
    return true;
}

// Stops the reading 100 ms into a sentence twenty times as long, or closes the window then.
bool TimeStopInsideTheSentence(const std::filesystem::path& root, bool close) {
    TextWindow window(root);
    if (!window.Show()) {
        return false;
    }
    window.Edit().setPlainText(LongSentence(kLongSentenceChars * 20));
    window.Button("IDC_READ_BUTTON").click();
    QTest::qWait(100);
    CEventLoopGap gap;
    gap.Start();
    QElapsedTimer timer;
    timer.start();
    if (close) {
        window.Button("IDC_CLOSE_BUTTON").click();
        window.Close();
        std::printf("  %-34s %10.1f ms\n", "閉じる to the window gone", MillisecondsSince(timer));
        return true;
    }
    window.Button("IDC_CANCEL_BUTTON").click();
    if (!window.WaitUntilRead()) {
        return false;
    }
    std::printf("  %-34s %10.1f ms, longest wait %.1f ms: %s\n", "中止 to the table filled",
                MillisecondsSince(timer), gap.LongestMs(), qPrintable(window.Status()));
    return true;
}

// Pastes the text and types a character after it, as a player would go on.
bool TimePaste(const std::filesystem::path& root, const char* what, const QString& text) {
    TextWindow window(root);
    if (!window.Show()) {
        return false;
    }
    QApplication::clipboard()->setText(text);
    CEventLoopGap gap;
    gap.Start();
    window.Edit().setFocus();
    window.Edit().paste();
    QTest::qWait(50);
    QTest::keyClick(&window.Edit(), Qt::Key_A);
    QTest::qWait(50);
    std::printf("  %-34s %10.1f ms, %lld characters in the box: %s\n", what, gap.LongestMs(),
                static_cast<long long>(window.Edit().document()->characterCount()),
                qPrintable(window.Status()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const CWindowBenchApp bench(argc, argv);
    const std::filesystem::path root = bench.Folder();
    if (!TimeTenThousandSentences(root) || !TimeLongSentence(root)) {
        return 1;
    }
    std::printf("Stopping 100 ms into a sentence of %d characters:\n", kLongSentenceChars * 20);
    if (!TimeStopInsideTheSentence(root, false) || !TimeStopInsideTheSentence(root, true)) {
        return 1;
    }
    // Nineteen characters of three bytes each, and twenty and a line end.
    const QString line =
        QStringLiteral("今日は東京へ行きました。昨日は雨でした").repeated(1000000 / 57 + 1);
    const QString text =
        QStringLiteral("今日は東京へ行きました。昨日は雨でした。\n").repeated(10000000 / 61 + 1);
    std::printf("Pasting, the longest wait of the window:\n");
    return TimePaste(root, "a line of 1 MB", line) && TimePaste(root, "10 MB of text", text) ? 0
                                                                                             : 1;
}
