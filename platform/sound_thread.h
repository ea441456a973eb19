// Plays tones on a thread of its own, so that the caller never waits for the sound server: a
// missing server fails at once, but a hung one holds a connect for half a minute.
//
// One tone waits at most: a newer one replaces it, and one that could not start within a second
// is dropped, since it would sound long after what it was meant for. On destruction the thread
// gets a second to finish the tone under way; a thread still stuck on the server then is left
// to the process's exit instead of holding it up.
#pragma once

#include <memory>
#include <thread>

class SoundThread {
  public:
    SoundThread();
    ~SoundThread();
    // The thread holds on to the shared state, not to this object.
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Hands the tone over and returns at once.
    void Play(int frequency, int durationMs);

  private:
    struct Shared;

    static void Run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};
