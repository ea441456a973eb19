// Kana games in the history: their keystrokes are kept apart from the characters of the other
// games, in the tables and in every read.
#include <gtest/gtest.h>

#include <string>

#include "engine/history/history_store.h"
#include "engine/kana/kana_keys.h"
#include "tests/support/history_files.h"
#include "tests/support/temp_folder.h"

namespace {

unsigned char Stroke(std::uint32_t virtualKey, bool shift = false) {
    return static_cast<unsigned char>(KanaKeystroke(virtualKey, shift));
}

class KanaHistory : public testing::Test {
  protected:
    void SetUp() override {
        // A romaji game with a miss of the character whose byte is the keystroke code of た.
        FinishedGame romaji = MakeGame("2026-12-20T12:00:00Z", 100, 10, 60.0f);
        romaji.mode = "romaji";
        for (int i = 0; i < 30; ++i) {
            romaji.keys.Hit('a');
        }
        for (int i = 0; i < 10; ++i) {
            romaji.keys.Miss(Stroke('Q'), 's');
        }
        FinishedGame kana = MakeGame("2026-12-21T12:00:00Z", 80, 6, 50.0f);
        kana.mode = "kana";
        for (int i = 0; i < 20; ++i) {
            kana.keys.Hit(Stroke('Q'));
        }
        for (int i = 0; i < 6; ++i) {
            kana.keys.Miss(Stroke('Q'), Stroke('W'));
        }
        kana.keys.Hit(kEnterCharacter);
        ASSERT_TRUE(store.Store(romaji));
        ASSERT_TRUE(store.Store(kana));
    }

    TempFolder folder;
    CHistoryStore store{folder / "history.sqlite3"};
};

TEST_F(KanaHistory, KeysAreStoredFromTheKanaBaseWithTheGamesMode) {
    const auto rows =
        QueryRows(folder / "history.sqlite3",
                  "SELECT g.mode, k.key FROM games g JOIN game_keys k ON k.game_id = g.id"
                  " ORDER BY g.id, k.key");
    const std::string ta = std::to_string(256 + Stroke('Q'));
    EXPECT_EQ(rows, (std::vector<std::string>{"romaji|" + std::to_string(Stroke('Q')), "romaji|97",
                                              "kana|266", "kana|" + ta}));
}

TEST_F(KanaHistory, StatisticsOfEachKindLeaveTheOtherOut) {
    const auto characters = store.ReadStatistics("2026-12-01T00:00:00Z");
    ASSERT_TRUE(characters);
    EXPECT_EQ(characters->keys['a'].due, 30);
    EXPECT_EQ(characters->keys[Stroke('Q')].due, 10) << "the romaji game's own character";
    ASSERT_EQ(characters->confusions.size(), 1u);
    EXPECT_EQ(characters->confusions[0].typed, 's');

    const auto kana = store.ReadStatistics("2026-12-01T00:00:00Z", HistoryKeys::Kana);
    ASSERT_TRUE(kana);
    EXPECT_EQ(kana->keys[Stroke('Q')].due, 26);
    EXPECT_EQ(kana->keys[Stroke('Q')].missed, 6);
    EXPECT_EQ(kana->keys['a'].due, 0);
    EXPECT_EQ(kana->keys[kEnterCharacter].due, 1);
    ASSERT_EQ(kana->confusions.size(), 1u);
    EXPECT_EQ(kana->confusions[0].due, Stroke('Q'));
    EXPECT_EQ(kana->confusions[0].typed, Stroke('W'));
    EXPECT_EQ(kana->confusions[0].count, 6);
}

TEST_F(KanaHistory, CsvCarriesTheMode) {
    const auto csv = store.GamesCsv();
    ASSERT_TRUE(csv);
    EXPECT_NE(csv->find(",romaji,0,,0,,,,,\r\n"), std::string::npos) << *csv;
    EXPECT_NE(csv->find(",kana,0,,0,,,,,\r\n"), std::string::npos) << *csv;
}

TEST_F(KanaHistory, WeakKeysOfEachKind) {
    EXPECT_EQ(store.WeakKeys("2026-12-01T00:00:00Z"), "") << "no character is weak";
    EXPECT_EQ(store.WeakKeys("2026-12-01T00:00:00Z", HistoryKeys::Kana),
              std::string(1, static_cast<char>(Stroke('Q'))));
}

}  // namespace
