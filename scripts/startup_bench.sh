#!/usr/bin/env bash
# Start-up of the game (its benchmark build, bench/startup, which is the game
# with a first-paint probe) against a bare Qt Widgets window of the same size
# with 60 labels (bench/qt_baseline), in one Xvfb session, runs interleaved:
#   - exec to first paint of the main window, median of the runs, and the
#     median of each run's ratio to the baseline run beside it;
#   - peak resident memory over the same runs (/usr/bin/time -v), median;
#   - CPU time of the game sitting idle for a while after start-up.
# Usage: scripts/startup_bench.sh [runs] [idle seconds] [game|editor]
#   (defaults 11, 10, game). "editor" measures the stage editor instead
#   (bench/startup's pirukan_editor_startup), on a copy of the data folder
#   whose settings record the completed course, as the editor requires.
# Builds into $PIRUKAN_BUILD_DIR (default build/) first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIRUKAN_BUILD_DIR:-$root/build}
runs=${1:-11}
idle_seconds=${2:-10}
which=${3:-game}
# The baseline window gets the measured window's client size (pixels at 96 dpi).
case $which in
  game) program=pirukan_startup shipped=Pirukan baseline_size="492 491" ;;
  editor) program=pirukan_editor_startup shipped=pirukan-editor baseline_size="492 465" ;;
  *) echo "usage: $0 [runs] [idle seconds] [game|editor]" >&2; exit 2 ;;
esac

if [[ -z ${PIRUKAN_BENCH_IN_XVFB:-} ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)" --target "$shipped" "$program" qt_baseline >/dev/null
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/pirukan-runtime-$(id -u)}
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  PIRUKAN_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

cd "$build"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [[ $which == editor ]]; then
  # The editor reads the data folder beside it: a copy whose settings say
  # the course is completed (line 3, the first cleared flag of a 1.6 file
  # without custom molecules), with the programs beside it.
  mkdir "$tmp/run"
  cp -r データ "$program" "$shipped" qt_baseline "$tmp/run/"
  sed -i '3s/.*/#TRUE#\r/' "$tmp/run/データ/設定.dat"
  cd "$tmp/run"
fi

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# One start: the program prints "first paint <ms> ms" and quits at once.
measure() {
  local program=$1 args=()
  [[ $program == qt_baseline ]] && read -ra args <<<"$baseline_size"
  PIRUKAN_EXIT_AFTER_FIRST_PAINT=$(date +%s%N) /usr/bin/time -v -o "$tmp/time" "./$program" "${args[@]}" \
    | awk '/first paint/ {print $3}' >>"$tmp/$program.paint"
  awk -F': ' '/Maximum resident set size/ {print $2}' "$tmp/time" >>"$tmp/$program.rss"
}

for p in "$program" qt_baseline; do measure "$p"; done  # warm the file cache
rm -f "$tmp"/*.paint "$tmp"/*.rss
for ((i = 0; i < runs; i++)); do
  for p in "$program" qt_baseline; do measure "$p"; done
done

# Idle: no game, no diamond on screen, so no timer should wake the program.
# The CPU time includes the start-up itself.
/usr/bin/time -v -o "$tmp/idle" timeout -s TERM "$idle_seconds" "./$shipped" || true
idle_cpu=$(awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} END {printf "%.2f", u + s}' "$tmp/idle")

game_paint=$(median <"$tmp/$program.paint")
base_paint=$(median <"$tmp/qt_baseline.paint")
game_rss=$(median <"$tmp/$program.rss")
base_rss=$(median <"$tmp/qt_baseline.rss")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

printf '%-26s %10s %12s %7s\n' "median of $runs runs" "$shipped" qt_baseline ratio
printf '%-26s %10s %12s %7s\n' "first paint (ms)" "$game_paint" "$base_paint" "$(ratio "$game_paint" "$base_paint")"
# Each run's ratio against the baseline run right after it: steadier than the
# ratio of the medians when other work on the machine comes and goes.
pair_ratio=$(paste "$tmp/$program.paint" "$tmp/qt_baseline.paint" | awk '{print $1 / $2}' | median)
printf '%-26s %10s %12s %7.2f\n' "first paint, run by run" "" "" "$pair_ratio"
printf '%-26s %10s %12s %7s\n' "peak RSS (KiB)" "$game_rss" "$base_rss" "$(ratio "$game_rss" "$base_rss")"
printf '%-26s %10s\n' "CPU, start + ${idle_seconds} s idle (s)" "$idle_cpu"
