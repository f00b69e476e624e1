#!/usr/bin/env bash
# Runs the desktop host in a private Xvfb display on a script, then checks
# that it quit cleanly (the quit hook ran) and kept its F12 screenshots.
# usage: desktop_xvfb.sh QUILLBARROW SCRIPT SCREENSHOT_DIR
# Exit 77 (skipped) only when Xvfb is not installed.
set -u
host=$1; script=$2; shots=$3

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed (scripts/setup.sh installs the xvfb package)"
  exit 77
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd lets the server pick a free display number and tell us.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
display=":$(head -n1 "$work/display")"

# SDL loads the X11 and D-Bus client libraries at run time and unloads them
# at SDL_Quit; what those keep for the process's life then shows up as
# leaks from an unknown module that no suppression can name. The host's own
# objects are checked by the in-process tests; here leak checking is off.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
DISPLAY=$display SDL_AUDIODRIVER=dummy timeout 60 "$host" --scene Demo --data-dir "$work/data" --script "$script" \
  >"$work/out.log" 2>&1
status=$?
cat "$work/out.log"
[ "$status" -eq 0 ] || { echo "FAIL: quillbarrow exited with $status"; exit 1; }
grep -q "quillbarrow: quit hook done" "$work/out.log" || { echo "FAIL: the quit hook did not run"; exit 1; }
for n in 001 002; do
  [ -s "$work/data/screenshot-$n.png" ] || { echo "FAIL: no screenshot-$n.png in the data folder"; exit 1; }
done
mkdir -p "$shots"
cp "$work/data/screenshot-001.png" "$shots/desktop_demo.png"
cp "$work/data/screenshot-002.png" "$shots/desktop_resized.png"
echo "screenshots: $shots/desktop_demo.png $shots/desktop_resized.png"
