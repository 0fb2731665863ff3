#!/usr/bin/env bash
# Sets up, builds and starts the editor, passing on an optional .vek file.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
exec build/vek2 "$@"
