#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game in a play folder:
# ./run.sh plays in ./play (seeded with res/q.txt on first run), ./run.sh DIR plays in DIR,
# a relative DIR being taken from the folder the script is run from.
set -euo pipefail
play=$(realpath -m -- "${1:-$(dirname "$0")/play}")
cd "$(dirname "$0")"
root=$(pwd)

./scripts/install_deps.sh

# The same folder and build type as test.sh, so the two share one build. The build tool's lines
# are shown only when the build fails.
build=build
quietly() {
    local log
    if ! log=$("$@" 2>&1); then
        printf '%s\n' "$log" >&2
        exit 1
    fi
}
quietly cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
quietly cmake --build "$build" --target wendrake

mkdir -p "$play"
# The game reads q.txt and info.ini from its current directory; a folder without questions
# gets the sample file, and one the player has filled keeps its own.
if [ ! -e "$play/q.txt" ]; then
    cp res/q.txt "$play/q.txt"
fi
cd "$play"
exec "$root/$build/wendrake"
