#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. With --sanitize the tests are
# built with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK2_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
    build_dir=build-asan
    cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DVEK2_WERROR=ON -DVEK2_SANITIZE=ON -DVEK2_BUILD_BENCH=OFF)
    # Leaks are looked for; what the toolkit, GTK and the libraries under them
    # keep for the life of the process is named in the suppression file.
    export ASAN_OPTIONS=detect_leaks=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1
fi
scripts/setup.sh "$build_dir" "${cmake_args[@]}"

# Window tests start an X server of their own (tests/support/own-display.sh).
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
