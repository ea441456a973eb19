#include "app/statistics_reader.h"

#include "app/history_state_text.h"
#include "platform/text_codec.h"

CStatisticsReader::CStatisticsReader(CHistoryFileReader& history) : m_history(history) {}

std::optional<HistoryStatistics> CStatisticsReader::ReadStatistics(std::string_view since,
                                                                   HistoryKeys kind) {
    return m_history.ReadStatistics(since, kind);
}

std::optional<std::array<KeyTimeFigure, 256>> CStatisticsReader::ReadKeyTimes(
    std::string_view since, HistoryKeys kind) {
    return m_history.ReadKeyTimes(since, kind);
}

std::optional<std::vector<TrendPoint>> CStatisticsReader::ReadTrend(std::string_view since) {
    return m_history.ReadTrend(since);
}

std::optional<std::int64_t> CStatisticsReader::GameCount() {
    return m_history.GameCount();
}

std::optional<std::vector<TimedGame>> CStatisticsReader::LatestTimedGames() {
    return m_history.LatestTimedGames();
}

QString CStatisticsReader::UnreadableText() const {
    return HistoryUnreadableText(m_history.State());
}

QString CStatisticsReader::Decode(std::string_view bytes, TextEncoding encoding) const {
    return DecodeText(bytes, encoding);
}

QString CStatisticsReader::ClassStateText() const {
    return m_classState ? m_classState() : QString();
}

void CStatisticsReader::SetClassState(std::function<QString()> text) {
    m_classState = std::move(text);
}
