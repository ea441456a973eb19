#include "view/game_screen.h"

#include <algorithm>
#include <thread>

#include "platform/format_string.h"
#include "platform/point_font.h"
#include "res/question_line.h"
#include "view/screen_colours.h"

namespace {

// The bar's steps are 0 to 799; step i fills up to, not including, x = i.
constexpr int kLastStep = 799;
// About one frame of a 60 Hz display.
constexpr std::chrono::milliseconds kFrame(16);

void DrawLine(CDC& dc, int x, int y, const QFont& font, COLORREF colour, const QString& text) {
    const QFont previous = dc.SelectObject(font);
    dc.SetTextColor(colour);
    dc.SetBkColor(kBlack);
    dc.TextOut(x, y, text);
    dc.SelectObject(previous);
}

}  // namespace

void DrawIdleScreen(CDC& dc, const CRect& client, bool playing) {
    dc.FillRect(client, CBrush(kBlack));
    if (!playing) {
        dc.SetTextColor(kWhite);
        dc.SetBkColor(kBlack);
        dc.TextOut(280, 100, QStringLiteral("スペース キーで START"));
    }
}

void DrawTransitionBar(CDC& dc, std::chrono::milliseconds sweep) {
    using Clock = std::chrono::steady_clock;
    const CBrush bar(kBarBlue);
    const Clock::time_point start = Clock::now();
    // Each frame fills the bar up to the step reached by then: the steps are nested, so this
    // shows exactly what the steps in between would have drawn.
    int shown = 0;
    for (int frame = 1;; ++frame) {
        const Clock::duration elapsed = Clock::now() - start;
        const int reached =
            elapsed >= sweep ? kLastStep : static_cast<int>(kLastStep * elapsed / sweep);
        if (reached > shown) {
            dc.FillRect({0, 250, reached, 270}, bar);
            shown = reached;
        }
        if (shown == kLastStep) {
            break;
        }
        std::this_thread::sleep_until(std::min(start + frame * kFrame, start + sweep));
    }
    dc.FillRect({0, 0, 1000, 1000}, CBrush(kBlack));
}

void DrawQuestionLine(CDC& dc, const QString& question) {
    DrawLine(dc, kQuestionLeft, 0,
             CreatePointFont(kQuestionPoints, QString::fromUtf8(kQuestionFace)), kQuestionGreen,
             question);
}

void DrawAnswerLine(CDC& dc, const QString& answer) {
    DrawLine(dc, 50, 50, CreatePointFont(300, QStringLiteral("Times New Roman")), kAnswerGreen,
             answer);
}

void RedrawAnswerLine(CDC& dc, const QString& spelling) {
    dc.FillRect({0, 50, 1000, 100}, CBrush(kBlack));
    DrawAnswerLine(dc, spelling);
}

void DrawTypedText(CDC& dc, const QString& typed, bool miss) {
    DrawLine(dc, 50, 100, CreatePointFont(300, QStringLiteral("Times New Roman")),
             miss ? kRed : kBlue, typed);
}

// The Latin face of the romaji lines has no kana of its own.
QFont KanaFont() {
    return CreatePointFont(300, QStringLiteral("ＭＳ Ｐゴシック"));
}

void DrawKanaAnswerLine(CDC& dc, const QString& kana) {
    DrawLine(dc, 50, 50, KanaFont(), kAnswerGreen, kana);
}

void DrawKanaTypedText(CDC& dc, const QString& kana, bool miss) {
    DrawLine(dc, 50, 100, KanaFont(), miss ? kRed : kBlue, kana);
}

void DrawClockLine(CDC& dc, float time, int remain) {
    dc.SetTextColor(kClockCyan);
    dc.SetBkColor(kBlack);
    dc.TextOut(100, 200,
               FormatString("経過時間 %0.1f         残り %d", static_cast<double>(time), remain));
}

void DrawCountdownLine(CDC& dc, float time, double secondsLeft) {
    dc.FillRect({100, 200, 800, 240}, CBrush(kBlack));
    dc.SetTextColor(kClockCyan);
    dc.SetBkColor(kBlack);
    dc.TextOut(100, 200,
               FormatString("経過時間 %0.1f         残り %0.1f 秒", static_cast<double>(time),
                            secondsLeft));
}
