#include "tests/engine/support/recording_front_end.h"

#include "engine/game/typing_game.h"

void RecordingFrontEnd::Clear() {
    calls.clear();
    results.clear();
    questionsShown.clear();
    rankings.clear();
}

void RecordingFrontEnd::DrawTransition() {
    calls.push_back("DrawTransition");
}

void RecordingFrontEnd::DrawQuestion() {
    calls.push_back("DrawQuestion");
    questionsShown.push_back(std::to_string(game->Record().m_nIndex) + ":" + game->QuestionLine());
}

void RecordingFrontEnd::DrawClock() {
    calls.push_back("DrawClock");
}

void RecordingFrontEnd::DrawTyped(const std::string& typed, bool miss) {
    calls.push_back(std::string(miss ? "DrawTyped miss:" : "DrawTyped hit:") + typed);
    lastTyped = typed;
    lastMiss = miss;
}

void RecordingFrontEnd::DrawAnswer(const std::string& spelling) {
    calls.push_back("DrawAnswer " + spelling);
    lastAnswer = spelling;
}

void RecordingFrontEnd::ShowResult(const ScoreSheet& sheet) {
    calls.push_back("ShowResult");
    results.push_back(sheet);
}

void RecordingFrontEnd::ShowTimedResult(const ScoreSheet& sheet, const TimedResult& timed) {
    calls.push_back("ShowTimedResult");
    results.push_back(sheet);
    timedResults.push_back(timed);
}

void RecordingFrontEnd::ShowLessonResult(const LessonOutcome& outcome) {
    calls.push_back("ShowLessonResult");
    lessonResults.push_back(outcome);
}

void RecordingFrontEnd::DrawRanking(std::int32_t place, const RankingScores& scores) {
    calls.push_back("DrawRanking");
    rankings.push_back({place, scores});
}

void RecordingFrontEnd::ReportRankingNotStored(ProfileWrite why) {
    calls.push_back(why == ProfileWrite::Busy ? "ReportRankingNotStored Busy"
                                              : "ReportRankingNotStored Failed");
}

int RecordingFrontEnd::ShowMessageBox(std::string_view text, unsigned style) {
    calls.push_back("ShowMessageBox " + std::string(text) + " " + std::to_string(style));
    return 1;
}

void RecordingFrontEnd::Beep(int frequency, int durationMs) {
    calls.push_back("Beep " + std::to_string(frequency) + " " + std::to_string(durationMs));
}

void RecordingFrontEnd::SetClockTimer() {
    calls.push_back("SetClockTimer");
}

void RecordingFrontEnd::KillClockTimer() {
    calls.push_back("KillClockTimer");
}

bool RecordingFrontEnd::IsShiftDown() const {
    return shiftDown;
}

void RecordingFrontEnd::SendStartCommand() {
    calls.push_back("SendStartCommand");
    if (game->OnUpdateTypingStart()) {
        game->OnTypingStart();
    }
}
