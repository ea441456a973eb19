// Decides which typed characters are right for the answer line on screen. The game takes one
// judge at the start of each game, so a game keeps the judging it started with.
#pragma once

#include <string>

class IAnswerJudge {
  public:
    virtual ~IAnswerJudge() = default;

    // A new answer line, with nothing of it typed yet.
    virtual void Begin(const std::string& answer) = 0;
    // Judges one more character after those typed: true for a hit, which is kept as typed;
    // a miss changes nothing.
    virtual bool Type(char c) = 0;
    // Whether the typed text is a whole spelling of the answer line, so that Enter completes it.
    virtual bool IsComplete() const = 0;
    // The answer line as the player is spelling it: the typed text and the rest of the line.
    virtual std::string Spelling() const = 0;
};
