#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game.
# The second prison's art pack is served meanwhile from this machine by the
# content server (127.0.0.1 only), so that the prison chooser can fetch it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

pack=build/release/pack/Prison2.zip
server_args=()
if [ -f "$pack" ]; then
  exec 3< <(python3 tools/content_server.py 0 --zip "$pack" 2>/dev/null)
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  if read -r -t 10 port <&3; then
    server_args=(--content-server "http://127.0.0.1:$port" --pack-sha256 "$(cat "$pack.sha256")")
  else
    echo "The content server did not start; the second prison cannot be fetched." >&2
  fi
fi
build/release/apps/desktop/quillbarrow "${server_args[@]}" "$@"
