// The judging that accepts every romaji spelling of the words of the answer line that read as
// kana, and the rest of the line byte by byte. It follows every spelling the typed text can
// still be the beginning of, so a key costs a few steps however long the line.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/answer_judge.h"
#include "engine/romaji/spelling_graph.h"

class CRomajiJudge : public IAnswerJudge {
  public:
    CRomajiJudge();

    void Begin(std::string_view answer) override;
    bool Type(char c) override;
    bool IsComplete() const override;
    std::string Spelling() const override;
    char Due() const override;

  private:
    // Inside an edge after offset characters of its label, or at a node when edge is none.
    struct Cursor {
        std::uint32_t edge;
        std::uint32_t offset;
    };

    void Advance(std::uint32_t edge, std::uint32_t offset);
    std::uint32_t DetourOf(const Cursor& cursor) const;
    // The cursor of the spelling the player is on: the one that leaves the file's own spelling
    // least.
    const Cursor& Best() const;

    CSpellingGraph m_graph;
    std::string m_strTyped;
    std::vector<Cursor> m_cursors;
    std::vector<Cursor> m_next;
};
