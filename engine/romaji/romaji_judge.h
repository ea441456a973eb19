// The judging that accepts every romaji spelling of the words of the answer line that read as
// kana, and the rest of the line byte by byte. It follows every spelling the typed text can
// still be the beginning of, so a key costs a few steps however long the line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/judge/answer_judge.h"
#include "engine/romaji/spelling_graph.h"

class CRomajiJudge : public IAnswerJudge {
  public:
    // layout: the keys type what the desktop's layout prints on them.
    explicit CRomajiJudge(bool layout = false);

    void Begin(std::string_view answer) override;
    char CharacterOf(const KeyMessage& msg, bool shiftDown) const override;
    bool Type(char c) override;
    bool IsComplete() const override;
    const std::string& Typed() const override { return m_strTyped; }
    std::string Spelling() const override;
    char Due() const override;
    bool SpellingFollowsKeys() const override { return true; }
    bool TypesLayoutCharacters() const override { return m_bLayout; }

  private:
    using Node = CSpellingGraph::Node;
    using Need = CSpellingGraph::Need;

    // Inside a spelling after offset of its letters, on the way to node; or, with no label, at
    // node under need. bOwn: the way there follows the file's own spelling.
    struct Cursor {
        Node node;
        Need need;
        std::string_view label;
        std::uint32_t offset = 0;
        bool bOwn = false;
        bool operator==(const Cursor&) const = default;
    };

    void Advance(Node to, std::string_view label, std::uint32_t offset, bool own);
    void Add(const Cursor& cursor);
    std::uint32_t DetourOf(const Cursor& cursor) const;
    // The cursor of the spelling the player is on: the one that leaves the file's own spelling
    // least.
    const Cursor& Best() const;
    void AppendRest(std::size_t maxChars, std::string& text) const;

    bool m_bLayout;
    CSpellingGraph m_graph;
    std::string m_strTyped;
    std::vector<Cursor> m_cursors;
    std::vector<Cursor> m_next;
    std::vector<CSpellingGraph::Step> m_steps;
};
