#!/usr/bin/env bash
# Runs the headless host once per script, in order, on one fresh data
# folder, as launches of the game one after the other; every run must pass.
# usage: run_in_one_folder.sh SIM SCRIPT... [-- options...]
sim=$1; shift
scripts=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do scripts+=("$1"); shift; done
[ "$1" = "--" ] && shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for script in "${scripts[@]}"; do
  "$sim" --data-dir "$dir" --script "$script" "$@" || { echo "failed: $script"; exit 1; }
done
