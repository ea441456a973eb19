#include "engine/drill/drill_plan.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/drill/mode_keys.h"

namespace {

// Above any finite distance, for a key never timed.
constexpr double kNeverTimed = std::numeric_limits<double>::infinity();
constexpr double kLeastMissRate = 0.1;

std::string FrequencyOrder(const std::vector<DrillWord>& words, DrillMode mode) {
    std::array<std::size_t, 256> counts{};
    for (const DrillWord& word : words) {
        for (const char key : DrillKeys(word, mode)) {
            counts[static_cast<unsigned char>(key)] += 1;
        }
    }
    std::string order;
    for (const char key : ModeKeys(mode)) {
        if (counts[static_cast<unsigned char>(key)] != 0) {
            order += key;
        }
    }
    std::stable_sort(order.begin(), order.end(), [&counts](char a, char b) {
        return counts[static_cast<unsigned char>(a)] > counts[static_cast<unsigned char>(b)];
    });
    return order;
}

// The fewest keys from the order's start that type kStartWords words; all of them when no
// prefix does.
std::size_t StartKeys(const std::vector<DrillWord>& words, DrillMode mode,
                      const std::string& order) {
    std::array<std::size_t, 256> rank;
    rank.fill(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        rank[static_cast<unsigned char>(order[i])] = i;
    }
    // wordsNeeding[n]: the words that n keys of the order are the fewest to type.
    std::vector<std::size_t> wordsNeeding(order.size() + 2, 0);
    for (const DrillWord& word : words) {
        const std::string_view keys = DrillKeys(word, mode);
        std::size_t needed = 0;
        for (const char key : keys) {
            needed = std::max(needed, rank[static_cast<unsigned char>(key)] + 1);
        }
        if (!keys.empty()) {
            wordsNeeding[needed] += 1;
        }
    }
    std::size_t typed = 0;
    for (std::size_t keys = 1; keys <= order.size(); ++keys) {
        typed += wordsNeeding[keys];
        if (typed >= kStartWords) {
            return keys;
        }
    }
    return order.size();
}

double Distance(const KeyStanding& standing, const DrillSettings& targets) {
    if (!standing.timed) {
        return kNeverTimed;
    }
    return std::max(standing.ms / targets.TargetMs(),
                    standing.missRate / std::max(targets.TargetMissRate(), kLeastMissRate));
}

}  // namespace

CDrillPlan::CDrillPlan(const std::vector<DrillWord>& words, DrillMode mode, std::string_view stored)
    : m_mode(mode), m_order(FrequencyOrder(words, mode)) {
    const std::size_t start = StartKeys(words, mode, m_order);
    for (std::size_t i = 0; i < start; ++i) {
        m_joined[static_cast<unsigned char>(m_order[i])] = true;
    }
    for (const char key : stored) {
        if (m_order.find(key) != std::string::npos) {
            m_joined[static_cast<unsigned char>(key)] = true;
        }
    }
}

std::string CDrillPlan::Joined() const {
    std::string joined;
    std::copy_if(m_order.begin(), m_order.end(), std::back_inserter(joined),
                 [this](char key) { return IsJoined(key); });
    return joined;
}

bool CDrillPlan::Types(const DrillWord& word) const {
    const std::string_view keys = DrillKeys(word, m_mode);
    return std::all_of(keys.begin(), keys.end(), [this](char key) { return IsJoined(key); });
}

char CDrillPlan::JoinNext(const CKeyMastery& mastery) {
    char next = 0;
    for (const char key : m_order) {
        if (!IsJoined(key)) {
            next = next == 0 ? key : next;
        } else if (!mastery.Mastered(key)) {
            return 0;
        }
    }
    if (next != 0) {
        m_joined[static_cast<unsigned char>(next)] = true;
    }
    return next;
}

char CDrillPlan::Focus(const CKeyMastery& mastery) const {
    char focus = 0;
    double furthest = -1.0;
    for (const char key : m_order) {
        if (!IsJoined(key)) {
            continue;
        }
        const double distance = Distance(mastery.Standing(key), mastery.Targets());
        if (distance >= furthest) {
            furthest = distance;
            focus = key;
        }
    }
    return focus;
}

DrillStanding CDrillPlan::Standing(const CKeyMastery& mastery, char joinedNow) const {
    DrillStanding standing;
    standing.joined = Joined();
    standing.joinedNow = joinedNow;
    standing.focus = Focus(mastery);
    standing.focusStanding = mastery.Standing(standing.focus);
    standing.targetMs = mastery.Targets().TargetMs();
    standing.targetMissRate = mastery.Targets().TargetMissRate();
    return standing;
}
