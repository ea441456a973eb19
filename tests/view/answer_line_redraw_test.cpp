// The answer line when alternative romaji spellings are judged, and that strict judging never
// draws it again.
#include "engine/base/judging_options.h"
#include "view_fixture.h"

namespace {

const QPoint kAnswerAt(50, 50);
const QRect kAnswerBand(0, 50, 800, 50);
const CRect kAnswerBandFill{0, 50, 1000, 100};

class AnswerLineRedrawTest : public ViewFixture {
  protected:
    void StartGame(const std::string& answer, bool romaji) {
        StartView({{"新聞", answer}}, 1);
        ASSERT_FALSE(HasFatalFailure());
        if (romaji) {
            ASSERT_TRUE(WriteRomajiOption(SettingsPath().toStdString(), true));
        }
        PressSpace();
        ASSERT_EQ(Record().m_bPlaying, 1);
    }

    QImage AnswerBand() const { return View().BackBuffer().copy(kAnswerBand); }

    int AnswerLineDraws() const {
        int count = 0;
        for (const DrawCall& call : Texts()) {
            count += call.pos == kAnswerAt ? 1 : 0;
        }
        return count;
    }
};

struct RedrawRow {
    const char* name;
    std::string answer;
    std::string typed;
    QString shown;
};

class AnswerLineFollowsThePlayer : public AnswerLineRedrawTest,
                                   public testing::WithParamInterface<RedrawRow> {};

// The line after the keys looks exactly like the line a question file of that spelling shows.
TEST_P(AnswerLineFollowsThePlayer, ShowsTheSpellingBeingTyped) {
    const RedrawRow& row = GetParam();
    StartGame(row.answer, false);
    const QImage fileLine = AnswerBand();
    m_frame.reset();
    m_calls.clear();
    StartGame(row.shown.toStdString(), false);
    const QImage expected = AnswerBand();
    m_frame.reset();
    m_calls.clear();

    StartGame(row.answer, true);
    EXPECT_EQ(AnswerBand(), fileLine) << "the line starts as the file spells it";
    Type(row.typed);
    EXPECT_EQ(Record().m_nMiss, 0);
    ASSERT_TRUE(LastTextAt(kAnswerAt));
    EXPECT_EQ(LastTextAt(kAnswerAt)->text, row.shown);
    EXPECT_EQ(LastTextAt(kAnswerAt)->textColor, 0x001EC814u);
    EXPECT_EQ(AnswerBand(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AnswerLineFollowsThePlayer,
    testing::Values(RedrawRow{"ShorterSpelling", "shinbun", "si", QStringLiteral("sinbun")},
                    RedrawRow{"LongerSpelling", "shinbun", "shinn", QStringLiteral("shinnbun")},
                    RedrawRow{"SmallKana", "ocha desu", "otixy", QStringLiteral("otixya desu")}),
    [](const testing::TestParamInfo<RedrawRow>& info) { return std::string(info.param.name); });

// A line drawn again as it stands would only cost time: only a changed spelling is drawn.
TEST_F(AnswerLineRedrawTest, OnlyAHitThatChangesTheSpellingDrawsTheLine) {
    StartGame("shinbun", true);
    m_calls.clear();
    Type("sq");
    EXPECT_EQ(AnswerLineDraws(), 0);
    Type("i");
    EXPECT_EQ(AnswerLineDraws(), 1);
    EXPECT_EQ(CountFills(kAnswerBandFill), 1);
    Type("nn");
    EXPECT_EQ(AnswerLineDraws(), 2);
    Type("bu");
    EXPECT_EQ(AnswerLineDraws(), 2);
}

TEST_F(AnswerLineRedrawTest, StrictJudgingNeverDrawsTheAnswerLineAgain) {
    StartGame("shinbun", false);
    const QImage before = AnswerBand();
    m_calls.clear();
    Type("sixhinbun");
    EXPECT_EQ(Record().m_nMiss, 2);
    EXPECT_EQ(AnswerLineDraws(), 0);
    EXPECT_EQ(CountFills(kAnswerBandFill), 0);
    EXPECT_EQ(AnswerBand(), before);
}

}  // namespace
