#!/usr/bin/env bash
# vek2-check on webpbn sets of many tiny puzzles: a set is read once and its
# puzzles are checked from what was read, so the time grows with the count
# of puzzles (it grew with its square while every puzzle read the set again).
# Prints the wall and processor time and the peak memory for each count.
#   bench/cli/check_set.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%8s %8s %8s %8s %12s\n' puzzles wall cpu "peak MB" "cpu/puzzle"
for count in 1000 2000 4000 20000; do
    {
        echo '<?xml version="1.0"?>'
        echo '<puzzleset>'
        for ((i = 0; i < count; ++i)); do
            echo '<puzzle><solution><image>|XX.| |.XX| |X.X|</image></solution></puzzle>'
        done
        echo '</puzzleset>'
    } >"$work/set.xml"
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$build/vek2-check" --jobs 1 "$work/set.xml" \
        >/dev/null 2>&1 || true
    read -r wall user system peak < <(tail -1 "$work/time")
    cpu=$(echo "$user + $system" | bc)
    printf '%8d %8s %8.2f %8d %10.0f us\n' "$count" "$wall" "$cpu" $((peak / 1024)) \
        "$(echo "$cpu * 1000000 / $count" | bc -l)"
done
