#!/usr/bin/env bash
# Builds everything and runs every test (core, end-to-end scenarios, windows).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIRUKAN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/pirukan-runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
