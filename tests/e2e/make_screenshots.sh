#!/usr/bin/env bash
# Takes the README's pictures of the idle, question, results and ranking screens, of a question
# typed with another romaji spelling, of the keyboard guide, of a kana game and of a drill with
# the guide, from the real program under Xvfb.
# Usage: make_screenshots.sh <wendrake binary> <screen_probe binary> <output folder>
#        <drill_history_seed binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
out=$(realpath "$3")
drill_history_seed=$(realpath "$4")
source "$(dirname "$0")/x_session.sh"

question="今日はいい天気ですね。"
answer="kyou wa ii tenki desu ne."
printf '%s\n%s\n' "$question" "$answer" >"$work/q.txt"
start_game_server

# An unranked game of three questions with one miss: the results alone.
start_game "$work/q.txt" 3
wait_for_screen "the idle screen" "$out/screen_idle.png" "ffffff:280,100,600,130:20"
press_space
type_text "kyou wa ii te"
wait_for_screen "the question screen" "$out/screen_question.png" \
    "0000ff:50,100,800,145:200" "e1ffff:100,200,400,230:20"
type_text "q"
type_text "nki desu ne." enter
type_text "$answer" enter
type_text "$answer" enter
wait_for_screen "the results" "$out/screen_results.png" "ff0000:0,0,290,230:300"
stop_game

# A ranked game of twenty questions: the results with the grade and the ranking.
start_game "$work/q.txt"
press_space
for ((i = 1; i <= 20; i++)); do
    type_text "$answer" enter
done
wait_for_screen "the ranking" "$out/screen_ranking.png" "ffff00:600,0,800,240:30"
stop_game

# Alternative spellings judged: the answer line drawn again as the player spells it.
printf '%s\n%s\n' "新聞を読みました。" "shinbun wo yomimashita." >"$work/romaji.txt"
start_game "$work/romaji.txt" 1
printf '[OPTION]\r\nROMAJI=1\r\n' >>"$game_dir/info.ini"
press_space
type_text "sinbun wo yomimasi"
wait_for_screen "the question typed another way" "$out/screen_romaji.png" \
    "0000ff:50,100,800,145:200" "ff0000:50,100,800,145:0:0"
stop_game

# Kana input: the kana line, and the kana typed by their keys, the last one waiting for its mark
# (きょうはいいてんきて before the ゛ of で): G, Shift+9, 4, F, E, E, W, Y, G, W by keycode.
start_game "$work/q.txt" 1
printf '[OPTION]\r\nKANA=1\r\n' >>"$game_dir/info.ini"
press_space
wait_for_screen "the kana line" "$work/kana_question.png" "14c81e:50,50,800,95:100"
xdotool key --delay 30 042 shift+018 013 041 026 026 025 029 042 025
wait_for_screen "the kana typed" "$out/screen_kana.png" \
    "0000ff:50,100,800,145:200" "ff0000:50,100,800,145:0:0"
stop_game

# The keyboard guide, turned on from the settings menu: the capital's key and the Shift of the
# other hand lit.
printf '%s\n%s\n' "東京へ行きます。" "Tokyo e ikimasu." >"$work/guide.txt"
start_game "$work/guide.txt" 1
xdotool key --delay 100 alt+s
sleep 0.5
xdotool key --delay 100 b
xdotool windowfocus "$window"
wait_until "the focus back on the game" has_focus
window_taller() { xdotool getwindowgeometry "$window" | grep -q 'Geometry: 800x590'; }
wait_until "the window taller by the guide" window_taller
press_space
wait_for_screen "the guide with a key and a Shift lit" "$out/screen_keyboard.png" \
    "14c81e:50,50,800,95:100" "ff8000:0,351,800,571:1500"

# A drill with the guide, over a history in which the first keys were typed fast and clean:
# the keys not joined greyed, the mastered ones ticked, the focus key outlined, the next key lit.
# A drill's caption is its question: the words as written, then their romaji.
drill_question() { xdotool getwindowname "$window" | grep -qv '^Korivane'; }
stop_game
export XDG_CACHE_HOME="$work/cache"
start_game "$work/guide.txt" 1
"$drill_history_seed" "$game_dir/history.sqlite3" 5 2
xdotool key --delay 100 alt+s
sleep 0.5
xdotool key --delay 100 b
xdotool windowfocus "$window"
wait_until "the focus back on the game" has_focus
wait_until "the window taller by the guide" window_taller
xdotool key --delay 100 alt+c d
wait_until "a drill's question" drill_question
first_word=$(xdotool getwindowname "$window" | awk '{ print $(NF / 2 + 1) }')
type_text "${first_word:0:2}"
wait_for_screen "the drill with the guide" "$out/screen_drill.png" \
    "0000ff:50,100,800,145:50" "ff8000:0,351,800,571:500"
echo "screenshots written to $out"
