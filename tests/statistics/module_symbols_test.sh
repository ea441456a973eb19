#!/usr/bin/env bash
# Installs the build into a temporary prefix and lists the statistics window's module with nm:
# it must hold no code of the history's store, writer or SQLite loader, nor the code page
# tables, since it reads through the reader the program hands it. Every symbol of the history's
# library that the module defines is named, and so is each symbol of those kinds.
# Usage: module_symbols_test.sh <build folder> <history library>
set -euo pipefail
build=$1
history_library=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
module=$(find "$prefix/lib" -path '*/wendrake/wendrake_statistics.so')
[[ -n $module ]] || fail "no wendrake_statistics.so installed"

# Defined symbols only, names alone: what the module carries, not what it asks of Qt.
names() { nm -C --defined-only "$1" 2>/dev/null | sed -E 's/^[0-9a-f]* *[A-Za-z] //'; }
module_names=$(names "$module")
# A stripped module would pass whatever it held.
grep -q '^CStatisticsWnd::Refresh()' <<<"$module_names" ||
    fail "nm lists no CStatisticsWnd::Refresh in $module: is it stripped?"

declare -A kinds=(
    ["history store"]='CHistoryStore|CHistoryFileReader|^Query[A-Za-z]+\(sqlite3|HistorySchemaSql|HistoryMigrations'
    ["history writer"]='CHistoryWriter|CHistoryRecorder|CPendingGames|PendingGame|IsWorthRetrying'
    ["SQLite loader"]='^Sqlite\(\)|SqliteLibrary|CSqliteStatement'
    ["code page 932"]='Cp932|kCp932'
)
status=0
for kind in "${!kinds[@]}"; do
    found=$(grep -E -- "${kinds[$kind]}" <<<"$module_names" || true)
    if [[ -n $found ]]; then
        echo "FAIL: $(wc -l <<<"$found") symbol(s) of the $kind in the module:" >&2
        sed 's/^/  /' <<<"$found" >&2
        status=1
    fi
done

# The functions and data the history's library defines for its users, by name.
library_names=$(nm -C --defined-only "$history_library" 2>/dev/null |
    sed -nE 's/^[0-9a-f]* *[TDBR] //p' | sort -u)
shared=$(comm -12 <(sort -u <<<"$module_names") <(cat <<<"$library_names"))
if [[ -n $shared ]]; then
    echo "FAIL: $(wc -l <<<"$shared") symbol(s) of $(basename "$history_library") in the module:" >&2
    sed 's/^/  /' <<<"$shared" >&2
    status=1
fi
exit $status
