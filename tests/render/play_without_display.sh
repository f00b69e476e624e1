#!/usr/bin/env bash
# scripts/play.sh with no display: it must say how to run under Xvfb and stop
# with status 2 before it sets up or builds anything.
set -u
play=$1
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 bash "$play" 2>&1)
status=$?
echo "$out"
[ "$status" -eq 2 ] || { echo "FAIL: status $status, expected 2"; exit 1; }
grep -q "xvfb-run -a scripts/play.sh" <<<"$out" || { echo "FAIL: no word of xvfb-run"; exit 1; }
if grep -q "setup:" <<<"$out"; then echo "FAIL: it ran the setup first"; exit 1; fi
echo "ok"
