#include "bench/history/generated_history.h"

#include <sqlite3.h>

#include <random>
#include <string>

#include "engine/history/history_schema.h"
#include "engine/history/utc_time.h"

namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz .,-0123456789";
constexpr int kQuestions = 20;
constexpr int kQuestionPool = 500;

void Exec(sqlite3* db, const std::string& sql) {
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace

FinishedGame TypicalGame(unsigned seed, std::time_t startedAt) {
    std::mt19937 random(seed);
    FinishedGame game;
    game.startedAt = IsoUtc(startedAt);
    game.questions = kQuestions;
    game.seconds = 40.0f + static_cast<float>(random() % 400) / 10.0f;
    for (int c = 0; c < 35; ++c) {
        const auto key = static_cast<unsigned char>(kLetters[c]);
        const int due = 3 + static_cast<int>(random() % 20);
        bool missed = false;
        for (int i = 0; i < due; ++i) {
            // Some keys are missed more than others, from one in 8 to one in 47.
            if (random() % static_cast<unsigned>(8 + c * 7 % 40) == 0) {
                // Any letter but the one due.
                const auto typed = kLetters[(static_cast<unsigned>(c) + 1 + random() % 25) % 26];
                game.keys.Miss(key, static_cast<unsigned char>(typed));
                game.misses += 1;
                missed = true;
            } else {
                game.keys.Hit(key);
                game.hits += 1;
                // Times of 1 to 5 ticks drawn from no random value, so that the games' figures
                // stay those of the same seed.
                game.keyTimes.Add(key, 1 + (c * 3 + i) % 5, missed);
                missed = false;
            }
        }
    }
    for (int q = 0; q < kQuestions; ++q) {
        game.keys.Hit(kEnterCharacter);
        game.keyTimes.Add(kEnterCharacter, 1 + q % 4, false);
        const int pair = static_cast<int>(random() % kQuestionPool);
        game.questionTimes.push_back({"\x96\xe2\x91\xe8 " + std::to_string(pair),
                                      "mondai " + std::to_string(pair),
                                      1.0f + static_cast<float>(random() % 80) / 10.0f,
                                      static_cast<std::int32_t>(random() % 3)});
    }
    game.accuracy =
        100.0f * static_cast<float>(game.hits) / static_cast<float>(game.hits + game.misses);
    game.kpm = KeysPerMinute(game.hits, game.seconds);
    game.score = 2000 + game.hits * 10;
    game.grade = 1 + static_cast<std::int32_t>(random() % 5);
    return game;
}

void GenerateHistory(const std::filesystem::path& file, int games, int days, std::time_t now) {
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // Nothing here needs to survive a crash: the file is made whole and only then put in WAL mode.
    Exec(db, "PRAGMA journal_mode = OFF");
    Exec(db, "PRAGMA synchronous = OFF");
    Exec(db, "PRAGMA cache_size = -524288");
    Exec(db, "BEGIN");
    Exec(db, HistorySchemaSql());
    Exec(db, "PRAGMA application_id = " + std::to_string(kHistoryApplicationId));
    Exec(db, "PRAGMA user_version = " + std::to_string(kHistorySchemaVersion));
    sqlite3_stmt* row = nullptr;
    sqlite3_stmt* key = nullptr;
    sqlite3_stmt* confusion = nullptr;
    sqlite3_stmt* question = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO games (id, started_at, seconds, questions, hits, misses,"
                       " accuracy, kpm, score, grade) VALUES (?1, ?2, ?3, 20, ?4, ?5, ?6, ?7, ?8,"
                       " 'B')",
                       -1, &row, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO game_keys VALUES (?1, ?2, ?3, ?4)", -1, &key, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO game_confusions VALUES (?1, ?2, ?3, ?4)", -1, &confusion,
                       nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO game_questions VALUES (?1, ?2, ?3, ?4, ?5, ?6)", -1,
                       &question, nullptr);
    const std::time_t first = now - static_cast<std::time_t>(days) * 24 * 60 * 60;
    for (int id = 1; id <= games; ++id) {
        const std::time_t at = first + (now - first) * (id - 1) / games;
        const FinishedGame game = TypicalGame(static_cast<unsigned>(id), at);
        sqlite3_bind_int64(row, 1, id);
        sqlite3_bind_text(row, 2, game.startedAt.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(row, 3, game.seconds);
        sqlite3_bind_int(row, 4, game.hits);
        sqlite3_bind_int(row, 5, game.misses);
        sqlite3_bind_double(row, 6, game.accuracy);
        sqlite3_bind_double(row, 7, game.kpm);
        sqlite3_bind_int(row, 8, game.score);
        sqlite3_step(row);
        sqlite3_reset(row);
        for (int due = 0; due < KeyCounts::kDueCodes; ++due) {
            if (game.keys.due[due] == 0) {
                continue;
            }
            sqlite3_bind_int64(key, 1, id);
            sqlite3_bind_int(key, 2, due);
            sqlite3_bind_int(key, 3, game.keys.due[due]);
            sqlite3_bind_int(key, 4, game.keys.missed[due]);
            sqlite3_step(key);
            sqlite3_reset(key);
            for (int typed = 0; typed < KeyCounts::kTypedCodes; ++typed) {
                if (game.keys.confusions[due][typed] != 0) {
                    sqlite3_bind_int64(confusion, 1, id);
                    sqlite3_bind_int(confusion, 2, due);
                    sqlite3_bind_int(confusion, 3, typed);
                    sqlite3_bind_int(confusion, 4, game.keys.confusions[due][typed]);
                    sqlite3_step(confusion);
                    sqlite3_reset(confusion);
                }
            }
        }
        int position = 0;
        for (const QuestionTime& time : game.questionTimes) {
            sqlite3_bind_int64(question, 1, id);
            sqlite3_bind_int(question, 2, position++);
            sqlite3_bind_blob(question, 3, time.question.data(),
                              static_cast<int>(time.question.size()), SQLITE_TRANSIENT);
            sqlite3_bind_blob(question, 4, time.answer.data(), static_cast<int>(time.answer.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_double(question, 5, time.seconds);
            sqlite3_bind_int(question, 6, time.misses);
            sqlite3_step(question);
            sqlite3_reset(question);
        }
    }
    for (sqlite3_stmt* statement : {row, key, confusion, question}) {
        sqlite3_finalize(statement);
    }
    Exec(db, std::string(DaySumsSql()));
    Exec(db, "COMMIT");
    Exec(db, "ANALYZE");
    Exec(db, "PRAGMA journal_mode = WAL");
    sqlite3_close(db);
}
