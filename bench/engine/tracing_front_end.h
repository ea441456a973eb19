// The outside world of a replayed game: it draws nothing and writes every call the game makes,
// with what the call hands over and what the view would read of the game then, as one line of
// canonical text, so that two replays of the same behaviour write the same bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/finished_game.h"
#include "engine/base/finished_game_sink.h"
#include "engine/game/game_front_end.h"
#include "engine/lessons/lesson_progress.h"

class CTypingGame;

class TracingFrontEnd : public IGameFrontEnd, public IFinishedGameSink, public ILessonProgress {
  public:
    // Set before the game's first call; the start command is routed to it.
    CTypingGame* game = nullptr;
    // What IsShiftDown answers for the key being judged.
    bool shiftDown = false;

    std::string trace;
    std::vector<FinishedGame> games;

    // A line of the replay's own, such as how the next game is started.
    void Note(const std::string& line);

    void DrawTransition() override;
    void DrawQuestion() override;
    void DrawClock() override;
    void DrawTyped(const std::string& typed, bool miss) override;
    void DrawAnswer(const std::string& spelling) override;
    void ShowResult(const ScoreSheet& sheet) override;
    void ShowLessonResult(const LessonOutcome& outcome) override;
    void DrawRanking(std::int32_t place, const RankingScores& scores) override;
    void ReportRankingNotStored(ProfileWrite why) override;
    int ShowMessageBox(std::string_view text, unsigned style) override;
    void Beep(int frequency, int durationMs) override;
    void SetClockTimer() override;
    void KillClockTimer() override;
    bool IsShiftDown() const override { return shiftDown; }
    void SendStartCommand() override;

    std::string GameStartTime() override;
    void OnGameFinished(const FinishedGame& finished) override;

    std::optional<LessonChoice> NextLesson(const std::string& passedLesson) override;
    std::optional<LessonChoice> LessonForJudging(const std::string& lesson) override;

    // The record's figures, as the view reads them for the clock line and the caption.
    std::string RecordText() const;

  private:
    int m_nStarts = 0;
};

// The canonical text of each figure: shortest round-trip decimals for the floating ones, so
// that a change in the last bit shows.
std::string TraceText(float value);
std::string TraceText(double value);
// Bytes as they are, control characters and the backslash escaped, so that each call stays one
// line whatever the question file holds.
std::string TraceText(std::string_view bytes);
std::string TraceText(const FinishedGame& finished);
