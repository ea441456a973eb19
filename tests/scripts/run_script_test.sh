#!/usr/bin/env bash
# ./run.sh in a copy of the repository whose build tool and game are stand-ins: DIR is taken
# from the caller's folder, a build with nothing to do prints nothing, a failed build shows its
# lines and stops before the game.
# Usage: run_script_test.sh <source folder>
set -euo pipefail
source_root=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

repo=$work/repo
mkdir -p "$repo/scripts" "$repo/res" "$repo/build" "$work/bin" "$work/caller"
cp "$source_root/run.sh" "$repo/"
cp "$source_root/res/q.txt" "$repo/res/"
printf '#!/bin/sh\nexit 0\n' >"$repo/scripts/install_deps.sh"
# The build tool talks as ninja does when there is nothing to do, and fails on request.
cat >"$work/bin/cmake" <<'TOOL'
#!/bin/sh
echo "ninja: no work to do."
if [ -n "${BUILD_FAILS:-}" ]; then echo "error: the build broke" >&2; exit 1; fi
TOOL
# The game notes the folder it was started in.
printf '#!/bin/sh\npwd >"%s/game_folder"\n' "$work" >"$repo/build/wendrake"
chmod +x "$repo/run.sh" "$repo/scripts/install_deps.sh" "$work/bin/cmake" "$repo/build/wendrake"
export PATH="$work/bin:$PATH"

run() { (cd "$work/caller" && "$repo/run.sh" "$@" >"$work/out" 2>&1); }

run games/mine || fail "run.sh failed: $(cat "$work/out")"
[[ $(cat "$work/game_folder") == "$work/caller/games/mine" ]] ||
    fail "the game started in $(cat "$work/game_folder")"
cmp -s "$repo/res/q.txt" "$work/caller/games/mine/q.txt" || fail "DIR got no sample questions"
[[ ! -e $repo/games ]] || fail "a relative DIR was made inside the repository"
[[ ! -s $work/out ]] || fail "a build with nothing to do printed: $(cat "$work/out")"

run || fail "run.sh without DIR failed: $(cat "$work/out")"
[[ $(cat "$work/game_folder") == "$repo/play" ]] || fail "./run.sh played in $(cat "$work/game_folder")"

rm "$work/game_folder"
if BUILD_FAILS=1 run games/mine; then fail "run.sh went on after a failed build"; fi
grep -q "error: the build broke" "$work/out" || fail "the failed build was not shown: $(cat "$work/out")"
[[ ! -e $work/game_folder ]] || fail "the game started after a failed build"
echo "run.sh: ok"
