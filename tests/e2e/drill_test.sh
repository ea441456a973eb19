#!/usr/bin/env bash
# The drill in the real program under Xvfb: おまかせドリル from the Course menu, its ten
# questions typed fast and clean from the caption, the line below the results, the drill's
# caption, and Space playing the next drill. A first drill typed so makes the next key join,
# kept in info.ini; so does one over a history in which every key was typed fast and clean, and
# one over a history of slow keys makes none join.
# Usage: drill_test.sh <wendrake binary> <screen_probe binary> <drill_history_seed binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
drill_history_seed=$(realpath "$3")
source "$(dirname "$0")/x_session.sh"

start_game_server
# The word list's cache goes where the desktop keeps caches, here a folder of the test's own.
export XDG_CACHE_HOME="$work/cache"
yellow=ffff00
drill_caption="Korivane - おまかせドリル"

caption() { xdotool getwindowname "$window" 2>/dev/null; }
caption_is() { [[ $(caption) == "$1" ]]; }
# A question's caption is its words as written, then as many romaji words: an even count of
# words, the second half of them ASCII.
question_shown() {
    local words
    read -ra words <<<"$(caption)"
    local count=${#words[@]}
    ((count >= 6 && count % 2 == 0)) || return 1
    [[ $(caption) != "$last_caption" ]] || return 1
    [[ ${words[*]:count/2} =~ ^[a-z\ -]+$ ]]
}
answer_shown() {
    local words
    read -ra words <<<"$(caption)"
    echo "${words[*]:${#words[@]}/2}"
}
joined_kept() { tr -d '\r' <"$game_dir/info.ini" 2>/dev/null | grep -q '^ROMAJI_KEYS=[a-z-]\+$'; }

# Starts the program in a new folder, over the history of games that typed every key in the
# given ticks, when one is given.
start_in_folder() {
    game_dir="$work/game$RANDOM"
    mkdir -p "$game_dir"
    printf '東京\r\ntoukyou\r\n' >"$game_dir/q.txt"
    if [[ -n ${1:-} ]]; then
        "$drill_history_seed" "$game_dir/history.sqlite3" 5 "$1"
    fi
    (cd "$game_dir" && QT_QPA_PLATFORM=xcb exec setsid "$wendrake" >"$work/game.out" \
        2>"$work/game.err") &
    child_pid=$!
    wait_until "the game window" find_window
    xdotool windowfocus "$window"
    wait_until "the focus on the game" has_focus
}

# Types the drill's ten questions, once one is on screen.
play_questions() {
    for ((question = 1; question <= 10; question++)); do
        wait_until "drill question $question after \"$last_caption\"" question_shown
        last_caption=$(caption)
        type_text "$(answer_shown)" enter
    done
    wait_for_screen "the drill's line" "$work/drill_result.png" "$yellow:0,228,800,275:10"
    wait_until "the drill's caption" caption_is "$drill_caption"
}

# Opens the drill from the menu and types its questions.
play_drill() {
    last_caption=$(caption)
    xdotool key --delay 100 alt+c d
    play_questions
}

start_in_folder
play_drill
[[ -s $XDG_CACHE_HOME/wendrake/drill_words ]] || fail "no word list kept in the cache"
wait_until "the key that joined kept" joined_kept
# Space plays the drill again.
last_caption=$(caption)
press_space
play_questions
stop_game

start_in_folder 10
play_drill
joined_kept && fail "a key joined while every joined key was slow"
stop_game

start_in_folder 1
play_drill
wait_until "the key that joined over a mastered history kept" joined_kept
stop_game
echo "e2e drill: ok"
