#!/usr/bin/env bash
# Installs what building, playing and testing need on Debian 12. Safe to run
# again: packages already present are left alone.
# "setup.sh sanitizers" adds clang and its sanitizer and libFuzzer runtimes
# (scripts/sanitize.sh, scripts/fuzz.sh).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-ipafont fonts-ipafont-gothic fonts-ipafont-mincho
  fonts-aoyagi-kouzan-t fonts-motoya-l-maruberi
  xvfb xauth xdotool imagemagick python3 time
  desktop-file-utils appstream dpkg-dev file
)
if [[ ${1:-} == sanitizers ]]; then packages+=(clang libclang-rt-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
