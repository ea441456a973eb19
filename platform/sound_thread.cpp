#include "platform/sound_thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/pulse_output.h"
#include "platform/tone_samples.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStaleAfter = std::chrono::seconds(1);
constexpr auto kExitGrace = std::chrono::seconds(1);

struct Tone {
    int frequency;
    int durationMs;
    Clock::time_point requested;
};

// The connect is the step that may hang, so the tone's age is judged after it.
bool Write(PulseOutput& output, const Tone& tone) {
    if (!output.Connect() || Clock::now() - tone.requested >= kStaleAfter) {
        return false;
    }
    ToneSamples samples(tone.frequency, tone.durationMs, PulseOutput::kSampleRate);
    return output.Write(samples);
}

}  // namespace

// Shared with the thread, which keeps it alive when it outlives its SoundThread.
struct SoundThread::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Tone> pending;
    bool stopping = false;
    bool finished = false;
};

SoundThread::SoundThread()
    : m_shared(std::make_shared<Shared>()), m_thread([shared = m_shared] { Run(shared); }) {}

SoundThread::~SoundThread() {
    std::unique_lock lock(m_shared->mutex);
    m_shared->stopping = true;
    m_shared->changed.notify_all();
    const bool finished =
        m_shared->changed.wait_for(lock, kExitGrace, [&] { return m_shared->finished; });
    lock.unlock();
    if (finished) {
        m_thread.join();
    } else {
        m_thread.detach();
    }
}

void SoundThread::Play(int frequency, int durationMs) {
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->pending = Tone{frequency, durationMs, Clock::now()};
    }
    m_shared->changed.notify_all();
}

void SoundThread::Run(const std::shared_ptr<Shared>& shared) {
    {
        PulseOutput output;
        std::unique_lock lock(shared->mutex);
        for (;;) {
            shared->changed.wait(lock, [&] { return shared->pending || shared->stopping; });
            if (!shared->pending) {
                break;
            }
            const Tone tone = *shared->pending;
            shared->pending.reset();
            lock.unlock();
            const bool written = Write(output, tone);
            lock.lock();
            // A tone that follows at once is written straight after this one, without a gap.
            if (written && !shared->pending) {
                lock.unlock();
                output.Drain();
                lock.lock();
            }
        }
    }
    std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->changed.notify_all();
}
