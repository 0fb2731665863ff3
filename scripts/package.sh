#!/usr/bin/env bash
# Builds the Debian package build-package/vek2_VERSION_ARCH.deb with the
# editor, the command-line programs and their desktop files, from a build of
# only what it installs (no tests, no benchmarks), with Debian's hardening
# flags (cmake/Hardening.cmake). Install it with
#   apt-get install ./build-package/vek2_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK2_BUILD_GUI=ON \
    -DVEK2_BUILD_TESTS=OFF -DVEK2_BUILD_BENCH=OFF >&2
rm -f build-package/vek2_*.deb
(cd build-package && cpack -G DEB >&2)
ls build-package/vek2_*.deb
