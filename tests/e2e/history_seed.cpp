// Writes a made-up history of some weeks of practice, for the README's picture of the
// statistics window.
// Usage: history_seed FILE GAMES DAYS
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "bench/history/generated_history.h"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: history_seed FILE GAMES DAYS\n");
        return 2;
    }
    GenerateHistory(argv[1], std::atoi(argv[2]), std::atoi(argv[3]), std::time(nullptr));
    return 0;
}
