// A timed lesson's pairs in file order, starting over at the first when they run out: its games
// end on the clock, not on a count, and a passage copied on time must be asked as it is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/timed_result.h"
#include "engine/game/question_source.h"
#include "engine/lessons/lesson_run.h"

class CTimedPairSource : public IQuestionSource {
  public:
    // The run must outlive the source; its lesson is loaded and has a time limit.
    explicit CTimedPairSource(CLessonRun& run) : m_run(run) {}

    // No count ends the game.
    std::int32_t Questions() const override { return 0; }
    std::int32_t NextPair(const std::vector<std::string>& lines,
                          const RandomDraws& random) override;
    bool Ranks() const override { return false; }
    const CLessonRun* Lesson() const override { return &m_run; }
    std::vector<std::int32_t>* Pairs() override { return &m_run.File().typeablePairs; }
    bool NarrowsBeforeStart() const override { return true; }
    std::int32_t TimeLimit() const override { return m_run.File().header.timeLimit; }
    TimedScoring Scoring() const override { return m_run.File().header.scoring; }

  private:
    CLessonRun& m_run;
    std::size_t m_nNext = 0;
};
