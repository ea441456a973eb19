// Decides which typed characters are right for the answer line on screen. The game takes one
// judge at the start of each game, so a game keeps the judging it started with.
#pragma once

#include <string>
#include <string_view>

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
    // Judges one more character after those typed: true for a hit, which is kept as typed;
    // a miss changes nothing. The kana judge is handed keystrokes (engine/kana/kana_keys.h)
    // in place of characters, and its Due() names one.
    virtual bool Type(char c) = 0;
    // Whether the typed text is a whole spelling of the answer line, so that Enter completes it.
    virtual bool IsComplete() const = 0;
    // The answer line as the player is spelling it: the typed text and the rest of the line.
    virtual std::string Spelling() const = 0;
    // The character of Spelling() right after the typed text, without spelling the line out;
    // '\0' once the spelling is whole, when only Enter is due.
    virtual char Due() const = 0;
};
