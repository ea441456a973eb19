#!/usr/bin/env bash
# The two judging options of the real program under Xvfb: the settings menu switches the mode
# and writes info.ini; a game typed with another romaji spelling completes, its answer line
# drawn again as the player spells it; and with the layout option on a US layout every
# printable ASCII character typed by its US key is a hit, and so on UK and Dvorak layouts.
# Usage: judging_options_test.sh <wendrake binary> <screen_probe binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"

start_game_server
setxkbmap us

red=ff0000 answer_green=14c81e typed_blue=0000ff

# The number of pixels of the colour in the rectangle, from a fresh picture.
pixels() {
    "$screen_probe" "$window" "$work/count.png" "$1:$2:0" >"$work/count.out" 2>&1 || true
    awk -v probe="$1:$2:0" '$1 == probe { print $2 }' "$work/count.out"
}

# Alt+S opens the settings menu and the item's letter chooses it.
choose_setting() {
    xdotool key --delay 100 alt+s
    sleep 0.5
    xdotool key --delay 100 "$1"
}

option_stored() { tr -d '\r' <"$game_dir/info.ini" | grep -qx "$1"; }

printf '新聞\nshinbun\n' >"$work/q.txt"
start_game "$work/q.txt" 1
choose_setting r
wait_until "ROMAJI=1 in info.ini" option_stored ROMAJI=1
tr -d '\r' <"$game_dir/info.ini" | grep -qx 'MAX_Q=1' || fail "the menu lost MAX_Q"
xdotool windowfocus "$window"
wait_until "the focus back on the game" has_focus

press_space
wait_for_screen "the question" "$work/question.png" "$answer_green:50,50,800,95:100"
file_line=$(pixels "$answer_green" 50,50,800,95)
type_text "si"
wait_for_screen "the typed text" "$work/typed.png" "$typed_blue:50,100,800,145:50" \
    "$red:50,100,800,145:0:0"
# "sinbun" is drawn in place of "shinbun": one letter less of green ink.
redrawn_line=$(pixels "$answer_green" 50,50,800,95)
((redrawn_line > 0 && redrawn_line < file_line)) ||
    fail "the answer line was not redrawn: $file_line then $redrawn_line green pixels"
type_text "nbunn"
wait_for_screen "the whole other spelling" "$work/whole.png" "$typed_blue:50,100,800,145:150" \
    "$red:50,100,800,145:0:0"
type_text "" enter
wait_for_screen "the results" "$work/results.png" "$red:0,0,290,230:300"
choose_setting r
wait_until "ROMAJI=0 in info.ini" option_stored ROMAJI=0
stop_game

# Every printable ASCII character but the space, which Enter would need, in one answer line.
ascii=""
for ((code = 33; code <= 126; code++)); do
    ascii+=$(printf "\\x$(printf '%02x' "$code")")
done
printf 'ASCII\n%s %s\n' "$ascii" "$ascii" >"$work/ascii.txt"
start_game "$work/ascii.txt" 1
choose_setting l
wait_until "LAYOUT=1 in info.ini" option_stored LAYOUT=1
xdotool windowfocus "$window"
wait_until "the focus back on the game" has_focus
press_space

# Types the symbol line by the keys of the layout in use, which xdotool looks up, then Enter.
type_symbol_line() {
    wait_for_screen "the symbol line" "$work/ascii_question.png" "$answer_green:50,50,800,95:100"
    xdotool type --delay 30 "$ascii $ascii"
    wait_for_screen "every character typed on $1" "$work/ascii_typed.png" \
        "$typed_blue:50,100,800,145:300" "$red:50,100,800,145:0:0"
    type_text "" enter
    wait_for_screen "the results of the symbol line" "$work/ascii_results.png" \
        "$red:0,0,290,230:300"
}
type_symbol_line us
stop_game

for layout in gb "us dvorak"; do
    # shellcheck disable=SC2086
    setxkbmap $layout
    start_game "$work/ascii.txt" 1
    printf '[OPTION]\r\nLAYOUT=1\r\n' >>"$game_dir/info.ini"
    press_space
    type_symbol_line "$layout"
    stop_game
done
echo "e2e judging options: ok"
