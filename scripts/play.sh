#!/usr/bin/env bash
# Sets up, builds only what the game needs (the desktop host and the assets
# it reads) and starts it. Extra arguments go to the game; `scripts/play.sh
# --help` lists them. Without a display it stops before building: run it
# under a virtual one with `xvfb-run -a scripts/play.sh`.
# The second prison's art pack is served meanwhile from this machine by the
# content server (127.0.0.1 only), so that the prison chooser can fetch it.
set -euo pipefail
cd "$(dirname "$0")/.."

wants_help=false
for arg in "$@"; do
  case "$arg" in --help | -h) wants_help=true ;; esac
done
if ! $wants_help && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "play.sh: no display to open the game's window on (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  echo "Run it under a virtual display instead:  xvfb-run -a scripts/play.sh" >&2
  exit 2
fi

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quillbarrow qb_assets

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
