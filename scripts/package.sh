#!/usr/bin/env bash
# Builds the game and makes the Debian package build/pirukan_<version>_<arch>.deb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIRUKAN_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
cd "$build"
cpack -G DEB
