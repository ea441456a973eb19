#include "tests/support/history_files.h"

#include <sqlite3.h>

#include "engine/history/pending_games.h"

FinishedGame MakeGame(std::string_view startedAt, std::int32_t hits, std::int32_t misses,
                      float seconds, std::int32_t questions) {
    FinishedGame game;
    game.startedAt = startedAt;
    game.seconds = seconds;
    game.questions = questions;
    game.hits = hits;
    game.misses = misses;
    game.accuracy = hits + misses == 0 ? 0.0f : 100.0f * hits / (hits + misses);
    game.kpm = KeysPerMinute(hits, seconds);
    game.score = 100 * questions + hits;
    for (std::int32_t i = 0; i < questions; ++i) {
        game.questionTimes.push_back({"q", "ab", 2.0f, 0});
    }
    return game;
}

FinishedGame MakeTimedGame(std::string_view startedAt, std::string_view lesson,
                           TimedScoring scoring, double score, std::string_view grade) {
    FinishedGame game = MakeGame(startedAt, 300, 4, 60.0f, 30);
    game.lesson = lesson;
    game.timed.timeLimit = 60;
    game.timed.scoring = scoring;
    game.timed.score = score;
    if (scoring == TimedScoring::Exam) {
        game.timed.characters = static_cast<std::int32_t>(score) + 3 * game.misses;
        game.timed.deduction = 3;
        game.timed.grade = grade;
    }
    return game;
}

bool RunSql(const std::filesystem::path& file, std::string_view sql) {
    sqlite3* db = nullptr;
    bool ran = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
               sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ran;
}

std::vector<std::string> QueryRows(const std::filesystem::path& file, std::string_view sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, std::string(sql).c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                if (column != 0) {
                    row += '|';
                }
                row += text == nullptr ? "NULL" : text;
            }
            rows.push_back(row);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

std::vector<std::string> PendingGameNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(folder / kPendingFolderName, error)) {
        if (entry.path().extension() == ".game") {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}
