// The words of a drill's questions: words of the joined keys only, each holding the focus key
// when enough do, drawn at random without repeating the latest ones, words of the player's
// school grades first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/drill/drill_plan.h"
#include "engine/drill/drill_word.h"

// The caller seeds it, so that a test replays the same drill.
using DrillRandom = std::function<std::uint32_t()>;
// Whether the words, shown and typed one after another, fit the question and the answer line.
using DrillWordsFit = std::function<bool(const std::vector<const DrillWord*>& words)>;

// Every word holds the focus key when at least this many words of the joined keys do.
inline constexpr std::size_t kFocusWords = 20;
// A word comes again only after this many others, unless too few words are left.
inline constexpr std::size_t kRecentWords = 50;
// A question has at least this many words, whatever fits, and at most the second number.
inline constexpr std::size_t kLeastQuestionWords = 3;
inline constexpr std::size_t kMostQuestionWords = 20;

// The default fit, for 30-point lines from x 50 in the 800-pixel window: the written forms at
// most kQuestionColumns columns (a full-width character two) and the answer at most
// kAnswerKeys keys, one column and one key counted between words.
inline constexpr std::size_t kQuestionColumns = 36;
inline constexpr std::size_t kAnswerKeys = 40;
bool FitsQuestionLine(const std::vector<const DrillWord*>& words, DrillMode mode);

class CDrillWordChooser {
  public:
    // words: the list the plan was made from, which must outlive the chooser. gradeLimit: the
    // highest school grade preferred; words of higher grades come only when the others have all
    // come within the latest kRecentWords.
    CDrillWordChooser(const std::vector<DrillWord>& words, const CDrillPlan& plan, char focus,
                      std::int32_t gradeLimit, DrillRandom random);

    // The words of the joined keys the questions draw from: those holding the focus key, or
    // all when fewer than kFocusWords do.
    std::size_t Words() const { return m_pool.size(); }
    bool Focused() const { return m_bFocused; }

    // The words of one question: as many as fit, kLeastQuestionWords at least; none when no
    // word is typed with the joined keys.
    std::vector<const DrillWord*> NextQuestion(const DrillWordsFit& fits);

    // The written forms of the latest kRecentWords words chosen, oldest first: a drill's words
    // are kept apart from the drill before it, whose chooser drew from another pool.
    std::deque<std::string> Latest() const;
    // Counts the words of an earlier drill as chosen, in that order, before the first question.
    void FollowLatest(const std::deque<std::string>& written);

  private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    bool Recent(std::size_t word) const;
    // A word of m_pool[begin, end) not among the latest chosen, kNone when all are.
    std::size_t DrawFresh(std::size_t begin, std::size_t end);
    std::size_t Draw();

    // The preferred grades' words first, then the others.
    std::vector<const DrillWord*> m_pool;
    std::size_t m_preferred = 0;
    bool m_bFocused = false;
    DrillRandom m_random;
    // When each word of m_pool was last chosen, counted in words chosen; 0 for never.
    std::vector<std::uint64_t> m_chosenAt;
    std::uint64_t m_chosen = 0;
};
