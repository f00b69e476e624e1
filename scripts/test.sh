#!/usr/bin/env bash
# Sets up, builds and runs every test. With no arguments: the normal build and
# the AddressSanitizer + UndefinedBehaviorSanitizer build. Or name presets:
#   scripts/test.sh release      scripts/test.sh asan      scripts/test.sh clang
# A preset without a test preset (clang) is only built.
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
  if ctest --list-presets 2>/dev/null | grep -q "\"$preset\""; then
    echo "=== $preset: tests"
    ctest --preset "$preset" -j "$jobs" --timeout 600
  else
    echo "=== $preset: built only"
  fi
done
