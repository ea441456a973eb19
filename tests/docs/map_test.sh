#!/bin/bash
# Checks that the pages describing the code match the tree, which no build would notice:
#  - each folder of the engine, view/ and dialogs/ that holds sources opens with a README.md
#    saying what it does and what it does not do;
#  - the README's Architecture section comes right after Play and test and has a line for every
#    source folder;
#  - docs/system_calls.md names every file that calls the system (system headers, threads,
#    QLibrary) and no file that is gone;
#  - every relative link of the README and of docs/ leads to a file that exists.
# Usage: map_test.sh SOURCE_DIR
set -u
root=${1:?usage: map_test.sh SOURCE_DIR}
cd "$root" || exit 2
failures=0

fail() {
    echo "$1"
    failures=$((failures + 1))
}

holds_sources() {
    compgen -G "$1/*.cpp" >/dev/null || compgen -G "$1/*.h" >/dev/null
}

described_folders() {
    for folder in engine engine/*/ view dialogs dialogs/*/; do
        folder=${folder%/}
        [[ -d $folder ]] && holds_sources "$folder" && echo "$folder"
    done
}

while IFS= read -r folder; do
    if [[ ! -f $folder/README.md ]]; then
        fail "no README: $folder/README.md"
    elif ! grep -q '^Does: ' "$folder/README.md" || ! grep -q '^Does not: ' "$folder/README.md"; then
        fail "no Does / Does not: $folder/README.md"
    fi
done < <(described_folders)

# A newcomer reads how to play and test, then the map, before anything else.
after_play=$(awk '/^## / { if (seen) { print; exit } if ($0 == "## Play and test") seen = 1 }' README.md)
[[ $after_play == "## Architecture" ]] ||
    fail "the README's Architecture section does not follow Play and test"

# The first code block after the Architecture heading is the map.
map=$(awk '/^## Architecture/ { section = 1; next }
           section && /^## / { exit }
           section && /^```/ { if (block) exit; block = 1; next }
           block { print }' README.md)
for folder in engine engine/*/ platform view app dialogs dialogs/*/ res cmake tools scripts tests \
    bench; do
    folder=${folder%/}
    [[ -d $folder ]] || continue
    if [[ $folder == */* ]] && ! holds_sources "$folder"; then
        continue
    fi
    grep -q "^$folder/ " <<<"$map" || fail "not in the Architecture map: $folder/"
done

system_calls='#include <(unistd|fcntl|dlfcn|iconv|signal|thread|mutex|condition_variable|sys/[a-z_]+)(\.h)?>|\bQLibrary\b'
listed=$(grep -oE '`[a-z0-9_]+(/[a-z0-9_]+)+\.(cpp|h)`' docs/system_calls.md 2>/dev/null | tr -d '`' | sort -u)
while IFS= read -r file; do
    grep -qxF "$file" <<<"$listed" || fail "calls the system but not in docs/system_calls.md: $file"
done < <(grep -rlE "$system_calls" engine platform view dialogs app tools --include='*.cpp' \
    --include='*.h' 2>/dev/null | sort)
while IFS= read -r file; do
    [[ -z $file || -f $file ]] || fail "docs/system_calls.md names a file that is gone: $file"
done <<<"$listed"

for page in README.md docs/*.md; do
    [[ -f $page ]] || continue
    while IFS= read -r target; do
        target=${target%%#*}
        [[ -z $target || $target == *://* ]] && continue
        [[ -e $(dirname "$page")/$target ]] || fail "broken link in $page: $target"
    done < <(grep -oE '\]\([^) ]+\)' "$page" | sed -E 's/^\]\((.*)\)$/\1/')
done

if ((failures > 0)); then
    echo "$failures problem(s)"
    exit 1
fi
