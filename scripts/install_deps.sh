#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, only when one is missing,
# so that a machine that already has everything stays quiet. Without root and without sudo it
# says what to run as root instead.
set -euo pipefail

# The sanitizer and fuzzer runtime belongs to one clang version: that of the clang installed,
# or else of the clang that would be installed.
clang_runtime() {
    local major=""
    if command -v clang >/dev/null 2>&1; then
        major=$(clang -dumpversion | cut -d. -f1)
    elif command -v apt-cache >/dev/null 2>&1; then
        major=$(apt-cache depends clang 2>/dev/null |
            sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
    fi
    if [ -n "$major" ]; then
        echo "libclang-rt-$major-dev"
    else
        echo "install_deps.sh: cannot tell which clang runtime goes with clang; install" \
            "libclang-rt-<version>-dev for the clang version by hand" >&2
    fi
}

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libpulse-dev pulseaudio pulseaudio-utils sox
    libmecab-dev mecab-ipadic-utf8
    edict kanjidic
    libpq-dev
    fonts-ipafont-mincho fonts-ipafont-gothic fonts-liberation2
    xvfb xdotool x11-xkb-utils x11-utils libxcb1-dev openbox
)
if [ "${1:-}" = "--test" ]; then
    # The class server's tests start a PostgreSQL server of their own.
    packages+=(clang util-linux postgresql)
    runtime=$(clang_runtime)
    if [ -n "$runtime" ]; then
        packages+=("$runtime")
    fi
fi
# Qt's own Japanese texts at run time, Qt's SVG reader for the icon check that every
# configuration builds, and cpack's tools for the Debian package; the checks of the installed
# files and of the package in the tests.
packages+=(qt6-translations-l10n qt6-svg-dev dpkg-dev file)
if [ "${1:-}" = "--test" ]; then
    packages+=(desktop-file-utils appstream man-db groff-base lintian)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "Missing: ${missing[*]}" >&2
    echo "Not root and no sudo: run as root, then run this again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
