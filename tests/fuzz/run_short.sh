#!/usr/bin/env bash
# Usage: tests/fuzz/run_short.sh [SECONDS] [LIBFUZZER OPTION...]
# Builds the fuzz targets (the fuzz preset, by clang) and runs each over its corpus in
# tests/fuzz/corpus/NAME for SECONDS (5 by default), side by side. What they find goes to
# build/fuzz/found/NAME, and never into the corpus. For a long run: tests/fuzz/run_short.sh 600.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-5}
shift || true
scripts/build fuzz fuzz_targets

# A limit for each input, sized to the real files and replies of its reader.
declare -A longest=([level_file]=16384 [save_files]=300000 [preferences]=8192
                    [account_replies]=16384 [promoted_apps]=32768)

pids=()
names=()
for corpus in tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  found=build/fuzz/found/$name
  mkdir -p "$found"
  build/fuzz/bin/"${name}_fuzz" "$found" "$corpus" -max_total_time="$seconds" \
    -max_len="${longest[$name]:-65536}" -timeout=20 -rss_limit_mb=3072 \
    -artifact_prefix="$found/" -print_final_stats=1 "$@" >"$found.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

passed=0
failed=0
for index in "${!pids[@]}"; do
  name=${names[$index]}
  if wait "${pids[$index]}"; then
    passed=$((passed + 1))
    echo "fuzz $name: $(grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)' \
      "build/fuzz/found/$name.log" | tr '\n' ' ')"
  else
    failed=$((failed + 1))
    echo "fuzz $name FAILED; its log:"
    tail -n 60 "build/fuzz/found/$name.log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" = 0 ]
