#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install_deps.sh --test

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, leaks included;
# the first report of either stops the test it is in.
asan=build-asan
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDRAKE_SANITIZE=ON >/dev/null
cmake --build "$asan"
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0" \
    ctest --test-dir "$asan" --output-on-failure -j "$(nproc)"

# Each fuzz target for a bounded time; tests/fuzz/run.sh runs them as long as asked.
./scripts/fuzz.sh 30
