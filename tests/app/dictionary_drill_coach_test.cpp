// The drills' coach over the installed dictionaries: a drill's questions hold only the joined
// keys and the focus key in every word, and a game typed fast and clean after every joined key
// was mastered makes the next key join, kept in the settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/dictionary_drill_coach.h"
#include "app/drill_result_line.h"
#include "engine/base/text_encoding.h"
#include "engine/drill/joined_keys.h"
#include "engine/drill/mode_keys.h"
#include "engine/history/history_store.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

// Every key of the mode timed at one tick, 100 ms, and never missed.
KeyTimes FastCleanTimes(DrillMode mode) {
    KeyTimes times;
    for (const char key : ModeKeys(mode)) {
        const auto byte = static_cast<unsigned char>(key);
        times.ticks[byte] = 100;
        times.timed[byte] = 100;
    }
    return times;
}

bool Holds(const std::vector<unsigned char>& keys, char key) {
    return std::find(keys.begin(), keys.end(), static_cast<unsigned char>(key)) != keys.end();
}

class DictionaryDrillCoach : public testing::TestWithParam<DrillMode> {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(WordListSources().edict)) {
            GTEST_SKIP() << "edict is not installed";
        }
    }

    CDictionaryDrillCoach MakeCoach() {
        return CDictionaryDrillCoach({{}, folder / "cache"}, folder / "info.ini",
                                     folder / "history.sqlite3", [next = 7u]() mutable {
                                         next = next * 1103515245u + 12345u;
                                         return next >> 1;
                                     });
    }

    void StoreMasteredGames(int games) {
        CHistoryStore store(folder / "history.sqlite3");
        for (int game = 0; game < games; ++game) {
            FinishedGame finished = MakeGame("2026-12-01T10:00:00Z", 100, 0, 60.0f);
            finished.mode = GetParam() == DrillMode::Kana ? kKanaMode : kStrictMode;
            finished.keyTimes = FastCleanTimes(GetParam());
            ASSERT_TRUE(store.Store(finished));
        }
    }

    TempFolder folder;
};

TEST_P(DictionaryDrillCoach, AsksOnlyJoinedKeysAndTheFocusKeyInEveryWord) {
    const DrillMode mode = GetParam();
    CDictionaryDrillCoach coach = MakeCoach();
    ASSERT_EQ(coach.Prepare(mode, [](int) {}), std::nullopt);
    const GuideKeyStates states = coach.KeyStates();
    ASSERT_TRUE(states.focus.has_value());
    const auto focus = static_cast<char>(*states.focus);
    EXPECT_TRUE(Holds(states.joined, focus));
    EXPECT_LT(states.joined.size(), states.keys.size());
    EXPECT_TRUE(states.mastered.empty());

    const std::vector<DrillQuestion> questions = coach.Questions();
    ASSERT_EQ(questions.size(), static_cast<std::size_t>(kDrillQuestions));
    for (const DrillQuestion& words : questions) {
        EXPECT_GE(words.size(), 3u);
        for (const DrillWord* word : words) {
            for (const char key : DrillKeys(*word, mode)) {
                EXPECT_TRUE(Holds(states.joined, key)) << word->written << " " << key;
            }
            EXPECT_NE(DrillKeys(*word, mode).find(focus), std::string_view::npos) << word->written;
        }
    }
    const GameQuestions game = MakeDrillQuestions(questions);
    ASSERT_EQ(game.lines.size(), 2u * kDrillQuestions);
    for (const std::string& line : game.lines) {
        EXPECT_TRUE(IsValidUtf8(line)) << line;
    }
}

TEST_P(DictionaryDrillCoach, ANewKeyJoinsOnceEveryJoinedKeyIsMasteredAndIsKept) {
    const DrillMode mode = GetParam();
    StoreMasteredGames(3);
    CDictionaryDrillCoach coach = MakeCoach();
    ASSERT_EQ(coach.Prepare(mode, [](int) {}), std::nullopt);
    const std::size_t before = coach.KeyStates().joined.size();
    EXPECT_EQ(coach.KeyStates().mastered.size(), before);

    const DrillStanding standing = coach.AfterGame(FastCleanTimes(mode));
    ASSERT_NE(standing.joinedNow, 0);
    EXPECT_EQ(standing.joined.size(), before + 1);
    EXPECT_EQ(standing.focus, standing.joinedNow);
    const std::string newKey = "(新しいキー: " + KeysText({&standing.joinedNow, 1}, mode) + ")";
    EXPECT_NE(DrillResultLine(standing, mode).find(newKey), std::string::npos);
    EXPECT_EQ(ReadJoinedKeys(folder / "info.ini", mode), standing.joined);

    // The next drill starts with the key that joined.
    CDictionaryDrillCoach next = MakeCoach();
    ASSERT_EQ(next.Prepare(mode, [](int) {}), std::nullopt);
    EXPECT_TRUE(Holds(next.KeyStates().joined, standing.joinedNow));
}

TEST_P(DictionaryDrillCoach, NoKeyJoinsWhileAJoinedKeyIsNotMastered) {
    const DrillMode mode = GetParam();
    CDictionaryDrillCoach coach = MakeCoach();
    ASSERT_EQ(coach.Prepare(mode, [](int) {}), std::nullopt);
    KeyTimes slow = FastCleanTimes(mode);
    const auto focus = *coach.KeyStates().focus;
    slow.ticks[focus] = 1000;
    EXPECT_EQ(coach.AfterGame(slow).joinedNow, 0);
    EXPECT_EQ(ReadJoinedKeys(folder / "info.ini", mode), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, DictionaryDrillCoach,
                         testing::Values(DrillMode::Romaji, DrillMode::Kana), [](const auto& info) {
                             return info.param == DrillMode::Kana ? "Kana" : "Romaji";
                         });

}  // namespace
