#!/usr/bin/env bash
# Finds the processes a test run left behind: those still running with the run's mark in their
# environment, which every process the run started inherits. Prints each, stops its process
# group (or the process alone when it shares the caller's), and fails when there was any.
# Usage: scripts/leftover_processes.sh <mark>   (the value of WENDRAKE_TEST_RUN)
set -euo pipefail
mark=$1

# A field of the process's stat line, counted after the command name, which may hold blanks:
# 2 the parent, 3 the process group.
stat_field() {
    awk -v n="$2" '{ sub(/^.*\) /, ""); print $n }' "/proc/$1/stat" 2>/dev/null || true
}

# This script and those it runs from carry the mark too, and are not left over.
declare -A own=()
pid=$$
while [[ -n $pid && $pid -gt 1 ]]; do
    own[$pid]=1
    pid=$(stat_field "$pid" 2)
done
own_group=$(stat_field $$ 3)

# Read whole before looking at them, so that the search has ended and been reaped.
found=$(grep -lzxF "WENDRAKE_TEST_RUN=$mark" /proc/[0-9]*/environ 2>/dev/null || true)
left=()
while IFS= read -r environ; do
    [[ -n $environ ]] || continue
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [[ -n ${own[$pid]:-} ]] && continue
    kill -0 "$pid" 2>/dev/null || continue
    left+=("$pid")
done <<<"$found"


[[ ${#left[@]} -eq 0 ]] && exit 0
echo "left running by the tests:" >&2
for pid in "${left[@]}"; do
    command=$( (tr '\0' ' ' <"/proc/$pid/cmdline") 2>/dev/null || true)
    echo "  $pid ${command:-(gone)}" >&2
    group=$(stat_field "$pid" 3)
    if [[ -n $group && $group != "$own_group" ]]; then
        kill -- "-$group" 2>/dev/null || true
    else
        kill "$pid" 2>/dev/null || true
    fi
done
exit 1
