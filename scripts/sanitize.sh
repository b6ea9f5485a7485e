#!/usr/bin/env bash
# Builds the core, its tests, the driver and the readers' fuzz targets with
# clang under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ (or $PIRUKAN_BUILD_DIR), without the Qt programs and the
# benchmarks, and runs the core tests, the end-to-end scenarios and the soak.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIRUKAN_BUILD_DIR:-$root/build-sanitize}
"$root/scripts/setup.sh" sanitizers
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPIRUKAN_QT=OFF -DPIRUKAN_BENCHMARKS=OFF -DPIRUKAN_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
# Any report fails the test that caused it.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
