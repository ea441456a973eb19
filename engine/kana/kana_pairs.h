// Which of a game's pairs a kana game can ask, found out pair by pair as the game needs to know:
// reading an answer as kana costs far more than the rest of a game start, so a start reads
// answers only until one reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CKanaPairs {
  public:
    // count pairs, none of them read yet.
    void Reset(std::size_t count);
    // Whether the answer of pair i reads as a kana line; read at the first question only.
    bool Reads(std::size_t i, std::string_view answer);
    // Keeps only the pairs (pair numbers into lines) that read, reading the rest; afterwards
    // every pair left is known to read.
    void DropRefused(std::vector<std::int32_t>& pairs, const std::vector<std::string>& lines);
    // The memory back, between games.
    void Release();

  private:
    enum class State : std::int8_t { Unread, Reads, Refused };
    std::vector<State> m_states;
};
