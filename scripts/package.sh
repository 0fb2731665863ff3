#!/usr/bin/env bash
# Builds the Debian package build/vek2_VERSION_ARCH.deb with the editor, the
# command-line programs and their desktop files. Install it with
#   apt-get install ./build/vek2_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK2_BUILD_GUI=ON >&2
rm -f build/vek2_*.deb
(cd build && cpack -G DEB >&2)
ls build/vek2_*.deb
