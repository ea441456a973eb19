#include "view/result_screen.h"

#include <QFontMetrics>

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

}  // namespace

void DrawResultScreen(CDC& dc, const CRect& client, const ScoreSheet& sheet) {
    const QFont previous = dc.SelectObject(ScreenFont());
    dc.SetTextColor(kRed);
    dc.SetBkColor(kBlack);
    dc.SetBkMode(TRANSPARENT);
    dc.FillRect(client, CBrush(kBlack));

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

    dc.SelectObject(previous);
    dc.SetTextColor(kWhite);
    dc.TextOut(250, 277, QStringLiteral("スペース キーで START"));
}

void DrawLessonLine(CDC& dc, const QString& line) {
    // Smaller than the score sheet, so that the longest line, the targets with the figures,
    // fits the width of the view.
    const QFont previous = dc.SelectObject(CreatePointFont(140, QStringLiteral("MS 明朝")));
    dc.SetTextColor(kYellow);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(0, 245, line);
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
