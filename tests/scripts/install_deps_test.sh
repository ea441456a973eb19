#!/usr/bin/env bash
# scripts/install_deps.sh with stand-ins for the package tools: with packages missing, a user who
# is not root and has no sudo is told what to run as root and nothing is run; the clang runtime
# asked for is that of the clang installed, or of the clang that would be installed.
# Usage: install_deps_test.sh <source folder>
set -euo pipefail
script=$(realpath "$1")/scripts/install_deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Only the tools the script may use: a PATH of stand-ins and the few real ones it needs.
bin=$work/bin
mkdir "$bin"
for tool in bash grep sed cut head cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
# Every package is installed but the ones named in MISSING.
cat >"$bin/dpkg-query" <<'TOOL'
#!/bin/bash
for p in $MISSING; do [[ ${!#} == "$p" ]] && exit 1; done
printf 'install ok installed'
TOOL
printf '#!/bin/bash\necho 1000\n' >"$bin/id"
printf '#!/bin/bash\necho "$@" >>"%s/ran"\n' "$work" >"$bin/apt-get"
printf '#!/bin/bash\nprintf "clang\\n  Depends: clang-16\\n"\n' >"$bin/apt-cache"
chmod +x "$bin"/*
run() { env -i PATH="$bin" MISSING="$1" bash "$script" --test >"$work/out" 2>&1; }

if run "libsqlite3-dev xvfb"; then fail "succeeded with packages missing: $(cat "$work/out")"; fi
grep -qF "apt-get install -y --no-install-recommends libsqlite3-dev xvfb" "$work/out" ||
    fail "no command to run as root: $(cat "$work/out")"
[[ ! -e $work/ran ]] || fail "apt-get was run: $(cat "$work/ran")"

# No clang yet: the runtime of the clang that apt would install.
run "clang libclang-rt-16-dev" || true
grep -qF "install -y --no-install-recommends clang libclang-rt-16-dev" "$work/out" ||
    fail "not the runtime of the clang to be installed: $(cat "$work/out")"

# A clang installed: the runtime of its version, whatever apt's default.
printf '#!/bin/bash\necho 19.1.7\n' >"$bin/clang"
chmod +x "$bin/clang"
run "libclang-rt-19-dev" || true
grep -qF "no-install-recommends libclang-rt-19-dev" "$work/out" ||
    fail "not the runtime of the installed clang: $(cat "$work/out")"

run "" || fail "nothing missing, but: $(cat "$work/out")"
[[ ! -s $work/out ]] || fail "nothing missing printed: $(cat "$work/out")"
echo "install_deps: ok"
