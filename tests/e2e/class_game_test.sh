#!/usr/bin/env bash
# A pupil's games, typed with xdotool into the real program under Xvfb, reach the class server
# that info.ini names, with the password in the password file only; the class's assigned lesson
# reaches the data folder's lessons/class/ at start-up.
# Usage: class_game_test.sh <wendrake binary> <screen_probe binary> <class_server_host binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
server_host=$(realpath "$3")
source "$(dirname "$0")/x_session.sh"

coproc server { exec "$server_host" "$work"; }
read -r -t 120 conninfo <&"${server[0]}" || fail "the class server did not start"
if [[ $conninfo == missing ]]; then
    echo "PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb): skipped"
    exit 0
fi
server_games() {
    echo games >&"${server[1]}"
    read -r -t 30 games <&"${server[0]}"
    echo "$games"
}

start_game_server
printf 'おはよう\nohayou\n' >"$work/q.txt"
printf -v game_settings '[CLASS]\r\nSERVER=%s\r\n' "$conninfo"
start_game "$work/q.txt" 2
wait_for_screen "the idle screen" "$work/idle.png" "ffffff:280,100,600,130:20"
assigned() { grep -q '^# due: 2027-01-20' "$game_dir/lessons/class/week1.txt" 2>/dev/null; }
wait_until "the assigned lesson fetched" assigned
# Each game on the server before the next starts: the sync sends as each game is stored.
on_server() { [[ $(server_games) == "$1" ]]; }
for game in 1 2; do
    press_space
    type_text "ohayou" enter
    type_text "ohayou" enter
    wait_until "game $game on the server" on_server "$game"
done
stop_game
# The host stops its server once its input ends.
host_input=${server[1]}
exec {host_input}>&-
wait "$server_PID" || fail "the class server's host did not end cleanly"
echo "e2e class game: ok"
