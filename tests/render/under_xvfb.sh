#!/usr/bin/env bash
# Runs a command in a private Xvfb display with SDL's X11 video driver.
# Exit 77 (skipped) only when xvfb-run is not installed.
set -u
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIP: xvfb-run is not installed (scripts/setup.sh installs the xvfb package)"
  exit 77
fi
# The display's client libraries keep memory for the process's life; the
# in-process tests check our own objects for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
