# Sourced by the tests that need a real X server: a private Xvfb on a free display, a work
# folder removed on exit, and waiting with a deadline. child_pid names the program under test:
# it is stopped on exit, and a wait ends in failure as soon as it has gone.

# Generous on purpose: the tests must hold on a loaded two-core machine.
wait_seconds=${wait_seconds:-120}

work=$(mktemp -d)
xvfb_pid=""
child_pid=""
cleanup() {
    if [[ -n $child_pid ]]; then kill "$child_pid" 2>/dev/null || true; fi
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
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
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$work/display" \
        2>"$work/xvfb.err" &
    xvfb_pid=$!
    wait_until "the X server" test -s "$work/display"
    export DISPLAY=":$(head -n 1 "$work/display")"
}
