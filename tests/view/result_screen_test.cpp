#include <QFontMetrics>

#include "drawing_fixture.h"
#include "engine/game/ranking.h"
#include "platform/point_font.h"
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

void ExpectTexts(const std::vector<DrawCall>& calls, const std::vector<ExpectedText>& expected,
                 COLORREF bkColor, int bkMode) {
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        EXPECT_EQ(calls[i].text, expected[i].text);
        EXPECT_EQ(calls[i].pos, QPoint(expected[i].x, expected[i].y));
        EXPECT_EQ(calls[i].textColor, expected[i].colour);
        EXPECT_EQ(calls[i].bkColor, bkColor);
        EXPECT_EQ(calls[i].bkMode, bkMode);
        EXPECT_EQ(calls[i].face, expected[i].face);
        EXPECT_EQ(calls[i].pixelSize, expected[i].pixelSize);
    }
}

ScoreSheet RankedSheet() {
    ScoreSheet sheet;
    sheet.nQuestions = 20;
    sheet.nBaseScore = 2000;
    sheet.nTyped = 300;
    sheet.nMiss = 0;
    sheet.fAccuracy = 100.0f;
    sheet.bBonus = true;
    sheet.nAccuracyScore = 5000;
    sheet.fTime = 59.999657f;
    sheet.nSpeedScore = 1234;
    sheet.nTotal = 8234;
    sheet.bRanked = true;
    sheet.fLimitA = 30.0f;
    sheet.fLimitB = 45.0f;
    sheet.nGrade = 2;
    return sheet;
}

ScoreSheet UnrankedSheet() {
    ScoreSheet sheet;
    sheet.nQuestions = 3;
    sheet.nBaseScore = 300;
    sheet.nTyped = 41;
    sheet.nMiss = 2;
    sheet.fAccuracy = 95.12195f;
    sheet.nAccuracyScore = 120;
    sheet.fTime = 12.3f;
    sheet.nSpeedScore = 45;
    sheet.nTotal = 465;
    return sheet;
}

class ResultScreenTest : public DrawingFixture {
  protected:
    void DrawResults(const ScoreSheet& sheet) {
        CDC dc(m_buffer);
        DrawResultScreen(dc, CRect{0, 0, 800, 320}, sheet);
    }
    void DrawRanking(std::int32_t place, const std::array<std::int32_t, 5>& scores) {
        CDC dc(m_buffer);
        DrawRankingLines(dc, place, scores);
    }
};

TEST_F(ResultScreenTest, RankedGameShowsEveryRowWithItsColourAndTheGrade) {
    {
        CDC dirty(m_buffer);
        dirty.FillRect({0, 0, 800, 320}, CBrush(kWhite));
    }
    m_calls.clear();
    DrawResults(RankedSheet());

    ASSERT_FALSE(m_calls.empty());
    EXPECT_EQ(m_calls[0].kind, DrawCall::Kind::Fill);
    EXPECT_EQ(m_calls[0].rect, (CRect{0, 0, 800, 320}));
    EXPECT_EQ(m_calls[0].brushColor, 0u);
    ExpectTexts(
        TextCalls(),
        {{QStringLiteral("[ 問題数 ] 20"), 0, 0, kRed, kMincho, 27},
         {QStringLiteral("得点 2000"), 300, 0, kGreen, kMincho, 27},
         {QStringLiteral("[ 総タイプ数 ] 300"), 0, 40, kRed, kMincho, 27},
         {QStringLiteral("[ ミスタイプ数 ] 0"), 0, 80, kRed, kMincho, 27},
         {QStringLiteral("[ 正確タイプ率 ] 100.0%"), 0, 120, kRed, kMincho, 27},
         {QStringLiteral("ボーナス得点 5000"), 300, 120, kYellow, kMincho, 27},
         {QStringLiteral("[ 時間 ] 60.0 秒"), 0, 160, kRed, kMincho, 27},
         {QStringLiteral("得点 1234"), 300, 160, kGreen, kMincho, 27},
         {QStringLiteral("[ 総得点 ] 8234 "), 0, 200, kRed, kMincho, 27},
         {QStringLiteral("条件 [評価A]  30.0秒以内 98%以上      [評価B]  45.0秒以内 90%以上"), 0,
          250, kYellow, kMincho, 27},
         {QStringLiteral("評価 D\u3000Don't mind."), 300, 200, kYellow, kMincho, 27},
         {QStringLiteral("スペース キーで START"), 250, 277, kWhite, kGothic, 16}},
        0x00000000, TRANSPARENT);

    // The whole view went black first; each row shows in its colour.
    EXPECT_EQ(Pixel(799, 319), QColor(0, 0, 0));
    EXPECT_EQ(Pixel(5, 300), QColor(0, 0, 0));
    EXPECT_TRUE(HasInk(QRect(0, 0, 150, 30), IsRedInk));
    EXPECT_TRUE(HasInk(QRect(300, 0, 100, 30), IsGreenInk));
    EXPECT_TRUE(HasInk(QRect(300, 120, 200, 30), IsYellowInk));
    EXPECT_TRUE(HasInk(QRect(0, 250, 300, 30), IsYellowInk));
    EXPECT_TRUE(HasInk(QRect(250, 277, 150, 20), IsWhiteInk));
}

TEST_F(ResultScreenTest, UnrankedGameShowsNeitherConditionsNorGrade) {
    DrawResults(UnrankedSheet());

    ExpectTexts(TextCalls(),
                {{QStringLiteral("[ 問題数 ] 3"), 0, 0, kRed, kMincho, 27},
                 {QStringLiteral("得点 300"), 300, 0, kGreen, kMincho, 27},
                 {QStringLiteral("[ 総タイプ数 ] 41"), 0, 40, kRed, kMincho, 27},
                 {QStringLiteral("[ ミスタイプ数 ] 2"), 0, 80, kRed, kMincho, 27},
                 {QStringLiteral("[ 正確タイプ率 ] 95.1%"), 0, 120, kRed, kMincho, 27},
                 {QStringLiteral("得点 120"), 300, 120, kGreen, kMincho, 27},
                 {QStringLiteral("[ 時間 ] 12.3 秒"), 0, 160, kRed, kMincho, 27},
                 {QStringLiteral("得点 45"), 300, 160, kGreen, kMincho, 27},
                 {QStringLiteral("[ 総得点 ] 465 "), 0, 200, kRed, kMincho, 27},
                 {QStringLiteral("スペース キーで START"), 250, 277, kWhite, kGothic, 16}},
                0x00000000, TRANSPARENT);
    EXPECT_FALSE(HasInk(QRect(0, 200, 800, 120), IsYellowInk));
}

struct FigureCase {
    const char* name;
    float accuracy;
    float time;
    float limitA;
    float limitB;
    const char* accuracyRow;
    const char* timeRow;
    const char* conditionRow;
};

class ResultFigureTest : public ResultScreenTest,
                         public ::testing::WithParamInterface<FigureCase> {};

// The figures are rounded as the C library rounds the exact binary value, which differs from
// rounding the decimal text at the halfway cases.
TEST_P(ResultFigureTest, RoundsFloatsAsPrintfDoes) {
    const FigureCase& row = GetParam();
    ScoreSheet sheet = RankedSheet();
    sheet.fAccuracy = row.accuracy;
    sheet.fTime = row.time;
    sheet.fLimitA = row.limitA;
    sheet.fLimitB = row.limitB;
    DrawResults(sheet);

    const std::vector<DrawCall> texts = TextCalls();
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[4].text, QString::fromUtf8(row.accuracyRow));
    EXPECT_EQ(texts[6].text, QString::fromUtf8(row.timeRow));
    EXPECT_EQ(texts[9].text, QString::fromUtf8(row.conditionRow));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ResultFigureTest,
    ::testing::Values(
        FigureCase{"SixHundredTicks", 100.0f, 59.999657f, 30.0f, 45.0f, "[ 正確タイプ率 ] 100.0%",
                   "[ 時間 ] 60.0 秒",
                   "条件 [評価A]  30.0秒以内 98%以上      [評価B]  45.0秒以内 90%以上"},
        FigureCase{"BelowHalfway", 97.35f, 0.35f, 53.333332f, 80.0f, "[ 正確タイプ率 ] 97.3%",
                   "[ 時間 ] 0.3 秒",
                   "条件 [評価A]  53.3秒以内 98%以上      [評価B]  80.0秒以内 90%以上"},
        FigureCase{"NoTime", 0.0f, 0.0f, 0.0f, 0.0f, "[ 正確タイプ率 ] 0.0%", "[ 時間 ] 0.0 秒",
                   "条件 [評価A]  0.0秒以内 98%以上      [評価B]  0.0秒以内 90%以上"}),
    [](const auto& info) { return std::string(info.param.name); });

struct GradeCase {
    std::int32_t grade;
    const char* text;
};

class ResultGradeTest : public ResultScreenTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(ResultGradeTest, DrawsTheGradeTextVerbatim) {
    ScoreSheet sheet = RankedSheet();
    sheet.nGrade = GetParam().grade;
    DrawResults(sheet);

    const std::vector<DrawCall> texts = TextCalls();
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[10].text.toUtf8().toStdString(), GetParam().text);
    EXPECT_EQ(texts[10].pos, QPoint(300, 200));
}

INSTANTIATE_TEST_SUITE_P(Grades, ResultGradeTest,
                         ::testing::Values(GradeCase{5, "評価 A Your are the Champion!!!"},
                                           GradeCase{4, "評価 B Your are so COOL!!"},
                                           GradeCase{3, "評価 C OK!"},
                                           GradeCase{2,
                                                     "評価 D\xE3\x80\x80"
                                                     "Don't mind."},
                                           GradeCase{1, "評価 E ..........."}));

struct RankingCase {
    const char* name;
    std::int32_t place;
    int yellowLine;
};

class RankingLinesTest : public ResultScreenTest,
                         public ::testing::WithParamInterface<RankingCase> {};

TEST_P(RankingLinesTest, HighlightsOnlyTheNewPlaceOnOpaqueBlackCells) {
    const RankingCase& row = GetParam();
    DrawRanking(row.place, {9000, 8000, 7000, 5000, 0});

    std::vector<ExpectedText> expected = {
        {QStringLiteral("[1位] 9000"), 600, 0, kRed, kMincho, 27},
        {QStringLiteral("[2位] 8000"), 600, 50, kRed, kMincho, 27},
        {QStringLiteral("[3位] 7000"), 600, 100, kRed, kMincho, 27},
        {QStringLiteral("[4位] 5000"), 600, 150, kRed, kMincho, 27},
        {QStringLiteral("[5位] 0"), 600, 200, kRed, kMincho, 27}};
    if (row.yellowLine >= 0) {
        expected[row.yellowLine].colour = kYellow;
    }
    ExpectTexts(TextCalls(), expected, 0x00000000, OPAQUE);
    for (int line = 0; line < 5; ++line) {
        SCOPED_TRACE(line);
        const QRect cell(600, 50 * line, 90, 30);
        EXPECT_EQ(HasInk(cell, IsYellowInk), line == row.yellowLine);
        EXPECT_EQ(HasInk(cell, IsRedInk), line != row.yellowLine);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, RankingLinesTest,
                         ::testing::Values(RankingCase{"First", 0, 0}, RankingCase{"Third", 2, 2},
                                           RankingCase{"Fifth", 4, 4},
                                           RankingCase{"NotRanked", kNoPlace, -1},
                                           RankingCase{"OutOfRange", 5, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreenTest, RankingCellsCoverTheEndOfALongGradeText) {
    ScoreSheet sheet = RankedSheet();
    sheet.nGrade = 5;
    DrawResults(sheet);
    const QRect fifthCell(600, 200, 90, 27);
    ASSERT_TRUE(HasInk(fifthCell, IsYellowInk)) << "the grade text should reach x = 600";

    DrawRanking(kNoPlace, {9000, 8000, 7000, 5000, 0});

    EXPECT_FALSE(HasInk(fifthCell, IsYellowInk));
    EXPECT_TRUE(HasInk(fifthCell, IsRedInk));
    // Left of the ranking the grade text stays.
    EXPECT_TRUE(HasInk(QRect(300, 200, 290, 27), IsYellowInk));
}

}  // namespace
