#include "tests/fuzz/counting_front_end.h"

#include "engine/base/message_box_style.h"
#include "engine/game/typing_game.h"

void CountingFrontEnd::DrawTransition() {
    ++transitions;
}

void CountingFrontEnd::DrawQuestion() {
    ++questionsDrawn;
    lastAnswer.clear();
}

void CountingFrontEnd::DrawClock() {}

void CountingFrontEnd::DrawTyped(const std::string& typed, bool miss) {
    ++(miss ? missesDrawn : hitsDrawn);
    lastTyped = typed;
}

void CountingFrontEnd::DrawAnswer(const std::string& spelling) {
    lastAnswer = spelling;
}

void CountingFrontEnd::ShowResult(const ScoreSheet& sheet) {
    results.push_back(sheet);
}

void CountingFrontEnd::DrawRanking(std::int32_t place, const RankingScores& scores) {
    rankings.push_back({place, scores});
}

void CountingFrontEnd::ReportRankingNotStored(ProfileWrite why) {
    rankingsNotStored.push_back(why);
}

int CountingFrontEnd::ShowMessageBox(std::string_view, unsigned) {
    ++messageBoxes;
    return IDOK;
}

void CountingFrontEnd::Beep(int, int) {
    ++beeps;
}

void CountingFrontEnd::SetClockTimer() {
    clockRunning = true;
}

void CountingFrontEnd::KillClockTimer() {
    clockRunning = false;
}

bool CountingFrontEnd::IsShiftDown() const {
    return shiftDown;
}

void CountingFrontEnd::SendStartCommand() {
    if (game != nullptr && game->OnUpdateTypingStart()) {
        game->OnTypingStart();
    }
}
