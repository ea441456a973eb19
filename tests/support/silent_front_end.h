// A front end that does nothing, so a benchmark or a test measures the rules alone.
#pragma once

#include "engine/game/game_front_end.h"

class SilentFrontEnd : public IGameFrontEnd {
  public:
    // What IsShiftDown answers, for keys typed with Shift.
    bool shiftDown = false;

    void DrawTransition() override {}
    void DrawQuestion() override {}
    void DrawClock() override {}
    void DrawTyped(const std::string&, bool) override {}
    void DrawAnswer(const std::string&) override {}
    void ShowResult(const ScoreSheet&) override {}
    void DrawRanking(std::int32_t, const RankingScores&) override {}
    void ReportRankingNotStored(ProfileWrite) override {}
    int ShowMessageBox(std::string_view, unsigned) override { return 1; }
    void Beep(int, int) override {}
    void SetClockTimer() override {}
    void KillClockTimer() override {}
    bool IsShiftDown() const override { return shiftDown; }
    void SendStartCommand() override {}
};
