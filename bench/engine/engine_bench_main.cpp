// The engine's benchmarks, or with --signature the behaviour signature instead of figures.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/engine/behaviour_signature.h"

namespace {

bool HasArgument(int argc, char** argv, std::string_view argument) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == argument) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (HasArgument(argc, argv, "--signature")) {
        return PrintBehaviourSignature(HasArgument(argc, argv, "--verbose"),
                                       HasArgument(argc, argv, "--trace"));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
