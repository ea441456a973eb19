// Counting a key for the finished game allocates nothing: the counts live in tables made with
// the game. Every allocation of this test program is counted to show it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

#include "tests/engine/support/game_fixture.h"
#include "tests/support/silent_front_end.h"

namespace {

std::atomic<long> g_allocations{0};

// Reached through a pointer, so that the compiler does not take the replaced delete's free for
// a mismatch with the new it cannot see is ours.
void (*volatile g_release)(void*) = std::free;

TEST(KeyCounting, JudgingKeysAllocatesNothing) {
    TempFolder folder;
    WriteBytes(folder / "q.txt", "q\r\nabcdefghij\r\n");
    WriteBytes(folder / "info.ini", "[QUESTION]\r\nMAX_Q=100\r\n");
    SilentFrontEnd frontEnd;
    RecordingSink sink;
    CTypingGame game(
        frontEnd, [] { return 0u; }, {folder / "q.txt", folder / "info.ini"}, &sink);
    const long beforeStart = g_allocations.load();
    game.OnTypingStart();
    // The start loads the lines, which the count must see.
    EXPECT_GT(g_allocations.load(), beforeStart);
    const long before = g_allocations.load();
    // Every letter of the answer after a wrong key, then Enter, for five questions.
    for (int question = 0; question < 5; ++question) {
        for (char c = 'A'; c <= 'J'; ++c) {
            game.PreTranslateMessage({WM_KEYDOWN, 'Z'});
            game.PreTranslateMessage({WM_KEYDOWN, static_cast<std::uint32_t>(c)});
        }
        game.PreTranslateMessage({WM_KEYDOWN, VK_RETURN});
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(game.Record().m_nMiss, 50);
}

// The kana judge keeps the typed kana in room made with the question, so a hit that turns a
// base kana into its voiced form allocates nothing either.
TEST(KeyCounting, JudgingKanaKeystrokesAllocatesNothing) {
    TempFolder folder;
    WriteBytes(folder / "q.txt", "q\r\ngakkou he ikimasu.\r\n");
    WriteBytes(folder / "info.ini", "[QUESTION]\r\nMAX_Q=100\r\n[OPTION]\r\nKANA=1\r\n");
    SilentFrontEnd frontEnd;
    RecordingSink sink;
    CTypingGame game(
        frontEnd, [] { return 0u; }, {folder / "q.txt", folder / "info.ini"}, &sink);
    game.OnTypingStart();
    ASSERT_EQ(game.Typed(), "");
    // が っ こ う へ い き ま す 。, each after a wrong key.
    const std::pair<std::uint32_t, bool> keys[] = {
        {'T', false}, {192, false}, {'Z', true},  {'B', false}, {'4', false}, {222, false},
        {'E', false}, {'G', false}, {'J', false}, {'R', false}, {190, true}};
    for (int question = 0; question < 5; ++question) {
        const long before = g_allocations.load();
        for (const auto& [key, shift] : keys) {
            game.PreTranslateMessage({WM_KEYDOWN, 'Q'});
            frontEnd.shiftDown = shift;
            game.PreTranslateMessage({WM_KEYDOWN, key});
            frontEnd.shiftDown = false;
        }
        EXPECT_EQ(g_allocations.load() - before, 0);
        EXPECT_EQ(game.Typed(), "がっこうへいきます。");
        game.PreTranslateMessage({WM_KEYDOWN, VK_RETURN});
    }
    EXPECT_EQ(game.Record().m_nMiss, 55);
    EXPECT_EQ(game.Record().m_nHit, 55);
}

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    g_release(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    g_release(memory);
}
