// The screens of a timed game: the countdown in the clock line, the results sheet of each
// scoring, and the lesson's best games beside it.
#include <QFontMetrics>

#include "drawing_fixture.h"
#include "platform/point_font.h"
#include "view/game_screen.h"
#include "view/result_screen.h"

namespace {

constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kGreen = 0x0000FF00;
constexpr COLORREF kYellow = 0x0000FFFF;
constexpr COLORREF kWhite = 0x00FFFFFF;
const QString kMincho = QStringLiteral("MS 明朝");
const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");

struct ExpectedText {
    QString text;
    int x;
    int y;
    COLORREF colour;
    QString face;
    int pixelSize;
};

void ExpectTexts(const std::vector<DrawCall>& calls, const std::vector<ExpectedText>& expected) {
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        EXPECT_EQ(calls[i].text, expected[i].text);
        EXPECT_EQ(calls[i].pos, QPoint(expected[i].x, expected[i].y));
        EXPECT_EQ(calls[i].textColor, expected[i].colour);
        EXPECT_EQ(calls[i].face, expected[i].face);
        EXPECT_EQ(calls[i].pixelSize, expected[i].pixelSize);
    }
}

// 60 seconds, 540 keys of which 30 were missed.
ScoreSheet MinuteSheet() {
    ScoreSheet sheet;
    sheet.nQuestions = 31;
    sheet.nTyped = 540;
    sheet.nMiss = 30;
    sheet.fAccuracy = 94.44444f;
    sheet.fTime = 60.0f;
    return sheet;
}

TimedResult Scored(TimedScoring scoring, double score) {
    TimedResult timed;
    timed.timeLimit = 60;
    timed.scoring = scoring;
    timed.score = score;
    return timed;
}

class TimedScreenTest : public DrawingFixture {
  protected:
    void DrawResults(const TimedResult& timed) {
        CDC dc(m_buffer);
        DrawTimedResultScreen(dc, CRect{0, 0, 800, 320}, MinuteSheet(), timed);
    }
};

const std::vector<ExpectedText> kFigures = {
    {QStringLiteral("[ 総タイプ数 ] 540"), 0, 0, kRed, kMincho, 27},
    {QStringLiteral("[ ミスタイプ数 ] 30"), 0, 40, kRed, kMincho, 27},
    {QStringLiteral("[ 正確タイプ率 ] 94.4%"), 0, 80, kRed, kMincho, 27},
    {QStringLiteral("[ 打鍵/分 ] 540.0"), 0, 120, kRed, kMincho, 27},
    {QStringLiteral("[ 時間 ] 60.0 秒"), 0, 160, kRed, kMincho, 27}};

TEST_F(TimedScreenTest, KpmSheetShowsTheFiguresAndTheScore) {
    DrawResults(Scored(TimedScoring::Kpm, 452));
    std::vector<ExpectedText> expected = kFigures;
    expected.push_back({QStringLiteral("スコア 452"), 300, 0, kGreen, kMincho, 27});
    expected.push_back({QStringLiteral("スペース キーで START"), 250, 277, kWhite, kGothic, 16});
    ExpectTexts(TextCalls(), expected);
    EXPECT_EQ(Pixel(799, 319), QColor(0, 0, 0));
}

TEST_F(TimedScreenTest, ExamSheetShowsCharactersDeductionNetGradeAndTheNote) {
    // 602 characters, 30 misses: 準1級 would be 452, so 2級 at three a miss, 512.
    TimedResult timed = Scored(TimedScoring::Exam, 512);
    timed.characters = 602;
    timed.deduction = 3;
    timed.grade = "2級";
    DrawResults(timed);
    std::vector<ExpectedText> expected = kFigures;
    const std::vector<ExpectedText> exam = {
        {QStringLiteral("字数 602"), 300, 0, kGreen, kMincho, 27},
        {QStringLiteral("減点 90 (3 字×30)"), 300, 40, kGreen, kMincho, 27},
        {QStringLiteral("純字数 512"), 300, 120, kYellow, kMincho, 27},
        {QStringLiteral("2級 相当 (純字数 512、準1級まで あと 148 字)"), 0, 205, kYellow, kMincho,
         19},
        {QStringLiteral("実際の検定ではかな漢字変換後の字数で数えるため、級は目安です。"), 0, 235,
         kWhite, kGothic, 13},
        {QStringLiteral("スペース キーで START"), 250, 277, kWhite, kGothic, 16}};
    expected.insert(expected.end(), exam.begin(), exam.end());
    ExpectTexts(TextCalls(), expected);
    // The note fits the view's width in its small letters.
    EXPECT_LT(InkBounds(QRect(0, 235, 800, 20), IsWhiteInk).right(), 790);
}

TEST_F(TimedScreenTest, RankingShowsThePlacesItHas) {
    TimedRanking ranking = {{"2027-01-05T03:00:00Z", 512, "2級"},
                            {"2027-01-04T03:00:00Z", 498, "準2級"},
                            {"2027-01-03T03:00:00Z", 301, "3級"}};
    {
        CDC dc(m_buffer);
        DrawTimedRankingLines(dc, ranking);
    }
    ExpectTexts(TextCalls(), {{QStringLiteral("[1位] 512"), 600, 0, kRed, kMincho, 27},
                              {QStringLiteral("[2位] 498"), 600, 50, kRed, kMincho, 27},
                              {QStringLiteral("[3位] 301"), 600, 100, kRed, kMincho, 27}});
    EXPECT_TRUE(HasInk(QRect(600, 100, 200, 27), IsRedInk));
    {
        CDC dc(m_buffer);
        DrawTimedRankingLines(dc, {ranking[0]});
    }
    EXPECT_TRUE(HasInk(QRect(600, 0, 200, 27), IsRedInk));
    EXPECT_FALSE(HasInk(QRect(600, 40, 200, 100), IsRedInk)) << "the places before are gone";
}

TEST_F(TimedScreenTest, CountdownReplacesTheQuestionsLeftAndClearsItsBand) {
    {
        CDC dc(m_buffer);
        DrawCountdownLine(dc, 0.1f, 599.9);
        DrawCountdownLine(dc, 59.999657f, 0.0);
    }
    const std::vector<DrawCall> texts = TextCalls();
    ASSERT_EQ(texts.size(), 2u);
    const QString blanks(9, QLatin1Char(' '));
    EXPECT_EQ(texts[0].text,
              QStringLiteral("経過時間 0.1") + blanks + QStringLiteral("残り 599.9 秒"));
    EXPECT_EQ(texts[1].text,
              QStringLiteral("経過時間 60.0") + blanks + QStringLiteral("残り 0.0 秒"));
    EXPECT_EQ(texts[1].pos, QPoint(100, 200));
    EXPECT_EQ(texts[1].textColor, 0x00FFFFE1u);
    EXPECT_EQ(texts[1].face, DefaultGuiFont().families().value(0));
    // The longer line before left nothing behind the shorter one.
    const int end = 100 + QFontMetrics(DefaultGuiFont()).horizontalAdvance(texts[1].text);
    EXPECT_TRUE(HasInk(QRect(100, 200, end - 100, 40), IsWhiteInk));
    EXPECT_FALSE(HasInk(QRect(end + 2, 200, 790 - end, 40), IsWhiteInk));
}

}  // namespace
