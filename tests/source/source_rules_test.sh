#!/bin/bash
# Checks the rules of the source tree that no build would catch:
#  - no branch on a platform: every build here is Linux with X11, so code under a Windows or
#    macOS condition is never compiled or tested (a port adds its own files instead);
#  - includes flow one way: each folder includes only from the folders below it.
# Usage: source_rules_test.sh SOURCE_DIR
set -u
root=${1:?usage: source_rules_test.sh SOURCE_DIR}
cd "$root" || exit 2
failures=0

fail() {
    echo "$1"
    failures=$((failures + 1))
}

sources() {
    find engine platform view dialogs app res tests bench tools -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) 2>/dev/null
}

platform_macros='_WIN32|_WIN64|WIN32|Q_OS_[A-Z0-9_]+|__APPLE__|__MACH__|__linux__|__unix__|_MSC_VER|__MINGW32__|__MINGW64__|__CYGWIN__|__FreeBSD__'
while IFS= read -r hit; do
    fail "platform branch: $hit"
done < <(sources | xargs grep -HnE "^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif).*\\b($platform_macros)\\b")
while IFS= read -r hit; do
    fail "platform branch: $hit"
done < <(find . -name CMakeLists.txt -not -path './build*' |
    xargs grep -HniE '^[[:space:]]*(if|elseif)[[:space:]]*\(.*\b(WIN32|APPLE|MSVC|MINGW|CYGWIN|UNIX)\b')

# What each folder may include from, besides itself. tests/, bench/ and tools/ may use any.
declare -A allowed=(
    [engine]=""
    [platform]="engine"
    [res]=""
    [view]="engine platform res"
    [dialogs]="engine platform res"
    [app]="engine platform res view dialogs"
)
project_folders='engine|platform|view|dialogs|app|res|tests|bench|tools'
for folder in "${!allowed[@]}"; do
    while IFS=: read -r file line text; do
        included=$(sed -E "s/^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z_]+)\/.*/\1/" <<<"$text")
        if [[ $included != "$folder" && " ${allowed[$folder]} " != *" $included "* ]]; then
            fail "include against the layering: $file:$line: $text"
        fi
    done < <(find "$folder" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) |
        xargs grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($project_folders)/")
done

if ((failures > 0)); then
    echo "$failures rule(s) broken"
    exit 1
fi
echo "source rules hold"
