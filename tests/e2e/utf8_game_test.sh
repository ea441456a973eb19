#!/usr/bin/env bash
# Plays a game of the real program under Xvfb on a UTF-8 q.txt: the caption read from the
# window shows the pair decoded, and the pair whose answer no key types is never asked.
# Usage: utf8_game_test.sh <wendrake binary> <screen_probe binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"

start_game_server
printf '東京駅\ntoukyou eki\n全角\nｚｅｎｋａｋｕ\n' >"$work/q.txt"
start_game "$work/q.txt" 3 UTF-8
[[ $(head -c 9 "$game_dir/q.txt") == 東京駅 ]] || fail "q.txt is not UTF-8"

caption_is() { [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]]; }

# The draws fall on both pairs alike; only the typeable one may come up, every time.
press_space
for ((question = 1; question <= 3; question++)); do
    wait_until "question $question in the caption" caption_is "東京駅 toukyou eki"
    type_text "toukyou eki" enter
done

red=ff0000
wait_for_screen "the results" "$work/results.png" "$red:0,0,290,230:300"
caption_is "東京駅 toukyou eki" || fail "caption after the game: $(xdotool getwindowname "$window")"
echo "e2e UTF-8 game: ok"
