#!/usr/bin/env bash
# Every test: the suite under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target
# for FUZZ_SECONDS (default 60) on its seed corpus, the suite again under ThreadSanitizer, and
# the full golden check in a release build (the sanitizer builds check its light set).
# Closes with one summary line; exits non-zero when any step fails.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
passed=0 failed=0 skipped=0 rc=0

# Runs ctest on a build folder (further arguments go to ctest) and adds its counts to the totals.
run_suite() {
  local log dir=$1
  shift
  log=$(mktemp)
  ctest --test-dir "$dir" -j"$jobs" --output-on-failure "$@" 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  local total f s
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  f=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed.*/\1/p' "$log" | tail -n 1)
  s=$(grep -c '(Skipped)' "$log")
  rm -f "$log"
  if [ -z "$total" ]; then return 1; fi
  passed=$((passed + total - f - s)) failed=$((failed + f)) skipped=$((skipped + s))
  return "$status"
}

.ci/install-deps || exit 1

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENDAL_SANITIZE=ON -DZENDAL_BENCH=OFF &&
  cmake --build build/test -j"$jobs" && run_suite build/test || rc=1

echo "== fuzz targets, ${fuzz_seconds} s each"
if cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DZENDAL_FUZZ=ON &&
  cmake --build build/fuzz -j"$jobs" && fuzz/run.sh build/fuzz/fuzz "$fuzz_seconds"; then
  passed=$((passed + 5))
else
  failed=$((failed + 1)) rc=1
fi

echo "== tests under ThreadSanitizer"
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDAL_TSAN=ON -DZENDAL_BENCH=OFF &&
  cmake --build build/tsan -j"$jobs" && run_suite build/tsan || rc=1

echo "== golden check, release build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENDAL_SAMPLE_DB=ON &&
  cmake --build build/release -j"$jobs" --target golden && run_suite build/release -R '^golden$' || rc=1

echo "tests: ${passed} passed, ${failed} failed, ${skipped} skipped"
exit $rc
