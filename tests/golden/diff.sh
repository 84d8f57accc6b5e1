#!/usr/bin/env bash
# Prints the answers that differ between revision REV and the working tree: language, verb, type,
# tense, option set, query and person, old -> new. Both are built in release mode (REV in a
# temporary checkout beside this one); extra arguments go to the golden driver, for example
# "--languages 26,77". Exits 0 when nothing differs, 1 when something does.
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: tests/golden/diff.sh REV [--languages N,N,...]" >&2
  exit 2
fi
rev=$1
shift
top=$(cd "$(dirname "$0")/../.." && pwd)
jobs=$(nproc)
work=$(mktemp -d)
trap 'git -C "$top" worktree remove --force "$work/src" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

build() {  # build SOURCE BUILD: configures and builds the golden driver in release mode
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENDAL_BENCH=OFF >/dev/null &&
    cmake --build "$2" -j"$jobs" --target golden >/dev/null
}

git -C "$top" worktree add --detach "$work/src" "$rev" >/dev/null 2>&1
echo "building $rev and the working tree ..." >&2
build "$work/src" "$work/old-build"
build "$top" "$top/build/golden-diff"
"$work/old-build/tests/golden/golden" --dump "$work/old" "$@"
"$top/build/golden-diff/tests/golden/golden" --dump "$work/new" "$@"
"$top/build/golden-diff/tests/golden/golden" --diff "$work/old" "$work/new"
