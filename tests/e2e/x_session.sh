# Shared by the end-to-end test and the screenshot script: a private X server, the game in a
# folder of its own, typing by raw keycodes and waiting for what the screen shows.
# Callers set wendrake and screen_probe to the two binaries, then source this file.

# shellcheck source=../support/x_server.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_server.sh"

# No autorepeat: a key press held up by a loaded machine must stay one press.
start_game_server() { start_x_server 1024x768x24 -ardelay 60000; }

# Starts the game in a new folder holding the given question file (UTF-8, converted to code
# page 932 unless the third argument is UTF-8, with CR LF line ends) and, when given, MAX_Q;
# game_settings, when set, is added to info.ini as it stands.
start_game() {
    local questions=$1 max_q=${2:-} encoding=${3:-CP932}
    game_dir="$work/game$RANDOM"
    mkdir -p "$game_dir"
    sed 's/$/\r/' "$questions" | iconv -f UTF-8 -t "$encoding" >"$game_dir/q.txt"
    if [[ -n $max_q ]]; then
        printf '[QUESTION]\r\nMAX_Q=%s\r\n' "$max_q" >"$game_dir/info.ini"
    fi
    if [[ -n ${game_settings:-} ]]; then
        printf '%s' "$game_settings" >>"$game_dir/info.ini"
    fi
    (cd "$game_dir" && QT_QPA_PLATFORM=xcb exec setsid "$wendrake" >"$work/game.out" \
        2>"$work/game.err") &
    child_pid=$!
    # The caption turns to the game's own 10 ms after the view's initial update.
    wait_until "the game window" find_window
    xdotool windowfocus "$window"
    wait_until "the focus on the game" has_focus
}

has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }

find_window() {
    window=$(xdotool search --onlyvisible --name '^Korivane -for your typing skill-$' 2>/dev/null |
        head -n 1)
    [[ -n $window ]]
}

# The statistics window, once shown, in $statistics.
find_statistics() {
    statistics=$(xdotool search --onlyvisible --name '^統計$' 2>/dev/null | head -n 1)
    [[ -n $statistics ]]
}

stop_game() {
    stop_group "$child_pid"
    wait "$child_pid" 2>/dev/null || true
    child_pid=""
}

# X keycodes of the main keyboard by row; xdotool reads a zero-padded number as a keycode
# (a bare 9 would be the keysym "9").
keycode_of() {
    local c=$1 row keys before
    if [[ $c == " " ]]; then echo 065; return; fi
    # The plain characters by row, then the JIS layout's Shift characters by the key that
    # carries them.
    for row in "10 1234567890-^" "24 qwertyuiop@[" "38 asdfghjkl;:" "52 zxcvbnm,./" \
        "shift+10 !\"#\$%&'()" "shift+20 =~" "shift+34 \`{" "shift+47 +*" "shift+51 }" \
        "shift+59 <>?"; do
        keys=${row#* }
        before=${keys%%"$c"*}
        if ((${#before} < ${#keys})); then
            row=${row%% *}
            if [[ $row == shift+* ]]; then
                printf 'shift+%03d\n' $((${row#shift+} + ${#before}))
            else
                printf '%03d\n' $((row + ${#before}))
            fi
            return
        fi
    done
    fail "no key for '$c'"
}

# Types the text key by key, then Return when $2 is "enter".
type_text() {
    local text=$1 keys=() i
    for ((i = 0; i < ${#text}; i++)); do
        keys+=("$(keycode_of "${text:i:1}")")
    done
    if [[ ${2:-} == enter ]]; then keys+=(036); fi
    xdotool key --delay 30 "${keys[@]}"
}

press_space() { xdotool key --delay 30 065; }

# True when the history in folder $1 holds the bytes $2, committed to the file or its WAL: the
# answer lines of the games stored are kept as they are.
history_holds() {
    cat "$1/history.sqlite3" "$1/history.sqlite3-wal" 2>/dev/null | grep -qaF "$2"
}

# Screenshot of the window into $1, true when every probe holds (see screen_probe).
screen_shows() {
    local picture=$1
    shift
    "$screen_probe" "$window" "$picture" "$@" >"$work/probe.out" 2>&1
}

wait_for_screen() {
    local what=$1
    shift
    wait_until "$what" screen_shows "$@"
}
