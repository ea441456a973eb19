#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the program, its desktop entry, the
# icon theme's files, the AppStream metainfo, the manual page and the licence; then starts the
# installed program the way its desktop entry does and checks the player's data folder.
# Usage: install_test.sh <build folder> <icon_check binary>
set -euo pipefail
build=$1
icon_check=$2
prefix=$(mktemp -d)
child_pid=""
# The game runs under the desktop entry's command line, which may start it as a child: the
# whole process group is stopped.
stop_game() {
    kill -- "-$child_pid" 2>/dev/null || true
    wait "$child_pid" 2>/dev/null || true
    child_pid=""
}
cleanup() {
    if [[ -n $child_pid ]]; then stop_game; fi
    wait 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }

[[ -x $prefix/games/wendrake ]] || fail "no games/wendrake"
# Every file that names the version names the program's own.
version=$("$prefix/games/wendrake" --version | sed -n 's/^wendrake //p')
[[ -n $version ]] || fail "no version from the installed program"
cmp -s "$(dirname "$0")/../../res/q.txt" "$prefix/share/wendrake/q.txt" ||
    fail "no sample questions in share/wendrake"
# The statistics window's module, in the private library folder that the program looks in.
module=$(find "$prefix/lib" -path '*/wendrake/wendrake_statistics.so' 2>/dev/null)
[[ -n $module ]] || fail "no wendrake_statistics.so in a lib/.../wendrake folder"
readelf -d "$module" | grep -q 'NEEDED.*libQt6Charts' || fail "the module does not bring Qt Charts"
readelf -d "$prefix/games/wendrake" | grep -q 'NEEDED.*libQt6Charts' &&
    fail "the program itself links Qt Charts"
diff -r "$(dirname "$0")/../../res/lessons" "$prefix/share/wendrake/lessons" >/dev/null ||
    fail "the lessons in share/wendrake/lessons are not the repository's"

desktop=$prefix/share/applications/org.wendrake.Wendrake.desktop
[[ -f $desktop ]] || fail "no desktop entry"
for line in "Type=Application" "Name=Wendrake" "Icon=wendrake" "Categories=Game;Education;"; do
    grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done
for key in "Name[ja]" "Comment[ja]" "Keywords" "Keywords[ja]"; do
    grep -q "^${key//[/\\[}=." "$desktop" || fail "desktop entry lacks $key"
done
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"

for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/wendrake.png
    [[ -f $icon ]] || fail "no $icon"
    # The PNG header holds width and height as big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')
    expected=$(printf ' 0 0 %d %d 0 0 %d %d' $((size / 256)) $((size % 256)) $((size / 256)) \
        $((size % 256)))
    [[ $dims == "$expected" ]] || fail "$icon is not ${size}x${size}: $dims"
done
svg=$prefix/share/icons/hicolor/scalable/apps/wendrake.svg
[[ -f $svg ]] || fail "no scalable icon"
for size in 48 256; do
    "$icon_check" "$svg" "$size" || fail "the scalable icon does not show the drawn one at $size"
done

metainfo=$prefix/share/metainfo/org.wendrake.Wendrake.metainfo.xml
[[ -f $metainfo ]] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" >"$prefix/appstream.out" 2>&1 ||
    { cat "$prefix/appstream.out" >&2; fail "appstreamcli refuses the metainfo"; }
grep -qF '<launchable type="desktop-id">org.wendrake.Wendrake.desktop</launchable>' \
    "$metainfo" || fail "the metainfo does not launch the desktop entry"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

manual=$prefix/share/man/man6/wendrake.6.gz
[[ -f $manual ]] || fail "no manual page"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "the manual page renders with warnings: $warnings"
for section in NAME SYNOPSIS OPTIONS KEYS FILES "EXIT STATUS" EXAMPLES; do
    MANWIDTH=80 man -l "$manual" 2>/dev/null | grep -qx "$section" ||
        fail "the manual page has no $section"
done
MANWIDTH=80 man -l "$manual" 2>/dev/null | grep -q -- "--data-dir" ||
    fail "the manual page does not describe --data-dir"
zcat "$manual" | grep -q "^\.TH WENDRAKE 6 .* \"Wendrake $version\"" ||
    fail "the manual page is not of version $version"
zcat "$prefix/share/doc/wendrake/changelog.gz" | head -n 1 | grep -qF "wendrake ($version)" ||
    fail "the changelog does not begin with version $version"

[[ -f $prefix/share/doc/wendrake/copyright ]] || fail "no copyright file"
head -n 1 "$prefix/share/doc/wendrake/copyright" |
    grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not machine-readable"

# The desktop entry's command line, run as the desktop would: its quoting is that of the shell's
# double quotes once the entry's own backslash escapes are undone.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
exec_line=${exec_line//\\\\/\\}
eval "set -- $exec_line"
home=$prefix/home
mkdir -p "$home"
start_from_menu() {
    (cd "$home" && exec setsid env -u XDG_DATA_HOME "$@" HOME="$home" \
        PATH="$prefix/games:$PATH" QT_QPA_PLATFORM=offscreen "${menu_command[@]}" \
        >"$prefix/game.out" 2>&1) &
    child_pid=$!
}
menu_command=("$@")
wait_for_file() {
    local deadline=$((SECONDS + 60))
    until [[ -s $1 ]]; do
        ((SECONDS < deadline)) || fail "no $1 (game: $(cat "$prefix/game.out"))"
        kill -0 "$child_pid" 2>/dev/null || fail "the game ended (game: $(cat "$prefix/game.out"))"
        sleep 0.1
    done
}

start_from_menu
wait_for_file "$home/.local/share/wendrake/q.txt"
stop_game
[[ $(stat -c %a "$home/.local/share/wendrake") == 700 ]] || fail "the data folder is not 0700"
[[ $(stat -c %a "$home/.local/share") == 700 ]] || fail "a new parent folder is not 0700"
start_from_menu XDG_DATA_HOME="$prefix/xdg"
wait_for_file "$prefix/xdg/wendrake/q.txt"
stop_game
# The game ran in the home folder and left nothing there but the folders it was given.
[[ $(ls -A "$home") == .local ]] || fail "the home folder holds $(ls -A "$home")"
echo "install layout: ok"
