#!/usr/bin/env bash
# Sets up, builds and runs every test. With no arguments: the normal build and
# the AddressSanitizer + UndefinedBehaviorSanitizer build. Or name presets:
#   scripts/test.sh release      scripts/test.sh asan
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(release asan)
jobs=$(nproc)
for preset in "${presets[@]}"; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset: tests"
  ctest --preset "$preset" -j "$jobs" --timeout 600
done
