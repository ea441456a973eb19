// A question file, a MAX_Q and a sequence of key messages and clock ticks against the game
// with a counting front end. After every message the game-state invariants hold, each judged
// key is exactly one of a hit, a miss or an accepted Enter, and every finished game's score
// sheet agrees with the hits and misses the player was shown, as does the finished game the
// sink receives, key by key.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/key_message.h"
#include "engine/base/question_file.h"
#include "engine/base/settings.h"
#include "engine/game/score_sheet.h"
#include "engine/game/typing_game.h"
#include "tests/fuzz/counting_front_end.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/key_for_character.h"
#include "tests/fuzz/line_model.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

// Short games to reach their ends often, a ranked one, and hand-edited counts: below one, and
// the largest there is.
constexpr std::array<std::int32_t, 8> kStoredMaxQ = {
    1, 2, 3, 2, 20, 0, -7, std::numeric_limits<std::int32_t>::max()};

// Holds each finished game's per-key counts against its totals: every judged key is due once,
// every refused one missed once with what came instead, and every question ends with Enter.
class CountCheckingSink : public IFinishedGameSink {
  public:
    std::string GameStartTime() override { return "2026-12-22T00:00:00Z"; }
    void OnGameFinished(const FinishedGame& game) override {
        const KeyCounts& keys = game.keys;
        const auto questions = static_cast<std::int64_t>(game.questionTimes.size());
        FUZZ_CHECK(questions == game.questions);
        FUZZ_CHECK(Sum(keys.due) == std::int64_t{game.hits} + game.misses + questions);
        FUZZ_CHECK(Sum(keys.missed) == game.misses);
        std::int64_t confusions = 0;
        for (const auto& row : keys.confusions) {
            confusions += Sum(row);
        }
        FUZZ_CHECK(confusions == game.misses);
        FUZZ_CHECK(keys.due[kEnterCharacter] - keys.missed[kEnterCharacter] == questions);
        std::int64_t questionMisses = 0;
        for (const QuestionTime& time : game.questionTimes) {
            questionMisses += time.misses;
        }
        FUZZ_CHECK(questionMisses == game.misses);
        ++finished;
    }

    int finished = 0;

  private:
    template <typename Counts>
    static std::int64_t Sum(const Counts& counts) {
        return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    }
};

// Whether keys type the answer as it is judged: up to its first NUL.
bool CanBeTyped(const std::string& answer) {
    const std::string_view judged = std::string_view(answer).substr(0, answer.find('\0'));
    return std::all_of(judged.begin(), judged.end(),
                       [](char c) { return KeyForCharacter(c).has_value(); });
}

class GameDriver {
  public:
    GameDriver(std::int32_t storedMaxQ, std::size_t loadableLines, bool playable,
               std::uint32_t seed)
        : m_maxQ(storedMaxQ < 1 ? kDefaultMaxQ : storedMaxQ),
          m_loadableLines(loadableLines),
          m_playable(playable),
          m_seed(seed | 1),
          m_game(
              m_frontEnd, [this] { return NextRandom(); },
              {ScratchFolder() / "q.txt", ScratchFolder() / "info.ini"}, &m_sink) {
        m_frontEnd.game = &m_game;
        FUZZ_CHECK(m_game.Record().m_nMaxQ == m_maxQ);
        CheckState();
    }

    void Send(std::uint32_t message, std::uint32_t code);
    void Tick();
    // Types the rest of the answer line right, as far as keys give it, then Enter.
    void Complete();
    void ToggleShift() { m_frontEnd.shiftDown = !m_frontEnd.shiftDown; }
    bool Playing() const { return m_game.Record().m_bPlaying != 0; }

  private:
    struct Snapshot {
        bool playing;
        std::int32_t hits;
        std::int32_t misses;
        std::int32_t asked;
        std::string typed;
        int beeps;
        int hitsDrawn;
        int missesDrawn;
        int messageBoxes;
        std::size_t results;
    };

    std::uint32_t NextRandom() {
        m_seed ^= m_seed << 13;
        m_seed ^= m_seed >> 17;
        m_seed ^= m_seed << 5;
        return m_seed & 0x7FFFFFFF;
    }
    Snapshot Take() const;
    void CheckState() const;
    void CheckJudged(const Snapshot& before, std::uint32_t message, std::uint32_t code);
    void CheckGameEnd(const Snapshot& before);

    std::int32_t m_maxQ;
    std::size_t m_loadableLines;
    // At least one pair among the loadable lines has an answer that keys can type.
    bool m_playable;
    std::uint32_t m_seed;
    CountingFrontEnd m_frontEnd;
    CountCheckingSink m_sink;
    CTypingGame m_game;
    int m_gamesEnded = 0;
    Snapshot m_gameStart{};
    float m_lastTime = 0.0f;
};

GameDriver::Snapshot GameDriver::Take() const {
    const GameRecord& r = m_game.Record();
    return {r.m_bPlaying != 0,
            r.m_nHit,
            r.m_nMiss,
            r.m_nAsked,
            m_game.Typed(),
            m_frontEnd.beeps,
            m_frontEnd.hitsDrawn,
            m_frontEnd.missesDrawn,
            m_frontEnd.messageBoxes,
            m_frontEnd.results.size()};
}

void GameDriver::CheckState() const {
    const GameRecord& r = m_game.Record();
    FUZZ_CHECK(r.m_nMaxQ == m_maxQ);
    FUZZ_CHECK(m_sink.finished == m_gamesEnded);
    FUZZ_CHECK(r.m_nLines == static_cast<std::int32_t>(r.m_pszLines.size()));
    if (r.m_bPlaying != 0) {
        FUZZ_CHECK(r.m_nRemain == r.m_nMaxQ - r.m_nAsked + 1);
        FUZZ_CHECK(1 <= r.m_nAsked && r.m_nAsked <= r.m_nMaxQ);
        FUZZ_CHECK(r.m_nIndex % 2 == 0);
        FUZZ_CHECK(r.m_nIndex >= 0 && r.m_nIndex + 1 < r.m_nLines);
        FUZZ_CHECK(static_cast<std::size_t>(r.m_nLines) == m_loadableLines);
        const std::string& answer = m_game.AnswerLine();
        FUZZ_CHECK(&answer == &r.m_pszLines[static_cast<std::size_t>(r.m_nIndex) + 1]);
        FUZZ_CHECK(answer.starts_with(m_game.Typed()));
        FUZZ_CHECK(CanBeTyped(answer));
        FUZZ_CHECK(m_frontEnd.clockRunning);
        return;
    }
    FUZZ_CHECK(r.m_nRemain == r.m_nMaxQ);
    FUZZ_CHECK(r.m_nHit == 0 && r.m_nMiss == 0);
    FUZZ_CHECK(r.m_fTime == 0.0f);
    FUZZ_CHECK(r.m_nLines == 0 && r.m_pszLines.empty());
    FUZZ_CHECK(r.m_nIndex == 0);
    FUZZ_CHECK(m_game.Typed().empty());
    FUZZ_CHECK(r.m_nAsked == (m_gamesEnded > 0 ? r.m_nMaxQ : 0));
    FUZZ_CHECK(!m_frontEnd.clockRunning);
}

void GameDriver::Send(std::uint32_t message, std::uint32_t code) {
    const Snapshot before = Take();
    m_game.PreTranslateMessage({message, code});
    if (m_frontEnd.results.size() != before.results) {
        ++m_gamesEnded;
    }
    CheckState();
    if (!before.playing) {
        const bool startAsked = message == WM_KEYDOWN && code == VK_SPACE;
        FUZZ_CHECK(Playing() == (startAsked && m_playable));
        FUZZ_CHECK(m_frontEnd.messageBoxes == before.messageBoxes + (startAsked && !m_playable));
        if (Playing()) {
            m_gameStart = Take();
            m_lastTime = 0.0f;
        }
        return;
    }
    CheckJudged(before, message, code);
}

void GameDriver::CheckJudged(const Snapshot& before, std::uint32_t message, std::uint32_t code) {
    const Snapshot after = Take();
    FUZZ_CHECK(after.messageBoxes == before.messageBoxes);
    if (message != WM_KEYDOWN || code == VK_SHIFT) {
        FUZZ_CHECK(after.playing && after.hits == before.hits && after.misses == before.misses &&
                   after.typed == before.typed && after.beeps == before.beeps);
        return;
    }
    if (after.results != before.results) {
        CheckGameEnd(before);
        return;
    }
    FUZZ_CHECK(after.playing);
    if (after.asked != before.asked) {
        // An accepted Enter: the next question, nothing counted.
        FUZZ_CHECK(code == VK_RETURN && after.asked == before.asked + 1);
        FUZZ_CHECK(after.typed.empty() && after.hits == before.hits &&
                   after.misses == before.misses);
        return;
    }
    if (after.hits == before.hits + 1) {
        FUZZ_CHECK(after.misses == before.misses && after.beeps == before.beeps);
        FUZZ_CHECK(after.typed.size() == before.typed.size() + 1 &&
                   after.typed.starts_with(before.typed));
        FUZZ_CHECK(after.hitsDrawn == before.hitsDrawn + 1 && m_frontEnd.lastTyped == after.typed);
        return;
    }
    FUZZ_CHECK(after.hits == before.hits && after.misses == before.misses + 1);
    FUZZ_CHECK(after.typed == before.typed && after.beeps == before.beeps + 1);
    FUZZ_CHECK(after.missesDrawn == before.missesDrawn + 1 && m_frontEnd.lastTyped == after.typed);
}

void GameDriver::CheckGameEnd(const Snapshot& before) {
    FUZZ_CHECK(!Playing());
    FUZZ_CHECK(before.asked == m_maxQ);
    const ScoreSheet& sheet = m_frontEnd.results.back();
    FUZZ_CHECK(sheet.nQuestions == m_maxQ);
    FUZZ_CHECK(sheet.nMiss == before.misses && sheet.nTyped == before.misses + before.hits);
    FUZZ_CHECK(sheet.nMiss == before.beeps - m_gameStart.beeps);
    FUZZ_CHECK(sheet.nTyped - sheet.nMiss == before.hitsDrawn - m_gameStart.hitsDrawn);
    FUZZ_CHECK(sheet.fTime == m_lastTime);
    const bool ranked = m_maxQ == kRankedQuestions;
    FUZZ_CHECK(m_frontEnd.rankings.size() == static_cast<std::size_t>(ranked ? m_gamesEnded : 0));
    if (ranked) {
        const auto stored = ReadScores(ScratchFolder() / "info.ini");
        FUZZ_CHECK(std::is_sorted(stored.rbegin(), stored.rend()));
        FUZZ_CHECK(m_frontEnd.rankings.back().scores == stored);
    }
}

void GameDriver::Tick() {
    m_game.OnClockTick();
    CheckState();
    if (Playing()) {
        FUZZ_CHECK(m_game.Record().m_fTime > m_lastTime);
        m_lastTime = m_game.Record().m_fTime;
    }
}

void GameDriver::Complete() {
    while (Playing()) {
        const std::string& answer = m_game.AnswerLine();
        const std::size_t next = m_game.Typed().size();
        const auto key = next < answer.size() ? KeyForCharacter(answer[next]) : std::nullopt;
        if (!key) {
            break;
        }
        m_frontEnd.shiftDown = key->shift;
        Send(WM_KEYDOWN, key->code);
    }
    Send(WM_KEYDOWN, VK_RETURN);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::int32_t storedMaxQ = kStoredMaxQ[input.TakeByte() % kStoredMaxQ.size()];
    const std::uint32_t seed = input.TakeU32();
    const std::string questions(input.TakeBytes(input.TakeU16() % 4096));
    WriteScratchFile(ScratchFolder() / "q.txt", questions);
    WriteScratchFile(ScratchFolder() / "info.ini",
                     "[QUESTION]\r\nMAX_Q=" + std::to_string(storedMaxQ) + "\r\n");
    const std::vector<std::string> lines = ModelLines(questions);
    const std::size_t loadable = std::min(lines.size(), kGameLineCapacity);
    bool playable = false;
    for (std::size_t answer = 1; answer < loadable; answer += 2) {
        playable = playable || CanBeTyped(lines[answer]);
    }

    GameDriver driver(storedMaxQ, loadable, playable, seed);
    while (!input.Empty()) {
        const std::uint8_t command = input.TakeByte();
        switch (command % 8) {
            case 0:
                driver.Send(WM_KEYDOWN, input.TakeByte());
                break;
            case 1:
                driver.Send(command & 0x80 ? WM_KEYUP : WM_SYSKEYDOWN, input.TakeByte());
                break;
            case 2:
                driver.Send(WM_KEYDOWN, VK_RETURN);
                break;
            case 3:
                driver.Send(WM_KEYDOWN, VK_SPACE);
                break;
            case 4:
                for (int ticks = command >> 3; ticks >= 0; --ticks) {
                    driver.Tick();
                }
                break;
            case 5:
                driver.ToggleShift();
                break;
            default:
                driver.Complete();
                break;
        }
    }
    return 0;
}
