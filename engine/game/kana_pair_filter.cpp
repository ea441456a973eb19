#include "engine/game/kana_pair_filter.h"

#include <algorithm>

#include "engine/kana/kana_line.h"

CKanaReadings::CKanaReadings(const std::vector<std::string>& lines)
    : m_states(lines.size() / 2, State::Unread) {}

bool CKanaReadings::Reads(std::int32_t pair, const std::vector<std::string>& lines) {
    State& state = m_states[static_cast<std::size_t>(pair)];
    if (state == State::Unread) {
        state = ReadKanaLine(lines[static_cast<std::size_t>(pair) * 2 + 1]) ? State::Reads
                                                                            : State::Refused;
    }
    return state == State::Reads;
}

bool CKanaReadings::ReadsAny(const std::vector<std::int32_t>& pairs,
                             const std::vector<std::string>& lines) {
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](std::int32_t pair) { return Reads(pair, lines); });
}

void CKanaReadings::Narrow(std::vector<std::int32_t>& pairs,
                           const std::vector<std::string>& lines) {
    std::erase_if(pairs, [&](std::int32_t pair) { return !Reads(pair, lines); });
}

CKanaPairFilter::CKanaPairFilter(std::unique_ptr<IQuestionSource> inner,
                                 const std::vector<std::string>& lines)
    : m_inner(std::move(inner)), m_readings(lines) {}

bool CKanaPairFilter::Start(const std::vector<std::string>& lines) {
    std::vector<std::int32_t>& pairs = *m_inner->Pairs();
    if (!m_readings.ReadsAny(pairs, lines)) {
        return false;
    }
    if (m_inner->NarrowsBeforeStart()) {
        m_readings.Narrow(pairs, lines);
    }
    return true;
}

std::int32_t CKanaPairFilter::NextPair(const std::vector<std::string>& lines,
                                       const RandomDraws& random) {
    const std::int32_t pair = m_inner->NextPair(lines, random);
    if (m_readings.Reads(pair, lines)) {
        return pair;
    }
    m_readings.Narrow(*m_inner->Pairs(), lines);
    return NextPair(lines, random);
}
