// The judging of kana input: the answer line is read as its kana line once per question, and
// each key-down, as a keystroke of engine/kana/kana_keys.h, must be the next keystroke of it.
// The game hands it keystrokes in place of characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/text_encoding.h"
#include "engine/judge/answer_judge.h"
#include "engine/kana/kana_keys.h"

class CKanaJudge : public IAnswerJudge {
  public:
    // The question file's encoding, for the questions' own kana.
    explicit CKanaJudge(TextEncoding encoding = TextEncoding::Cp932) : m_encoding(encoding) {}

    // A line that does not read as kana has nothing to type: it is complete at once.
    void Begin(std::string_view answer) override;
    // The kana line with the particles written as the question writes them.
    void BeginPair(std::string_view question, std::string_view answer) override;
    // The kana keystroke of the key.
    char CharacterOf(const KeyMessage& msg, bool shiftDown) const override;
    bool Type(char keystroke) override;
    bool IsComplete() const override;
    // The kana line, in UTF-8.
    std::string Spelling() const override;
    // The kana typed so far, in UTF-8: a voiced kana shows as its base kana until its mark
    // comes.
    const std::string& Typed() const override { return m_strTyped; }
    // The keystroke due next.
    char Due() const override;
    bool TypesKana() const override { return true; }
    // Each kana key shows its kana.
    const CKeyLegends* KeyLegends() const override;
    KeyStroke DueStroke(const CKeyLegends& shown) const override;
    // The key and Shift of the keystroke due next, for whatever types the line by its keys (the
    // guide lights its keys through DueStroke instead); no key once only Enter is due.
    PhysicalKeystroke DueKey() const { return PhysicalKeyOf(Due()); }

  private:
    struct Stroke {
        char keystroke;
        // The mark of a voiced kana, which turns the base kana shown before it into the kana.
        bool bMark;
        // The kana shown once the stroke is typed.
        char32_t shown;
    };

    void Take(const std::optional<std::u32string>& kana);

    TextEncoding m_encoding;
    std::vector<Stroke> m_strokes;
    std::size_t m_nTyped = 0;
    std::string m_strLine;
    std::string m_strTyped;
};
