#include "platform/pulse_output.h"

#include <pulse/simple.h>

#include <array>
#include <cstdint>

namespace {

constexpr auto kRetryAfter = std::chrono::seconds(3);

// The default target length is two seconds; a drain on an idle sink then waits that long.
constexpr pa_usec_t kTargetLatencyUs = 20'000;
constexpr pa_usec_t kRequestUs = 5'000;

constexpr pa_sample_spec kSpec{PA_SAMPLE_S16NE, PulseOutput::kSampleRate, 1};

}  // namespace

PulseOutput::~PulseOutput() {
    if (m_stream != nullptr) {
        pa_simple_free(m_stream);
    }
}

bool PulseOutput::Connect() {
    if (m_stream != nullptr) {
        return true;
    }
    if (std::chrono::steady_clock::now() < m_retryAt) {
        return false;
    }
    const pa_buffer_attr attr{
        .maxlength = static_cast<std::uint32_t>(-1),
        .tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kTargetLatencyUs, &kSpec)),
        .prebuf = static_cast<std::uint32_t>(-1),
        .minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(kRequestUs, &kSpec)),
        .fragsize = static_cast<std::uint32_t>(-1),
    };
    m_stream = pa_simple_new(nullptr, "wendrake", PA_STREAM_PLAYBACK, nullptr, "wendrake", &kSpec,
                             nullptr, &attr, nullptr);
    if (m_stream == nullptr) {
        Fail();
        return false;
    }
    return true;
}

bool PulseOutput::Write(ToneSamples& tone) {
    std::array<std::int16_t, kSampleRate / 50> chunk;
    while (m_stream != nullptr) {
        const std::size_t count = tone.Fill(chunk);
        if (count == 0) {
            return true;
        }
        if (pa_simple_write(m_stream, chunk.data(), count * sizeof chunk[0], nullptr) < 0) {
            Fail();
        }
    }
    return false;
}

void PulseOutput::Drain() {
    if (m_stream != nullptr && pa_simple_drain(m_stream, nullptr) < 0) {
        Fail();
    }
}

void PulseOutput::Fail() {
    if (m_stream != nullptr) {
        pa_simple_free(m_stream);
        m_stream = nullptr;
    }
    m_retryAt = std::chrono::steady_clock::now() + kRetryAfter;
}
