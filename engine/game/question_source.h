// Where a game's questions come from: which pair comes next and how many a game asks. A way to
// play is a source the game is handed, so the game itself holds no branch for it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text_encoding.h"
#include "engine/base/timed_result.h"

class CLessonRun;

// Non-negative values, as the C library's rand gives them.
using RandomDraws = std::function<std::uint32_t()>;

class IQuestionSource {
  public:
    virtual ~IQuestionSource() = default;

    // The questions of one game.
    virtual std::int32_t Questions() const = 0;
    // The pair number (line index / 2) of the next question. lines are the game's loaded lines,
    // random the game's chance.
    virtual std::int32_t NextPair(const std::vector<std::string>& lines,
                                  const RandomDraws& random) = 0;

    // Whether a game of the ranked length gets a grade kept with it and enters the ranking.
    virtual bool Ranks() const { return true; }
    // Whether it favours the player's weak keys, as the history notes.
    virtual bool IsPractice() const { return false; }
    // The lesson asked, whose targets take the place of the grade; null for other sources.
    virtual const CLessonRun* Lesson() const { return nullptr; }
    // What the history's lesson column keeps for a game that is no lesson; empty for a game of
    // the question file.
    virtual std::string_view StoredLesson() const { return {}; }
    // The pair numbers it draws from, for a filter over it to narrow; null when it draws by
    // other means.
    virtual std::vector<std::int32_t>* Pairs() { return nullptr; }
    // Whether a filter narrows Pairs() before the first question: a list asked in an order of
    // its own must not change under the game.
    virtual bool NarrowsBeforeStart() const { return false; }
    // Seconds of game time after which its games end, in the middle of a question too; zero:
    // they end when Questions() are answered.
    virtual std::int32_t TimeLimit() const { return 0; }
    // How a game with a time limit scores.
    virtual TimedScoring Scoring() const { return TimedScoring::None; }
};

// A game's loaded lines and the source that picks among them.
struct GameQuestions {
    std::vector<std::string> lines;
    TextEncoding encoding = TextEncoding::Cp932;
    std::unique_ptr<IQuestionSource> source;
};
