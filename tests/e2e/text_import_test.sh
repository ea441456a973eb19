#!/usr/bin/env bash
# Pastes a few sentences into the text window of the real program under Xvfb, adds their pairs
# to a code page 932 q.txt and plays a game on them. MeCab must not be loaded before the window
# opens. With an output folder, the window's picture is kept there as screen_text_import.png.
# Usage: text_import_test.sh <wendrake binary> <screen_probe binary> [out]
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
out=${3:+$(realpath "$3")}
source "$(dirname "$0")/x_session.sh"

start_game_server
printf '猫だ。\nneko da.\n' >"$work/q.txt"
start_game "$work/q.txt" 4
mecab_loaded() { grep -q libmecab "/proc/$child_pid/maps"; }
if mecab_loaded; then fail "MeCab was loaded at start-up"; fi

xdotool key --delay 100 alt+s t
find_text_window() {
    text_window=$(xdotool search --onlyvisible --name '^文章から問題を作る$' 2>/dev/null | head -n 1)
    [[ -n $text_window ]]
}
wait_until "the text window" find_text_window
mecab_loaded || fail "the text window did not load MeCab"
sleep 0.5
# The text box has the focus; the text arrives as an input method would commit it.
xdotool type --delay 40 "今日は東京へ行きました。本を読む。"
xdotool key Return
xdotool type --delay 40 "ありがとう！"
xdotool key Return
# A word the dictionary does not know: marked and left unticked, so it is not added.
xdotool type --delay 40 "ピカチュウが好きだ。"
xdotool key --delay 100 alt+m
# The table's four rows: the white of their cells below the header.
table_shown() {
    "$screen_probe" "$text_window" "$work/text_window.png" "ffffff:30,225,600,335:25000" \
        >"$work/probe.out" 2>&1
}
wait_until "the table" table_shown
if [[ -n $out ]]; then
    "$screen_probe" "$text_window" "$out/screen_text_import.png" >/dev/null
fi

expected="$work/expected.txt"
printf '%s\r\n' 猫だ。 "neko da." 今日は東京へ行きました。 "kyou ha toukyou he ikimashita." \
    本を読む。 "hon wo yomu." ありがとう！ "arigatou!" | iconv -f UTF-8 -t CP932 >"$expected"
# Add is pressed until the pairs are there: it is greyed while the text is being read, and
# pairs once added leave the table, so a second press adds nothing.
added() {
    xdotool key alt+a
    sleep 0.3
    cmp -s "$expected" "$game_dir/q.txt"
}
wait_until "the pairs appended in code page 932" added
xdotool key Escape
wait_until "the text window closed" bash -c "! xdotool search --onlyvisible --name '^文章から問題を作る\$'"

# A game of four questions in random order: each answer is told by its first letter, the one
# key of the four that the game takes.
xdotool windowfocus "$window"
wait_until "the focus on the game" has_focus
press_space
answers=("neko da." "kyou ha toukyou he ikimashita." "hon wo yomu." "arigatou!")
# The typed line turns blue once the key is judged right.
taken() {
    local i
    for ((i = 0; i < 20; i++)); do
        if screen_shows "$work/typed.png" "0000ff:50,100,800,145:20"; then return 0; fi
        sleep 0.1
    done
    return 1
}
for question in 1 2 3 4; do
    wait_for_screen "question $question" "$work/question.png" "1ec81e:50,0,800,45:100" \
        "0000ff:50,100,800,145:0:0"
    typed=""
    for answer in "${answers[@]}"; do
        type_text "${answer:0:1}"
        if taken; then
            typed=$answer
            break
        fi
    done
    [[ -n $typed ]] || fail "question $question: no answer's first letter was taken"
    type_text "${typed:1}" enter
done
wait_for_screen "the results" "$work/results.png" "ff0000:0,0,290,230:300"
echo "e2e text import: ok"
