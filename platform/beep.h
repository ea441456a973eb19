// A tone on the default sound output, through PulseAudio's simple API.
//
// Does: play a sine tone of the given frequency and length; return after the tone's length,
// whether or not a sound server answered (a missing or hung server makes the beep silent).
// Does not: block the caller on the sound server: the samples are played by a sound thread
// that keeps one low-latency connection, connected lazily and retried at most every few
// seconds after a failure.
#pragma once

void Beep(int frequency, int durationMs);
