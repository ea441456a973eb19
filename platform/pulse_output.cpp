#include "platform/pulse_output.h"

#include <pulse/simple.h>

#include <array>
#include <cstdint>

#include "engine/base/late_library.h"

namespace {

// The sound library is loaded at the first tone rather than linked: it pulls a dozen codec
// libraries into every start-up of the game, and a machine without it only loses the sound.
struct PulseSimple : LateLibrary {
    PulseSimple() : LateLibrary("libpulse-simple.so.0") {}

    LATE_FUNCTION(New, pa_simple_new);
    LATE_FUNCTION(Write, pa_simple_write);
    LATE_FUNCTION(Drain, pa_simple_drain);
    LATE_FUNCTION(Free, pa_simple_free);
};

const PulseSimple& Library() {
    static const PulseSimple library;
    return library;
}

constexpr auto kRetryAfter = std::chrono::seconds(3);

// The default target length is two seconds; a drain on an idle sink then waits that long.
constexpr pa_usec_t kTargetLatencyUs = 20'000;
constexpr pa_usec_t kRequestUs = 5'000;

constexpr pa_sample_spec kSpec{PA_SAMPLE_S16NE, PulseOutput::kSampleRate, 1};

// Bytes of kSpec's mono 16-bit samples that last that long.
constexpr std::uint32_t BytesFor(pa_usec_t us) {
    return static_cast<std::uint32_t>(us * PulseOutput::kSampleRate / 1'000'000 *
                                      sizeof(std::int16_t));
}

}  // namespace

PulseOutput::~PulseOutput() {
    if (m_stream != nullptr) {
        Library().Free(m_stream);
    }
}

bool PulseOutput::Connect() {
    if (m_stream != nullptr) {
        return true;
    }
    if (std::chrono::steady_clock::now() < m_retryAt || !Library().loaded) {
        return false;
    }
    const pa_buffer_attr attr{
        .maxlength = static_cast<std::uint32_t>(-1),
        .tlength = BytesFor(kTargetLatencyUs),
        .prebuf = static_cast<std::uint32_t>(-1),
        .minreq = BytesFor(kRequestUs),
        .fragsize = static_cast<std::uint32_t>(-1),
    };
    m_stream = Library().New(nullptr, "wendrake", PA_STREAM_PLAYBACK, nullptr, "wendrake", &kSpec,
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
        if (Library().Write(m_stream, chunk.data(), count * sizeof chunk[0], nullptr) < 0) {
            Fail();
        }
    }
    return false;
}

void PulseOutput::Drain() {
    if (m_stream != nullptr && Library().Drain(m_stream, nullptr) < 0) {
        Fail();
    }
}

void PulseOutput::Fail() {
    if (m_stream != nullptr) {
        Library().Free(m_stream);
        m_stream = nullptr;
    }
    m_retryAt = std::chrono::steady_clock::now() + kRetryAfter;
}
