#!/usr/bin/env bash
# Plays a ranked game of the real program under Xvfb, typed with xdotool by raw keycodes, and
# checks the screens by their colours and the ranking written to info.ini.
# Usage: game_test.sh <wendrake binary> <screen_probe binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"

start_game_server
printf 'おはようございます。\nohayou gozaimasu.\n' >"$work/q.txt"
start_game "$work/q.txt"

# Colours as the screen shows them, RRGGBB; rectangles in view pixels.
black=000000 white=ffffff red=ff0000 green=00ff00 yellow=ffff00
question_green=1ec81e answer_green=14c81e typed_blue=0000ff

wait_for_screen "the idle screen" "$work/idle.png" \
    "$white:280,100,600,130:20" "$black:0,0,800,300:200000"

press_space
type_text "ohayou"
wait_for_screen "the question screen" "$work/question.png" \
    "$question_green:50,0,800,45:100" "$answer_green:50,50,800,95:100" \
    "$typed_blue:50,100,800,145:50" "$white:0,0,800,300:0:0"

type_text " gozaimasu." enter
for ((question = 2; question <= 20; question++)); do
    type_text "ohayou gozaimasu." enter
done

# Results on the left in red with green points, the grade in yellow, the ranking at x 600 with
# the new place in yellow.
wait_for_screen "the results and the ranking" "$work/results.png" \
    "$red:0,0,290,230:300" "$green:300,0,590,180:50" "$yellow:0,250,800,275:50" \
    "$red:600,0,800,240:100" "$yellow:600,0,800,240:30"

scores=$(tr -d '\r' <"$game_dir/info.ini" | sed -n 's/^NO[1-5]=//p')
[[ $(wc -l <<<"$scores") -eq 5 ]] || fail "info.ini holds no ranking of five: $scores"
# Twenty questions without a miss beat the lowest default, 0, which leaves the ranking.
if grep -qx 0 <<<"$scores"; then fail "the score did not enter the ranking: $scores"; fi
echo "e2e game: ok"
