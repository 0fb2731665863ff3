#!/usr/bin/env bash
# Runs a command on an X server of its own, so window tests can run side by
# side without taking each other's keys, focus or pointer.
#   own-display.sh [--screen WIDTHxHEIGHT] COMMAND [ARGS...]
# The screen is 1600 x 1200 unless a test asks for another size.
set -euo pipefail
screen=1600x1200
if [ "${1:-}" = "--screen" ]; then
    screen=$2
    shift 2
fi
# Listing tests needs no display.
for arg in "$@"; do
    [ "$arg" = "--gtest_list_tests" ] && exec "$@"
done
coproc XSERVER { exec Xvfb -displayfd 1 -screen 0 "${screen}x24" -nolisten tcp 2>/dev/null; }
server=$XSERVER_PID
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
if ! read -r -t 30 number <&"${XSERVER[0]}"; then
    echo "own-display.sh: the X server did not start" >&2
    exit 1
fi
DISPLAY=":$number" "$@"
