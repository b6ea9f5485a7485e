#!/usr/bin/env bash
# Runs the fuzz target of each data-file reader for a while, one after the
# other, seeded from tests/fuzz/seeds/<target>/, tests/fuzz/crashes/<target>/
# and the shipped data files.
# Usage: scripts/fuzz.sh [seconds per target] [target ...]   (30 s, all)
# Builds them into build-sanitize/ (or $PIRUKAN_BUILD_DIR) first. The
# corpus grows in <build>/fuzz/corpus/ from run to run; an input that makes
# a target fail is kept in <build>/fuzz/findings/ and fails the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIRUKAN_BUILD_DIR:-$root/build-sanitize}
seconds=${1:-30}
shift || true
"$root/scripts/setup.sh" sanitizers
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPIRUKAN_QT=OFF -DPIRUKAN_BENCHMARKS=OFF -DPIRUKAN_FUZZ=ON >/dev/null
targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in "$root"/tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
findings=$build/fuzz/findings
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  corpus=$build/fuzz/corpus/$name
  log=$build/fuzz/$name.log
  mkdir -p "$corpus" "$findings"
  echo "== $target: $seconds s"
  # -timeout: five seconds for one input is a hang with files this small.
  status=0
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$findings/$name-" \
    "$corpus" "$root/tests/fuzz/seeds/$name" "$root/データ" \
    $([[ -d $root/tests/fuzz/crashes/$name ]] && echo "$root/tests/fuzz/crashes/$name") >"$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added|INFO: seed corpus)' "$log" || true
  if ((status != 0)); then
    tail -n 40 "$log" >&2
    echo "$target found a fault; its input is in $findings (replay: $build/fuzz/$target FILE)." >&2
    echo "Once it is fixed, keep the input in tests/fuzz/crashes/$name/: every build's tests replay it." >&2
    exit 1
  fi
done
