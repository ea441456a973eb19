#include "tests/engine/support/game_fixture.h"

#include <utility>

void GameFixture::MakeGame(CTypingGame::RandomSource random) {
    game = std::make_unique<CTypingGame>(frontEnd, std::move(random), paths, &sink);
    frontEnd.game = game.get();
    sink.game = game.get();
}

void GameFixture::MakeGame(std::vector<std::uint32_t> values) {
    MakeGame([values = std::move(values), next = std::size_t{0}]() mutable {
        const std::uint32_t value = values[next];
        next = std::min(next + 1, values.size() - 1);
        return value;
    });
}

void GameFixture::KeyDown(std::uint32_t code, bool shift) {
    frontEnd.shiftDown = shift;
    game->PreTranslateMessage({WM_KEYDOWN, code});
    frontEnd.shiftDown = false;
}

void GameFixture::Type(std::string_view text) {
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') {
            KeyDown(static_cast<std::uint32_t>(c - 'a' + 'A'));
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            KeyDown(static_cast<std::uint32_t>(c), c >= 'A');
        } else if (c == ' ') {
            KeyDown(VK_SPACE);
        } else if (c == '.') {
            KeyDown(190);
        } else if (c == ',') {
            KeyDown(188);
        } else if (c == '-') {
            KeyDown(189);
        } else {
            ADD_FAILURE() << "no key for '" << c << "'";
        }
    }
}

void GameFixture::Ticks(int count) {
    for (int i = 0; i < count; ++i) {
        game->OnClockTick();
    }
}
