// The program's side of the statistics window's reader: the window thread's reader of the
// history, the program's texts for a history it cannot read, and its code page tables.
#pragma once

#include <functional>

#include "dialogs/statistics/statistics_reader.h"
#include "engine/history/history_file_reader.h"

class CStatisticsReader : public IStatisticsReader {
  public:
    // The history's reader must outlive this one.
    explicit CStatisticsReader(CHistoryFileReader& history);

    std::optional<HistoryStatistics> ReadStatistics(std::string_view since,
                                                    HistoryKeys kind) override;
    std::optional<std::array<KeyTimeFigure, 256>> ReadKeyTimes(std::string_view since,
                                                               HistoryKeys kind) override;
    std::optional<std::vector<TrendPoint>> ReadTrend(std::string_view since) override;
    std::optional<std::int64_t> GameCount() override;
    std::optional<std::vector<TimedGame>> LatestTimedGames() override;
    QString UnreadableText() const override;
    QString Decode(std::string_view bytes, TextEncoding encoding) const override;
    QString ClassStateText() const override;

    // Where the class server's sync stands, in the player's words; none without a class.
    void SetClassState(std::function<QString()> text);

  private:
    CHistoryFileReader& m_history;
    std::function<QString()> m_classState;
};
