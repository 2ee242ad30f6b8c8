#!/usr/bin/env bash
# Runs one libFuzzer target of the fuzz build for a given time.
#   fuzz/run.sh TARGET SECONDS      TARGET: parse, script or screens
# New inputs go to build/fuzz/corpus/TARGET (the committed seeds in fuzz/corpus/TARGET are
# only read); a finding is written to build/fuzz/findings/ and ends the run with a failure.
# Keep a fixed finding as a regression case by copying it into fuzz/corpus/TARGET.
set -euo pipefail
target=$1 seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
mkdir -p "$build/corpus/$target" "$build/findings"
extra=()
case "$target" in
  parse) extra=(-max_len=256) ;;
  script) extra=(-max_len=2048 "-dict=$root/fuzz/script.dict") ;;
  screens) extra=(-max_len=4096) ;;
  *) echo "run.sh: unknown target $target" >&2; exit 2 ;;
esac
exec "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
  -artifact_prefix="$build/findings/$target-" "${extra[@]}" "$build/corpus/$target" "$root/fuzz/corpus/$target"
