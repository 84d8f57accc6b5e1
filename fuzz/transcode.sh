#!/usr/bin/env bash
# Copies the sources under the given folders of SRC into DST as Windows-1252 (clang reads its
# input as UTF-8 and has no execution character set of its own, but passes the bytes of a narrow
# literal through as they stand). Characters outside Windows-1252 can stand only in comments and
# are dropped. A file is replaced only when its text changed, so builds stay incremental.
set -eu
src=$1 dst=$2
shift 2
for dir in "$@"; do
  find "$src/$dir" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    while IFS= read -r -d '' file; do
      rel=${file#"$src"/}
      out=$dst/$rel
      mkdir -p "$(dirname "$out")"
      iconv -c -f UTF-8 -t CP1252 "$file" > "$out.tmp" || true
      if cmp -s "$out.tmp" "$out"; then rm -f "$out.tmp"; else mv "$out.tmp" "$out"; fi
    done
done
