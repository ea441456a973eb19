#!/usr/bin/env bash
# Sums up what ./test.sh ran, from the logs it kept: the release suite, the sanitizer suite and
# the fuzz targets. Prints one line for each and, last, the whole as "N passed, N failed": every
# ctest test and every fuzz target counts once, and a stage that broke off without its own
# count counts as one failure.
# Usage: scripts/test_summary.sh <folder with release.log, sanitizers.log, fuzz.log>
set -euo pipefail
logs=$1
passed=0
failed=0

suite() {
    local name=$1 log=$logs/$1.log line
    if [[ ! -f $log ]]; then
        echo "$name: not run"
        return
    fi
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 ||
        true)
    if [[ -z $line ]]; then
        echo "$name: ended without a result"
        failed=$((failed + 1))
        return
    fi
    local stage_failed stage_total
    stage_failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    stage_total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
    echo "$name: $((stage_total - stage_failed)) passed, $stage_failed failed"
    passed=$((passed + stage_total - stage_failed))
    failed=$((failed + stage_failed))
}

fuzz() {
    local log=$logs/fuzz.log target ran=() broke=()
    if [[ ! -f $log ]]; then
        echo "fuzzed: not run"
        return
    fi
    while read -r target; do ran+=("$target"); done < <(sed -nE 's/^== ([^ ]+) for .*/\1/p' "$log")
    while read -r target; do broke+=("$target"); done < <(sed -nE 's/^== ([^ ]+) FAILED.*/\1/p' "$log")
    local list
    list=$(IFS=,; echo "${ran[*]}")
    echo "fuzzed: ${list//,/, }${broke[*]:+ (failed: ${broke[*]})}"
    passed=$((passed + ${#ran[@]} - ${#broke[@]}))
    failed=$((failed + ${#broke[@]}))
}

suite release
suite sanitizers
fuzz
echo "$passed passed, $failed failed"
