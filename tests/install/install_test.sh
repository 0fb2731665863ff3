#!/usr/bin/env bash
# Installs into a temporary DESTDIR under the prefix /usr, as the Debian
# package does, and checks what a desktop and a user meet there: the files,
# the desktop entry, the file type, the icons, the manual pages, and programs
# that run from their installed place without the source or build tree.
#   install_test.sh BUILD_DIR SOURCE_DIR PROGRAM...
set -uo pipefail
build=$1 source=$2
shift 2
programs=("$@")
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
has() { [[ " ${programs[*]} " == *" $1 "* ]]; }

dest=$(mktemp -d) work=$(mktemp -d)
trap 'rm -rf "$dest" "$work"' EXIT
if ! DESTDIR="$dest" "${CMAKE:-cmake}" --install "$build" --prefix /usr >"$dest.log" 2>&1; then
    cat "$dest.log" >&2
    rm -f "$dest.log"
    echo "FAIL: cmake --install" >&2
    exit 1
fi
rm -f "$dest.log"
usr=$dest/usr
share=$usr/share

# Everything stays under the prefix.
outside=$(find "$dest" -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] && [ -d "$usr" ] || fail "installed outside the prefix: $outside"

expected=(share/doc/vek2/README.md share/doc/vek2/copyright share/doc/vek2/changelog.gz
          share/locale/en/LC_MESSAGES/vek2.mo)
for program in "${programs[@]}"; do
    expected+=("bin/$program" "share/man/man1/$program.1.gz")
done
if has vek2; then
    expected+=(share/applications/vek2.desktop share/mime/packages/vek2.xml)
    for size in 16 32 48 128 256; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/vek2.png"
                   "share/icons/hicolor/${size}x${size}/mimetypes/application-x-vek2.png")
    done
    expected+=(share/icons/hicolor/scalable/apps/vek2.svg
               share/icons/hicolor/scalable/mimetypes/application-x-vek2.svg
               share/help/ru/vek2/index.html share/help/en/vek2/index.html)
fi
for file in "${expected[@]}"; do
    [ -f "$usr/$file" ] || fail "missing $file"
done
for program in "${programs[@]}"; do
    [ -x "$usr/bin/$program" ] || fail "bin/$program is not executable"
done

# The programs run from the installed place alone: no run path and no text
# pointing into the source or build tree.
for program in "${programs[@]}"; do
    binary=$usr/bin/$program
    [ -f "$binary" ] || continue
    if readelf -d "$binary" | grep -E "RPATH|RUNPATH"; then
        fail "$program has a run path"
    fi
    # Sanitizer builds name their sources for the reports; they are never installed.
    if [ "${SANITIZED:-OFF}" = OFF ]; then
        objcopy -O binary --only-section=.rodata "$binary" "$work/rodata"
        for tree in "$source" "$build"; do
            if grep -a -q -F "$tree" "$work/rodata"; then
                fail "$program holds the path $tree"
            fi
        done
    fi
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$binary" --version) ||
        fail "installed $program --version failed"
    [[ "$version" == "$program "* ]] || fail "installed $program --version printed '$version'"
    # The English catalogue is found under the prefix.
    usage=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u VEK2_LOCALEDIR \
                LANG=en_US.UTF-8 timeout 20 "$binary" --help | head -1)
    [[ "$usage" == "Usage: $program "* ]] || fail "installed $program speaks no English: '$usage'"
done

# Manual pages render without a warning and name their program.
for page in "$share"/man/man1/*.1.gz; do
    name=$(basename "$page" .1.gz)
    warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "man page $name: $warnings"
    zcat "$page" | groff -man -Tutf8 -P-cbou 2>/dev/null | grep -qE "^ *$name +- " ||
        fail "man page $name has no NAME line"
done

if has vek2; then
    desktop=$share/applications/vek2.desktop
    desktop-file-validate "$desktop" || fail "desktop-file-validate vek2.desktop"
    exec_line=$(grep '^Exec=' "$desktop")
    [[ "$exec_line" == "Exec=vek2 %F" ]] || fail "desktop entry runs '$exec_line'"
    grep -qx 'Icon=vek2' "$desktop" || fail "desktop entry names another icon"
    grep -qx 'MimeType=application/x-vek2;' "$desktop" || fail "desktop entry lacks the file type"

    # The file type: well-formed, and compiled by shared-mime-info into the
    # glob *.vek and the root element vek.
    mime=$share/mime
    xmllint --noout "$mime/packages/vek2.xml" || fail "vek2.xml is not well-formed"
    # Named in the search path, so that the tool has no note to make about it.
    if errors=$(XDG_DATA_DIRS=$share update-mime-database "$mime" 2>&1) && [ -z "$errors" ]; then
        grep -q ':application/x-vek2:\*\.vek$' "$mime/globs2" || fail "no glob *.vek in globs2"
        grep -qx ' vek application/x-vek2' "$mime/XMLnamespaces" ||
            fail "no root element vek in XMLnamespaces: $(cat "$mime/XMLnamespaces")"
        [ -f "$mime/application/x-vek2.xml" ] || fail "type application/x-vek2 not compiled"
        # A file manager knows a crossword also without its extension, and
        # other XML stays what it was.
        printf '<?xml version="1.0" encoding="UTF-8"?>\n<vek version="2" sizex="1" sizey="1">1</vek>\n' \
            >"$work/crossword"
        printf '<?xml version="1.0" encoding="UTF-8"?>\n<other vek="1"/>\n' >"$work/other.xml"
        mkdir -p "$work/home"
        for file in crossword other.xml; do
            type=$(XDG_DATA_HOME=$work/home XDG_DATA_DIRS=$share \
                       gio info -a standard::content-type "$work/$file" | sed -n 's/.*content-type: //p')
            if [ "$file" = crossword ]; then
                [ "$type" = application/x-vek2 ] || fail "a crossword without extension is '$type'"
            else
                [ "$type" != application/x-vek2 ] || fail "other XML taken for a crossword"
            fi
        done
    else
        fail "update-mime-database: $errors"
    fi

    for size in 16 32 48 128 256; do
        png=$share/icons/hicolor/${size}x${size}/apps/vek2.png
        file "$png" | grep -q "PNG image data, $size x $size," || fail "$(file "$png")"
    done
    xmllint --noout "$share/icons/hicolor/scalable/apps/vek2.svg" || fail "vek2.svg"

    # The manual page the help menu opens reads without an error in each
    # language.
    for language in ru en; do
        page=$share/help/$language/vek2/index.html
        errors=$(xmllint --html --noout "$page" 2>&1) && [ -z "$errors" ] ||
            fail "manual page $language: $errors"
    done
fi

[ $failures -eq 0 ]
