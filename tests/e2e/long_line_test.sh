#!/usr/bin/env bash
# A question line of nearly the whole load budget (128 MiB) on a real X server: the game starts,
# shows the beginning of the line and its caption, and plays to its results as on a short line.
# Usage: long_line_test.sh <wendrake binary> <screen_probe binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"

start_game_server
# The question line, its CR and both lines' strings must stay within 128 MiB.
length=$(((128 << 20) - 100))
{
    head -c "$length" /dev/zero | tr '\0' x
    printf '\nab\n'
} >"$work/q.txt"
start_game "$work/q.txt" 1
wait_for_screen "the idle screen" "$work/idle.png" "ffffff:280,100,600,130:20"

press_space
wait_for_screen "the long question" "$work/question.png" \
    "1ec81e:50,0,800,45:1000" "14c81e:50,50,800,95:100"
caption=$(xdotool getwindowname "$window")
((${#caption} <= 256)) || fail "a caption of ${#caption} characters"
[[ $caption == xxxxxxxxxx* ]] || fail "the caption does not begin with the question: ${caption:0:20}"
type_text "ab" enter
wait_for_screen "the results" "$work/results.png" "ff0000:0,0,290,230:300" \
    "ffffff:250,270,560,300:20"
echo "long line: a ${length}-byte question line started and played to its results"
