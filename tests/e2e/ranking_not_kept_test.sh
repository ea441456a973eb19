#!/usr/bin/env bash
# Plays a ranked game of the real program under Xvfb with a folder standing where info.ini
# should be, so the ranking cannot be kept: a message box says so (that it comes after the
# ranking is drawn is checked offscreen, on the view's picture), and once it is closed the next
# game starts as always.
# Usage: ranking_not_kept_test.sh <wendrake binary> <screen_probe binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"

start_game_server
printf '問い\nabc\n' >"$work/q.txt"
start_game "$work/q.txt"
mkdir "$game_dir/info.ini"

find_box() {
    box=$(xdotool search --onlyvisible --name '^wendrake$' 2>/dev/null | head -n 1)
    [[ -n $box ]]
}

press_space
for ((question = 1; question <= 20; question++)); do
    type_text "abc" enter
done

wait_until "the message box that the ranking was not kept" find_box
xdotool windowfocus "$box"
wait_until "the focus on the box" bash -c "[[ \$(xdotool getwindowfocus) == $box ]]"
xdotool key 036
wait_until "the box to close" bash -c "! xdotool search --onlyvisible --name '^wendrake$' >/dev/null"
[[ -d $game_dir/info.ini && -z $(ls -A "$game_dir/info.ini") ]] || fail "info.ini was touched"

xdotool windowfocus "$window"
wait_until "the focus on the game" has_focus
press_space
wait_for_screen "the next game's question" "$work/question.png" "1ec81e:50,0,800,45:50"
echo "e2e ranking not kept: ok"
