// A drill's questions: lines made of chosen common words, asked once each in the order they were
// made. A drill follows the player's keys, so it is never graded or ranked; the history keeps it
// under a lesson name of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drill/drill_word.h"
#include "engine/game/question_source.h"

// What the history's lesson column says of a drill's game.
inline constexpr char kDrillLesson[] = "drill";
inline constexpr std::int32_t kDrillQuestions = 10;

// The words of one question, as chosen from the word list, which outlives the questions made.
using DrillQuestion = std::vector<const DrillWord*>;

class CDrillPairSource : public IQuestionSource {
  public:
    explicit CDrillPairSource(std::int32_t questions) : m_nQuestions(questions) {}

    std::int32_t Questions() const override { return m_nQuestions; }
    std::int32_t NextPair(const std::vector<std::string>& lines,
                          const RandomDraws& random) override;
    bool Ranks() const override { return false; }
    std::string_view StoredLesson() const override { return kDrillLesson; }

  private:
    std::int32_t m_nQuestions;
    std::int32_t m_nNext = 0;
};

// Each question as a pair of UTF-8 lines: the words as written, and their romaji, each joined by
// a space. Kana input reads its kana line from the romaji, as it does for any question file.
GameQuestions MakeDrillQuestions(const std::vector<DrillQuestion>& questions);
