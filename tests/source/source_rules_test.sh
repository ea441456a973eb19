#!/bin/bash
# Checks the rules of the source tree that no build would catch. Each broken rule is told on a
# line that opens with the rule's name in brackets:
#  [platform-branch]  no branch on a platform: every build here is Linux with X11, so code under
#                     a Windows or macOS condition is never compiled or tested (a port adds its
#                     own files instead);
#  [top-folders]      includes flow one way: each top folder includes only from those below it;
#  [engine-folders]   the engine's subfolders too: the base includes no other engine folder, and
#                     each subfolder only the vocabulary folders its row names;
#  [included-only-by] the game, the history, the readings and the class server are included
#                     only by the folders their rows name (the history, the readings and the
#                     class server where the README's Architecture says), so that no engine
#                     folder reaches back up to the game;
#  [dialog-folders]   the dialogs' subfolders never include each other: two windows that share
#                     something share it through the engine.
# Usage: source_rules_test.sh SOURCE_DIR
set -u
root=${1:?usage: source_rules_test.sh SOURCE_DIR}
cd "$root" || exit 2
failures=0

fail() {
    echo "[$1] $2"
    failures=$((failures + 1))
}

# The trees of cases that break a rule on purpose are not part of the program.
fixtures=tests/source/fixtures

sources() {
    find engine platform view dialogs app res tests bench tools -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -not -path "$fixtures/*" 2>/dev/null
}

platform_macros='_WIN32|_WIN64|WIN32|Q_OS_[A-Z0-9_]+|__APPLE__|__MACH__|__linux__|__unix__|_MSC_VER|__MINGW32__|__MINGW64__|__CYGWIN__|__FreeBSD__'
while IFS= read -r hit; do
    fail platform-branch "$hit"
done < <(sources | xargs -r grep -HnE "^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif).*\\b($platform_macros)\\b")
while IFS= read -r hit; do
    fail platform-branch "$hit"
done < <(find . -name CMakeLists.txt -not -path './build*' -not -path "./$fixtures/*" |
    xargs -r grep -HniE '^[[:space:]]*(if|elseif)[[:space:]]*\(.*\b(WIN32|APPLE|MSVC|MINGW|CYGWIN|UNIX)\b')

# What each top folder may include from, besides itself. tests/, bench/ and tools/ may use any.
declare -A top_allowed=(
    [engine]=""
    [platform]="engine"
    [res]=""
    [view]="engine platform res"
    [dialogs]="engine platform res"
    [app]="engine platform res view dialogs"
)

# What each engine subfolder may include from, besides itself. A new subfolder needs its row.
# The game sits above them all.
declare -A engine_allowed=(
    [engine/base]=""
    [engine/keyboard]="engine/base"
    [engine/judge]="engine/base engine/keyboard"
    [engine/romaji]="engine/base engine/keyboard engine/judge"
    [engine/kana]="engine/base engine/romaji engine/keyboard engine/judge"
    [engine/lessons]="engine/base engine/kana"
    [engine/reading]="engine/base engine/romaji"
    [engine/history]="engine/base"
    [engine/timed]="engine/base"
    [engine/drill]="engine/base engine/keyboard engine/judge engine/romaji engine/kana engine/reading"
    [engine/class]="engine/base engine/history engine/lessons"
    [engine/game]="*"
)

# Who may include these folders, besides themselves, tests/, bench/ and tools/. The game never
# opens the database: the program stores the finished games and the statistics window reads
# them. The readings serve the editor, the file check and the text window.
declare -A included_only_by=(
    [engine/game]="app view dialogs dialogs/*"
    [engine/history]="app dialogs/statistics engine/class"
    [engine/reading]="dialogs engine/drill"
    [engine/class]="app"
)

# Sets the variable named $1 to the folder path $2 counts in: engine's and dialogs' subfolders
# count apart, files at their roots as the root.
folder_of() {
    local -n folder=$1
    local top=${2%%/*} rest=${2#*/}
    if [[ ($top == engine || $top == dialogs) && $rest == */* ]]; then
        folder="$top/${rest%%/*}"
    else
        folder=$top
    fi
}

# Whether folder $1 is one of the space-separated patterns $2.
listed() {
    local pattern patterns
    read -ra patterns <<<"$2"
    for pattern in "${patterns[@]}"; do
        # The pattern is left unquoted so that `dialogs/*` matches each dialog's folder.
        # shellcheck disable=SC2053
        [[ $1 == $pattern ]] && return 0
    done
    return 1
}

project_folders='engine|platform|view|dialogs|app|res|tests|bench|tools'
while IFS=: read -r file line text; do
    [[ $text =~ \"([^\"]+)\" ]] && included=${BASH_REMATCH[1]}
    from_top=${file%%/*} to_top=${included%%/*}
    folder_of from "$file"
    folder_of to "$included"
    where="$file:$line: $text"
    [[ $from == "$to" ]] && continue
    if [[ -v top_allowed[$from_top] && $to_top != "$from_top" ]] &&
        ! listed "$to_top" "${top_allowed[$from_top]}"; then
        fail top-folders "$where: $from_top includes only from: ${top_allowed[$from_top]:-nothing}"
    fi
    if [[ -v included_only_by[$to] ]]; then
        if [[ $from_top != tests && $from_top != bench && $from_top != tools ]] &&
            ! listed "$from" "${included_only_by[$to]}"; then
            fail included-only-by "$where: $to is included only by: ${included_only_by[$to]}"
        fi
    elif [[ $from_top == engine && $to_top == engine ]]; then
        if [[ ! -v engine_allowed[$from] ]]; then
            fail engine-folders "$where: $from has no row in the table of engine folders"
        elif ! listed "$to" "${engine_allowed[$from]}"; then
            fail engine-folders "$where: $from includes only from: ${engine_allowed[$from]:-nothing}"
        fi
    fi
    if [[ $from == dialogs/* && $to == dialogs/* ]]; then
        fail dialog-folders "$where: a dialog's folder includes another's"
    fi
done < <(sources | grep -E "^($project_folders)/" |
    xargs -r grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($project_folders)/")

if ((failures > 0)); then
    echo "$failures rule(s) broken"
    exit 1
fi
echo "source rules hold"
