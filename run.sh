#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game in a play folder:
# ./run.sh plays in ./play (seeded with res/q.txt on first run), ./run.sh DIR plays in DIR.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

./scripts/install_deps.sh

# The same folder and build type as test.sh, so the two share one build.
build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target wendrake

play=${1:-play}
mkdir -p "$play"
# The game reads q.txt and info.ini from its current directory; a folder without questions
# gets the sample file, and one the player has filled keeps its own.
if [ ! -e "$play/q.txt" ]; then
    cp res/q.txt "$play/q.txt"
fi
cd "$play"
exec "$root/$build/wendrake"
