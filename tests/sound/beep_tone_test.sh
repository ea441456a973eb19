#!/usr/bin/env bash
# Beep(100, 100) must really sound: plays it into a null sink of a private sound server and
# checks the recording of the sink's monitor for one tone near 100 Hz lasting about 100 ms.
# Usage: beep_tone_test.sh BEEP_PROBE
set -euo pipefail
probe=$1
here=$(dirname "$0")
source "$here/pulse_server.sh"

work=$(mktemp -d)
recorder_pid=
cleanup() {
    [ -n "$recorder_pid" ] && kill "$recorder_pid" 2>/dev/null
    stop_pulse_server
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

start_pulse_server

rate=48000
raw=(-t raw -r "$rate" -e signed-integer -b 16 -c 1)
timeout 300 parecord --raw --device=beep_sink.monitor --format=s16le --rate="$rate" --channels=1 \
    --latency-msec=10 "$work/recording.raw" &
recorder_pid=$!
# A null sink without streams sleeps for up to two seconds at a time, and a stream added
# meanwhile waits for it to wake. Once the recording receives data the sink keeps the
# recorder's short latency, so the tone is played as it is written.
wait_for "the recording to receive data" 60 test -s "$work/recording.raw"
# Some silence first, so that the tone starts well inside the recording.
sleep 0.3

timeout 30 "$probe"
# The tone may still be in the server's buffers when Beep returns.
sleep 0.5
kill -TERM "$recorder_pid"
wait "$recorder_pid" || true
recorder_pid=

# The tone is what stays after trimming everything quieter than 5 % of full scale from both ends.
sox "${raw[@]}" "$work/recording.raw" "$work/tone.wav" \
    silence 1 0.002 5% reverse silence 1 0.002 5% reverse
stat=$(sox "$work/tone.wav" -n stat 2>&1)
length_ms=$(awk '/^Length \(seconds\)/ { printf "%d", $3 * 1000 }' <<<"$stat")
frequency=$(awk '/^Rough[ ]+frequency/ { print $3 }' <<<"$stat")
echo "recorded tone: ${length_ms:-0} ms, roughly ${frequency:-0} Hz"
if [ "${length_ms:-0}" -lt 60 ] || [ "${length_ms:-0}" -gt 200 ]; then
    echo "FAIL: the tone lasts ${length_ms:-0} ms, expected about 100 ms" >&2
    echo "$stat" >&2
    exit 1
fi
if [ "${frequency:-0}" -lt 80 ] || [ "${frequency:-0}" -gt 120 ]; then
    echo "FAIL: the tone is at ${frequency:-0} Hz, expected about 100 Hz" >&2
    echo "$stat" >&2
    exit 1
fi
echo "PASS"
