// The writer's store: the reader of history.sqlite3 that also makes, migrates and fills it.
// Only the history writer's thread stores; the window thread reads through a reader of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/finished_game.h"
#include "engine/history/history_file_reader.h"

// The steps of storing a game, for tests that make one of them fail.
enum class HistoryWriteStep { Begin, Insert, Commit };

// Test seam: asked before each step of a store; an answer other than SQLITE_OK (0) makes the
// step fail with that SQLite result code, as the library would on a full disk or a failing
// device.
using HistoryFault = std::function<int(HistoryWriteStep)>;

// Whether each stored game also goes to the outbox for a class server.
enum class HistoryOutbox { None, Class };

class CHistoryStore : public CHistoryFileReader {
  public:
    explicit CHistoryStore(std::filesystem::path path, HistoryFault fault = {},
                           HistoryOutbox outbox = HistoryOutbox::None);
    ~CHistoryStore() override;
    // Owns the prepared statements on its connection.
    CHistoryStore(const CHistoryStore&) = delete;
    CHistoryStore& operator=(const CHistoryStore&) = delete;

    // The whole game in one transaction; false when nothing of it was stored. A game given a
    // record id is stored once however often it is given: a second time finds the id and adds
    // nothing, and says true. With the class's outbox, the game's outbox row is part of the same
    // transaction.
    bool Store(const FinishedGame& game, std::string_view recordId = {});

  private:
    struct Statements;

    bool PrepareStatements() override;
    void ReleaseStatements() override;
    // False with the fault's code noted when the test seam fails the step.
    bool Faultless(HistoryWriteStep step);
    // The error of the step that failed: the fault's, or the library's.
    int LastError();
    // Whether a game of that record id is stored already; none when the file cannot say.
    std::optional<bool> IsStored(std::string_view recordId);
    bool InsertGame(const FinishedGame& game, std::string_view recordId);
    bool InsertOutboxRow(const FinishedGame& game, std::string_view recordId);

    HistoryFault m_fault;
    HistoryOutbox m_outbox;
    int m_faultError = 0;
    std::unique_ptr<Statements> m_pStatements;
};
