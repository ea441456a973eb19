#!/usr/bin/env bash
# Without a sound server that works, Beep(100, 100) is silent but still holds its caller for
# the tone's length and no longer, and the program still exits promptly. Three servers: nothing
# listening on the socket and a server that hangs up at once (the connect fails at once), and a
# server that accepts and never answers (the connect hangs for half a minute). The one that hangs
# up also shows how often the beep asks again: once, then not before a few seconds have passed.
# Usage: beep_without_server_test.sh BEEP_PROBE FAKE_SERVER
set -euo pipefail
probe=$1
fake_server=$2

work=$(mktemp -d)
fake_pids=()
cleanup() {
    for pid in "${fake_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

export HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_RUNTIME_DIR="$work"
unset DISPLAY WAYLAND_DISPLAY

# The limit stays below the half minute of a hung connect, so that an exit waiting for the sound
# thread fails here instead of passing late.
exit_limit=20
failures=0

fail() {
    echo "FAIL ($1): $2"
    failures=$((failures + 1))
}

# start_fake_server MODE NAME: serves $work/NAME, as MODE, once it listens.
start_fake_server() {
    # The time limit ends a server that a killed test could not stop itself.
    timeout 300 "$fake_server" "$1" "$work/$2" >"$work/$2.log" &
    fake_pids+=($!)
    local deadline=$((SECONDS + 60))
    until grep -q '^listening$' "$work/$2.log"; do
        if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "${fake_pids[-1]}" 2>/dev/null; then
            echo "FAIL: the fake server $1 did not start"
            exit 1
        fi
        sleep 0.1
    done
}

accepted() { grep -c '^accepted$' "$work/$1.log" || true; }

# check_beeps CASE SERVER COUNT: COUNT beeps, each holding the caller between 90 ms and 2 s.
check_beeps() {
    local name=$1 server=$2 count=$3 output status=0
    output=$(PULSE_SERVER=$server timeout "$exit_limit" "$probe" "$count") || status=$?
    if [ "$status" -ne 0 ]; then
        fail "$name" "the program ended with status $status (124: still running after ${exit_limit} s)"
        return
    fi
    local beeps=0 ms
    for ms in $output; do
        beeps=$((beeps + 1))
        if [ "$ms" -lt 90 ] || [ "$ms" -ge 2000 ]; then
            fail "$name" "beep $beeps held its caller for $ms ms"
        fi
    done
    [ "$beeps" -eq "$count" ] || fail "$name" "$beeps beeps reported instead of $count"
    echo "$name: beeps took" $output "ms"
}

check_beeps "nothing listening" "unix:$work/nothing-here" 3

start_fake_server --silent silent
check_beeps "server never answers" "unix:$work/silent" 3
# Without a client the case above would pass without ever meeting a hung server.
[ "$(accepted silent)" -ge 1 ] || fail "server never answers" "no beep connected to it"

# Forty beeps last a little over four seconds: a first attempt, one more after the pause, and
# room for a third when a loaded machine stretches the run.
start_fake_server --closing closing
check_beeps "server hangs up" "unix:$work/closing" 40
attempts=$(accepted closing)
echo "server hangs up: $attempts connection attempts"
if [ "$attempts" -lt 2 ] || [ "$attempts" -gt 4 ]; then
    fail "server hangs up" "$attempts connection attempts, expected 2 to 4"
fi

[ "$failures" -eq 0 ] && echo "PASS"
exit "$failures"
