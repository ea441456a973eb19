#include "view/result_screen.h"

#include <QFontMetrics>

#include "engine/timed/exam_grade.h"
#include "engine/timed/kpm_score.h"
#include "platform/format_string.h"
#include "platform/point_font.h"
#include "view/screen_colours.h"

namespace {

QFont ScreenFont() {
    return CreatePointFont(200, QStringLiteral("MS 明朝"));
}

// A text of the right column, in its own colour; the column's labels go on in red.
void DrawFigure(CDC& dc, int y, COLORREF colour, const QString& text) {
    dc.SetTextColor(colour);
    dc.TextOut(300, y, text);
    dc.SetTextColor(kRed);
}

// The remark after each grade letter, from E up to A.
QString GradeText(std::int32_t grade) {
    static const char* const kRemarks[] = {" ...........", "\u3000Don't mind.", " OK!",
                                           " Your are so COOL!!", " Your are the Champion!!!"};
    const char letter = GradeLetter(grade);
    if (letter == '\0') {
        return QString();
    }
    return QStringLiteral("評価 ") + QLatin1Char(letter) + QString::fromUtf8(kRemarks[grade - 1]);
}

// The sheet's background and prompt, around whatever draw draws in the score sheet's font.
template <typename Draw>
void DrawSheet(CDC& dc, const CRect& client, Draw draw) {
    const QFont previous = dc.SelectObject(ScreenFont());
    dc.SetTextColor(kRed);
    dc.SetBkColor(kBlack);
    dc.SetBkMode(TRANSPARENT);
    dc.FillRect(client, CBrush(kBlack));
    draw();
    dc.SelectObject(previous);
    dc.SetTextColor(kWhite);
    dc.TextOut(250, 277, QStringLiteral("スペース キーで START"));
}

// A line smaller than the score sheet's, for the texts that would not fit its size.
void DrawSmallLine(CDC& dc, int y, const QFont& font, COLORREF colour, const QString& text) {
    const QFont previous = dc.SelectObject(font);
    dc.SetTextColor(colour);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(0, y, text);
    dc.SelectObject(previous);
}

// The figures of a usual game in two columns; after a ranked game also the grade conditions and
// the grade.
void DrawScoreSheet(CDC& dc, const ScoreSheet& sheet) {
    dc.TextOut(0, 0, FormatString("[ 問題数 ] %d", sheet.nQuestions));
    DrawFigure(dc, 0, kGreen, FormatString("得点 %d", sheet.nBaseScore));
    dc.TextOut(0, 40, FormatString("[ 総タイプ数 ] %d", sheet.nTyped));
    dc.TextOut(0, 80, FormatString("[ ミスタイプ数 ] %d", sheet.nMiss));
    dc.TextOut(0, 120,
               FormatString("[ 正確タイプ率 ] %3.1f%%", static_cast<double>(sheet.fAccuracy)));
    if (sheet.bBonus) {
        DrawFigure(dc, 120, kYellow, FormatString("ボーナス得点 %d", sheet.nAccuracyScore));
    } else {
        DrawFigure(dc, 120, kGreen, FormatString("得点 %d", sheet.nAccuracyScore));
    }
    dc.TextOut(0, 160, FormatString("[ 時間 ] %3.1f 秒", static_cast<double>(sheet.fTime)));
    DrawFigure(dc, 160, kGreen, FormatString("得点 %d", sheet.nSpeedScore));
    dc.TextOut(0, 200, FormatString("[ 総得点 ] %d ", sheet.nTotal));

    dc.SetTextColor(kYellow);
    if (sheet.bRanked) {
        dc.TextOut(
            0, 250,
            FormatString("条件 [評価A]  %3.1f秒以内 98%%以上      [評価B]  %3.1f秒以内 90%%以上",
                         static_cast<double>(sheet.fLimitA), static_cast<double>(sheet.fLimitB)));
        dc.TextOut(300, 200, GradeText(sheet.nGrade));
    }
}

}  // namespace

void DrawResultScreen(CDC& dc, const CRect& client, const ScoreSheet& sheet) {
    DrawSheet(dc, client, [&] { DrawScoreSheet(dc, sheet); });
}

void DrawLessonLine(CDC& dc, const QString& line) {
    // Smaller than the score sheet, so that the longest line, the targets with the figures,
    // fits the width of the view.
    DrawSmallLine(dc, 245, CreatePointFont(140, QStringLiteral("MS 明朝")), kYellow, line);
}

void DrawTimedResultScreen(CDC& dc, const CRect& client, const ScoreSheet& sheet,
                           const TimedResult& timed) {
    DrawSheet(dc, client, [&] {
        dc.TextOut(0, 0, FormatString("[ 総タイプ数 ] %d", sheet.nTyped));
        dc.TextOut(0, 40, FormatString("[ ミスタイプ数 ] %d", sheet.nMiss));
        dc.TextOut(0, 80,
                   FormatString("[ 正確タイプ率 ] %3.1f%%", static_cast<double>(sheet.fAccuracy)));
        const double keysPerMinute = TypedKeysPerMinute(sheet.nTyped - sheet.nMiss, sheet.nMiss,
                                                        static_cast<double>(sheet.fTime));
        dc.TextOut(0, 120, FormatString("[ 打鍵/分 ] %3.1f", keysPerMinute));
        dc.TextOut(0, 160, FormatString("[ 時間 ] %3.1f 秒", static_cast<double>(sheet.fTime)));
        const int score = static_cast<int>(timed.score);
        if (timed.scoring != TimedScoring::Exam) {
            DrawFigure(dc, 0, kGreen, FormatString("スコア %d", score));
            return;
        }
        DrawFigure(dc, 0, kGreen, FormatString("字数 %d", timed.characters));
        DrawFigure(dc, 40, kGreen,
                   FormatString("減点 %d (%d 字×%d)", timed.deduction * sheet.nMiss,
                                timed.deduction, sheet.nMiss));
        // Beside the keys a minute, since the accuracy's 100.0% reaches the column.
        DrawFigure(dc, 120, kYellow, FormatString("純字数 %d", score));
        DrawSmallLine(dc, 205, CreatePointFont(140, QStringLiteral("MS 明朝")), kYellow,
                      QString::fromStdString(ExamGradeLine(timed.characters, sheet.nMiss)));
        // The small print in the face of the prompt, whose even strokes stay legible that small.
        DrawSmallLine(
            dc, 235, CreatePointFont(100, QStringLiteral("ＭＳ Ｐゴシック")), kWhite,
            QStringLiteral("実際の検定ではかな漢字変換後の字数で数えるため、級は目安です。"));
    });
}

void DrawTimedRankingLines(CDC& dc, const TimedRanking& ranking, std::int32_t place) {
    // A ranking handed in again replaces the one before, however many places each has.
    dc.FillRect({600, 0, 800, 240}, CBrush(kBlack));
    const QFont previous = dc.SelectObject(ScreenFont());
    dc.SetBkColor(kBlack);
    for (std::size_t entry = 0; entry < ranking.size() && entry < 5; ++entry) {
        const int line = static_cast<int>(entry);
        dc.SetTextColor(line == place ? kYellow : kRed);
        dc.TextOut(600, 50 * line,
                   FormatString("[%d位] %d", line + 1, static_cast<int>(ranking[entry].score)));
    }
    dc.SetTextColor(kRed);
    dc.SelectObject(previous);
}

void DrawDrillLine(CDC& dc, const QString& line) {
    constexpr int kWidth = 800;
    const QFont font = CreatePointFont(140, QStringLiteral("MS 明朝"));
    const QFont previous = dc.SelectObject(font);
    dc.SetTextColor(kYellow);
    dc.SetBkMode(TRANSPARENT);
    const QFontMetrics metrics(font);
    qsizetype end = line.size();
    // The longest first part that fits, so that the second line is as short as it can be.
    while (metrics.horizontalAdvance(line.left(end)) > kWidth) {
        const qsizetype comma = line.lastIndexOf(QChar(u'、'), end - 2);
        if (comma < 0) {
            break;
        }
        end = comma + 1;
    }
    dc.TextOut(0, 230, line.left(end));
    dc.TextOut(0, 252, line.mid(end));
    dc.SelectObject(previous);
}

void DrawRankingLines(CDC& dc, std::int32_t place, const RankingScores& scores) {
    const QFont previous = dc.SelectObject(ScreenFont());
    dc.SetTextColor(kRed);
    dc.SetBkColor(kBlack);
    for (int line = 0; line < 5; ++line) {
        // "[1位] %d" to "[5位] %d".
        const QString text = FormatString("[%d位] %d", line + 1, scores[line]);
        if (place == line) {
            dc.SetTextColor(kYellow);
        }
        dc.TextOut(600, 50 * line, text);
        dc.SetTextColor(kRed);
    }
    dc.SelectObject(previous);
}
