#!/usr/bin/env bash
# Plays every level of both prisons with the planning test player, five
# seeds each, with every dish and tool unlocked and with only what a player
# has unlocked by that level, and writes build/<preset>/balance/balance.csv
# and balance.md. Builds the preset first (default release); extra
# arguments go to tools/balance_sweep.py (--seeds N, --jobs N, --levels A-B,
# --prisons 1,2, --unlocks all,by-level).
#   scripts/balance.sh [preset] [sweep options]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=release
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then preset=$1; shift; fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target quillbarrow-sim >/dev/null
build="build/$preset"
exec python3 tools/balance_sweep.py "$build/apps/quillbarrow-sim" "$build/pack/Prison2" "$build/balance" "$@"
