#include "bench/engine/tracing_front_end.h"

#include <charconv>
#include <cstdio>

#include "engine/game/typing_game.h"

namespace {

template <typename Number>
std::string ShortestText(Number value) {
    char text[64];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

const char* EncodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "utf-8" : "cp932";
}

// Only the codes that were due or typed, in code order.
void AppendKeyCounts(std::string& text, const KeyCounts& keys) {
    for (int due = 0; due < KeyCounts::kDueCodes; ++due) {
        if (keys.due[due] != 0 || keys.missed[due] != 0) {
            text += " key " + std::to_string(due) + " due " + std::to_string(keys.due[due]) +
                    " missed " + std::to_string(keys.missed[due]) + "\n";
        }
        for (int typed = 0; typed < KeyCounts::kTypedCodes; ++typed) {
            if (keys.confusions[due][typed] != 0) {
                text += " confusion " + std::to_string(due) + " " + std::to_string(typed) + " " +
                        std::to_string(keys.confusions[due][typed]) + "\n";
            }
        }
    }
}

void AppendKeyTimes(std::string& text, const KeyTimes& times) {
    for (int key = 0; key < KeyCounts::kDueCodes; ++key) {
        if (times.timed[key] != 0) {
            text += " key-time " + std::to_string(key) + " ticks " +
                    std::to_string(times.ticks[key]) + " timed " +
                    std::to_string(times.timed[key]) + " first-missed " +
                    std::to_string(times.firstMissed[key]) + "\n";
        }
    }
}

}  // namespace

std::string TraceText(float value) {
    return ShortestText(value);
}

std::string TraceText(double value) {
    return ShortestText(value);
}

std::string TraceText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text;
}

std::string TraceText(const FinishedGame& finished) {
    std::string text =
        "finished game started " + TraceText(finished.startedAt) + " seconds " +
        TraceText(finished.seconds) + " questions " + std::to_string(finished.questions) +
        " hits " + std::to_string(finished.hits) + " misses " + std::to_string(finished.misses) +
        " accuracy " + TraceText(finished.accuracy) + " kpm " + TraceText(finished.kpm) +
        " score " + std::to_string(finished.score) + " grade " + std::to_string(finished.grade) +
        " mode " + TraceText(finished.mode) + " practice " + std::to_string(finished.practice) +
        " lesson " + TraceText(finished.lesson) + " passed " +
        std::to_string(finished.lessonPassed) + " encoding " + EncodingName(finished.encoding) +
        "\n";
    AppendKeyCounts(text, finished.keys);
    AppendKeyTimes(text, finished.keyTimes);
    for (std::size_t i = 0; i < finished.questionTimes.size(); ++i) {
        const QuestionTime& question = finished.questionTimes[i];
        text += " question " + std::to_string(i) + " seconds " + TraceText(question.seconds) +
                " misses " + std::to_string(question.misses) + " bytes " +
                std::to_string(question.question.size()) + " " +
                std::to_string(question.answer.size()) + " q " + TraceText(question.question) +
                " a " + TraceText(question.answer) + "\n";
    }
    return text;
}

void TracingFrontEnd::Note(const std::string& line) {
    trace += line + "\n";
}

std::string TracingFrontEnd::RecordText() const {
    const GameRecord& record = game->Record();
    return "remain " + std::to_string(record.m_nRemain) + " maxq " +
           std::to_string(record.m_nMaxQ) + " asked " + std::to_string(record.m_nAsked) + " time " +
           TraceText(record.m_fTime) + " hit " + std::to_string(record.m_nHit) + " miss " +
           std::to_string(record.m_nMiss) + " index " + std::to_string(record.m_nIndex) +
           " playing " + std::to_string(record.m_bPlaying) + " lines " +
           std::to_string(record.m_nLines);
}

void TracingFrontEnd::DrawTransition() {
    Note("DrawTransition");
}

void TracingFrontEnd::DrawQuestion() {
    Note("DrawQuestion " + RecordText() + " q " + TraceText(game->QuestionLine()) + " a " +
         TraceText(game->AnswerLine()));
}

void TracingFrontEnd::DrawClock() {
    Note("DrawClock " + RecordText());
}

void TracingFrontEnd::DrawTyped(const std::string& typed, bool miss) {
    Note(std::string(miss ? "DrawTyped miss " : "DrawTyped hit ") + TraceText(typed));
}

void TracingFrontEnd::DrawAnswer(const std::string& spelling) {
    Note("DrawAnswer " + TraceText(spelling));
}

void TracingFrontEnd::ShowResult(const ScoreSheet& sheet) {
    Note("ShowResult questions " + std::to_string(sheet.nQuestions) + " base " +
         std::to_string(sheet.nBaseScore) + " typed " + std::to_string(sheet.nTyped) + " miss " +
         std::to_string(sheet.nMiss) + " accuracy " + TraceText(sheet.fAccuracy) + " bonus " +
         std::to_string(sheet.bBonus) + " accuracy-score " + std::to_string(sheet.nAccuracyScore) +
         " time " + TraceText(sheet.fTime) + " speed-score " + std::to_string(sheet.nSpeedScore) +
         " total " + std::to_string(sheet.nTotal) + " ranked " + std::to_string(sheet.bRanked) +
         " limit-a " + TraceText(sheet.fLimitA) + " limit-b " + TraceText(sheet.fLimitB) +
         " grade " + std::to_string(sheet.nGrade));
}

void TracingFrontEnd::ShowLessonResult(const LessonOutcome& outcome) {
    Note("ShowLessonResult title " + TraceText(outcome.title) + " encoding " +
         EncodingName(outcome.encoding) + " targets " + TraceText(outcome.accuracyTarget) + " " +
         TraceText(outcome.kpmTarget) + " figures " + TraceText(outcome.accuracy) + " " +
         TraceText(outcome.kpm) + " passed " + std::to_string(outcome.passed) + " next " +
         (outcome.next ? "[" + TraceText(*outcome.next) + "]" : std::string("none")) + " line " +
         TraceText(LessonResultLine(outcome)));
}

void TracingFrontEnd::DrawRanking(std::int32_t place, const RankingScores& scores) {
    Note("DrawRanking place " + std::to_string(place) + " scores " + std::to_string(scores[0]) +
         " " + std::to_string(scores[1]) + " " + std::to_string(scores[2]) + " " +
         std::to_string(scores[3]) + " " + std::to_string(scores[4]));
}

void TracingFrontEnd::ReportRankingNotStored(ProfileWrite why) {
    Note(std::string("ReportRankingNotStored ") + (why == ProfileWrite::Busy ? "busy" : "failed"));
}

int TracingFrontEnd::ShowMessageBox(std::string_view text, unsigned style) {
    Note("ShowMessageBox " + TraceText(text) + " style " + std::to_string(style));
    return 1;
}

void TracingFrontEnd::Beep(int frequency, int durationMs) {
    Note("Beep " + std::to_string(frequency) + " " + std::to_string(durationMs));
}

void TracingFrontEnd::SetClockTimer() {
    Note("SetClockTimer");
}

void TracingFrontEnd::KillClockTimer() {
    Note("KillClockTimer");
}

void TracingFrontEnd::SendStartCommand() {
    const bool enabled = game->OnUpdateTypingStart();
    Note(std::string("SendStartCommand ") + (enabled ? "enabled" : "disabled"));
    if (enabled) {
        game->OnTypingStart();
    }
}

// A clock of its own that steps a second a game, since the game must not read the wall clock.
std::string TracingFrontEnd::GameStartTime() {
    char time[32];
    std::snprintf(time, sizeof time, "2026-01-01T00:00:%02dZ", m_nStarts % 60);
    m_nStarts += 1;
    Note(std::string("GameStartTime ") + time);
    return time;
}

void TracingFrontEnd::OnGameFinished(const FinishedGame& finished) {
    Note("OnGameFinished " + RecordText());
    trace += TraceText(finished);
    games.push_back(finished);
}

// The passed lesson is named as the next one, so that the replay's later games play the lesson
// its scripts were written for.
std::optional<LessonChoice> TracingFrontEnd::NextLesson(const std::string& passedLesson) {
    Note("NextLesson " + TraceText(passedLesson));
    return LessonChoice{passedLesson, "上の段"};
}

std::optional<LessonChoice> TracingFrontEnd::LessonForJudging(const std::string& lesson) {
    Note("LessonForJudging " + TraceText(lesson));
    return std::nullopt;
}
