#!/usr/bin/env bash
# The client batch side by side with an independent conjugator: a verb.db of the French
# infinitives that verbiste knows, and "GetInflectionW VERB 3 T 0" for the simple tenses and
# nominal forms of each verb fed to `zendal` on standard input, against `french-conjugator`
# conjugating the same verbs (every tense). Several runs each, medians, the ratios, the
# client's peak resident size, and, given a baseline client, a check that both print the same.
#
#   bench/client_batch.sh [--build DIR] [--runs N] [--baseline DIR | --baseline-rev REV]
#
#   --build DIR         build folder of this tree (Release; built here when it lacks the
#                       client); default build/bench
#   --runs N            runs of each program (default 7)
#   --baseline DIR      a folder with another zendal and libzendal.so to compare with
#   --baseline-rev REV  build that revision of the repository as the baseline
#
# verbiste comes from Debian's packages (apt-get install verbiste) and serves as a speed
# reference only.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build/bench
runs=7
baseline=
baseline_rev=
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --baseline) baseline=$2; shift 2 ;;
    --baseline-rev) baseline_rev=$2; shift 2 ;;
    *) sed -n '2,18p' "$0"; exit 2 ;;
  esac
done
command -v french-conjugator >/dev/null || { echo "french-conjugator not found: apt-get install verbiste" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time not found: apt-get install time" >&2; exit 1; }

build_tree() {  # source folder, build folder
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENDAL_SANITIZE=OFF >/dev/null
  cmake --build "$2" -j4 --target zendal zendal_shared "${@:3}" >/dev/null
}
echo "building $build ..."
build_tree "$here" "$build" reference_batch

work=$(mktemp -d /tmp/zendal-batch.XXXXXX)
trap 'rm -rf "$work"' EXIT
if [ -n "$baseline_rev" ]; then
  echo "building the baseline $baseline_rev ..."
  mkdir -p "$work/base-src"
  git -C "$here" archive "$baseline_rev" | tar -x -C "$work/base-src"
  build_tree "$work/base-src" "$work/base-build"
  baseline=$work/base-build/cli
fi

french-conjugator --all-infinitives >"$work/infinitives.txt"
"$build/bench/reference_batch" "$work/infinitives.txt" "$work/verb.db" "$work/batch.txt"
install_client() {  # from, to, with the dictionary (yes/no)
  mkdir -p "$2"
  cp "$1/zendal" "$1/libzendal.so" "$2/"
  if [ "$3" = yes ]; then cp "$work/verb.db" "$2/"; fi
}
install_client "$build/cli" "$work/new" yes
install_client "$build/cli" "$work/new-nodb" no
[ -n "$baseline" ] && install_client "$baseline" "$work/base" yes

# Seconds of one run of a command line (standard input and output given in it).
seconds() {
  local start end
  start=$(date +%s%N)
  bash -c "$1"
  end=$(date +%s%N)
  echo $(((end - start) / 1000)) | awk '{ printf "%.4f\n", $1 / 1e6 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A cmd=(
  [verbiste]="french-conjugator <'$work/infinitives.txt' >/dev/null"
  [zendal]="'$work/new/zendal' <'$work/batch.txt' >/dev/null"
  [zendal-nodb]="'$work/new-nodb/zendal' <'$work/batch.txt' >/dev/null"
)
order=(verbiste zendal zendal-nodb)
if [ -n "$baseline" ]; then
  cmd[baseline]="'$work/base/zendal' <'$work/batch.txt' >/dev/null"
  order+=(baseline)
fi
declare -A times
for ((r = 0; r < runs; ++r)); do  # the programs take turns, so that a slow moment hits all
  for name in "${order[@]}"; do times[$name]+="$(seconds "${cmd[$name]}") "; done
done
declare -A med
for name in "${order[@]}"; do med[$name]=$(echo "${times[$name]}" | tr ' ' '\n' | grep . | median); done

calls=$(wc -l <"$work/batch.txt")
verbs=$(wc -l <"$work/infinitives.txt")
dbsize=$(stat -c %s "$work/verb.db")
rss=$(/usr/bin/time -f %M "$work/new/zendal" <"$work/batch.txt" 2>&1 >/dev/null | tail -1)
echo
echo "$verbs verbs, $calls calls, verb.db $dbsize bytes; medians of $runs runs"
printf '%-34s %9s %12s\n' "program" "seconds" "vs verbiste"
for name in "${order[@]}"; do
  printf '%-34s %9.4f %11.2fx\n' "$name" "${med[$name]}" "$(awk -v a="${med[$name]}" -v b="${med[verbiste]}" 'BEGIN { print a / b }')"
done
if [ -n "$baseline" ]; then
  printf 'baseline / zendal: %.2f times faster\n' "$(awk -v a="${med[baseline]}" -v b="${med[zendal]}" 'BEGIN { print a / b }')"
fi
echo "zendal peak resident size: $rss KiB (verb.db $((dbsize / 1024)) KiB + 16 MiB = $((dbsize / 1024 + 16384)) KiB allowed)"
echo "target: zendal at most 0.50x verbiste"

if [ -n "$baseline" ]; then
  "$work/base/zendal" <"$work/batch.txt" >"$work/out-base.txt" 2>&1 || true
  "$work/new/zendal" <"$work/batch.txt" >"$work/out-new.txt" 2>&1 || true
  if cmp -s "$work/out-base.txt" "$work/out-new.txt"; then
    echo "same output as the baseline: yes ($(wc -c <"$work/out-new.txt") bytes)"
  else
    echo "same output as the baseline: NO"
    cmp "$work/out-base.txt" "$work/out-new.txt" | head -1
    exit 1
  fi
fi
