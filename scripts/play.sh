#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIRUKAN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
# Sounds and help are looked up from the current directory, as the game expects;
# the build folder holds them beside the program.
cd "$build"
exec "$build/Pirukan"
