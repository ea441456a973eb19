#include "platform/tone_samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kFadeMs = 5;

// Loud enough to be heard over typing, with headroom left for the resampler.
constexpr double kAmplitude = 0.4 * 32767.0;

}  // namespace

ToneSamples::ToneSamples(int frequency, int durationMs, int sampleRate)
    : m_phaseStep(2.0 * std::numbers::pi * frequency / sampleRate),
      m_total(std::max<std::int64_t>(0, std::int64_t{durationMs} * sampleRate / 1000)),
      m_fade(std::min<std::int64_t>(std::int64_t{kFadeMs} * sampleRate / 1000, m_total / 2)) {}

std::size_t ToneSamples::Fill(std::span<std::int16_t> chunk) {
    const auto count = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(chunk.size()), m_total - m_next));
    for (std::size_t i = 0; i < count; ++i, ++m_next) {
        const double value = kAmplitude * Envelope(m_next) * std::sin(m_phaseStep * m_next);
        chunk[i] = static_cast<std::int16_t>(std::lround(value));
    }
    return count;
}

// A raised cosine from silence at the first and last sample to full level m_fade samples in.
double ToneSamples::Envelope(std::int64_t index) const {
    const std::int64_t fromEdge = std::min(index, m_total - 1 - index);
    if (fromEdge >= m_fade) {
        return 1.0;
    }
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEdge) / m_fade);
}
