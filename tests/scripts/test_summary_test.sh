#!/usr/bin/env bash
# The summary that ends ./test.sh, on logs of passing, failing and broken-off runs: one line per
# stage, and last the whole as "N passed, N failed" on its own line.
# Usage: test_summary_test.sh <source folder>
set -euo pipefail
summary=$(realpath "$1")/scripts/test_summary.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

ctest_log() { printf 'Test project x\n...\n%s%% tests passed, %s tests failed out of %s\n' "$@"; }
fuzz_log() {
    local target
    for target in "$@"; do
        printf '== %s for 30s\n#1 INITED cov: 10\nDone 100 runs\n' "${target%:*}"
        [[ $target == *:failed ]] && printf '== %s FAILED: inputs in findings\n' "${target%:*}"
    done
    return 0
}

# Each case: a name, the expected last line, then the lines expected before it.
check() {
    local name=$1 last=$2
    shift 2
    local output
    output=$(bash "$summary" "$work/$name")
    [[ $(tail -n 1 <<<"$output") == "$last" ]] || fail "$name: last line of: $output"
    local expected
    for expected in "$@"; do
        grep -qxF "$expected" <<<"$output" || fail "$name: no line '$expected' in: $output"
    done
}

mkdir -p "$work"/{all_pass,release_fails,fuzz_finds,broke_off,nothing}
ctest_log 100 0 431 >"$work/all_pass/release.log"
ctest_log 100 0 431 >"$work/all_pass/sanitizers.log"
fuzz_log question_load profile game >"$work/all_pass/fuzz.log"
check all_pass "865 passed, 0 failed" "release: 431 passed, 0 failed" \
    "sanitizers: 431 passed, 0 failed" "fuzzed: question_load, profile, game"

ctest_log 99 2 431 >"$work/release_fails/release.log"
check release_fails "429 passed, 2 failed" "release: 429 passed, 2 failed" "sanitizers: not run" \
    "fuzzed: not run"

ctest_log 100 0 10 >"$work/fuzz_finds/release.log"
ctest_log 100 0 10 >"$work/fuzz_finds/sanitizers.log"
fuzz_log question_load profile:failed game >"$work/fuzz_finds/fuzz.log"
check fuzz_finds "22 passed, 1 failed" "fuzzed: question_load, profile, game (failed: profile)"

printf 'Test project x\nSegmentation fault\n' >"$work/broke_off/release.log"
check broke_off "0 passed, 1 failed" "release: ended without a result"

check nothing "0 passed, 0 failed" "release: not run"
echo "test summary: ok"
