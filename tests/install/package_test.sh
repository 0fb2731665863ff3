#!/usr/bin/env bash
# Builds the Debian package from the build tree as scripts/package.sh does
# and has lintian check it with every tag shown, pedantic and experimental
# ones and notes included (-EviIL +pedantic): not one tag. The package names
# the sources of what is linked into it (Built-Using). lintian belongs to the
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
status=0
report=$(lintian -EviIL +pedantic "$deb" 2>&1)
# Tags stand on lines of their own, "E: vek2: tag ...", and so on for every
# kind; the rest is lintian's notes on what it does.
tags=$(grep -E '^[EWIPXCO]: ' <<<"$report")
if [ -n "$tags" ]; then
    echo "$report"
    echo "FAIL: lintian tags" >&2
    status=1
fi
section=$(dpkg-deb -f "$deb" Section)
[ "$section" = graphics ] || { echo "FAIL: section $section" >&2; status=1; }
built_using=$(dpkg-deb -f "$deb" Built-Using)
[[ "$built_using" == *"cadical (= "* ]] || { echo "FAIL: Built-Using '$built_using'" >&2; status=1; }
[ $status -eq 0 ] && echo "lintian -EviIL +pedantic: no tag in $(basename "$deb"); Built-Using: $built_using"
exit $status
