// Everything the rules of the game need from the outside world. The game view implements it;
// tests implement it with a recording fake.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/profile.h"
#include "engine/base/timed_result.h"
#include "engine/game/ranking.h"
#include "engine/game/score_sheet.h"
#include "engine/lessons/lesson_outcome.h"

class IGameFrontEnd {
  public:
    virtual ~IGameFrontEnd() = default;

    // Runs the transition bar, then clears the view to black.
    virtual void DrawTransition() = 0;
    // Draws the pair at the record's m_nIndex and puts it in the caption. When the judge types
    // kana, the answer line shown is its spelling.
    virtual void DrawQuestion() = 0;
    // Draws the clock line from the record's m_fTime and m_nRemain.
    virtual void DrawClock() = 0;
    // The judge's typed text, in the miss colour when miss is set.
    virtual void DrawTyped(const std::string& typed, bool miss) = 0;
    // Replaces the answer line on screen with the spelling the player is typing; called after
    // each hit when alternative spellings are judged, never in strict judging.
    virtual void DrawAnswer(const std::string& spelling) = 0;
    // Draws the results screen of a finished game.
    virtual void ShowResult(const ScoreSheet& sheet) = 0;
    // In place of ShowResult for a game that ended on time: its own sheet of the figures and
    // the score. A front end that has none shows the usual results.
    virtual void ShowTimedResult(const ScoreSheet& sheet,
                                 [[maybe_unused]] const TimedResult& timed) {
        ShowResult(sheet);
    }
    // After ShowResult of a lesson game: its pass line below the score sheet, and the caption.
    // Free practice never calls it, so a front end without lessons need not draw it.
    virtual void ShowLessonResult(const LessonOutcome&) {}
    // place is 0 to 4, or kNoPlace when the score did not make the ranking.
    virtual void DrawRanking(std::int32_t place, const RankingScores& scores) = 0;

    // After the ranking and the end of the game: a ranking that made a place could not be
    // stored, because the settings file could not be written (Failed) or another program held
    // it (Busy).
    virtual void ReportRankingNotStored(ProfileWrite why) = 0;

    // A modal message box; text is UTF-8, style one of the MB_ values.
    virtual int ShowMessageBox(std::string_view text, unsigned style) = 0;
    // Returns when the tone has ended.
    virtual void Beep(int frequency, int durationMs) = 0;
    // The 100 ms game clock; each tick comes back as CTypingGame::OnClockTick.
    virtual void SetClockTimer() = 0;
    virtual void KillClockTimer() = 0;
    // Whether Shift is down for the key being judged.
    virtual bool IsShiftDown() const = 0;
    // Sends the start command through the frame's command routing; returns when it was
    // handled (or refused because the command is disabled).
    virtual void SendStartCommand() = 0;
};
