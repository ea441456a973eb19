#!/bin/bash
# Runs map_test.sh on a small tree that passes, then on copies of it that each break one rule,
# and checks that each copy fails with the line that names its fault.
# Usage: map_fixture_test.sh MAP_TEST
set -u
map_test=$(realpath "${1:?usage: map_fixture_test.sh MAP_TEST}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

make_tree() {
    local tree=$1
    mkdir -p "$tree"/{engine/kana,view,dialogs,docs}
    for folder in engine engine/kana view dialogs; do
        echo '#pragma once' >"$tree/$folder/part.h"
        printf '# %s/\n\nDoes: one thing.\nDoes not: another.\n' "$folder" >"$tree/$folder/README.md"
    done
    echo '#include <fcntl.h>' >"$tree/engine/file_calls.cpp"
    printf '# Calls\n\n| `engine/file_calls.cpp` | open |\n\n![picture](screen.png)\n' \
        >"$tree/docs/system_calls.md"
    touch "$tree/docs/screen.png"
    printf '# Fixture\n\n## Play and test\n\n## Architecture\n\n```\nengine/ a\nengine/kana/ b\nview/ c\ndialogs/ d\n```\n\n[calls](docs/system_calls.md#calls)\n' \
        >"$tree/README.md"
}

make_tree "$work/good"
if ! out=$(bash "$map_test" "$work/good"); then
    echo "the good tree fails:"
    echo "$out"
    failures=$((failures + 1))
fi

# Each row: a case name, the change that breaks the copy, and the line it must fail with.
cases=(
    "no_readme|rm engine/kana/README.md|no README: engine/kana/README.md"
    "no_does_not|sed -i /^Does.not/d view/README.md|no Does / Does not: view/README.md"
    "unmapped_folder|mkdir engine/lessons && touch engine/lessons/run.cpp && printf 'Does: a.\nDoes not: b.\n' >engine/lessons/README.md|not in the Architecture map: engine/lessons/"
    "unlisted_call|echo '#include <dlfcn.h>' >engine/kana/loader.cpp|calls the system but not in docs/system_calls.md: engine/kana/loader.cpp"
    "unlisted_thread|echo '#include <thread>' >dialogs/worker.h|calls the system but not in docs/system_calls.md: dialogs/worker.h"
    "gone_file|rm engine/file_calls.cpp|docs/system_calls.md names a file that is gone: engine/file_calls.cpp"
    "broken_picture|rm docs/screen.png|broken link in docs/system_calls.md: screen.png"
    "map_moved_down|sed -i 's/^## Architecture$/## Install\\n\\n&/' README.md|the README's Architecture section does not follow Play and test"
    "broken_page|rm docs/system_calls.md && mkdir docs/kept|broken link in README.md: docs/system_calls.md"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name change expected <<<"$row"
    tree="$work/$name"
    cp -r "$work/good" "$tree"
    (cd "$tree" && eval "$change")
    if out=$(bash "$map_test" "$tree"); then
        echo "$name: passed, but should fail with: $expected"
        failures=$((failures + 1))
    elif ! grep -qxF "$expected" <<<"$out"; then
        echo "$name: failed without \"$expected\":"
        echo "$out"
        failures=$((failures + 1))
    fi
done

exit $((failures > 0))
