#!/usr/bin/env bash
# Runs every fuzz harness of a fuzz build for the given seconds each, on its
# seed corpus in fuzz/corpus/<harness>; inputs it finds go to
# <build>/corpus/<harness>, a crashing input to <build>/artifacts/. Ends with
# the edge count (cov:) each harness reached, and fails when one crashed.
# Usage: run-fuzzers.sh <fuzz build folder> <seconds>
set -euo pipefail
build=$1
seconds=$2
cd "$(dirname "$0")/.."

declare -A max_len=(
  [record_decoders_fuzz]=8192
  [team_load_fuzz]=32768
  [settings_file_fuzz]=4096
  [stats_grid_fuzz]=32768
  [stats_output_fuzz]=32768
  [lineup_file_fuzz]=65536
  [output_sweep_fuzz]=4096
)

failed=0
summary=()
for harness in record_decoders_fuzz team_load_fuzz settings_file_fuzz stats_grid_fuzz stats_output_fuzz lineup_file_fuzz \
    output_sweep_fuzz; do
  work="$build/corpus/$harness"
  mkdir -p "$work" "$build/artifacts"
  dict=()
  [ -f "fuzz/$harness.dict" ] && dict=(-dict="fuzz/$harness.dict")
  log="$build/$harness.log"
  echo "== $harness: $seconds s"
  status=0
  # A smaller quarantine than ASan's 256 MB still holds far more than one
  # input frees, so a use after free is still caught; with the default the
  # memory climbs steadily toward libFuzzer's 2 GB limit on long runs.
  ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/$harness" -max_total_time="$seconds" -max_len="${max_len[$harness]}" \
    -artifact_prefix="$build/artifacts/$harness-" -print_final_stats=1 "${dict[@]}" \
    "$work" "fuzz/corpus/$harness" >"$log" 2>&1 || status=$?
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
  if [ "$status" -ne 0 ]; then
    failed=1
    tail -40 "$log"
    summary+=("$harness: FAILED ($cov); see $log")
  else
    summary+=("$harness: ${cov:-cov: ?} edges")
  fi
done
printf '%s\n' "${summary[@]}"
exit $failed
