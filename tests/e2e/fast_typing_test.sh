#!/usr/bin/env bash
# Types three long answer lines at 50 keys a second with xdotool, Shift included, straight on
# through the question changes (whose transition holds the game for a quarter of a second while
# keys keep coming), and checks that the game got every key exactly once and in order.
#
# The game itself is the check: it ends only when the accepted keys have spelled each line
# through to its accepted Enter, so a lost key, two keys swapped or a key without its Shift
# leave a line unfinished; a key that comes twice is refused, and a game with a single refused
# key gets no accuracy bonus on its results. Timing does not enter the verdict: a slow server or
# a slow xdotool only make the waits longer.
# Usage: fast_typing_test.sh <wendrake binary> <screen_probe binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"

questions=3
answer="Wendrake types FAST; the quick brown fox jumps over the lazy dog. 1234567890 (ok)? \
Pack my box with five dozen liquor jugs! @[:,/^-"

# The keys of one character on a Japanese keyboard: capitals and ! ? ( ) with Shift.
keys_for() {
    local c=$1 shifted='!?()' plain='1/89' before
    if [[ $c == [A-Z] ]]; then
        echo "shift+$(keycode_of "${c,}")"
    elif [[ $shifted == *"$c"* ]]; then
        before=${shifted%%"$c"*}
        echo "shift+$(keycode_of "${plain:${#before}:1}")"
    else
        keycode_of "$c"
    fi
}

start_game_server
printf '速く正確に\n%s\n' "$answer" >"$work/q.txt"
start_game "$work/q.txt" "$questions"
wait_for_screen "the idle screen" "$work/idle.png" "ffffff:280,100,600,130:20"

line=()
for ((i = 0; i < ${#answer}; i++)); do
    line+=("$(keys_for "${answer:i:1}")")
done
line+=(036)
keys=()
for ((q = 0; q < questions; q++)); do
    keys+=("${line[@]}")
done

press_space
wait_for_screen "the first question" "$work/question.png" \
    "1ec81e:50,0,800,45:100" "14c81e:50,50,800,95:100"
xdotool key --delay 20 "${keys[@]}"

# The start prompt under the results is drawn last, so once it shows the figures are complete.
wait_for_screen "the results (a lost, swapped or unshifted key leaves a line unfinished)" \
    "$work/results.png" "ff0000:0,0,290,230:300" "ffffff:250,270,560,300:20"
# The accuracy bonus is drawn in yellow beside the accuracy; its absence means a refused key.
screen_shows "$work/results.png" "ffff00:300,115,590,160:30" ||
    fail "no accuracy bonus: a key was refused, so one came twice"
echo "fast typing: ${#keys[@]} keys at 50 a second, none lost, repeated or reordered"
