#!/usr/bin/env bash
# Runs each fuzz target for the given number of seconds (0: until stopped), one after the other,
# from the checked-in seeds. New inputs go to a working corpus in the build folder, never into
# the seeds; a finding is saved under <build>/tests/fuzz/findings/<target>/ and fails the run.
# Once mended, a finding goes into tests/fuzz/regressions/<target>/, which ctest replays.
# Usage: tests/fuzz/run.sh [seconds] [build folder] [target...]; scripts/fuzz.sh builds first.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-30}"
build="$(cd "${2:-$source_dir/../../build-fuzz}" && pwd)"
shift $(($# < 2 ? $# : 2))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(question_load profile game romaji kana)

# Settings writes are flushed to disk; a memory-backed folder keeps that from setting the pace.
scratch_root=/dev/shm
[ -d "$scratch_root" ] && [ -w "$scratch_root" ] || scratch_root="$build"
scratch="$(mktemp -d "$scratch_root/wendrake-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export WENDRAKE_FUZZ_SCRATCH="$scratch"

# Lines of megabytes for the loads, answer words of a few thousand letters for the romaji judge;
# the other targets need no more than a few kilobytes.
declare -A max_len=([question_load]=1048576 [profile]=65536 [game]=16384 [romaji]=16384 [kana]=4096)

status=0
for target in "${targets[@]}"; do
    binary="$build/tests/fuzz/${target}_fuzz"
    if [ ! -x "$binary" ]; then
        echo "missing $binary: build it with scripts/fuzz.sh" >&2
        exit 2
    fi
    work="$build/tests/fuzz/work/$target"
    findings="$build/tests/fuzz/findings/$target"
    mkdir -p "$work" "$findings"
    echo "== $target for ${seconds}s"
    if ! "$binary" -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=20 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$work" "$source_dir/corpus/$target"; then
        echo "== $target FAILED: inputs in $findings" >&2
        status=1
    fi
done
exit $status
