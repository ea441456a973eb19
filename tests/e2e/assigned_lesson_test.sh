#!/usr/bin/env bash
# An assigned lesson in the real program under Xvfb: the data folder's lessons/class/ filled by a
# fetch from a class server of the test's own, the lesson window opened from the Course menu
# with the assigned lesson first and chosen, then typed to its pass line.
# Usage: assigned_lesson_test.sh <wendrake binary> <screen_probe binary> <assignment_seed binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
seed=$(realpath "$3")
source "$(dirname "$0")/x_session.sh"

game_dir="$work/pupil"
mkdir -p "$game_dir"
printf '# title: 第1週の課題\n# questions: 2\n# order: file\n# kpm: 5\n大阪\noosaka\n京都\nkyouto\n' \
    >"$work/week1.txt"
status=0
"$seed" "$game_dir" "$work/week1.txt" 2027-01-20 || status=$?
if ((status == 77)); then
    exit 77
fi
((status == 0)) || fail "the assignment was not fetched"
grep -qx '# due: 2027-01-20' "$game_dir/lessons/class/week1.txt" || fail "no due day in the file"

start_game_server
yellow=ffff00
printf '東京\r\ntoukyou\r\n' >"$game_dir/q.txt"
(cd "$game_dir" && QT_QPA_PLATFORM=xcb exec setsid "$wendrake" >"$work/game.out" \
    2>"$work/game.err") &
child_pid=$!
wait_until "the game window" find_window
xdotool windowfocus "$window"
wait_until "the focus on the game" has_focus

caption_is() { [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]]; }
option_stored() { tr -d '\r' <"$game_dir/info.ini" | grep -qx "$1"; }
find_lessons() {
    lesson_window=$(xdotool search --onlyvisible --name '^レッスンを選ぶ - ローマ字入力$' \
        2>/dev/null | head -n 1)
    [[ -n $lesson_window ]]
}
lessons_drawn() {
    "$screen_probe" "$lesson_window" "$work/lessons.png" "000000:0,0,1280,1024:100" \
        "ffffff:0,0,1280,1024:20000" >"$work/probe.out" 2>&1
}
xdotool key --delay 100 alt+c l
wait_until "the lesson window" find_lessons
wait_until "the lesson window drawn" lessons_drawn
xdotool windowfocus "$lesson_window"
sleep 0.3
# The window opens on the first lesson it can play: the assigned one, below its heading.
xdotool key Return
wait_until "the assigned lesson current" option_stored "LESSON=class/week1.txt"
xdotool windowfocus "$window"
wait_until "the focus back on the game" has_focus
wait_for_screen "the assigned lesson's first question" "$work/first.png" "14c81e:50,50,800,95:50"
caption_is "大阪 oosaka" || fail "caption $(xdotool getwindowname "$window")"
type_text "oosaka" enter
type_text "kyouto" enter
wait_for_screen "the assigned lesson's pass line" "$work/passed.png" "$yellow:0,240,800,275:10"
wait_until "the assigned lesson's caption" caption_is "Korivane - 第1週の課題"
stop_game
echo "e2e assigned lesson: ok"
