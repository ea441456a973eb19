// Sends a pupil's finished games to the class server, each game once: the server ignores an id
// it already holds, so a batch sent again after a lost answer adds nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/class/class_connection.h"
#include "engine/class/class_game_row.h"

struct SendOutcome {
    ClassError error;
    // The ids the server holds now, from this batch or an earlier one: the caller may delete
    // these from its outbox, and only these.
    std::vector<std::string> committed;
    // How many of them this batch added.
    std::size_t inserted = 0;
    // Ids of the rows that cannot be sent (IsSendable); the others go without them.
    std::vector<std::string> unsendable;
};

// All the sendable rows in one transaction, as the connection's role: nothing is committed
// when anything fails, and then committed is empty.
SendOutcome SendGames(CClassConnection& connection, const std::vector<ClassGameRow>& rows);
