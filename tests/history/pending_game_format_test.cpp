// The pending file's bytes: the key times and a timed game's result go through them, and a file
// an older build kept, without key times or without a time limit, is still read.
#include <gtest/gtest.h>

#include <string>

#include "engine/history/pending_game_format.h"
#include "tests/support/history_files.h"

namespace {

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

TEST(PendingGameFormat, KeyTimesGoThroughThePendingFile) {
    FinishedGame game = MakeGame("2026-12-22T00:01:00Z", 7, 2, 3.5f);
    game.keyTimes.Add('a', 3, false);
    game.keyTimes.Add('a', 4, true);
    game.keyTimes.Add(kEnterCharacter, 0, false);
    game.keyTimes.Add(255, 2, true);
    const auto decoded = DecodePendingGame(EncodePendingGame({"0123abcd", game}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->game.keyTimes.ticks, game.keyTimes.ticks);
    EXPECT_EQ(decoded->game.keyTimes.timed, game.keyTimes.timed);
    EXPECT_EQ(decoded->game.keyTimes.firstMissed, game.keyTimes.firstMissed);
}

// Kept by the build before key times: record id "00112233", one question "q" / "ab" of 4
// seconds, a hit, b missed for x then hit, Enter.
constexpr std::string_view kFirstVersionFile =
    "5744524b47414d450100000008000000303031313232333314000000323032362d31322d32305431303a3030"
    "3a30305a00008040010000000300000001000000000096420000000000804640780000000000000006000000"
    "737472696374000000000000030000000a01000000000000006101000000000000006202000000010000000100"
    "00006278010000000100000001000000710200000061620000804001000000745fe99e869d1c17";

TEST(PendingGameFormat, FileOfTheFirstVersionIsReadWithoutKeyTimes) {
    const auto decoded = DecodePendingGame(FromHex(kFirstVersionFile));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->recordId, "00112233");
    const FinishedGame& game = decoded->game;
    EXPECT_EQ(game.startedAt, "2026-12-20T10:00:00Z");
    EXPECT_EQ(game.hits, 3);
    EXPECT_EQ(game.score, 120);
    EXPECT_EQ(game.keys.due['b'], 2);
    EXPECT_EQ(game.keys.missed['b'], 1);
    EXPECT_EQ(game.keys.confusions['b']['x'], 1);
    EXPECT_EQ(game.keys.due[kEnterCharacter], 1);
    ASSERT_EQ(game.questionTimes.size(), 1u);
    EXPECT_EQ(game.questionTimes[0].answer, "ab");
    EXPECT_EQ(game.questionTimes[0].seconds, 4.0f);
    EXPECT_EQ(game.keyTimes.timed, KeyTimes().timed);
}

TEST(PendingGameFormat, TimedResultGoesThroughThePendingFile) {
    FinishedGame game =
        MakeTimedGame("2026-12-22T00:01:00Z", "exam/one.txt", TimedScoring::Exam, 512.5, "2級");
    game.timed.timeLimit = 600;
    const auto decoded = DecodePendingGame(EncodePendingGame({"0123abcd", game}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->game.timed, game.timed);
    EXPECT_EQ(decoded->game.lesson, "exam/one.txt");
}

// The class server's row says whether a lesson was passed, which a pending game must keep.
TEST(PendingGameFormat, LessonPassGoesThroughThePendingFile) {
    for (const bool passed : {true, false}) {
        FinishedGame game = MakeGame("2026-12-22T00:01:00Z", 7, 2, 3.5f);
        game.lesson = "romaji/01.txt";
        game.lessonPassed = passed;
        const auto decoded = DecodePendingGame(EncodePendingGame({"0123abcd", game}));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->game.lessonPassed, passed);
    }
}

// Kept by the build before timed games: record id "44556677", lesson "timed/sixty.txt", 60
// seconds, a and b hit, b timed at 3 ticks, one question "q" / "ab".
constexpr std::string_view kSecondVersionFile =
    "5744524b47414d450200000008000000343435353636373714000000323032362d31322d32315430393a3030"
    "3a30305a000070420100000002000000000000000000c84200000000000000406600000000000000060000007374"
    "72696374000f00000074696d65642f73697874792e7478740002000000610100000000000000620100000000000000"
    "000000000100000062030000000100000000000000010000000100000071020000006162000000400000000"
    "0d0a60579c13ad21f";

TEST(PendingGameFormat, FileOfTheSecondVersionIsReadAsUntimed) {
    const auto decoded = DecodePendingGame(FromHex(kSecondVersionFile));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->recordId, "44556677");
    const FinishedGame& game = decoded->game;
    EXPECT_EQ(game.lesson, "timed/sixty.txt");
    EXPECT_EQ(game.seconds, 60.0f);
    EXPECT_EQ(game.keyTimes.ticks['b'], 3);
    ASSERT_EQ(game.questionTimes.size(), 1u);
    EXPECT_EQ(game.timed, TimedResult{});
    EXPECT_FALSE(game.lessonPassed);
}

}  // namespace
