// One low-latency playback stream on the default PulseAudio server, through the simple API.
// Connected when first needed; after a failure the server is left alone for a few seconds, since
// a missing or hung server would otherwise be asked again, and waited for again, at every tone.
// Every call may block for as long as the server takes: only the sound thread makes them.
#pragma once

#include <chrono>

#include "platform/tone_samples.h"

struct pa_simple;

class PulseOutput {
  public:
    static constexpr int kSampleRate = 48000;

    PulseOutput() = default;
    ~PulseOutput();
    // Owns the connection, which is freed once.
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Returns whether a stream is open, connecting first unless a recent failure forbids it.
    bool Connect();

    // Hands the whole tone to the server; returns once at most a buffer's length is unplayed.
    bool Write(ToneSamples& tone);

    // Waits until everything written was played: the end of a tone shorter than the buffer is
    // played only then, and a stream freed earlier would lose the tail.
    void Drain();

  private:
    void Fail();

    pa_simple* m_stream = nullptr;
    std::chrono::steady_clock::time_point m_retryAt{};
};
