#!/usr/bin/env bash
# Under a window manager on a real X server: what the window system and Qt do around a running
# game (a menu, the exit question answered No, the question editor, another window taking the
# focus and covering the game) leaves the game screen and the results as they were; a minimise
# and restore repaints, black during a game and the idle screen after one; New repaints too.
# Usage: repaint_test.sh <wendrake binary> <screen_probe binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"

start_game_server
# The window manager's own files go to the work folder, not to the caller's home.
HOME="$work" setsid openbox --sm-disable >"$work/openbox.out" 2>"$work/openbox.err" &
has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "the window manager" has_window_manager
printf 'おはよう\nohayou\n' >"$work/q.txt"
start_game "$work/q.txt" 1
game_pid=$child_pid

black=000000 white=ffffff red=ff0000 question_green=1ec81e typed_blue=0000ff
game_screen=("$question_green:50,0,800,45:100" "$typed_blue:50,100,800,145:50")
results_screen=("$red:0,0,290,230:300" "$white:280,100,600,130:0:0")
idle_screen=("$white:280,100,600,130:20" "$red:0,0,800,300:0:0" "$black:0,0,800,300:200000")
black_game=("$black:0,0,800,190:140000" "$question_green:0,0,800,190:0:0"
    "$typed_blue:0,0,800,190:0:0" "$white:0,0,800,190:0:0")

windows_of() { xdotool search --all --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
has_windows() { [[ $(windows_of "$1") -ge $2 ]]; }
has_only_window() { [[ $(windows_of "$game_pid") -eq 1 ]]; }
has_focus_on() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
window_state() { xprop -id "$window" WM_STATE 2>/dev/null | grep -q "window state: $1"; }

# Opens a popup or a dialog with the keys, closes it with Escape and gives the focus back.
open_and_close() {
    local what=$1
    shift
    xdotool key --delay 50 "$@"
    wait_until "$what to open" has_windows "$game_pid" 2
    xdotool key Escape
    wait_until "$what to close" has_only_window
    wait_until "the focus back on the game" has_focus
}

# A second game window takes the focus, covering the first, and is closed again.
focus_elsewhere_and_back() {
    mkdir -p "$work/second"
    cp "$work/q.txt" "$work/second/q.txt"
    (cd "$work/second" && QT_QPA_PLATFORM=xcb exec setsid "$wendrake" >"$work/second.out" \
        2>"$work/second.err") &
    local second=$!
    wait_until "the second window" has_windows "$second" 1
    local other
    other=$(xdotool search --onlyvisible --pid "$second" | head -n 1)
    xdotool windowactivate --sync "$other"
    wait_until "the focus on the second window" has_focus_on "$other"
    xdotool windowactivate --sync "$window"
    wait_until "the focus back on the game" has_focus
    stop_group "$second"
    wait "$second" 2>/dev/null || true
}

# Every re-render of its own, then the screen must still show what the probes say.
re_render_all() {
    local what=$1
    shift
    open_and_close "the Typing menu" alt+t
    screen_shows "$work/menu.png" "$@" || fail "a menu changed the $what"
    open_and_close "the exit question" alt+t e
    kill -0 "$game_pid" || fail "the exit question answered No ended the program"
    screen_shows "$work/exit.png" "$@" || fail "the exit question changed the $what"
    open_and_close "the question editor" alt+s g
    screen_shows "$work/editor.png" "$@" || fail "the question editor changed the $what"
    focus_elsewhere_and_back
    screen_shows "$work/focus.png" "$@" || fail "a change of focus changed the $what"
}

minimise_and_restore() {
    xdotool windowminimize "$window"
    wait_until "the window minimised" window_state Iconic
    xdotool windowactivate "$window"
    wait_until "the window restored" window_state Normal
    wait_until "the focus back on the game" has_focus
}

wait_for_screen "the idle screen" "$work/idle.png" "${idle_screen[@]}"
press_space
type_text "oha"
wait_for_screen "the question screen" "$work/question.png" "${game_screen[@]}"
re_render_all "game screen" "${game_screen[@]}"

minimise_and_restore
wait_for_screen "a black screen after the restore" "$work/restored_game.png" "${black_game[@]}"

type_text "you" enter
wait_for_screen "the results" "$work/results.png" "${results_screen[@]}"
re_render_all "results" "${results_screen[@]}"

minimise_and_restore
wait_for_screen "the idle screen after the restore" "$work/restored_idle.png" "${idle_screen[@]}"

press_space
type_text "ohayou" enter
wait_for_screen "the results of the second game" "$work/results2.png" "${results_screen[@]}"
xdotool key ctrl+n
wait_for_screen "the idle screen after New" "$work/new.png" "${idle_screen[@]}"
echo "repaint: re-renders keep the screen; minimise, restore and New repaint it"
