#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exits non-zero on any failure, and ends
# with what passed: a line for each stage, then the whole as "N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install_deps.sh --test

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Every process the run starts inherits the mark, so that the end can tell whether one is left.
export WENDRAKE_TEST_RUN="$$-$(date +%s%N)"
# Runs one stage with its output kept for the summary; a failed stage ends the run there.
stage() {
    local name=$1
    shift
    if ! "$@" 2>&1 | tee "$logs/$name.log"; then
        ./scripts/test_summary.sh "$logs"
        ./scripts/leftover_processes.sh "$WENDRAKE_TEST_RUN" || true
        exit 1
    fi
}

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build"
stage release ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, leaks included;
# the first report of either stops the test it is in.
asan=build-asan
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDRAKE_SANITIZE=ON >/dev/null
cmake --build "$asan"
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0" \
    stage sanitizers ctest --test-dir "$asan" --output-on-failure -j "$(nproc)"

# Each fuzz target for a bounded time; tests/fuzz/run.sh runs them as long as asked.
stage fuzz ./scripts/fuzz.sh 30
./scripts/test_summary.sh "$logs"
# A test that leaves its program running fails the run, though every test passed.
./scripts/leftover_processes.sh "$WENDRAKE_TEST_RUN"
