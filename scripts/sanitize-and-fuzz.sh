#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The second stage of ./test.sh: builds the Qt-free libraries, zvk,
# core_tests and the fuzz targets with clang, ASan and UBSan into
# ./build-sanitize (one build directory, reused), runs the core tests and
# zvk's end-to-end tests under the sanitizers, then runs each fuzz target for
# a short while on its corpus. Any sanitizer report, failed test or fuzz
# finding fails the stage.
#
#   FUZZ_SECONDS=30   how long each fuzz target runs (0 runs the corpora once)
#   BUILD_DIR=...     another build directory
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build-sanitize}
FUZZ_SECONDS=${FUZZ_SECONDS:-30}
JOBS=$(nproc)
TARGETS=(cp932 encoding settings history extract lzh lzh_decode text_search)

stage() { printf '\n== %s (%s)\n' "$1" "$(date +%T)"; }
started=$SECONDS

stage "configure and build $BUILD_DIR"
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DZVK_FUZZ=ON \
    -DZVK_BUILD_GUI=OFF -DZVK_BUILD_BENCH=OFF
fi
cmake --build "$BUILD_DIR" -j"$JOBS" --target core_tests zvk fuzz_targets
echo "built in $((SECONDS - started)) s"

# Any report ends the process with a failure; leaks are reports too.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

stage "core and zvk end-to-end tests under ASan+UBSan"
t=$SECONDS
# Without the Qt programs the build holds only the core tests and zvk's e2e.
(cd "$BUILD_DIR" && ctest --output-on-failure -j"$JOBS" --timeout 600)
echo "tests in $((SECONDS - t)) s"

stage "fuzz targets, ${FUZZ_SECONDS} s each"
t=$SECONDS
work=$BUILD_DIR/fuzz-run
rm -rf "$work"
for target in "${TARGETS[@]}"; do
  mkdir -p "$work/$target"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  # New inputs go to the scratch directory first named; the committed
  # corpus is only read. A finding is written under $work.
  if [ "$FUZZ_SECONDS" -gt 0 ]; then
    run=(-max_total_time="$FUZZ_SECONDS")
  else
    run=(-runs=0)
  fi
  echo "-- $target"
  if ! "$BUILD_DIR/fuzz/${target}_fuzzer" "$work/$target" "fuzz/corpus/$target" "${dict[@]}" \
      "${run[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/$target-" >"$work/$target.log" 2>&1; then
    tail -n 60 "$work/$target.log"
    echo "FAIL: fuzz target $target found something; the input is in $work/" >&2
    exit 1
  fi
  grep -E 'DONE|stat::number_of_executed_units' "$work/$target.log" | tr '\n' ' '
  echo
done
echo "fuzzing in $((SECONDS - t)) s"
echo "sanitize-and-fuzz stage: $((SECONDS - started)) s"
