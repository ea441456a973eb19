// Decides which typed characters are right for the answer line on screen, and owns what the
// keys type and what is typed so far. The game takes one judge at the start of each game, so a
// game keeps the judging it started with.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/key_message.h"
#include "engine/keyboard/key_stroke.h"

class CKeyLegends;

class IAnswerJudge {
  public:
    virtual ~IAnswerJudge() = default;

    // A new answer line, with nothing of it typed yet. The line is the game's own and outlives
    // the question, so a judge may read it in place.
    virtual void Begin(std::string_view answer) = 0;
    // A new pair, for a judge that types the question's own text where the answer spells it
    // otherwise; the others judge the answer alone.
    virtual void BeginPair([[maybe_unused]] std::string_view question, std::string_view answer) {
        Begin(answer);
    }
    // What a key-down types for this judging, with Shift down or not.
    virtual char CharacterOf(const KeyMessage& msg, bool shiftDown) const = 0;
    // Judges one more character after those typed: true for a hit, which is kept as typed;
    // a miss changes nothing.
    virtual bool Type(char c) = 0;
    // Whether the typed text is a whole spelling of the answer line, so that Enter completes it.
    virtual bool IsComplete() const = 0;
    // The hits of the answer line so far, as they are to be shown.
    virtual const std::string& Typed() const = 0;
    // The answer line as the player is spelling it: the typed text and the rest of the line.
    virtual std::string Spelling() const = 0;
    // The character of Spelling() right after the typed text, without spelling the line out;
    // '\0' once the spelling is whole, when only Enter is due.
    virtual char Due() const = 0;

    // Whether the spelling changes with the keys, so that the answer line on screen is redrawn
    // after each hit.
    virtual bool SpellingFollowsKeys() const { return false; }
    // Whether the keys type the characters the desktop's layout gives them, so that its dead
    // keys compose.
    virtual bool TypesLayoutCharacters() const { return false; }
    // Whether the typed text and the spelling are kana in UTF-8 rather than the answer line's
    // own bytes, to be shown in a Japanese font.
    virtual bool TypesKana() const { return false; }
    // The legends of the keys when the judging types something other than characters; null
    // when the keys show their usual legends.
    virtual const CKeyLegends* KeyLegends() const { return nullptr; }
    // The keys that type Due(), found on the legends the keyboard shows.
    virtual KeyStroke DueStroke(const CKeyLegends& shown) const;
};
