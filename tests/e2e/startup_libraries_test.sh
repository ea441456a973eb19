#!/usr/bin/env bash
# Starts the real program under Xvfb and, once its first screen is up, checks that nothing that
# screen does not draw with is mapped: not the statistics window's Qt Charts, not Qt Svg (which
# the image format plugins bring), not SQLite, not libpq, not a second Japanese face. Then opens the statistics window
# from the menu and checks that its module brought Qt Charts.
# Usage: startup_libraries_test.sh <wendrake binary> <screen_probe binary>
set -euo pipefail
wendrake=$(realpath "$1")
screen_probe=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"

# What must not be mapped at start-up: one extended regular expression a row, matched against
# the file names of /proc/PID/maps.
not_at_start=(
    '/libQt6Charts\.so'
    '/libQt6Svg\.so'
    '/libsqlite3\.so'
    '/libpq\.so'
    '/libmecab\.so'
    '/qt6/plugins/imageformats/'
    '/ipag\.ttf$'
)

mapped_files() { awk 'NF >= 6 { print $6 }' "/proc/$child_pid/maps" | sort -u; }

start_game_server
printf '速さ\nhayasa\n' >"$work/q.txt"
start_game "$work/q.txt"
wait_for_screen "the start prompt" "$work/idle.png" "ffffff:280,100,600,130:20"
mapped_files >"$work/start.maps"
for pattern in "${not_at_start[@]}"; do
    if grep -E "$pattern" "$work/start.maps" >"$work/found"; then
        fail "mapped at start-up: $(tr '\n' ' ' <"$work/found")"
    fi
done

find_statistics() { xdotool search --onlyvisible --name '^統計$' >/dev/null 2>&1; }
xdotool key --delay 100 alt+k s
wait_until "the statistics window" find_statistics
mapped_files >"$work/statistics.maps"
grep -q '/wendrake_statistics\.so$' "$work/statistics.maps" ||
    fail "the statistics window did not come from its module"
grep -q '/libQt6Charts\.so' "$work/statistics.maps" || fail "the statistics window has no Qt Charts"
grep -q '/libsqlite3\.so' "$work/statistics.maps" || fail "the statistics window read no history"
stop_game
echo "e2e start-up libraries: ok"
