#!/usr/bin/env bash
# The course in the real program under Xvfb: the lesson window from the Course menu, the first
# lesson chosen with Enter and typed to its pass line, which makes the second lesson current,
# the window again with the pass marked (its picture kept), Space starting the second lesson,
# then a player's own lesson in lessons/ of the data folder, current from the start and typed to
# its line. With an output
# folder the lesson window's picture is kept there as screen_lessons.png for the README.
# Usage: lesson_test.sh <wendrake binary> <screen_probe binary> [out]
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
out=${3:+$(realpath "$3")}
lessons=$(realpath "$(dirname "$0")/../../res/lessons")
source "$(dirname "$0")/x_session.sh"

start_game_server
yellow=ffff00

# The answer lines of a lesson file in file order: the second line of each pair after the
# header.
answers_of() { grep -v '^#' "$1" | awk 'NR % 2 == 0'; }
# Each pair of a lesson file as the caption shows it, "question answer".
captions_of() { grep -v '^#' "$1" | awk 'NR % 2 == 1 { q = $0 } NR % 2 == 0 { print q " " $0 }'; }
# The first two lessons of the romaji course, by file name as the window lists them.
first=$(find "$lessons/romaji" -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort | sed -n 1p)
second=$(find "$lessons/romaji" -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort | sed -n 2p)
title_of() { sed -n 's/^# title: //p' "$1" | head -n 1; }

caption_is() { [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]]; }
caption_is_a_pair_of() { captions_of "$1" | grep -qxF -- "$(xdotool getwindowname "$window")"; }
option_stored() { tr -d '\r' <"$game_dir/info.ini" | grep -qx "$1"; }

printf '東京\ntoukyou\n' >"$work/q.txt"
start_game "$work/q.txt"

find_lessons() {
    lesson_window=$(xdotool search --onlyvisible --name '^レッスンを選ぶ - ローマ字入力$' \
        2>/dev/null | head -n 1)
    [[ -n $lesson_window ]]
}
# Black text of the rows on the white list, and the greys of the frame.
lessons_drawn() {
    "$screen_probe" "$lesson_window" "$work/lessons.png" "000000:0,0,1280,1024:100" \
        "ffffff:0,0,1280,1024:20000" >"$work/probe.out" 2>&1
}
xdotool key --delay 100 alt+c l
wait_until "the lesson window" find_lessons
wait_until "the lesson window drawn" lessons_drawn
xdotool windowfocus "$lesson_window"
sleep 0.3
xdotool key Return
wait_until "the first lesson current" option_stored "LESSON=romaji/$first"
xdotool windowfocus "$window"
wait_until "the focus back on the game" has_focus
wait_for_screen "the first drill" "$work/drill.png" "14c81e:50,50,800,95:50"
caption_is_a_pair_of "$lessons/romaji/$first" || fail "caption $(xdotool getwindowname "$window")"
while IFS= read -r answer; do
    type_text "$answer" enter
done < <(answers_of "$lessons/romaji/$first")
# The pass line below the score sheet, where no grade conditions are drawn; Space is to go on
# with the next lesson, so it is current already.
wait_for_screen "the pass line" "$work/passed.png" "$yellow:0,240,800,275:10"
wait_until "the lesson's caption" caption_is "Korivane - $(title_of "$lessons/romaji/$first")"
wait_until "the next lesson current" option_stored "LESSON=romaji/$second"
# Opened again, the window shows the pass and the best figures; Escape leaves it unchosen.
xdotool key --delay 100 alt+c l
wait_until "the lesson window again" find_lessons
wait_until "the lesson window drawn again" lessons_drawn
if [[ -n $out ]]; then
    cp "$work/lessons.png" "$out/screen_lessons.png"
fi
xdotool windowfocus "$lesson_window"
sleep 0.3
xdotool key Escape
lesson_window_gone() { ! find_lessons; }
wait_until "the lesson window closed" lesson_window_gone
option_stored "LESSON=romaji/$second" || fail "closing the window changed the lesson"
xdotool windowfocus "$window"
wait_until "the focus back on the game" has_focus
press_space
next_lesson_asked() { caption_is_a_pair_of "$lessons/romaji/$second"; }
wait_until "Space starting the next lesson" next_lesson_asked
stop_game

# A player's own lesson, current when the program starts.
game_dir="$work/own"
mkdir -p "$game_dir/lessons"
printf '東京\r\ntoukyou\r\n' >"$game_dir/q.txt"
printf '[OPTION]\r\nLESSON=lessons/mine.txt\r\n' >"$game_dir/info.ini"
printf '# title: 自分の練習\n# questions: 2\n# order: file\n# kpm: 5\n大阪\noosaka\n京都\nkyouto\n' \
    >"$game_dir/lessons/mine.txt"
(cd "$game_dir" && QT_QPA_PLATFORM=xcb exec "$wendrake" >"$work/game.out" 2>"$work/game.err") &
child_pid=$!
find_own() {
    window=$(xdotool search --onlyvisible --name '^Korivane - 自分の練習$' 2>/dev/null | head -n 1)
    [[ -n $window ]]
}
wait_until "the own lesson's caption" find_own
xdotool windowfocus "$window"
wait_until "the focus on the game" has_focus
press_space
wait_for_screen "the own lesson's first question" "$work/own.png" "14c81e:50,50,800,95:50"
caption_is "大阪 oosaka" || fail "caption $(xdotool getwindowname "$window")"
type_text "oosaka" enter
type_text "kyouto" enter
wait_for_screen "the own lesson's line" "$work/own_result.png" "$yellow:0,240,800,275:10"
wait_until "the own lesson's caption after the game" caption_is "Korivane - 自分の練習"
stop_game
echo "e2e lessons: ok"
