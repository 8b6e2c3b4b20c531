#!/usr/bin/env bash
# Builds the fuzz targets with clang under ASan and UBSan, writes their seed
# corpora, and runs each one for FUZZ_SECONDS (30 unless set) on its corpus,
# starting from the seeds and the kept inputs of fuzz/regression/<target>/.
# Fails on any crash, leak, input slower than 2 s or memory over 2 GB. New
# corpus entries go to build-fuzz/corpus/<target>/, faults to build-fuzz/faults/.
# FUZZ_TARGETS picks targets, FUZZ_JOBS how many run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
jobs=${FUZZ_JOBS:-${JOBS:-$(nproc)}}
targets=${FUZZ_TARGETS:-"pack level save settings wave bmp png jpeg"}
build=build-fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
  -DTAVREL_BUILD_TESTS=OFF -DTAVREL_BUILD_BENCH=OFF >/dev/null
build_targets=(make-fuzz-seeds)
for t in $targets; do build_targets+=("fuzz_$t"); done
cmake --build "$build" -j"$jobs" --target "${build_targets[@]}"

# The seeds are made by the same build, so they follow the writers.
ASAN_OPTIONS=detect_leaks=0 "$build/make-fuzz-seeds" "$build/seeds" >/dev/null
mkdir -p "$build/corpus" "$build/faults" "$build/logs"

run_one() {
  local t=$1
  local dict=fuzz/dict/$t.dict
  mkdir -p "$build/corpus/$t" "$build/faults/$t"
  # The kept inputs are seeds too, so a mended fault is tried again; their
  # ".expect" files are left out.
  local seeds=("$build/seeds/$t")
  if [ -d "fuzz/regression/$t" ]; then
    rm -rf "$build/kept/$t"
    mkdir -p "$build/kept/$t"
    find "fuzz/regression/$t" -maxdepth 1 -type f ! -name '*.expect' -exec cp {} "$build/kept/$t/" \;
    seeds+=("$build/kept/$t")
  fi
  # A fixed seed keeps the short runs repeatable; long runs pass FUZZ_SEED.
  local args=(-seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 -malloc_limit_mb=2048
    -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$build/faults/$t/")
  [ -f "$dict" ] && args+=(-dict="$dict")
  local rc=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz_$t" "${args[@]}" "$build/corpus/$t" "${seeds[@]}" >"$build/logs/$t.log" 2>&1 ||
    rc=$?
  echo "$rc" >"$build/logs/$t.rc"
}

for t in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$t" &
done
wait
failed=()
for t in $targets; do
  [ "$(cat "$build/logs/$t.rc")" = 0 ] || failed+=("$t")
  echo "fuzz_$t: $(grep -E '^stat::number_of_executed_units' "$build/logs/$t.log" | awk '{print $2}') runs," \
    "$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$build/logs/$t.log" | tail -1)"
done
if [ ${#failed[@]} -gt 0 ]; then
  for t in "${failed[@]}"; do
    echo "fuzz_$t failed; its log (build-fuzz/logs/$t.log) ends:"
    tail -40 "$build/logs/$t.log"
  done
  exit 1
fi
