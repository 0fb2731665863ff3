#!/usr/bin/env bash
# The manual page of every program names every option its --help names (in
# its OPTIONS section) and every exit status its --help gives, and the
# statuses of an end by Ctrl+C or SIGTERM, 130 and 143 (in EXIT STATUS).
#   man_pages_test.sh BUILD_DIR PROGRAM...
set -uo pipefail
build=$1
shift
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The lines of a section of a page, from its .SH to the next.
section() { sed -n "/^\.SH $2\$/,/^\.SH /p" "$1"; }

for program in "$@"; do
    page=$build/man/$program.1
    [ -f "$page" ] || { fail "no manual page $page"; continue; }
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LANGUAGE LANG=C timeout 20 "$build/$program" --help) ||
        { fail "$program --help failed"; continue; }
    options=$(section "$page" OPTIONS)
    # Options stand first on their lines of the usage text: "  -h, --help", "  --jobs N".
    names=$(echo "$help" | grep -oE '^ +(-[a-zA-Z], )?--[a-z][a-z-]*' | grep -oE -- '--[a-z][a-z-]*|-[a-zA-Z]')
    [ -n "$names" ] || fail "$program --help names no option"
    for name in $names; do
        escaped=${name//-/\\-}
        grep -qE -- "^\.(B|BI|BR|IR) .*${escaped//\\/\\\\}([^a-z\\-]|\\\\-[^a-z]|$)" <<<"$options" ||
            fail "$program: $name is not in the OPTIONS of its manual page"
    done
    statuses=$(section "$page" "EXIT STATUS")
    # "Код выхода: 0 — готово; 1 — ...": every status the usage text gives.
    given=$(echo "$help" | sed -n '/^Код выхода:/,$p' | grep -oE '(^|[:;] *)[0-9]+ —' | grep -oE '[0-9]+')
    for status in $given 130 143; do
        grep -qE "^(\.B )?$status([^0-9]|$)" <<<"$statuses" ||
            fail "$program: exit status $status is not in its manual page"
    done
done

[ $failures -eq 0 ]
