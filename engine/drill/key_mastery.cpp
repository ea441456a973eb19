#include "engine/drill/key_mastery.h"

#include <algorithm>

#include "engine/drill/mode_keys.h"

namespace {

// A miss rate summed from shares of a game's counts may land a rounding step above a target it
// meets exactly.
constexpr double kTolerance = 1e-9;

}  // namespace

CKeyMastery::CKeyMastery(DrillMode mode, const DrillSettings& targets)
    : m_mode(mode), m_targets(targets) {
    m_slot.fill(-1);
    const std::string_view keys = ModeKeys(mode);
    m_keys.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        m_slot[static_cast<unsigned char>(keys[i])] = static_cast<std::int16_t>(i);
    }
}

void CKeyMastery::AddGame(const KeyTimes& times) {
    for (std::size_t key = 0; key < m_slot.size(); ++key) {
        const std::int32_t timed = times.timed[key];
        if (m_slot[key] < 0 || timed <= 0) {
            continue;
        }
        KeyRecord& record = m_keys[static_cast<std::size_t>(m_slot[key])];
        const double mean = times.ticks[key] * kTickMs / timed;
        record.ms =
            record.games == 0 ? mean : (1.0 - kKeyTimeWeight) * record.ms + kKeyTimeWeight * mean;
        record.games += 1;
        record.latest[static_cast<std::size_t>(record.next)] = {
            timed, std::clamp(times.firstMissed[key], 0, timed)};
        record.next = (record.next + 1) % kMissWindow;
    }
}

double CKeyMastery::MissRate(const KeyRecord& record) const {
    const auto games = static_cast<std::int32_t>(std::min<std::int64_t>(record.games, kMissWindow));
    double timed = 0.0;
    double missed = 0.0;
    for (std::int32_t back = 1; back <= games && timed < kMissWindow; ++back) {
        const GameCounts& game =
            record
                .latest[static_cast<std::size_t>((record.next - back + kMissWindow) % kMissWindow)];
        // The oldest game that reaches past the window counts for the share of its times inside.
        const double share = std::min(1.0, (kMissWindow - timed) / game.timed);
        timed += share * game.timed;
        missed += share * game.missed;
    }
    return 100.0 * missed / timed;
}

KeyStanding CKeyMastery::Standing(char key) const {
    const std::int16_t slot = m_slot[static_cast<unsigned char>(key)];
    if (slot < 0 || m_keys[static_cast<std::size_t>(slot)].games == 0) {
        return {};
    }
    const KeyRecord& record = m_keys[static_cast<std::size_t>(slot)];
    KeyStanding standing{true, record.ms, MissRate(record), false};
    standing.mastered = standing.ms <= m_targets.TargetMs() + kTolerance &&
                        standing.missRate <= m_targets.TargetMissRate() + kTolerance;
    return standing;
}
