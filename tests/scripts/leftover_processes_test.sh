#!/usr/bin/env bash
# The check that ends ./test.sh: a process left running with the run's mark is named, fails the
# check and is stopped with its process group; a process without the mark is not the run's and
# is left alone; with nothing left the check passes.
# Usage: leftover_processes_test.sh <source folder>
set -euo pipefail
check=$(realpath "$1")/scripts/leftover_processes.sh
work=$(mktemp -d)
others=()
trap 'for pid in "${others[@]}"; do kill -- "-$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Whether a process of the group still runs; one that has ended may stay a zombie a while.
group_runs() {
    cat /proc/[0-9]*/stat 2>/dev/null | sed 's/^.*) //' | awk -v g="$1" '$3 == g && $1 != "Z"' |
        grep -q .
}

mark=leftover-test-$$-$RANDOM
bash "$check" "$mark" 2>"$work/none.err" || fail "nothing left, but: $(cat "$work/none.err")"

# A program that started a child of its own and was not stopped, and one of another run.
WENDRAKE_TEST_RUN=$mark setsid bash -c 'sleep 300 & exec sleep 301' &
left=$!
WENDRAKE_TEST_RUN=other-$mark setsid sleep 302 &
others+=($!)
sleep 0.2
if bash "$check" "$mark" 2>"$work/left.err"; then fail "the program left running passed"; fi
grep -qF "sleep 301" "$work/left.err" || fail "not named: $(cat "$work/left.err")"
grep -qF "sleep 302" "$work/left.err" && fail "another run's process named: $(cat "$work/left.err")"
wait "$left" 2>/dev/null || true
for ((tries = 0; tries < 50; tries++)); do
    group_runs "$left" || break
    sleep 0.1
done
group_runs "$left" && fail "the child of the program left running was not stopped"
kill -0 "${others[0]}" 2>/dev/null || fail "another run's process was stopped"
bash "$check" "$mark" 2>"$work/after.err" || fail "still left after the stop: $(cat "$work/after.err")"
echo "leftover processes: ok"
