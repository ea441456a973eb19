// A front end that draws nothing and writes down every call, in order, with what the call
// could see of the game at that moment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game/game_front_end.h"

class CTypingGame;

class RecordingFrontEnd : public IGameFrontEnd {
  public:
    // Set before the first call that reads the game (DrawQuestion, SendStartCommand).
    CTypingGame* game = nullptr;
    bool shiftDown = false;

    std::vector<std::string> calls;
    std::vector<ScoreSheet> results;
    std::vector<LessonOutcome> lessonResults;
    std::vector<TimedResult> timedResults;
    std::vector<std::string> questionsShown;  // "index:question line" at each DrawQuestion
    struct Ranking {
        std::int32_t place;
        RankingScores scores;
    };
    std::vector<Ranking> rankings;
    std::string lastTyped;
    std::string lastAnswer;
    bool lastMiss = false;

    void Clear();

    void DrawTransition() override;
    void DrawQuestion() override;
    void DrawClock() override;
    void DrawTyped(const std::string& typed, bool miss) override;
    void DrawAnswer(const std::string& spelling) override;
    void ShowResult(const ScoreSheet& sheet) override;
    void ShowTimedResult(const ScoreSheet& sheet, const TimedResult& timed) override;
    void ShowLessonResult(const LessonOutcome& outcome) override;
    void DrawRanking(std::int32_t place, const RankingScores& scores) override;
    void ReportRankingNotStored(ProfileWrite why) override;
    int ShowMessageBox(std::string_view text, unsigned style) override;
    void Beep(int frequency, int durationMs) override;
    void SetClockTimer() override;
    void KillClockTimer() override;
    bool IsShiftDown() const override;
    // Routed like the frame routes it: refused while the update handler disables it.
    void SendStartCommand() override;
};
