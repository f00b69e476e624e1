#!/usr/bin/env bash
# Runs the headless host on a script and checks its exit status.
# usage: run_expect_status.sh EXPECTED_STATUS SIM SCRIPT [options...]
expected=$1; sim=$2; script=$3; shift 3
"$sim" --script "$script" "$@"
status=$?
if [ "$status" -ne "$expected" ]; then
  echo "exit status $status, expected $expected"
  exit 1
fi
