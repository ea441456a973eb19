#!/usr/bin/env bash
# The keyboard guide of the real program under Xvfb: the settings item shows and hides it and
# the window grows and shrinks by it, mid-game too; with other romaji spellings the lit key
# follows the spelling typed; a miss flashes the key pressed; with the layout option on a US
# layout the key of that layout is lit, and a UK layout's once the option is chosen again; on a
# German layout the dead keys and AltGr type and light as the layout has them; in a kana game the
# key of the next kana keystroke is lit.
# Usage: keyboard_guide_test.sh <wendrake binary> <screen_probe binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"

start_game_server

lit=ff8000 missed=e60000 answer_green=14c81e typed_blue=0000ff typed_red=ff0000
panel_height=220

# Each key's rectangle in the guide, from the guide's top-left: left, top, right, bottom.
declare -A key_rect=(
    [space]=197,176,330,210 [h]=260,104,294,138 [n]=269,140,303,174 [s]=116,104,150,138
    [q]=71,68,105,102 [2]=80,32,114,66 [rshift]=485,140,546,174 [lshift]=8,140,87,174
    [at]=431,68,465,102 [colon]=440,104,474,138 [t]=215,68,249,102
    [zenkaku]=8,32,42,66 [caret]=440,32,474,66 [ralt]=422,176,465,210
)

window_height() { xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, s, "x"); print s[2] }'; }
height_is() { [[ $(window_height) == "$1" ]]; }

# The key's rectangle in the view's coordinates, which the probe takes: the guide sits under
# the game area, at the bottom of the window.
probe_rect() {
    local left top right bottom view_top guide_top
    IFS=, read -r left top right bottom <<<"${key_rect[$1]}"
    "$screen_probe" "$window" "$work/geometry.png" >"$work/geometry.out" 2>&1 || true
    view_top=$(awk '/^window/ { print $4 }' "$work/geometry.out")
    guide_top=$(($(window_height) - panel_height - view_top))
    echo "$left,$((top + guide_top)),$right,$((bottom + guide_top))"
}

# Lit keys hold hundreds of pixels of the colour; unlit ones none.
key_shows() { echo "$2:$(probe_rect "$1"):300"; }
key_plain() { echo "$2:$(probe_rect "$1"):0:0"; }

choose_setting() {
    xdotool key --delay 100 alt+s
    sleep 0.5
    xdotool key --delay 100 "$1"
}
option_stored() { tr -d '\r' <"$game_dir/info.ini" | grep -qx "$1"; }
refocus() {
    xdotool windowfocus "$window"
    wait_until "the focus back on the game" has_focus
}
# The guide is read when the program starts, so the options written after start_game need a
# second start.
restart_with_guide() {
    stop_game
    (cd "$game_dir" && QT_QPA_PLATFORM=xcb exec "$wendrake" >"$work/game.out" 2>"$work/game.err") &
    child_pid=$!
    wait_until "the game window" find_window
    refocus
    wait_until "the window with the guide" height_is $((370 + panel_height))
}

printf '新聞\nshinbun\n' >"$work/q.txt"
start_game "$work/q.txt" 1
printf '[OPTION]\r\nROMAJI=1\r\n' >>"$game_dir/info.ini"
height_is 370 || fail "the window is $(window_height) high with the guide off"
choose_setting b
wait_until "KEYBOARD=1 in info.ini" option_stored KEYBOARD=1
wait_until "the window taller by the guide" height_is $((370 + panel_height))
refocus
wait_for_screen "Space lit on the idle screen" "$work/idle.png" "$(key_shows space $lit)" \
    "ffffff:280,100,600,130:20"

press_space
wait_for_screen "S lit for the question" "$work/question.png" "$answer_green:50,50,800,95:100" \
    "$(key_shows s $lit)"
type_text "s"
wait_for_screen "H lit after s" "$work/after_s.png" "$(key_shows h $lit)" "$(key_plain n $lit)"
type_text "i"
wait_for_screen "N lit after si, not H" "$work/after_si.png" "$(key_shows n $lit)" \
    "$(key_plain h $lit)"

# Each miss flashes Q again for 300 ms; a few in a row keep it red long enough for a picture
# taken on a loaded machine.
xdotool key --delay 150 024 024 024 024 024 024 &
misses_pid=$!
wait_for_screen "the missed Q flashed" "$work/miss.png" "$(key_shows q $missed)" \
    "$(key_shows n $lit)"
wait "$misses_pid"
wait_for_screen "the flash over" "$work/flash_over.png" "$(key_plain q $missed)" \
    "$(key_shows n $lit)"

# Off mid-game: the window shrinks back and the game goes on.
choose_setting b
wait_until "KEYBOARD=0 in info.ini" option_stored KEYBOARD=0
wait_until "the window back at 370" height_is 370
refocus
type_text "nbunn" enter
wait_for_screen "the results" "$work/results.png" "ff0000:0,0,290,230:300"
choose_setting b
wait_until "the window taller again" height_is $((370 + panel_height))
refocus
wait_for_screen "Space lit on the results" "$work/results_lit.png" "$(key_shows space $lit)"
stop_game

# A US layout with the layout option: "@" is Shift + 2 there, lit with the right Shift.
setxkbmap us
printf 'At\n@\n' >"$work/at.txt"
start_game "$work/at.txt" 1
printf '[OPTION]\r\nLAYOUT=1\r\nKEYBOARD=1\r\n' >>"$game_dir/info.ini"
restart_with_guide
press_space
wait_for_screen "Shift + 2 lit on the US layout" "$work/us.png" "$(key_shows 2 $lit)" \
    "$(key_shows rshift $lit)" "$(key_plain at $lit)" "$(key_plain lshift $lit)"

# Another layout is read when the layout option is chosen again: on a UK layout "@" is Shift and
# the key right of L's neighbour, where JIS has ":".
setxkbmap gb
choose_setting l
wait_until "LAYOUT=0 in info.ini" option_stored LAYOUT=0
choose_setting l
wait_until "LAYOUT=1 in info.ini" option_stored LAYOUT=1
refocus
wait_for_screen "Shift + ' lit on the UK layout" "$work/gb.png" "$(key_shows colon $lit)" \
    "$(key_shows lshift $lit)" "$(key_plain 2 $lit)"
stop_game

# A German layout: ^ is the dead key left of 1 then Space, or that key twice; ` is Shift and the
# dead key left of Backspace then Space; @ is AltGr + Q. A dead key alone is neither a hit nor a
# miss, and Space is lit to complete it.
setxkbmap de
printf 'Akzente\n^@`^\n' >"$work/de.txt"
start_game "$work/de.txt" 1
printf '[OPTION]\r\nLAYOUT=1\r\nKEYBOARD=1\r\n' >>"$game_dir/info.ini"
restart_with_guide
no_miss="$typed_red:50,100,800,145:0:0"
press_space
wait_for_screen "the dead ^ key lit" "$work/de_caret.png" "$(key_shows zenkaku $lit)" \
    "$(key_plain space $lit)"
xdotool key --delay 100 049
wait_for_screen "Space lit after the dead key" "$work/de_dead.png" "$(key_shows space $lit)" \
    "$(key_plain zenkaku $lit)" "$no_miss"
xdotool key --delay 100 065
wait_for_screen "^ typed, AltGr + Q lit" "$work/de_at.png" "$(key_shows q $lit)" \
    "$(key_shows ralt $lit)" "$typed_blue:50,100,800,145:10" "$no_miss"
xdotool keydown 108 key --delay 100 024 keyup 108
wait_for_screen "@ typed, Shift + the grave key lit" "$work/de_grave.png" \
    "$(key_shows caret $lit)" "$(key_shows lshift $lit)" "$(key_plain q $lit)" \
    "$typed_blue:50,100,800,145:100" "$no_miss"
xdotool key --delay 100 shift+021 065
wait_for_screen "the grave accent typed, the dead ^ key lit again" "$work/de_caret2.png" \
    "$(key_shows zenkaku $lit)" "$(key_plain caret $lit)" "$no_miss"
xdotool key --delay 100 049 049
wait_for_screen "^ typed by the dead key twice" "$work/de_twice.png" "$(key_plain zenkaku $lit)" \
    "$(key_plain space $lit)" "$no_miss"
type_text "" enter
wait_for_screen "the results" "$work/de_results.png" "ff0000:0,0,290,230:300"
stop_game

# A kana game lights the physical key of each keystroke: が is T, then the ゛ key (JIS @).
setxkbmap jp
printf 'が\nga\n' >"$work/ga.txt"
start_game "$work/ga.txt" 1
printf '[OPTION]\r\nKANA=1\r\nKEYBOARD=1\r\n' >>"$game_dir/info.ini"
restart_with_guide
press_space
wait_for_screen "T lit for が" "$work/kana_t.png" "$(key_shows t $lit)" "$(key_plain at $lit)"
xdotool key --delay 100 028
wait_for_screen "the ゛ key lit after か" "$work/kana_at.png" "$(key_shows at $lit)" \
    "$(key_plain t $lit)"
echo "e2e keyboard guide: ok"
