// A sine tone as mono 16-bit samples, made a chunk at a time so that a long tone needs no long
// buffer. Both ends fade over a few milliseconds, since a sine cut off mid-swing clicks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class ToneSamples {
  public:
    ToneSamples(int frequency, int durationMs, int sampleRate);

    // Fills the front of the chunk with the tone's next samples and returns how many it wrote;
    // 0 once the whole tone was given out.
    std::size_t Fill(std::span<std::int16_t> chunk);

    std::int64_t Total() const { return m_total; }

  private:
    double Envelope(std::int64_t index) const;

    double m_phaseStep;
    std::int64_t m_total;
    std::int64_t m_fade;
    std::int64_t m_next = 0;
};
