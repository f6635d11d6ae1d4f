#!/usr/bin/env bash
# Builds the libFuzzer targets of the data file readers with clang, ASan and UBSan in
# build-fuzz/ and runs each on a copy of its seed corpus. Arguments go to libFuzzer, e.g.
#   scripts/fuzz.sh -max_total_time=30        (what .ci/run does)
#   scripts/fuzz.sh -runs=10000000            (ten million inputs each)
#   FUZZ_TARGETS=schedule_file scripts/fuzz.sh -runs=1000
# Any crash, leak, hang or sanitizer report stops the run with a non-zero status and leaves
# the input in build-fuzz/ (crash-*, leak-*, timeout-*).
set -euo pipefail
cd "$(dirname "$0")/.."
KESTRANE_FUZZ_TOOLS=1 scripts/install-deps.sh
build=build-fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKESTRANE_FUZZ=ON -DKESTRANE_TESTS=OFF -DKESTRANE_BENCH=OFF >/dev/null
targets=${FUZZ_TARGETS:-$(sed -n 's/^set(KESTRANE_FUZZ_TARGETS \(.*\))$/\1/p' fuzz/fuzz.cmake)}
cmake --build "$build" -j"$(nproc)" --target $(printf 'fuzz_%s ' $targets)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in $targets; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  echo "== fuzz_$t"
  (cd "$build" && "./fuzz_$t" -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
     "$@" "corpus/$t" "../fuzz/corpus/$t")
done
