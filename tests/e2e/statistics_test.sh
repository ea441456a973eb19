#!/usr/bin/env bash
# Plays two short games of the real program under Xvfb, opens the statistics window from the
# menu and takes its picture, then exports the history as CSV through the file dialog and
# reads it back. With an output folder, the games are played on top of a made-up month of
# history and the picture is kept there as screen_statistics.png for the README.
# Usage: statistics_test.sh <wendrake binary> <screen_probe binary> <history_seed binary> [out]
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
history_seed=$(realpath "$3")
out=${4:+$(realpath "$4")}
source "$(dirname "$0")/x_session.sh"

# Room for the statistics window beside the game's.
start_x_server 1280x1024x24 -ardelay 60000
answer="kyou wa ii tenki desu ne."
printf '今日はいい天気ですね。\n%s\n' "$answer" >"$work/q.txt"
start_game "$work/q.txt" 3
[[ ! -e $game_dir/history.sqlite3 ]] || fail "the history was opened at start-up"
seeded=0
if [[ -n $out ]]; then
    seeded=240
    "$history_seed" "$game_dir/history.sqlite3" "$seeded" 30
fi

# Each game: three questions, the first with one miss (q where t is due).
for game in 1 2; do
    press_space
    type_text "kyou wa ii "
    type_text "q"
    type_text "tenki desu ne." enter
    type_text "$answer" enter
    type_text "$answer" enter
    wait_until "game $game stored" test -e "$game_dir/history.sqlite3"
done

statistics_shown() {
    # The plain grey of keys never due (the modifiers) and the white of keys never missed.
    "$screen_probe" "$statistics" "$work/statistics.png" "e0e0e0:0,0,1280,1024:5000" \
        "ffffff:0,0,1280,1024:1000" >"$work/probe.out" 2>&1
}
xdotool key --delay 100 alt+k s
wait_until "the statistics window" find_statistics
wait_until "the statistics drawn" statistics_shown
if [[ -n $out ]]; then
    cp "$work/statistics.png" "$out/screen_statistics.png"
fi

# The export's file dialog belongs to the game window, which must have the focus again.
xdotool windowfocus "$window"
wait_until "the focus on the game" has_focus
xdotool key --delay 100 alt+k e
find_dialog() {
    dialog=$(xdotool search --onlyvisible --name '^CSV に書き出す$' 2>/dev/null | head -n 1)
    [[ -n $dialog ]]
}
wait_until "the file dialog" find_dialog
sleep 0.5
xdotool key --window "$dialog" ctrl+a
xdotool type --delay 20 "$work/games.csv"
xdotool key Return
wait_until "the CSV file" test -s "$work/games.csv"

header=$(head -n 1 "$work/games.csv" | tr -d '\r')
[[ $header == "started_at,seconds,questions,hits,misses,accuracy,kpm,score,grade,mode,practice,lesson,time_limit,scoring,timed_score,exam_characters,exam_deduction,exam_grade" ]] ||
    fail "CSV header: $header"
rows=$(($(wc -l <"$work/games.csv") - 1))
((rows == seeded + 2)) || fail "CSV holds $rows games, not $((seeded + 2))"
# The two games played, newest last: three questions, one miss, unranked, strict, not practice.
while IFS=, read -r started seconds questions hits misses accuracy kpm score grade mode practice _; do
    [[ $started =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$ ]] ||
        fail "started_at: $started"
    [[ $questions == 3 && $misses == 1 && $hits == $((3 * ${#answer})) ]] ||
        fail "figures: $questions questions, $hits hits, $misses misses"
    [[ -z $grade && $mode == strict && $practice == 0 ]] || fail "grade '$grade' mode $mode"
done < <(tail -n 2 "$work/games.csv" | tr -d '\r')
echo "e2e statistics: ok"
