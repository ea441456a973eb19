// Beeps as the game does on a miss, as many times as asked (once by default), and prints how
// long each call held its caller, in milliseconds, one line per call.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/beep.h"

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Beep(100, 100);
        const auto held = std::chrono::steady_clock::now() - start;
        std::printf("%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(held).count()));
        std::fflush(stdout);
    }
    return 0;
}
