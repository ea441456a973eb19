// A front end that draws nothing and counts what the game asked of it, so that a driver can
// hold the game's own counters against what the player was shown and heard.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game/game_front_end.h"

class CTypingGame;

class CountingFrontEnd : public IGameFrontEnd {
  public:
    struct Ranking {
        std::int32_t place;
        std::array<std::int32_t, 5> scores;
    };

    // Set before the first message: the start command is routed back to it.
    CTypingGame* game = nullptr;
    bool shiftDown = false;

    int transitions = 0;
    int questionsDrawn = 0;
    int hitsDrawn = 0;
    int missesDrawn = 0;
    int beeps = 0;
    int messageBoxes = 0;
    bool clockRunning = false;
    std::string lastTyped;
    // The answer line as last redrawn; empty while it is the question file's.
    std::string lastAnswer;
    std::vector<ScoreSheet> results;
    std::vector<Ranking> rankings;
    std::vector<ProfileWrite> rankingsNotStored;

    void DrawTransition() override;
    void DrawQuestion() override;
    void DrawClock() override;
    void DrawTyped(const std::string& typed, bool miss) override;
    void DrawAnswer(const std::string& spelling) override;
    void ShowResult(const ScoreSheet& sheet) override;
    void DrawRanking(std::int32_t place, const RankingScores& scores) override;
    void ReportRankingNotStored(ProfileWrite why) override;
    int ShowMessageBox(std::string_view text, unsigned style) override;
    void Beep(int frequency, int durationMs) override;
    void SetClockTimer() override;
    void KillClockTimer() override;
    bool IsShiftDown() const override;
    // Refused while the update handler disables the command, as the frame's routing does.
    void SendStartCommand() override;
};
