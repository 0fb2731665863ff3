#!/usr/bin/env bash
# Builds the Debian package from the build tree as scripts/package.sh does
# and has lintian check it: no error and no warning. lintian belongs to the
# set-up (scripts/setup.sh); without it the test fails.
#   package_test.sh BUILD_DIR
set -uo pipefail
build=$1
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/setup.sh)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! (cd "$build" && "${CPACK:-cpack}" -G DEB -B "$out" >"$out/cpack.log" 2>&1); then
    cat "$out/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
deb=$(ls "$out"/vek2_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "FAIL: no package built" >&2; exit 1; }
report=$(lintian --fail-on error,warning --display-level '>=warning' "$deb" 2>&1)
status=$?
[ -n "$report" ] && echo "$report"
section=$(dpkg-deb -f "$deb" Section)
[ "$section" = graphics ] || { echo "FAIL: section $section" >&2; status=1; }
[ $status -eq 0 ] && echo "lintian: no error, no warning in $(basename "$deb")"
exit $status
