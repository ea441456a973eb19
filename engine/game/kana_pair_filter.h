// A kana game's questions: those of another source whose answers read as kana. Reading an answer
// as kana costs far more than the rest of a game start, so answers are read only as the game
// needs to know, and each only once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/game/question_source.h"

// Which pairs of a game's lines read as kana, read at the first question about each.
class CKanaReadings {
  public:
    explicit CKanaReadings(const std::vector<std::string>& lines);

    bool Reads(std::int32_t pair, const std::vector<std::string>& lines);
    // Reads answers only until one reads.
    bool ReadsAny(const std::vector<std::int32_t>& pairs, const std::vector<std::string>& lines);
    // Keeps only the pairs that read, in their order.
    void Narrow(std::vector<std::int32_t>& pairs, const std::vector<std::string>& lines);

  private:
    enum class State : std::int8_t { Unread, Reads, Refused };
    std::vector<State> m_states;
};

class CKanaPairFilter : public IQuestionSource {
  public:
    // inner draws from its Pairs(), which are pair numbers into lines.
    CKanaPairFilter(std::unique_ptr<IQuestionSource> inner, const std::vector<std::string>& lines);

    // Whether the inner source has a pair to ask; a list that must not change under the game
    // is narrowed now.
    bool Start(const std::vector<std::string>& lines);

    std::int32_t Questions() const override { return m_inner->Questions(); }
    // A draw that meets a pair it cannot ask narrows the inner source's pairs and draws again,
    // so that each pair left stays as likely as the others.
    std::int32_t NextPair(const std::vector<std::string>& lines,
                          const RandomDraws& random) override;
    bool Ranks() const override { return m_inner->Ranks(); }
    bool IsPractice() const override { return m_inner->IsPractice(); }
    const CLessonRun* Lesson() const override { return m_inner->Lesson(); }
    std::int32_t TimeLimit() const override { return m_inner->TimeLimit(); }
    TimedScoring Scoring() const override { return m_inner->Scoring(); }

  private:
    std::unique_ptr<IQuestionSource> m_inner;
    CKanaReadings m_readings;
};
