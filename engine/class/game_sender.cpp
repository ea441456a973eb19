#include "engine/class/game_sender.h"

#include <charconv>
#include <optional>

namespace {

constexpr int kColumns = 14;
// Rows a statement at most, so that a long outbox stays far below the protocol's 65535
// parameters a statement.
constexpr std::size_t kRowsPerStatement = 500;

template <typename Number>
std::string Text(Number value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

void AddParameters(const ClassGameRow& row, std::vector<std::optional<std::string>>& out) {
    out.insert(out.end(),
               {row.gameId, row.startedAt, Text(row.seconds), Text(row.questions), Text(row.hits),
                Text(row.misses), Text(row.accuracy), Text(row.kpm), Text(row.score),
                Text(row.grade), row.mode, std::string(row.practice ? "t" : "f"), row.lesson,
                std::string(row.passed ? "t" : "f")});
}

// The pupil is the connection's own role, never a value of the row, so that even a forged
// row lands under the sender's name, where the policy's check wants it.
std::string InsertStatement(std::size_t rows) {
    std::string sql =
        "INSERT INTO games (game_id, started_at, seconds, questions, hits, misses, accuracy, kpm,"
        " score, grade, mode, practice, lesson, passed, pupil) VALUES ";
    int parameter = 1;
    for (std::size_t row = 0; row < rows; ++row) {
        sql += row == 0 ? "(" : ", (";
        for (int column = 0; column < kColumns; ++column) {
            sql += '$';
            sql += std::to_string(parameter++);
            sql += ", ";
        }
        sql += "current_user)";
    }
    sql += " ON CONFLICT (game_id) DO NOTHING RETURNING game_id";
    return sql;
}

}  // namespace

SendOutcome SendGames(CClassConnection& connection, const std::vector<ClassGameRow>& rows) {
    SendOutcome outcome;
    std::vector<const ClassGameRow*> sendable;
    for (const ClassGameRow& row : rows) {
        if (IsSendable(row)) {
            sendable.push_back(&row);
        } else {
            outcome.unsendable.push_back(row.gameId);
        }
    }
    if (sendable.empty()) {
        return outcome;
    }
    outcome.error = connection.Execute("BEGIN");
    for (std::size_t first = 0; !outcome.error && first < sendable.size();
         first += kRowsPerStatement) {
        const std::size_t count = std::min(kRowsPerStatement, sendable.size() - first);
        std::vector<std::optional<std::string>> parameters;
        parameters.reserve(count * kColumns);
        for (std::size_t i = first; i < first + count; ++i) {
            AddParameters(*sendable[i], parameters);
        }
        QueryRows added = connection.Query(InsertStatement(count), parameters);
        outcome.error = added.error;
        outcome.inserted += added.rows.size();
    }
    if (!outcome.error) {
        outcome.error = connection.Execute("COMMIT");
    }
    if (outcome.error) {
        connection.Execute("ROLLBACK");
        outcome.inserted = 0;
        return outcome;
    }
    for (const ClassGameRow* row : sendable) {
        outcome.committed.push_back(row->gameId);
    }
    return outcome;
}
