// The outbox of history.sqlite3 as the class sync reads it: the games the class server does not
// hold yet, in the order they were stored. A connection of its own on the sync's thread; it
// makes and migrates nothing, which is the history writer's part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/class/class_game_row.h"
#include "engine/history/history_file_reader.h"

struct OutboxBatch {
    std::vector<ClassGameRow> games;
    // The rows that cannot be read as a game (a column of the wrong type, a number out of
    // range), by their row number.
    std::vector<std::int64_t> unreadable;
};

class COutbox : public CHistoryFileReader {
  public:
    explicit COutbox(std::filesystem::path file);
    ~COutbox() override;
    // Owns the prepared statements on its connection.
    COutbox(const COutbox&) = delete;
    COutbox& operator=(const COutbox&) = delete;

    // The oldest rows still to send, at most most of them; none when the file cannot be read
    // now. A missing file or one with nothing stored yet holds an empty outbox.
    std::optional<OutboxBatch> Read(std::size_t most);
    // Deletes the rows of these games, which the server has committed, in one transaction.
    bool Delete(const std::vector<std::string>& gameIds);
    // Keeps rows out of every later batch with the reason, by row number or by game id.
    bool SetAside(const std::vector<std::int64_t>& rows, const std::string& reason);
    bool SetAside(const std::vector<std::string>& gameIds, const std::string& reason);
    // The rows still to send and those set aside; none when the file cannot be read now.
    struct Counts {
        std::int64_t unsent = 0;
        std::int64_t setAside = 0;
    };
    std::optional<Counts> Count();

  private:
    struct Statements;

    bool PrepareStatements() override;
    void ReleaseStatements() override;
    // Ready, or true with nothing to do for a file with nothing stored yet.
    std::optional<bool> Usable();
    // Runs one statement for each value in one transaction.
    template <typename Value, typename Bind>
    bool EachInTransaction(const std::vector<Value>& values, Bind bind);

    std::unique_ptr<Statements> m_pStatements;
};
