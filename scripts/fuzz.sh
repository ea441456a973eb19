#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each for a bounded time, 30 s unless
# told otherwise: scripts/fuzz.sh [seconds per target].
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-fuzz
CXX=clang++ CC=clang cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target question_load_fuzz profile_fuzz game_fuzz romaji_fuzz kana_fuzz
tests/fuzz/run.sh "${1:-30}" "$build"
