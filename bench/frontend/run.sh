#!/usr/bin/env bash
# Prints the front end's figures under a private Xvfb: start-up against a bare Qt window, CPU
# per judged key, and the CPU the game uses with no game running. Figures only, no verdicts.
# Usage: bench/frontend/run.sh [BUILD_DIR]    (default: the repository's build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
repetitions=${STARTUP_REPETITIONS:-9}

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target wendrake screen_probe bare_window startup_probe key_bench \
    long_line_bench clock_bench >/dev/null

wendrake=$build/wendrake
screen_probe=$build/screen_probe
# shellcheck source=../../tests/e2e/x_session.sh
source "$root/tests/e2e/x_session.sh"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A white root lets startup_probe tell an unpainted window from the first black frame; no
# autorepeat, as for the end-to-end tests.
start_x_server 1024x768x24 -wr -ardelay 60000
export QT_QPA_PLATFORM=xcb

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# CPU time of the process so far in milliseconds: utime + stime, the 14th and 15th fields of
# its stat line, counted after the command name, which may hold blanks.
cpu_ms() {
    local fields
    read -ra fields <<<"$(sed 's/^.*) //' "/proc/$1/stat")"
    echo $(((fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK)))
}

# Voluntary context switches of the main thread: each is the event loop going to sleep, to be
# woken by the next event or timer.
wakeups() {
    awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status"
}

# --- Start-up: both programs in turn, after one unmeasured run of each to warm the caches.
startup_dir=$work/startup
mkdir "$startup_dir"
# The same start with the keyboard guide under the game.
keyboard_dir=$work/startup_keyboard
mkdir "$keyboard_dir"
printf '[OPTION]\r\nKEYBOARD=1\r\n' >"$keyboard_dir/info.ini"
probe_start() {
    local name=$1 program=$2 dir=${3:-$startup_dir} attempt
    for attempt in 1 2 3; do
        if (cd "$dir" && "$build/startup_probe" "$program") >>"$work/startup_$name.txt" \
            2>>"$work/startup.err"; then
            return
        fi
    done
    fail "startup_probe could not measure $name"
}
for ((run = 0; run <= repetitions; run++)); do
    if ((run == 0)); then
        probe_start warmup "$build/bare_window"
        probe_start warmup "$wendrake"
        probe_start warmup "$wendrake" "$keyboard_dir"
        continue
    fi
    probe_start bare "$build/bare_window"
    probe_start game "$wendrake"
    probe_start keyboard "$wendrake" "$keyboard_dir"
done
startup_figure() { awk -v k="$2" '{ for (i = 1; i < NF; i++) if ($i == k) print $(i + 1) }' \
    "$work/startup_$1.txt" | median; }
for name in bare game keyboard; do
    declare "${name}_ms=$(startup_figure "$name" first_frame_ms)"
    declare "${name}_rss=$(startup_figure "$name" peak_rss_kb)"
    declare "${name}_cpu=$(startup_figure "$name" cpu_ms)"
done

# --- Keystrokes in one process: the whole key path, offscreen and on the X server.
offscreen_key=$(QT_QPA_PLATFORM=offscreen "$build/key_bench" 2>>"$work/key_bench.err")
xcb_key=$("$build/key_bench" 2>>"$work/key_bench.err")
romaji_offscreen_key=$(QT_QPA_PLATFORM=offscreen "$build/key_bench" --romaji 2>>"$work/key_bench.err")
romaji_xcb_key=$("$build/key_bench" --romaji 2>>"$work/key_bench.err")
keyboard_offscreen_key=$(QT_QPA_PLATFORM=offscreen "$build/key_bench" --keyboard 2>>"$work/key_bench.err")
keyboard_xcb_key=$("$build/key_bench" --keyboard 2>>"$work/key_bench.err")
key_figure() { awk -v k="$2" '{ for (i = 1; i < NF; i++) if ($i == k) print $(i + 1) }' <<<"$1"; }
# --- The clock's tick in one process: its line as drawn before and as now, and the whole game.
offscreen_clock=$(QT_QPA_PLATFORM=offscreen "$build/clock_bench" 2>>"$work/clock_bench.err")
xcb_clock=$("$build/clock_bench" 2>>"$work/clock_bench.err")
# --- The longest question pair a load accepts, on the X server.
long_question_line=$("$build/long_line_bench" question 2>>"$work/long_line_bench.err")
long_answer_line=$("$build/long_line_bench" answer 2>>"$work/long_line_bench.err")
long_romaji_line=$("$build/long_line_bench" answer romaji 2>>"$work/long_line_bench.err")

# --- The real game, typed with xdotool.
white=ffffff red=ff0000 green=00ff00 question_green=1ec81e answer_green=14c81e
questions=25
long_answer="pack my box with five dozen liquor jugs."
# One pair, in the UTF-8 that start_game takes.
write_questions() { printf '速さ\n%s\n' "$1" >"$2"; }
wait_for_question() {
    wait_for_screen "a question" "$work/question.png" \
        "$question_green:50,0,800,45:100" "$answer_green:50,50,800,95:20"
}
wait_for_results() {
    wait_for_screen "the results" "$work/results.png" \
        "$red:0,0,290,230:300" "$green:300,0,590,180:50"
}
# Space, then each question answered; prints the CPU milliseconds and the wall seconds from the
# first question on screen to the results on screen.
play_game() {
    local keys=() line=() cpu_before start i
    for ((i = 0; i < ${#1}; i++)); do line+=("$(keycode_of "${1:i:1}")"); done
    line+=(036)
    for ((i = 0; i < questions; i++)); do keys+=("${line[@]}"); done
    press_space
    wait_for_question
    cpu_before=$(cpu_ms "$child_pid")
    start=$EPOCHREALTIME
    xdotool key --delay 10 "${keys[@]}"
    wait_for_results
    echo "$(($(cpu_ms "$child_pid") - cpu_before)) $(awk -v a="$start" -v b="$EPOCHREALTIME" \
        'BEGIN { printf "%.1f", b - a }')"
}
# CPU milliseconds and main-thread wake-ups over 10 s of nothing.
idle_10s() {
    local cpu_before wake_before
    cpu_before=$(cpu_ms "$child_pid")
    wake_before=$(wakeups "$child_pid")
    sleep 10
    echo "$(($(cpu_ms "$child_pid") - cpu_before)) $(($(wakeups "$child_pid") - wake_before))"
}

write_questions "$long_answer" "$work/q.txt"
start_game "$work/q.txt" "$questions"
wait_for_screen "the idle screen" "$work/idle.png" "$white:280,100,600,130:20"
read -r idle_start_cpu idle_start_wake < <(idle_10s)
read -r long_cpu long_s < <(play_game "$long_answer")
sleep 1
read -r idle_between_cpu idle_between_wake < <(idle_10s)
# The same game with one key an answer: the questions, transitions and results alone.
write_questions "a" "$work/q.txt"
sed 's/$/\r/' "$work/q.txt" | iconv -f UTF-8 -t CP932 >"$game_dir/q.txt"
read -r short_cpu short_s < <(play_game "a")
press_space
wait_for_question
read -r clock_cpu clock_wake < <(idle_10s)
stop_game

long_keys=$((questions * ${#long_answer}))
per_key() { awk -v c="$1" -v k="$2" 'BEGIN { printf "%.0f", c * 1000 / k }'; }
# The keys alone: less the game of 1-key answers, which has the same question changes and
# results, and less what the clock cost in the extra seconds that typing the long answers took.
net_cpu=$(awk -v l="$long_cpu" -v s="$short_cpu" -v c="$clock_cpu" -v ls="$long_s" \
    -v ss="$short_s" 'BEGIN { printf "%.1f", l - s - c / 10 * (ls - ss) }')
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "Front-end figures ($(nproc) cores; start-up: medians of $repetitions runs each)"
printf '%-60s %13s %13s %7s\n' "What" "wendrake" "bare window" "ratio"
printf '%-60s %13s %13s %7s\n' "Exec to first painted frame, ms" "$game_ms" "$bare_ms" \
    "$(ratio "$game_ms" "$bare_ms")"
printf '%-60s %13s %13s %7s\n' "Peak RSS, KB" "$game_rss" "$bare_rss" \
    "$(ratio "$game_rss" "$bare_rss")"
printf '%-60s %13s %13s %7s\n' "CPU to first frame and 300 ms more, ms" "$game_cpu" "$bare_cpu" \
    "$(ratio "$game_cpu" "$bare_cpu")"
printf '%-60s %13s %13s %7s\n' "Exec to first painted frame, keyboard guide on / off, ms" \
    "$keyboard_ms" "$game_ms" "$(ratio "$keyboard_ms" "$game_ms")"
echo
printf '%-60s %13s\n' "What" "Figure"
printf '%-60s %13s\n' "Per key, in process, offscreen (1000 keys): CPU / wall, us" \
    "$(key_figure "$offscreen_key" cpu_us_per_key) / $(key_figure "$offscreen_key" wall_us_per_key)"
printf '%-60s %13s\n' "Per key, in process, on Xvfb (1000 keys): CPU / wall, us" \
    "$(key_figure "$xcb_key" cpu_us_per_key) / $(key_figure "$xcb_key" wall_us_per_key)"
for which in question answer; do
    figures=long_${which}_line
    printf '%-60s %13s\n' "Longest $which line ($(key_figure "${!figures}" line_bytes) B): start, ms" \
        "$(key_figure "${!figures}" start_ms)"
    printf '%-60s %13s\n' "Longest $which line: first key, us / peak RSS, KB" \
        "$(key_figure "${!figures}" first_key_us) / $(key_figure "${!figures}" peak_rss_kb)"
done
printf '%-60s %13s\n' "Longest answer line: an Enter before its end, ms" \
    "$(key_figure "$long_answer_line" enter_ms)"
printf '%-60s %13s\n' "Longest answer, one word, other romaji spellings: start, ms" \
    "$(key_figure "$long_romaji_line" start_ms)"
printf '%-60s %13s\n' "Longest answer, other romaji spellings: first key, us / peak RSS, KB" \
    "$(key_figure "$long_romaji_line" first_key_us) / $(key_figure "$long_romaji_line" peak_rss_kb)"
printf '%-60s %13s\n' "Per key, other romaji spellings, offscreen: CPU / wall, us" \
    "$(key_figure "$romaji_offscreen_key" cpu_us_per_key) / $(key_figure "$romaji_offscreen_key" wall_us_per_key)"
printf '%-60s %13s\n' "Per key, other romaji spellings, on Xvfb: CPU / wall, us" \
    "$(key_figure "$romaji_xcb_key" cpu_us_per_key) / $(key_figure "$romaji_xcb_key" wall_us_per_key)"
for which in offscreen xcb; do
    plain=${which}_key guided=keyboard_${which}_key
    printf '%-60s %13s\n' "Per key, $which, keyboard guide on / off: CPU, us" \
        "$(key_figure "${!guided}" cpu_us_per_key) / $(key_figure "${!plain}" cpu_us_per_key)"
    printf '%-60s %13s\n' "Slowest key to pixels, $which, keyboard guide on / off, us" \
        "$(key_figure "${!guided}" max_wall_us) / $(key_figure "${!plain}" max_wall_us)"
done
printf '%-60s %13s\n' "CPU per key, xdotool, whole game ($long_keys keys, ${long_s} s), us" \
    "$(per_key "$long_cpu" "$long_keys")"
printf '%-60s %13s\n' "CPU per key, xdotool, keys alone (less questions, clock), us" \
    "$(per_key "$net_cpu" $((long_keys - questions)))"
printf '%-60s %13s\n' "Idle 10 s after start-up: CPU ms / wake-ups" \
    "$idle_start_cpu / $idle_start_wake"
printf '%-60s %13s\n' "Idle 10 s between games: CPU ms / wake-ups" \
    "$idle_between_cpu / $idle_between_wake"
printf '%-60s %13s\n' "10 s in a game with no key (the clock): CPU ms / wake-ups" \
    "$clock_cpu / $clock_wake"
for platform in offscreen xcb; do
    figures=${platform}_clock
    printf '%-60s %13s\n' "Clock tick, $platform: line shaped / prepared / whole game, us" \
        "$(key_figure "${!figures}" shaped_us_per_tick) / $(key_figure "${!figures}" prepared_us_per_tick) / $(key_figure "${!figures}" cpu_us_per_tick)"
done
