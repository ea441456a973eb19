# Sourced by the tests that need a real X server: a private Xvfb on a free display, a work
# folder removed on exit, and waiting with a deadline. child_pid names the program under test:
# it is stopped on exit, and a wait ends in failure as soon as it has gone. Programs are started
# with setsid, each the leader of a process group of its own, so that stopping one stops all it
# started too.

# Generous on purpose: the tests must hold on a loaded two-core machine.
wait_seconds=${wait_seconds:-120}

work=$(mktemp -d)
child_pid=""
# Stops a program started with setsid and its whole process group; one started otherwise alone.
stop_group() {
    kill -- "-$1" 2>/dev/null || kill "$1" 2>/dev/null || true
}
# Every program still started in the background, the one under test and the X server among them.
cleanup() {
    local pid
    for pid in $(jobs -p); do stop_group "$pid"; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.err "$work"/*.out; do
        [[ -f $log ]] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

# Waits until the command succeeds, or fails after wait_seconds.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + wait_seconds))
    until "$@"; do
        if ((SECONDS >= deadline)); then fail "timed out waiting for $what"; fi
        if [[ -n $child_pid ]] && ! kill -0 "$child_pid" 2>/dev/null; then
            fail "the program under test exited while waiting for $what"
        fi
        sleep 0.1
    done
}

# Starts Xvfb with the given screen size and further options, and exports its DISPLAY.
start_x_server() {
    local screen=$1
    shift
    # -displayfd lets the server pick a free display, so parallel runs do not collide.
    setsid Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$work/display" \
        2>"$work/xvfb.err" &
    wait_until "the X server" test -s "$work/display"
    export DISPLAY=":$(head -n 1 "$work/display")"
}
