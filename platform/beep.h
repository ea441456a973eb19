// A tone on the default sound output, through PulseAudio's simple API.
//
// Does: play a sine tone of the given frequency and length, faded in and out over a few
// milliseconds, and return after the tone's length, whether or not a sound server answered (a
// missing or hung server makes the beep silent). A length of 0 or less returns at once; a
// frequency outside 1 to 23999 Hz is silent but still takes its length.
// Does not: block the caller on the sound server: the samples are played by a sound thread
// that keeps one low-latency connection, connected lazily and retried at most every few
// seconds after a failure. Nor wait for the thread at program exit for more than a second.
// Nor promise that the first tone on a new connection starts on time: a sink idling with a long
// latency plays it when it next wakes (a null sink sleeps up to two seconds at a time).
#pragma once

void Beep(int frequency, int durationMs);
