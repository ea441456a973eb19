#!/usr/bin/env bash
# Holds a wrong key for two seconds with the X server's auto-repeat on, while each miss beeps for
# 100 ms: the repeats that queue up behind a beep are folded into one, so the misses are at most
# one per beep, and the right key pressed after the release is judged within a beep or two.
# Usage: held_key_test.sh <wendrake binary> <screen_probe binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"

hold_ms=2000 beep_ms=100
# Repeats every 20 ms from 300 ms on: five arrive during each beep.
start_x_server 1024x768x24 -ardelay 300 -arinterval 20
printf 'もんだい\nab\n' >"$work/q.txt"
start_game "$work/q.txt" 1
wait_for_screen "the idle screen" "$work/idle.png" "ffffff:280,100,600,130:20"
press_space
wait_for_screen "the question" "$work/question.png" "1ec81e:50,0,800,45:100"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
pressed=$(now_ms)
xdotool keydown 024
sleep "$((hold_ms / 1000)).$((hold_ms % 1000))"
xdotool keyup 024
released=$(now_ms)
# At most this long: a slow xdotool only makes the hold longer.
held=$((released - pressed))
xdotool key 038
wait_for_screen "the right key" "$work/typed.png" "0000ff:50,100,800,145:50"
delay=$(($(now_ms) - released))

xdotool key 056 036
# The start prompt is drawn last, so once it shows the figures are complete.
wait_for_screen "the results" "$work/results.png" "ffffff:250,270,560,300:20"
screen_shows "$work/results.png" "read=ff0000:0,80:200:MS 明朝:[ ミスタイプ数 ] :1000" ||
    fail "the miss count cannot be read from the results"
misses=$(sed -n 's/^read \([0-9]*\) .*/\1/p' "$work/probe.out")

# The first press and the repeat waiting at the release add one each to the beeps of the hold.
most=$((held / beep_ms + 2))
((misses >= 3)) || fail "$misses misses: the key did not repeat"
((misses <= most)) || fail "$misses misses for a $held ms hold, more than one a beep ($most)"
# A beep under way at the release and the one of the folded repeat, with room for a slow machine.
((delay <= 1500)) || fail "the right key came $delay ms after the release"
echo "held key: $misses misses in $held ms, the right key $delay ms after the release"
