#!/usr/bin/env bash
# Types every key of the keyboard table on a real X server through XTEST, under a US and a
# Japanese layout, and checks the key message the probe window prints for each one. The keys
# are sent as raw keycodes: their keysyms differ between the layouts, and the yen and ro keys
# have none or the same one, which is exactly why the translation goes by keycode.
# Usage: real_x_keys_test.sh <key_probe binary> <keyboard table>
set -euo pipefail

probe_binary=$1
table=$2
wait_seconds=60
# shellcheck source=../support/x_server.sh
source "$(dirname "$0")/../support/x_server.sh"
start_x_server 640x480x24

setsid "$probe_binary" >"$work/probe.out" 2>"$work/probe.err" &
child_pid=$!
wait_until "the probe window to be focused" grep -q '^ready' "$work/probe.out"
window=$(sed -n 's/^ready window=//p' "$work/probe.out")
xdotool windowfocus "$window"

# The probe's press lines from line $1 on, as "keycode message code repeat".
presses_from() {
    tail -n +"$1" "$work/probe.out" | sed -n \
        's/^press keycode=\([0-9]*\) qtkey=[^ ]* message=\([A-Z_]*\) code=\([0-9]*\) repeat=\([01]\)$/\1 \2 \3 \4/p'
}

# The presses from line $1 on with each run of one key's presses folded into one line: Qt on
# X tells a repeat from a new press by the timing of the events, and under load it may take a
# repeat for a new press. Both are judged alike.
folded_presses_from() {
    presses_from "$1" | awk '{ line = $1 " " $2 " " $3 } line != last { print line } { last = line }'
}

folded_count() {
    folded_presses_from "$1" | wc -l
}

# Keycodes go zero-padded to three digits: xdotool would read a bare 9 as the keysym "9".
padded() { printf '%03d' "$1"; }

# Runs one xdotool command line and checks the presses it causes against the expected lines
# ("keycode message code"). With "repeat" as first argument the first expected key is held and
# must come at least twice.
check_batch() {
    local held=no
    if [[ $1 == repeat ]]; then
        held=yes
        shift
    fi
    local expected=$1
    shift
    local offset=$(($(wc -l <"$work/probe.out") + 1))
    xdotool "$@"
    local count
    count=$(wc -l <<<"$expected")
    wait_until "$count key presses from: xdotool $*" test "$(folded_count "$offset")" -ge "$count"
    local got
    got=$(folded_presses_from "$offset")
    if [[ $got != "$expected" ]]; then
        diff <(echo "$expected") <(echo "$got") >&2 || true
        fail "key messages differ for: xdotool $*"
    fi
    if [[ $held == yes ]]; then
        local held_key=${expected%%$'\n'*}
        local presses
        presses=$(presses_from "$offset" | awk -v key="$held_key" '$1 " " $2 " " $3 == key' | wc -l)
        ((presses >= 2)) || fail "the held key did not repeat: xdotool $*"
    fi
}

# Presses keycode 21 (^ on the Japanese layout, = on the US one) until the probe reports the
# Qt key of the new layout, so that the checks really run under it.
wait_for_layout() {
    local qt_key=$1
    local deadline=$((SECONDS + wait_seconds))
    while true; do
        local offset=$(($(wc -l <"$work/probe.out") + 1))
        xdotool key 021
        wait_until "the layout probe key" test "$(folded_count "$offset")" -ge 1
        local line
        line=$(tail -n +"$offset" "$work/probe.out" | grep -m 1 '^press')
        [[ $line == *"message=WM_KEYDOWN code=222 "* ]] || fail "keycode 21 gave: $line"
        [[ $line == *"qtkey=$qt_key "* ]] && return
        ((SECONDS < deadline)) || fail "the layout did not reach the probe (Qt key $qt_key)"
        sleep 0.2
    done
}

system_key() { [[ $1 == 18 || $1 == 121 ]]; }

table_keys=()
table_expected=""
while read -r keycode code _; do
    [[ -z $keycode || $keycode == \#* ]] && continue
    table_keys+=("$(padded "$keycode")")
    message=WM_KEYDOWN
    if system_key "$code"; then message=WM_SYSKEYDOWN; fi
    table_expected+="$keycode $message $code"$'\n'
done <"$table"
table_expected=${table_expected%$'\n'}
# Caps Lock and Num Lock go a second time to leave the lock state as it was.
table_keys+=(066 077)
table_expected+=$'\n'"66 WM_KEYDOWN 20"$'\n'"77 WM_KEYDOWN 144"

check_layout() {
    local label=$1 qt_key=$2
    shift 2
    echo "layout: $label"
    setxkbmap "$@"
    wait_for_layout "$qt_key"

    check_batch "$table_expected" key --delay 20 "${table_keys[@]}"

    check_batch $'64 WM_SYSKEYDOWN 18\n38 WM_SYSKEYDOWN 65' keydown 064 key 038 keyup 064
    check_batch $'108 WM_SYSKEYDOWN 18\n132 WM_SYSKEYDOWN 220' keydown 108 key 132 keyup 108
    check_batch $'37 WM_KEYDOWN 17\n64 WM_SYSKEYDOWN 18\n52 WM_SYSKEYDOWN 90' \
        keydown 037 keydown 064 key 052 keyup 064 keyup 037
    check_batch $'37 WM_KEYDOWN 17\n38 WM_KEYDOWN 65\n97 WM_KEYDOWN 226' \
        keydown 037 key 038 key 097 keyup 037
    check_batch $'50 WM_KEYDOWN 16\n132 WM_KEYDOWN 220\n97 WM_KEYDOWN 226\n76 WM_SYSKEYDOWN 121' \
        keydown 050 key 132 key 097 key 076 keyup 050
    # A held key repeats as ordinary key-downs; the Space after it marks the end of the repeats.
    check_batch repeat $'97 WM_KEYDOWN 226\n65 WM_KEYDOWN 32' \
        keydown 097 sleep 3 keyup 097 key 065
}

check_layout "pc105 us" 0x3d -model pc105 -layout us
check_layout "jp106 jp" 0x5e -model jp106 -layout jp
check_layout "jp106 us" 0x3d -layout us
echo "PASS"
