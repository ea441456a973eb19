#!/usr/bin/env bash
# Kana input in the real program under Xvfb: with KANA=1 the sample questions are typed by the
# physical keys a kana typist presses, on the Japanese layout as a ranked game whose score goes
# to [KANA_SCORE] alone, and on a US layout, where the same keycodes must count the same; the
# statistics window then opens on the kana game's keys, the missed one shaded.
# Usage: kana_game_test.sh <wendrake> <screen_probe> <kana_keycodes> <sample q.txt (CP932)>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
kana_keycodes=$(realpath "$3")
sample=$(realpath "$4")
source "$(dirname "$0")/x_session.sh"

# Room for the statistics window beside the game's; no autorepeat, as for every game.
start_x_server 1280x1024x24 -ardelay 60000

red=ff0000 answer_green=14c81e typed_blue=0000ff
iconv -f CP932 -t UTF-8 "$sample" | tr -d '\r' >"$work/q.txt"

# Plays the given number of questions: each is read from the caption (question, a space, the
# answer), typed by its keycodes and ended with Enter. The first question's first key is
# preceded by the given number of wrong keys; the line must end without a miss on screen.
play_questions() {
    local count=$1 wrong=${2:-0} question caption answer keys first other i
    for ((question = 1; question <= count; question++)); do
        wait_for_screen "question $question" "$work/question.png" \
            "$answer_green:50,50,800,95:100" "$typed_blue:50,100,800,145:0:0"
        caption=$(xdotool getwindowname "$window")
        answer=${caption#* }
        keys=$("$kana_keycodes" "${caption%% *}" "$answer") || fail "the game asked \"$answer\", which has no kana line"
        if ((question == 1 && wrong > 0)); then
            first=${keys%% *}
            other=024
            [[ $first != 024 ]] || other=025
            for ((i = 0; i < wrong; i++)); do
                xdotool key --delay 30 "$other"
            done
        fi
        # shellcheck disable=SC2086
        xdotool key --delay 30 $keys
        wait_for_screen "\"$answer\" typed in kana" "$work/typed.png" \
            "$typed_blue:50,100,800,145:100" "$red:50,100,800,145:0:0"
        xdotool key --delay 30 036
    done
    wait_for_screen "the results" "$work/results.png" "$red:0,0,290,230:300"
}

setxkbmap jp
start_game "$work/q.txt" 20
printf '[OPTION]\r\nKANA=1\r\n' >>"$game_dir/info.ini"
press_space
play_questions 20
wait_until "the kana ranking in info.ini" grep -q 'KANA_SCORE' "$game_dir/info.ini"
settings=$(tr -d '\r' <"$game_dir/info.ini")
grep -q '^\[SCORE\]' <<<"$settings" && fail "a kana game changed [SCORE]: $settings"
grep -q '^\[ROMAJI_SCORE\]' <<<"$settings" && fail "a kana game changed [ROMAJI_SCORE]: $settings"
stop_game

setxkbmap us
start_game "$work/q.txt" 3
printf '[OPTION]\r\nKANA=1\r\n' >>"$game_dir/info.ini"
press_space
play_questions 3 5
wait_until "the kana game stored" test -e "$game_dir/history.sqlite3"

# Five misses of one keystroke give its key the deepest shade; no romaji game was played, so
# only the kana keyboard has a shaded key.
kana_key_shaded() {
    "$screen_probe" "$statistics" "$work/statistics.png" "d62728:0,0,1280,1024:300" \
        "e0e0e0:0,0,1280,1024:5000" >"$work/probe.out" 2>&1
}
xdotool key --delay 100 alt+k s
wait_until "the statistics window" find_statistics
wait_until "the missed kana key shaded" kana_key_shaded
stop_game
echo "e2e kana game: ok"
