#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite twice:
# optimised, then under ASan and UBSan; then builds the fuzz targets with
# clang and runs each briefly (scripts/fuzz.sh). JOBS limits the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${JOBS:-$(nproc)}
run() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  # A build that found no tests must not pass.
  ctest --test-dir "$dir" -j"$jobs" --output-on-failure --no-tests=error
}
run build-release -DCMAKE_BUILD_TYPE=Release
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_SANITIZE=ON -DTAVREL_BUILD_BENCH=OFF
scripts/fuzz.sh
