#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the program, its desktop entry and the
# icon theme's files.
# Usage: install_test.sh <build folder>
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }

[[ -x $prefix/bin/wendrake ]] || fail "no bin/wendrake"
desktop=$prefix/share/applications/wendrake.desktop
[[ -f $desktop ]] || fail "no desktop entry"
for line in "Type=Application" "Name=Wendrake" "Exec=wendrake" "Icon=wendrake" \
    "Categories=Game;Education;"; do
    grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/wendrake.png
    [[ -f $icon ]] || fail "no $icon"
    # The PNG header holds width and height as big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')
    expected=$(printf ' 0 0 %d %d 0 0 %d %d' $((size / 256)) $((size % 256)) $((size / 256)) \
        $((size % 256)))
    [[ $dims == "$expected" ]] || fail "$icon is not ${size}x${size}: $dims"
done
echo "install layout: ok"
