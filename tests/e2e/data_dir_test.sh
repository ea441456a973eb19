#!/usr/bin/env bash
# The real program under Xvfb with --data-dir: a ranked game on the data folder's own q.txt
# writes info.ini and history.sqlite3 there while the folder it was started in stays empty; a data folder that
# cannot be made is told in a message box, and the game window follows once it is answered.
# Usage: data_dir_test.sh <wendrake binary> <screen_probe binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"

start_game_server
data=$work/data
mkdir -p "$data" "$work/started_in"
printf 'データ\r\ndeta\r\n' | iconv -f UTF-8 -t CP932 >"$data/q.txt"
start_in_folder() {
    (cd "$work/started_in" && QT_QPA_PLATFORM=xcb exec "$wendrake" --data-dir "$@" \
        >"$work/game.out" 2>"$work/game.err") &
    child_pid=$!
}

start_in_folder "$data"
wait_until "the game window" find_window
xdotool windowfocus "$window"
wait_until "the focus on the game" has_focus
press_space
# The data folder's own pair, typed to the end twenty times: a ranked game.
wait_for_screen "the question of the data folder" "$work/question.png" \
    "1ec81e:50,0,800,45:100" "14c81e:50,50,800,95:100"
for ((question = 1; question <= 20; question++)); do
    type_text "deta" enter
done
wait_until "the ranking in the data folder's info.ini" grep -qs '^NO5=' "$data/info.ini"
wait_until "the game in the data folder's history" history_holds "$data" deta
stop_game
[[ -z $(ls -A "$work/started_in") ]] ||
    fail "the program wrote to the folder it was started in: $(ls -A "$work/started_in")"
cmp -s <(printf 'データ\r\ndeta\r\n' | iconv -f UTF-8 -t CP932) "$data/q.txt" ||
    fail "the data folder's own q.txt was replaced"

# A folder under a regular file cannot be made, by root either.
touch "$work/file"
start_in_folder "$work/file/data"
find_message_box() {
    box=$(xdotool search --onlyvisible --name '^wendrake$' 2>/dev/null | head -n 1)
    [[ -n $box ]]
}
wait_until "the message box about the data folder" find_message_box
box_has_focus() { xdotool windowfocus "$box" 2>/dev/null; [[ $(xdotool getwindowfocus) == "$box" ]]; }
wait_until "the focus on the message box" box_has_focus
xdotool key Return
wait_until "the game window after the message box" find_window
echo "e2e data folder: ok"
