#!/usr/bin/env bash
# Runs the headless host against the test content server on 127.0.0.1 (a
# free port), pointed at it with --content-server and --pack-sha256, and
# checks the host's exit status.
# usage: run_with_content_server.sh EXPECTED_STATUS SERVER_PY ZIP SHA256_FILE SIM SCRIPT [options...]
expected=$1; server=$2; zip=$3; sha_file=$4; sim=$5; script=$6; shift 6
exec 3< <(python3 "$server" 0 --zip "$zip" 2>/dev/null)
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null' EXIT
read -r -t 10 port <&3 || { echo "the content server did not start"; exit 1; }
"$sim" --script "$script" --content-server "http://127.0.0.1:$port" --pack-sha256 "$(cat "$sha_file")" "$@"
status=$?
if [ "$status" -ne "$expected" ]; then
  echo "exit status $status, expected $expected"
  exit 1
fi
