// A game in its own temporary folder, driven through key messages and clock ticks like the
// view drives it, with a recording front end in place of the view.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/game/typing_game.h"
#include "tests/engine/support/recording_front_end.h"
#include "tests/engine/support/recording_sink.h"
#include "tests/support/temp_folder.h"

class GameFixture : public testing::Test {
  protected:
    // Questions and settings must be written before the game is made: it reads MAX_Q then.
    void WriteQuestions(std::string_view bytes) { WriteBytes(paths.questions, bytes); }
    void WriteSettings(std::string_view bytes) { WriteBytes(paths.settings, bytes); }
    void MakeGame(CTypingGame::RandomSource random);
    // Random values taken in turn, the last one repeated.
    void MakeGame(std::vector<std::uint32_t> values);

    void KeyDown(std::uint32_t code, bool shift = false);
    // The keys that type the text on a JIS keyboard; letters, digits, space and . , - only.
    void Type(std::string_view text);
    void Ticks(int count);

    const GameRecord& Record() const { return game->Record(); }

    TempFolder folder;
    GamePaths paths{folder / "q.txt", folder / "info.ini"};
    RecordingFrontEnd frontEnd;
    RecordingSink sink;
    std::unique_ptr<CTypingGame> game;
};
