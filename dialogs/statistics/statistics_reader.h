// What the statistics window reads, through the program that hands it over. The window's module
// links none of the history's code and none of the code page tables: the program holds the one
// copy of each, and the texts that name the history's state are the program's messages.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/history/history_statistics.h"
#include "engine/history/timed_games.h"

// Only pure virtual members, so that the module needs no definition from the program.
class IStatisticsReader {
  public:
    virtual ~IStatisticsReader() = default;

    // As the history's reader answers them: none when the history cannot be read now.
    virtual std::optional<HistoryStatistics> ReadStatistics(std::string_view since,
                                                            HistoryKeys kind) = 0;
    virtual std::optional<std::array<KeyTimeFigure, 256>> ReadKeyTimes(std::string_view since,
                                                                       HistoryKeys kind) = 0;
    virtual std::optional<std::vector<TrendPoint>> ReadTrend(std::string_view since) = 0;
    virtual std::optional<std::int64_t> GameCount() = 0;
    virtual std::optional<std::vector<TimedGame>> LatestTimedGames() = 0;
    // Why the last read gave none, as the player is told.
    virtual QString UnreadableText() const = 0;
    // Bytes of a question file, or one character, as the player reads them.
    virtual QString Decode(std::string_view bytes, TextEncoding encoding) const = 0;
    // Where the sending to the class server stands, as the player is told; empty without a
    // class. A copy of a state the sync keeps, so that reading it waits on no server.
    virtual QString ClassStateText() const = 0;
};
