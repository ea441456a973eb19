#include "platform/beep.h"

#include <chrono>
#include <thread>

#include "platform/pulse_output.h"
#include "platform/sound_thread.h"

void Beep(int frequency, int durationMs) {
    if (durationMs <= 0) {
        return;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(durationMs);
    // Made on the first beep, so that a program that never beeps starts no thread.
    static SoundThread sound;
    if (frequency > 0 && frequency < PulseOutput::kSampleRate / 2) {
        sound.Play(frequency, durationMs);
    }
    std::this_thread::sleep_until(end);
}
