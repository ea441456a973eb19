// What the drill commands ask of the drills' engine: the words and each key's mastery, read off
// the window thread, then on it the questions of a drill and the standing after its game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/finished_game.h"
#include "engine/drill/drill_plan.h"
#include "engine/drill/drill_word.h"
#include "engine/game/drill_pair_source.h"
#include "engine/keyboard/key_states.h"

class IDrillCoach {
  public:
    // Percent done of the word list's making.
    using Progress = std::function<void(int percent)>;

    virtual ~IDrillCoach() = default;

    // On a worker thread: the word list and the mastery of the mode from the history. The
    // window thread calls nothing of the coach until it has returned. Gives the player's
    // message (UTF-8) when no drill can be made.
    virtual std::optional<std::string> Prepare(DrillMode mode, const Progress& progress) = 0;
    // On the window thread, after a Prepare that made a drill; the words belong to the coach.
    virtual std::vector<DrillQuestion> Questions() = 0;
    // A drill's game ended: its key times count, and a key may join.
    virtual DrillStanding AfterGame(const KeyTimes& times) = 0;
    // The keys as the keyboard guide shows them during the drill, after a Prepare.
    virtual GuideKeyStates KeyStates() const = 0;
};
