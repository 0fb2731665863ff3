#!/usr/bin/env bash
# How long vek2-check takes beyond its --time-limit on the largest fields:
# makes four 4096 x 4096 fields with big_field (random half filled, a
# checkerboard, random cells of eight colours, rings of eight colours) and
# runs the checker on each with every limit and set of options, printing the
# wall time, the processor time (user + system) and the peak memory of the
# whole process.
#   bench/cli/time_limits.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for kind in random checker colours rings; do
    "$build/bench/solver/big_field" "$kind" 4096 "$work/$kind.vek"
done
printf '%-8s %-38s %6s %8s %8s %8s\n' field options limit wall cpu "peak MB"
for kind in random checker colours rings; do
    for options in "" "--unique" "--suggest" "--ignore-check" "--ignore-check --unique --trials --edges"; do
        for limit in 0.1 0.3 1 2; do
            # shellcheck disable=SC2086
            /usr/bin/time -f '%e %U %S %M' -o "$work/time" \
                "$build/vek2-check" $options --time-limit "$limit" "$work/$kind.vek" \
                >/dev/null 2>&1 || true
            read -r wall user system peak < <(tail -1 "$work/time")
            printf '%-8s %-38s %6s %8s %8.2f %8d\n' "$kind" "${options:--}" "$limit" "$wall" \
                "$(echo "$user + $system" | bc)" $((peak / 1024))
        done
    done
done
