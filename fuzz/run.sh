#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 60) at once, each on its seed corpus (new inputs go
# to a scratch folder). Fails when a target finds a crash, a sanitizer report, a leak or an input
# slower than 1 s, and prints that input in hex.
#   fuzz/run.sh BUILD_DIR/fuzz [SECONDS]
set -u
bin=$(cd "$1" && pwd)
seconds=${2:-60}
seeds=$(cd "$(dirname "$0")" && pwd)/corpus
work=$(mktemp -d)
targets=(verbdb translation options morphology request)
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/new"
  (
    cd "$work/$t" || exit 1
    "$bin/fuzz_$t" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
      new "$seeds/$t" > log 2>&1
    echo $? > rc
  ) &
done
wait
passed=0 failed=0
for t in "${targets[@]}"; do
  rc=$(cat "$work/$t/rc" 2>/dev/null || echo 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t/log" | tail -n 1)
  if [ "$rc" -eq 0 ]; then
    passed=$((passed + 1))
    echo "fuzz_$t: ${runs:-?} inputs in ${seconds} s, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz_$t: FAILED (exit $rc)"
    grep -E 'ERROR|SUMMARY|WARNING|ALARM' "$work/$t/log" | head -n 20
    for f in "$work/$t"/crash-* "$work/$t"/timeout-* "$work/$t"/leak-* "$work/$t"/oom-* "$work/$t"/slow-unit-*; do
      [ -e "$f" ] || continue
      echo "input $(basename "$f") in hex:"
      od -An -tx1 -v "$f"
    done
  fi
done
rm -rf "$work"
echo "fuzz targets: $passed without finding, $failed with a finding"
[ "$failed" -eq 0 ]
