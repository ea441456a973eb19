// The keys a drill teaches in one way of typing: every key the word list uses, most frequent
// first, the ones joined so far, the next to join and the focus key, the one to work on.
//
// At a drill game's end the front end adds the game to the mastery, calls JoinNext, stores
// Joined() with WriteJoinedKeys when a key joined, and shows Standing().
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drill/drill_word.h"
#include "engine/drill/key_mastery.h"

// A first drill has the fewest keys of the order that type this many words, so that its
// questions vary from the start.
inline constexpr std::size_t kStartWords = 100;

// What the results line of a drill game shows.
struct DrillStanding {
    // The joined keys, in the order.
    std::string joined;
    // The key this game's end joined, 0 when none did.
    char joinedNow = 0;
    char focus = 0;
    KeyStanding focusStanding;
    double targetMs = 0.0;
    double targetMissRate = 0.0;
};

class CDrillPlan {
  public:
    // stored: the keys joined before (key bytes, as ReadJoinedKeys gives them), empty at the
    // first drill. Those no longer in the order (the word list changed) are left out; the start
    // keys join in any case.
    CDrillPlan(const std::vector<DrillWord>& words, DrillMode mode, std::string_view stored);

    DrillMode Mode() const { return m_mode; }
    // The keys of the mode the words use, most frequent in their keys first (ties in byte
    // order); a key of no word is never asked.
    const std::string& Order() const { return m_order; }
    std::string Joined() const;
    bool IsJoined(char key) const { return m_joined[static_cast<unsigned char>(key)]; }
    // Whether all of the word's keys in the mode are joined.
    bool Types(const DrillWord& word) const;

    // When every joined key is mastered, joins the first key of the order not joined yet and
    // gives it; else 0, and 0 once all have joined. A key never leaves: a slump after it
    // joined only makes it the focus.
    char JoinNext(const CKeyMastery& mastery);

    // The joined key furthest from mastery: the largest of its time over the target time and
    // its miss rate over the target miss rate (a target of 0 % counting as 0.1 %). A key
    // never timed is the furthest of all; on a tie the later key in the order, the newer one,
    // wins. 0 when nothing is joined (a word list without words).
    char Focus(const CKeyMastery& mastery) const;

    DrillStanding Standing(const CKeyMastery& mastery, char joinedNow) const;

  private:
    DrillMode m_mode;
    std::string m_order;
    std::array<bool, 256> m_joined{};
};
