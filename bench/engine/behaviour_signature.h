// One figure that says "behaviour unchanged": fixed seeds and key scripts replayed in every way
// to play, everything the game showed and handed out written as text and hashed. A change of
// the figure is a change of what a player sees or what the history stores.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/finished_game.h"

struct WayReplay {
    std::string name;
    std::string trace;
    std::vector<FinishedGame> games;
    // Why the replay stopped before its last game; empty when it played them all.
    std::string failure;
};

// Each way in its own temporary folder, which no line of a trace names.
std::vector<WayReplay> ReplayEveryWay();

// FNV-1a of 64 bits: fixed by its definition, so that the figure is the same on every build.
std::uint64_t Fnv1a64(std::string_view bytes);
// Over every way's name and trace, in order.
std::uint64_t BehaviourSignature(const std::vector<WayReplay>& ways);
std::string HexText(std::uint64_t hash);

// The tool's command line: "signature <hash>", with --verbose a line per way before it, with
// --trace every way's text. Non-zero when a replay failed.
int PrintBehaviourSignature(bool verbose, bool trace);
