#include "engine/drill/drill_words.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/text_encoding.h"

namespace {

// Random picks before a scan for a fresh word: the latest words are few beside most pools.
constexpr int kRandomTries = 16;

std::size_t Columns(std::string_view written) {
    std::size_t columns = 0;
    for (const char32_t c : DecodeUtf8(written)) {
        const bool halfWidth = c < 0x80 || (c >= U'\uFF61' && c <= U'\uFF9F');
        columns += halfWidth ? 1 : 2;
    }
    return columns;
}

bool HoldsKey(const DrillWord& word, DrillMode mode, char key) {
    return DrillKeys(word, mode).find(key) != std::string_view::npos;
}

}  // namespace

bool FitsQuestionLine(const std::vector<const DrillWord*>& words, DrillMode mode) {
    std::size_t columns = 0;
    std::size_t keys = 0;
    for (const DrillWord* word : words) {
        const std::size_t between = columns == 0 && keys == 0 ? 0 : 1;
        columns += between + Columns(word->written);
        keys += between + DrillKeys(*word, mode).size();
    }
    return columns <= kQuestionColumns && keys <= kAnswerKeys;
}

CDrillWordChooser::CDrillWordChooser(const std::vector<DrillWord>& words, const CDrillPlan& plan,
                                     char focus, std::int32_t gradeLimit, DrillRandom random)
    : m_random(std::move(random)) {
    std::vector<const DrillWord*> focused;
    for (const DrillWord& word : words) {
        if (plan.Types(word)) {
            m_pool.push_back(&word);
            if (focus != 0 && HoldsKey(word, plan.Mode(), focus)) {
                focused.push_back(&word);
            }
        }
    }
    if (focused.size() >= kFocusWords) {
        m_pool = std::move(focused);
        m_bFocused = true;
    }
    const auto others = std::stable_partition(
        m_pool.begin(), m_pool.end(),
        [gradeLimit](const DrillWord* word) { return word->grade <= gradeLimit; });
    m_preferred = static_cast<std::size_t>(others - m_pool.begin());
    m_chosenAt.assign(m_pool.size(), 0);
}

bool CDrillWordChooser::Recent(std::size_t word) const {
    return m_chosenAt[word] != 0 && m_chosen - m_chosenAt[word] < kRecentWords;
}

std::size_t CDrillWordChooser::DrawFresh(std::size_t begin, std::size_t end) {
    const std::size_t size = end - begin;
    if (size == 0) {
        return kNone;
    }
    for (int i = 0; i < kRandomTries; ++i) {
        const std::size_t word = begin + m_random() % size;
        if (!Recent(word)) {
            return word;
        }
    }
    const std::size_t start = m_random() % size;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t word = begin + (start + i) % size;
        if (!Recent(word)) {
            return word;
        }
    }
    return kNone;
}

std::size_t CDrillWordChooser::Draw() {
    std::size_t word = DrawFresh(0, m_preferred);
    if (word == kNone) {
        word = DrawFresh(m_preferred, m_pool.size());
    }
    if (word == kNone) {
        // Too few words to keep apart: the one chosen longest ago.
        word = static_cast<std::size_t>(std::min_element(m_chosenAt.begin(), m_chosenAt.end()) -
                                        m_chosenAt.begin());
    }
    return word;
}

std::vector<const DrillWord*> CDrillWordChooser::NextQuestion(const DrillWordsFit& fits) {
    std::vector<const DrillWord*> words;
    while (!m_pool.empty() && words.size() < kMostQuestionWords) {
        const std::size_t word = Draw();
        words.push_back(m_pool[word]);
        if (words.size() > kLeastQuestionWords && !fits(words)) {
            words.pop_back();
            break;
        }
        m_chosenAt[word] = ++m_chosen;
    }
    return words;
}

std::deque<std::string> CDrillWordChooser::Latest() const {
    std::vector<std::size_t> recent;
    for (std::size_t word = 0; word < m_pool.size(); ++word) {
        if (Recent(word)) {
            recent.push_back(word);
        }
    }
    std::sort(recent.begin(), recent.end(),
              [this](std::size_t a, std::size_t b) { return m_chosenAt[a] < m_chosenAt[b]; });
    std::deque<std::string> written;
    for (const std::size_t word : recent) {
        written.push_back(m_pool[word]->written);
    }
    return written;
}

void CDrillWordChooser::FollowLatest(const std::deque<std::string>& written) {
    std::unordered_map<std::string_view, std::size_t> places;
    for (std::size_t word = 0; word < m_pool.size(); ++word) {
        places.emplace(m_pool[word]->written, word);
    }
    for (const std::string& form : written) {
        ++m_chosen;
        if (const auto place = places.find(form); place != places.end()) {
            m_chosenAt[place->second] = m_chosen;
        }
    }
}
