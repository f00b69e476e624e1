#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -x build/release/apps/desktop/quillbarrow ]; then
  exec build/release/apps/desktop/quillbarrow "$@"
fi
echo "The window host is not built yet; running the headless demo instead." >&2
exec build/release/apps/quillbarrow-sim --demo "$@"
