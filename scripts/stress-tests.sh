#!/usr/bin/env bash
# Runs the whole test suite N times while two busy loops load both cores, and
# reports the failures per test. Uses the build in build/ (run
# scripts/run-tests.sh once first).
#   scripts/stress-tests.sh N [ctest arguments...]
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
shift || true
build_dir=${VEK2_BUILD_DIR:-build}
[ -d "$build_dir" ] || { echo "stress-tests.sh: no build in $build_dir" >&2; exit 2; }

load=()
for _ in 1 2; do
    (while :; do :; done) &
    load+=($!)
done
trap 'kill "${load[@]}" 2>/dev/null' EXIT

log=$(mktemp)
declare -A failures
total=0
for ((run = 1; run <= runs; run++)); do
    ctest --test-dir "$build_dir" -j "$(nproc)" --timeout 300 "$@" >"$log" 2>&1
    mapfile -t failed < <(sed -n '/The following tests FAILED:/,$p' "$log" |
                          grep -E '^[[:space:]]+[0-9]+ - ' | sed -E 's/^[[:space:]]+[0-9]+ - ([^ ]+).*/\1/')
    for name in "${failed[@]}"; do
        failures[$name]=$(( ${failures[$name]:-0} + 1 ))
        total=$((total + 1))
    done
    echo "run $run of $runs: ${#failed[@]} failing"
done
rm -f "$log"

if [ "$total" -gt 0 ]; then
    echo "Tests that failed (runs out of $runs):"
    for name in "${!failures[@]}"; do
        echo "  $name: ${failures[$name]}"
    done | sort
fi
echo "$runs runs under load: $total failures"
[ "$total" -eq 0 ]
