// A lesson's pairs in its own order, file order or at random, for the lesson's own number of
// questions. Its games are held against the lesson's targets instead of a grade.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game/question_source.h"
#include "engine/lessons/lesson_run.h"

class CLessonPairSource : public IQuestionSource {
  public:
    // The run must outlive the source; its lesson is loaded.
    explicit CLessonPairSource(CLessonRun& run)
        : m_run(run), m_nQuestions(run.File().Questions()) {}

    std::int32_t Questions() const override { return m_nQuestions; }
    std::int32_t NextPair(const std::vector<std::string>& lines,
                          const RandomDraws& random) override;
    bool Ranks() const override { return false; }
    const CLessonRun* Lesson() const override { return &m_run; }
    std::vector<std::int32_t>* Pairs() override { return &m_run.File().typeablePairs; }
    bool NarrowsBeforeStart() const override { return true; }

  private:
    CLessonRun& m_run;
    // Counted before any filter narrows the lesson's pairs.
    std::int32_t m_nQuestions;
};
