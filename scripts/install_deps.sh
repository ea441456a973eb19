#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, only when one is missing,
# so that a machine that already has everything stays quiet.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libpulse-dev pulseaudio pulseaudio-utils sox
    libmecab-dev mecab-ipadic-utf8
    fonts-ipafont-mincho fonts-ipafont-gothic fonts-liberation2
    xvfb xdotool x11-xkb-utils x11-utils libxcb1-dev openbox
)
if [ "${1:-}" = "--test" ]; then
    packages+=(clang libclang-rt-14-dev util-linux)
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

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
