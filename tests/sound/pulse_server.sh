# Sourced by the sound tests: a PulseAudio server of the test's own, with one null sink, on a
# private socket under $work. Works as root too: the daemon only warns then, as long as nothing
# points it at root's home, runtime folder or session bus. Leaves $PULSE_SERVER pointing at it.

# Nothing of the caller's desktop may leak in: the daemon would autolaunch a session bus for
# $DISPLAY, and clients would read or create a cookie in the real home.
start_pulse_server() {
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
    unset DISPLAY WAYLAND_DISPLAY PULSE_SINK PULSE_SOURCE
    cat >"$work/server.pa" <<PA
load-module module-native-protocol-unix socket=$work/native auth-anonymous=1
load-module module-null-sink sink_name=beep_sink
set-default-sink beep_sink
PA
    # The time limit ends a server that a killed test could not stop itself.
    timeout 300 pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm --use-pid-file=no \
        --realtime=no --high-priority=no --log-target=stderr -F "$work/server.pa" \
        2>"$work/server.log" &
    server_pid=$!
    export PULSE_SERVER="unix:$work/native"
    wait_for "the sound server to answer" 60 pactl info
}

stop_pulse_server() {
    if [ -n "${server_pid:-}" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
        server_pid=
    fi
}

# wait_for WHAT SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "FAIL: timed out after ${seconds} s waiting for $what" >&2
            [ -f "$work/server.log" ] && sed 's/^/server: /' "$work/server.log" >&2
            return 1
        fi
        sleep 0.1
    done
}
