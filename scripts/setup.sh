#!/usr/bin/env bash
# Installs every Debian package Quillbarrow needs to build, test and play.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

PACKAGES=(
  # toolchain and test frameworks
  build-essential cmake ninja-build pkg-config git
  clang  # the second compiler CI builds with
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # engine libraries
  libsqlite3-dev libpugixml-dev nlohmann-json3-dev libzip-dev
  libcurl4-openssl-dev libssl-dev libpng-dev libfreetype-dev
  libsdl2-dev libsdl2-mixer-dev libasound2-dev
  # vector art: SVG templates drawn at build time
  librsvg2-dev libcairo2-dev
  # the sound generator: MP3 encoding, the music's synthesiser and its
  # General MIDI soundfont, loudness measurement
  libmp3lame-dev libfluidsynth-dev timgm6mb-soundfont libebur128-dev
  # JNI bridge tests
  default-jdk-headless
  # desktop host under a virtual display, test tools
  xvfb xauth unzip zip python3
  # free fonts the font map points at (Latin and CJK)
  fonts-dejavu-core fonts-liberation2 fonts-noto-cjk
)

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    exec sudo "$0" "$@"
  fi
  echo "setup.sh must run as root to install packages. Run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${PACKAGES[*]}" >&2
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
echo "setup: all packages present"
