// A finished game as the class server keeps it: the figures of the game and the id the pupil's
// PC gave it, by which the server takes each game once however often it is sent.
#pragma once

#include <cstdint>
#include <string>

struct ClassGameRow {
    // A random UUID made on the PC, in its 8-4-4-4-12 hexadecimal form.
    std::string gameId;
    // UTC, ISO 8601 to the second, as the local history keeps it.
    std::string startedAt;
    float seconds = 0.0f;
    std::int32_t questions = 0;
    std::int32_t hits = 0;
    std::int32_t misses = 0;
    float accuracy = 0.0f;
    double kpm = 0.0;
    std::int32_t score = 0;
    std::int32_t grade = 0;
    std::string mode;
    bool practice = false;
    // Empty in free practice.
    std::string lesson;
    bool passed = false;
};

// Whether the row can be sent at all: an id and a time the server can read. A row that cannot
// would make the server refuse the whole batch it came in.
bool IsSendable(const ClassGameRow& row);
