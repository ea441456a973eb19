#!/usr/bin/env bash
# Builds the .deb with cpack, checks its control fields and files with dpkg-deb, runs lintian on
# it, then unpacks it with dpkg -x, checks that its texts describe what the game offers, and
# starts the unpacked program under Xvfb on a fresh data folder: the folder gets the sample
# questions and a game starts on them. A game played to its end then writes the folder's
# history, and every library loaded by then is in Depends.
# Usage: package_test.sh <build folder> <version> <screen_probe binary>
set -euo pipefail
build=$(realpath "$1")
version=$2
screen_probe=$(realpath "$3")
source_root=$(realpath "$(dirname "$0")/../..")
source "$source_root/tests/e2e/x_session.sh"

# The lintian warnings accepted, each with the reason; any other warning or any error fails.
declare -A accepted_warnings=(
    # wendrake-class is the teacher's tool for the class server, not a game: it belongs on every
    # PATH, which /usr/games is not (sudo's secure_path, cron, service accounts).
    [package-section-games-but-has-usr-bin]=1
)

# Its own output folder, so that a run beside the install test shares no files with it.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/cpack" >"$work/cpack.out" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.out")"
deb=$work/cpack/wendrake_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb: $(ls "$work/cpack")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == wendrake ]] || fail "package name $(field Package)"
[[ $(field Version) == "$version" ]] || fail "version $(field Version)"
[[ $(field Section) == games ]] || fail "section $(field Section)"
[[ -n $(field Maintainer) ]] || fail "no maintainer"
[[ $(field Recommends) == *qt6-translations-l10n* ]] || fail "Qt's translations not recommended"
[[ $(field Recommends) == *mecab-ipadic-utf8* ]] || fail "the reading's dictionary not recommended"
for package in edict kanjidic; do
    [[ ", $(field Recommends)," == *", $package,"* ]] || fail "the drills' $package not recommended"
done
[[ $(field Recommends) == *libpq5* ]] || fail "libpq, which wendrake-class loads, not recommended"
depends=$(field Depends)
# The fonts by name, and the libraries as shlibdeps found them or as they are loaded late.
for package in fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2 libqt6widgets6 \
    libqt6charts6 libpulse0 libsqlite3-0 libmecab2 libc6; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for file in ./usr/games/wendrake ./usr/share/applications/org.wendrake.Wendrake.desktop \
    ./usr/share/metainfo/org.wendrake.Wendrake.metainfo.xml ./usr/share/man/man6/wendrake.6.gz \
    ./usr/share/doc/wendrake/copyright ./usr/share/doc/wendrake/changelog.gz \
    ./usr/share/wendrake/q.txt ./usr/share/icons/hicolor/scalable/apps/wendrake.svg \
    ./usr/share/icons/hicolor/48x48/apps/wendrake.png ./usr/bin/wendrake-class \
    ./usr/share/man/man1/wendrake-class.1.gz; do
    grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done

# Root is warned against; the check runs the same either way.
lintian --tag-display-limit 0 "$deb" 2>/dev/null >"$work/lintian.out" || true
while read -r severity package tag rest; do
    case $severity in
        E:) fail "lintian error: $package $tag $rest" ;;
        W:)
            [[ -n ${accepted_warnings[$tag]+set} ]] ||
                fail "lintian warning not accepted: $package $tag $rest"
            ;;
    esac
done <"$work/lintian.out"

root=$work/root
dpkg -x "$deb" "$root"

# What the package says of itself speaks of the course, kana input, the keyboard guide and the
# readings: its description, each of the desktop entry's keyword lists, the metainfo and the
# manual page.
speaks_of_all() {
    local what=$1 text=$2 pattern
    shift 2
    for pattern in "$@"; do
        grep -Eq "$pattern" <<<"$text" || fail "$what says nothing of /$pattern/"
    done
}
english=("[Cc]ourse" "[Kk]ana input" "[Kk]eyboard guide" "[Rr]eading")
japanese=("コース|レッスン" "かな入力" "キーボード ガイド|キーボードを表示する" "読み")
entry=$root/usr/share/applications/org.wendrake.Wendrake.desktop
speaks_of_all "the package's description" "$(field Description)" "${english[@]}"
speaks_of_all "the desktop entry's Keywords" "$(grep '^Keywords=' "$entry")" "${english[@]}"
speaks_of_all "the desktop entry's Keywords[ja]" "$(grep '^Keywords\[ja\]=' "$entry")" \
    "${japanese[@]}"
metainfo=$(cat "$root/usr/share/metainfo/org.wendrake.Wendrake.metainfo.xml")
speaks_of_all "the metainfo" "$metainfo" "${english[@]}" "${japanese[@]}"
speaks_of_all "the manual page" "$(zcat "$root/usr/share/man/man6/wendrake.6.gz")" \
    "${english[@]}" "${japanese[@]}"
# MeCab is opened at the first reading, so the program names no MeCab library to the loader.
if readelf -d "$root/usr/games/wendrake" | grep -q 'NEEDED.*libmecab'; then
    fail "the program is linked against MeCab"
fi
data=$work/fresh/player/wendrake
start_game_server
mkdir "$work/cwd"
(cd "$work/cwd" && QT_QPA_PLATFORM=xcb exec setsid "$root/usr/games/wendrake" --data-dir "$data" \
    >"$work/game.out" 2>"$work/game.err") &
child_pid=$!
wait_until "the sample questions in the new data folder" cmp -s "$data/q.txt" \
    "$source_root/res/q.txt"
[[ $(stat -c %a "$data") == 700 ]] || fail "the data folder is not 0700"
wait_until "the game window" find_window
xdotool windowfocus "$window"
wait_until "the focus on the game" has_focus
press_space
# A question of the sample in green, its answer line beneath it.
wait_for_screen "a question of the sample" "$work/question.png" \
    "1ec81e:50,0,800,45:100" "14c81e:50,50,800,95:100"
[[ -z $(ls -A "$work/cwd") ]] || fail "the program wrote to its current folder: $(ls -A "$work/cwd")"
stop_game

# libpq is loaded when the teacher's tool first connects, so a machine without it still
# installs the package.
if readelf -d "$root/usr/bin/wendrake-class" | grep -q 'NEEDED.*libpq'; then
    fail "wendrake-class is linked against libpq"
fi
# SQLite is loaded when first needed, so the program does not name it.
readelf -d "$root/usr/games/wendrake" >"$work/dynamic"
grep -q NEEDED "$work/dynamic" || fail "readelf shows no needed library"
! grep -q 'NEEDED.*libsqlite3' "$work/dynamic" || fail "the program links SQLite at start-up"

# The installed packages that the given ones bring in, themselves included.
closure() {
    local -A seen=()
    local queue=("$@") package needs
    while ((${#queue[@]})); do
        package=${queue[0]}
        queue=("${queue[@]:1}")
        [[ -z ${seen[$package]+set} ]] || continue
        seen[$package]=1
        needs=$(dpkg-query -W -f='${Depends}, ${Pre-Depends}' "$package" 2>/dev/null) || continue
        for package in $(tr ',|' '\n\n' <<<"$needs" | sed 's/(.*)//; s/:any//; s/ //g'); do
            queue+=("$package")
        done
    done
    printf '%s\n' "${!seen[@]}"
}

# A game played to its end in the unpacked program: its history is written in the data folder.
# With the statistics window open too, every library of Qt, SQLite and PulseAudio the program
# has loaded, late ones too, comes with a package that the Depends brings in. (What Xlib or
# Mesa load for themselves is their packages' business.)
printf 'データ\r\ndeta\r\n' | iconv -f UTF-8 -t CP932 >"$data/q.txt"
printf '[QUESTION]\r\nMAX_Q=1\r\n' >"$data/info.ini"
(cd "$work/cwd" && QT_QPA_PLATFORM=xcb exec "$root/usr/games/wendrake" --data-dir "$data" \
    >"$work/game.out" 2>"$work/game.err") &
child_pid=$!
wait_until "the game window" find_window
xdotool windowfocus "$window"
wait_until "the focus on the game" has_focus
press_space
wait_for_screen "the question of the data folder" "$work/played.png" "1ec81e:50,0,800,45:100"
type_text deta enter
wait_until "the game in the data folder's history" history_holds "$data" deta
xdotool key --delay 100 alt+k s
find_statistics() { xdotool search --onlyvisible --name '^統計$' >/dev/null 2>&1; }
wait_until "the statistics window" find_statistics
mapfile -t libraries < <(awk '$6 ~ /\/lib(Qt6|sqlite3|pulse)[^/]*\.so/ {print $6}' \
    "/proc/$child_pid/maps" | sort -u)
grep -q libsqlite3 <<<"${libraries[*]}" || fail "SQLite is not loaded after a game"
mapfile -t brought < <(closure $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/|.*//; s/ //g'))
for library in "${libraries[@]}"; do
    [[ $library == "$root"/* ]] && continue
    owner=$(dpkg -S "$library" 2>/dev/null || dpkg -S "${library#/usr}" 2>/dev/null) ||
        fail "no package holds $library"
    owner=${owner%%:*}
    printf '%s\n' "${brought[@]}" | grep -qxF "$owner" ||
        fail "$library of $owner is loaded, but Depends does not bring it in: $depends"
done
# The statistics window comes from the packaged module that the unpacked program finds beside it.
grep -q '^\./usr/lib/\(.*/\)\?wendrake/wendrake_statistics\.so$' "$work/files" ||
    fail "the package lacks the statistics module"
[[ ", $depends," == *", libqt6charts6"[\ ,]* ]] || fail "Depends lacks libqt6charts6: $depends"
grep -q '/usr/lib/.*wendrake_statistics\.so$' "/proc/$child_pid/maps" ||
    fail "the statistics window is not the packaged module's"
stop_game
echo "package: ok"
