#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs them for SECONDS in all:
# half on the crossword file's load path, the rest on the webpbn XML, .non and
# .cwd readers, the picture size check and the picture import conversion, one
# process on one core at a time. Inputs that reach new
# code collect in build-fuzz/corpus/; an input that finds a fault is left in
# build-fuzz/findings/ and belongs in tests/fuzz/regressions/<target>/, where
# the normal test suite replays it.
#   scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?"usage: scripts/fuzz.sh SECONDS"}
build=build-fuzz
scripts/setup.sh --fuzz "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVEK2_FUZZ=ON -DVEK2_BUILD_GUI=OFF -DVEK2_BUILD_BENCH=OFF

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"

fuzz() {
    local target=$1 time=$2
    shift 2
    mkdir -p "$build/corpus/$target"
    echo "== $target for $time s"
    local status=0
    # -jobs/-workers keep it to one process; its log goes to fuzz-0.log.
    (cd "$build" && "./${target}_fuzzer" -jobs=1 -workers=1 -max_total_time="$time" \
        -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="findings/$target-" "$@" "corpus/$target" \
        "../tests/fuzz/corpus/$target" "../tests/fuzz/regressions/$target" >/dev/null 2>&1) || status=$?
    mv "$build/fuzz-0.log" "$build/$target.log"
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs|ERROR|fault" "$build/$target.log" || true
    return $status
}

# Half of the time on the crossword file's load path, the rest shared by the
# readers of the other formats, the picture size check and the conversion.
load_time=$((seconds / 2))
other_time=$(((seconds - load_time) / 5))
status=0
fuzz load "$load_time" -dict=../tests/fuzz/vek.dict || status=$?
fuzz webpbn "$other_time" -dict=../tests/fuzz/webpbn.dict || status=$?
fuzz non "$other_time" -dict=../tests/fuzz/non.dict || status=$?
fuzz cwd "$other_time" || status=$?
fuzz picture_header "$other_time" || status=$?
fuzz picture_conversion "$other_time" || status=$?
ls "$build/findings"
exit $status
