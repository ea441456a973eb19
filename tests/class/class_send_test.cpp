#include <gtest/gtest.h>

#include "engine/class/game_sender.h"
#include "tests/class/class_server_fixture.h"

namespace {

class SendTest : public ClassServerTest {
  protected:
    void SetUp() override {
        ClassServerTest::SetUp();
        if (!IsSkipped()) {
            ASSERT_FALSE(AddClass(*m_admin, "1-A"));
        }
    }
};

std::vector<ClassGameRow> Batch(int first, int count) {
    std::vector<ClassGameRow> rows;
    for (int number = first; number < first + count; ++number) {
        rows.push_back(MadeGame(number));
    }
    return rows;
}

TEST_F(SendTest, ABatchSentAgainAddsNothingAndIsCommittedStill) {
    CClassConnection pupil = Pupil("1-A", "taro");
    const SendOutcome first = SendGames(pupil, Batch(1, 25));
    ASSERT_FALSE(first.error) << first.error.message;
    EXPECT_EQ(first.inserted, 25u);
    // Sent again, as after an answer lost on the way: the caller may delete every row.
    const SendOutcome again = SendGames(pupil, Batch(1, 25));
    ASSERT_FALSE(again.error) << again.error.message;
    EXPECT_EQ(again.inserted, 0u);
    EXPECT_EQ(again.committed.size(), 25u);
    // Overlapping the first batch: only the new ones go in.
    const SendOutcome overlapping = SendGames(pupil, Batch(20, 10));
    EXPECT_EQ(overlapping.inserted, 4u);
    EXPECT_EQ(Value("SELECT count(*) FROM games"), "29");
    EXPECT_EQ(Value("SELECT count(DISTINCT pupil) FROM games WHERE pupil = 'taro'"), "1");
}

TEST_F(SendTest, TheFiguresArriveAsSent) {
    CClassConnection pupil = Pupil("1-A", "taro");
    ClassGameRow row =
        MadeGame(1, "2026-12-24T23:59:58Z", "romaji/01-home-row.txt", true, 187.25, 97.5f);
    row.seconds = 41.3f;
    row.practice = true;
    row.mode = "kana";
    ASSERT_FALSE(SendGames(pupil, {row}).error);
    EXPECT_EQ(Value("SELECT concat_ws('|', pupil, started_at AT TIME ZONE 'UTC', seconds,"
                    " questions, hits, misses, accuracy, kpm, score, grade, mode, practice,"
                    " lesson, passed) FROM games"),
              "taro|2026-12-24 23:59:58|41.3|20|187|3|97.5|187.25|400|3|kana|t|"
              "romaji/01-home-row.txt|t");
}

TEST_F(SendTest, ARowThatCannotBeSentDoesNotHoldUpTheOthers) {
    CClassConnection pupil = Pupil("1-A", "taro");
    std::vector<ClassGameRow> rows = Batch(1, 3);
    rows[1].gameId = "not-a-uuid";
    rows.push_back(MadeGame(9, "yesterday"));
    const SendOutcome sent = SendGames(pupil, rows);
    ASSERT_FALSE(sent.error) << sent.error.message;
    EXPECT_EQ(sent.unsendable, (std::vector<std::string>{"not-a-uuid", GameId(9)}));
    EXPECT_EQ(sent.committed, (std::vector<std::string>{GameId(1), GameId(3)}));
}

TEST_F(SendTest, NothingIsCommittedWhenTheServerRefusesPartOfTheBatch) {
    CClassConnection pupil = Pupil("1-A", "taro");
    std::vector<ClassGameRow> rows = Batch(1, 3);
    // Well-formed to us, but no such day: the server refuses the whole transaction.
    rows[2].startedAt = "2026-02-30T10:00:00Z";
    const SendOutcome sent = SendGames(pupil, rows);
    EXPECT_EQ(sent.error.kind, ClassErrorKind::Refused);
    EXPECT_TRUE(sent.committed.empty());
    EXPECT_EQ(Value("SELECT count(*) FROM games"), "0");
    // The connection is usable again after the rollback.
    EXPECT_EQ(SendGames(pupil, Batch(1, 2)).committed.size(), 2u);
}

TEST_F(SendTest, ALostServerIsAConnectionFailureWithNothingCommitted) {
    CClassConnection pupil = Pupil("1-A", "taro");
    m_server->Stop();
    const SendOutcome sent = SendGames(pupil, Batch(1, 5));
    EXPECT_EQ(sent.error.kind, ClassErrorKind::Connection) << sent.error.message;
    EXPECT_TRUE(sent.committed.empty());
    m_server->Start();
}

}  // namespace
