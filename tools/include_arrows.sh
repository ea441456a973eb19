#!/bin/bash
# Prints, as a Markdown table, how many #include lines of each folder name a file of each other
# folder: a row for the including folder, a column for the included one. The engine's and the
# dialogs' subfolders count apart; files at their roots count as `engine` and `dialogs`. Run it
# before and after moving files to see which arrows between folders changed.
# Usage: tools/include_arrows.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

folders='engine|platform|view|dialogs|app|res|tests|bench|tools'
find engine platform view dialogs app res tests bench tools -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -not -path 'tests/source/fixtures/*' \
    2>/dev/null | sort |
    xargs -r grep -HE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($folders)/" |
    awk '
    function folder(path, parts, n) {
        n = split(path, parts, "/")
        if ((parts[1] == "engine" || parts[1] == "dialogs") && n > 2)
            return parts[1] "/" parts[2]
        return parts[1]
    }
    {
        file = substr($0, 1, index($0, ":") - 1)
        included = $0
        sub(/^[^"]*"/, "", included)
        sub(/".*/, "", included)
        from = folder(file)
        to = folder(included)
        if (from == to)
            next
        count[from, to]++
        seen[from] = 1
        seen[to] = 1
    }
    END {
        n = 0
        for (f in seen)
            names[++n] = f
        # Insertion sort: awk has no portable sort, and there are a few dozen folders at most.
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && names[j - 1] > names[j]; j--) {
                t = names[j]; names[j] = names[j - 1]; names[j - 1] = t
            }
        header = "| from \\ to |"
        rule = "|---|"
        for (j = 1; j <= n; j++) {
            header = header " " names[j] " |"
            rule = rule "---:|"
        }
        print header
        print rule
        for (i = 1; i <= n; i++) {
            row = "| " names[i] " |"
            empty = 1
            for (j = 1; j <= n; j++) {
                c = count[names[i], names[j]]
                row = row " " (c ? c : "") " |"
                if (c)
                    empty = 0
            }
            if (!empty)
                print row
        }
    }'
