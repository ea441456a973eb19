#!/usr/bin/env bash
# A timed lesson in the real program under Xvfb: a player's own lesson of five seconds, scored as
# the exam scores, chosen from the lesson window; the countdown shows the whole time until the
# first key; the game ends on time in the middle of the second question and its results sheet
# counts the characters of the first question and the typed share of the second. With an output
# folder the results' picture is kept there as screen_timed.png for the README.
# Usage: timed_lesson_test.sh <wendrake binary> <screen_probe binary> [out]
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
out=${3:+$(realpath "$3")}
source "$(dirname "$0")/x_session.sh"

start_game_server

printf '東京\ntoukyou\n' >"$work/q.txt"
start_game "$work/q.txt"
mkdir -p "$game_dir/lessons"
# Six characters and six more; "zz" leads the title so that typing it in the list finds it.
printf '# title: zz 五秒\n# time: 5\n# score: exam\n東京都の庁舎\ntoukyoutonochousha\n大阪府の人口\noosakafunojinkou\n' \
    >"$game_dir/lessons/timed.txt"

find_lessons() {
    lesson_window=$(xdotool search --onlyvisible --name '^レッスンを選ぶ - ローマ字入力$' \
        2>/dev/null | head -n 1)
    [[ -n $lesson_window ]]
}
option_stored() { tr -d '\r' <"$game_dir/info.ini" | grep -qx "$1"; }
xdotool key --delay 100 alt+c l
wait_until "the lesson window" find_lessons
xdotool windowfocus "$lesson_window"
sleep 0.3
xdotool key --delay 100 z z Return
wait_until "the timed lesson current" option_stored "LESSON=lessons/timed.txt"
xdotool windowfocus "$window"
wait_until "the focus back on the game" has_focus

# The clock line's face and size, with the time left in place of the questions left.
countdown="read=e1ffff:100,200:120:ＭＳ Ｐゴシック:経過時間 0.0         残り #.0 秒:10"
wait_for_screen "the countdown of the whole time" "$work/countdown.png" "$countdown"
left=$(sed -n 's/^read \([0-9]*\) .*/\1/p' "$work/probe.out")
[[ $left == 5 ]] || fail "the countdown shows $left seconds before the first key"

type_text "toukyoutonochousha" enter
# Eight of the sixteen keys of the second answer: three of its six characters.
type_text "oosakafu"
wait_for_screen "the results" "$work/results.png" "ffffff:250,270,560,300:20"
screen_shows "$work/results.png" "read=00ff00:300,0:200:MS 明朝:字数 :100" ||
    fail "the characters cannot be read from the results"
characters=$(sed -n 's/^read \([0-9]*\) .*/\1/p' "$work/probe.out")
((characters == 9)) || fail "$characters characters, not 6 of the first question and 3 of the second"
# The grade line and, in letters too small to be white but at their cores, the note below it.
screen_shows "$work/results.png" "ffff00:0,205,800,225:20" "ffffff:0,235,800,250:3" ||
    fail "no grade line or note on the results"
if [[ -n $out ]]; then
    cp "$work/results.png" "$out/screen_timed.png"
fi
stop_game
echo "e2e timed lesson: ok"
