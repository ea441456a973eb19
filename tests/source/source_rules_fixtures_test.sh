#!/bin/bash
# Runs the source rules on each tree under fixtures/. A tree named RULE.CASE breaks that rule
# once and must fail it, told under that rule's name and under no other; the tree named holds
# has the arrows the rules allow and must pass.
# Usage: source_rules_fixtures_test.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
failures=0

for tree in "$here"/fixtures/*/; do
    name=$(basename "$tree")
    output=$(bash "$here/source_rules_test.sh" "$tree")
    status=$?
    if [[ $name == holds ]]; then
        if ((status != 0)); then
            echo "$name: rules that should hold failed:"
            echo "$output"
            failures=$((failures + 1))
        fi
        continue
    fi
    rule=${name%%.*}
    told=$(grep -E '^\[' <<<"$output")
    if ((status != 1)) || [[ $(grep -c "^\[$rule\] " <<<"$told") != 1 ]] ||
        grep -qv "^\[$rule\] " <<<"$told"; then
        echo "$name: expected one failure of [$rule], the rules said (status $status):"
        echo "$output"
        failures=$((failures + 1))
    fi
done

if ((failures > 0)); then
    exit 1
fi
echo "every fixture fails its rule"
