// Every valid spelling of one answer line, as the paths through a graph that is read from the
// line as it is walked instead of being built: a node is a place between two kana of a word
// read as kana, or a byte of the text between words, which is judged byte by byte. From a kana
// node a step types one spelling of the kana there, or the letter that the sokuon or the single
// n puts before the next spelling; such a letter passes on what the next spelling must begin
// with. The graph keeps two bits per byte of the line, so the memory and the set-up are linear
// in the line's length, and a step costs a few table look-ups however long the word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/romaji/romaji_reader.h"

class CSpellingGraph {
  public:
    // Byte at of the line, and for the second kana of a spelling such as kya, sub 1.
    struct Node {
        std::uint32_t at = 0;
        std::uint8_t sub = 0;
        bool operator==(const Node&) const = default;
    };

    // What the next step's text must begin with after a letter that stands for the sokuon (the
    // same consonant; for t also ch) or for the single n (a letter that cannot read it as the
    // start of a syllable).
    struct Need {
        enum class Kind : std::uint8_t { Any, Letter, Nasal };
        Kind kind = Kind::Any;
        char letter = 0;
        bool operator==(const Need&) const = default;
    };

    // A spelling of the table (label) to the node after its kana, or with an empty label the
    // letter for the sokuon or the single n to the next node, with what that passes on.
    struct Step {
        std::string_view label;
        char letter = 0;
        Need need;
        Node to;
        // On the way that spells the line as the question file does.
        bool bOwn = false;
        char First() const { return label.empty() ? letter : label.front(); }
    };

    CSpellingGraph() = default;
    explicit CSpellingGraph(std::string_view answer);

    bool IsEnd(Node node) const { return node.at == m_line.size(); }
    // A node of the text between words, whose only step is the byte there.
    bool IsText(Node node) const { return !IsEnd(node) && !InWord(node.at); }
    char TextAt(Node node) const { return m_line[node.at]; }
    // Whether the file's own spelling passes through the node, so that it goes on from there as
    // the line does.
    bool IsOwn(Node node) const;

    // The steps from a kana node that fit need, in the order that the redrawn line prefers, in
    // place of those in steps. ownSoFar: the way here followed the file's own spelling.
    void StepsFrom(Node node, Need need, bool ownSoFar, std::vector<Step>& steps) const;

    // How many steps off the file's own spelling the best way from the node takes, where a
    // letter for the sokuon or the single n and the spelling it stands before are one step:
    // 0 on the own spelling, else 1 or 2.
    std::uint32_t Detour(Node node, Need need, bool ownSoFar) const;
    // Appends to text at most maxChars of the rest of the line along that best way.
    void AppendCompletion(Node node, Need need, bool ownSoFar, std::size_t maxChars,
                          std::string& text) const;

  private:
    struct Place {
        RomajiUnit unit;
        char32_t kana = 0;
        Node next;
        bool bLast = false;
    };

    bool InWord(std::size_t at) const { return ((m_inWord[at / 64] >> (at % 64)) & 1) != 0; }
    bool InWordAt(std::size_t at) const;
    // The reader's unit that begins at the node's byte; the node must be a kana node.
    RomajiUnit UnitAt(std::uint32_t at) const;
    Place PlaceOf(Node node) const;
    // The first node from this one on whose kana is not a sokuon spelled by doubling.
    Node PastSokuons(Node node) const;
    // The consonants that may spell the sokuon before the node, in the order of the spellings
    // there.
    std::string DoublingLetters(Node node) const;
    // How many more steps off the file's own spelling, after one that left it, the best way
    // from a node under need takes: 0 when it meets the file's spelling again at once.
    std::uint32_t Rejoin(Node node, Need need) const;
    std::uint32_t RejoinAfter(const Step& step) const;
    // With a letter for the sokuon, the step is the spelling it stands before, at the end of
    // the run of sokuons, and letter is the one letter typed for each sokuon before it.
    std::optional<Step> BestStepOn(Node node, Need need) const;

    std::string_view m_line;
    // A bit per byte: part of a word judged as kana.
    std::vector<std::uint64_t> m_inWord;
    // A bit per byte: a node the file's own spelling passes through.
    std::vector<std::uint64_t> m_ownNode;
    // The last run of sokuons looked at: a run can be as long as the word, and every node of it
    // asks for its end.
    mutable Node m_runFrom{UINT32_MAX, 0};
    mutable Node m_runEnd;
};
