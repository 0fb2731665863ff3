#!/usr/bin/env bash
# Extracts the program's texts, merges them into every po/<language>.po and
# lists the texts that still lack a translation, and the Russian texts of the
# sources that are not marked for the catalogue at all.
#   scripts/update-po.sh          update, then list what is untranslated
#   scripts/update-po.sh --check  change nothing; exit 1 if a text is missing
#                                 from a catalogue or has no translation
# The catalogue keeps no source lines and is sorted by text, so that a change
# of the sources touches only the entries of the texts it changed.
# Texts are marked with _() (the toolkit, wide literals: continue a literal on
# the next line without a second L), tr() (plain C++), N_() and wxTRANSLATE()
# (constants translated where they are used).
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = "--check" ] && check=true

# The program's sources: those git knows of (new ones included), or outside a
# git tree every C++ file but the tests, benchmarks and build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    sources=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    sources=$(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | grep -v '^build')
fi
sources=$(echo "$sources" | grep -v -e '^tests/' -e '^bench/' | sort -u)
pot=$(mktemp)
trap 'rm -f "$pot" "$pot".*' EXIT
# shellcheck disable=SC2086
xgettext --language=C++ --from-code=UTF-8 --keyword=_ --keyword=tr --keyword=trn:1,3 --keyword=N_ \
    --keyword=wxTRANSLATE --add-comments=TRANSLATORS: --package-name=vek2 \
    --no-location --sort-output --output="$pot" $sources
# A text that counts gives Russian's three forms in the source: the first
# and the last are the catalogue's text and its plural, the middle one
# (for 2 to 4) is the source's own and no text to translate.
# shellcheck disable=SC2086
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=trn:2 --no-location \
    --output="$pot.few" $sources 2>/dev/null || true

# A wide literal continued by another wide literal is cut short by xgettext.
# shellcheck disable=SC2086
broken=$(perl -0777 -ne 'while (/"[ \t]*\n[ \t]*L"/g) {
             my $line = 1 + (() = substr($_, 0, pos) =~ /\n/g) - 1; print "$ARGV:$line\n" }' $sources)
# Russian texts of the sources that no marker brings into the catalogue; a
# language's name in itself is meant to stay as it is.
russian_ids() {
    perl -ne 'sub done { print "$id\n" if $in && $id =~ /[\xD0\xD1][\x80-\xBF]/; ($id, $in) = ("", 0) }
              if (/^msgid(?:_plural)? "(.*)"$/) { done(); ($id, $in) = ($1, 1) }
              elsif ($in && /^"(.*)"$/) { $id .= $1 } else { done() }
              END { done() }' "$1" | sort -u
}
# shellcheck disable=SC2086
xgettext --language=C++ --from-code=UTF-8 --extract-all --no-wrap --output="$pot.all" $sources \
    2>/dev/null # every literal: warnings about ones that are no texts are beside the point
touch "$pot.few"
unmarked=$(comm -23 <(russian_ids "$pot.all") \
                <( (msgcat --no-wrap "$pot"; msgcat --no-wrap "$pot.few" 2>/dev/null) |
                   russian_ids /dev/stdin | sort -u) |
           grep -v -x -e 'Русский' || true)
status=0
if [ -n "$unmarked" ]; then
    echo "Russian texts outside the catalogue (mark them with _(), tr(), N_() or wxTRANSLATE()):" >&2
    echo "$unmarked" >&2
    status=1
fi
if [ -n "$broken" ]; then
    echo "Continue these texts without a second L (xgettext would cut them short):" >&2
    echo "$broken" >&2
    status=1
fi

for po in po/*.po; do
    template="$pot"
    if $check; then
        merged="$pot.merged"
        msgmerge --quiet --no-location --sort-output --no-fuzzy-matching --output-file="$merged" "$po" "$template"
    else
        # The header keeps its date: a run that changes no text changes no byte.
        created=$(grep -m1 '^"POT-Creation-Date:' "$po" || true)
        msgmerge --quiet --update --backup=none --no-location --sort-output --no-fuzzy-matching "$po" "$template"
        if [ -n "$created" ]; then
            sed -i "s|^\"POT-Creation-Date:.*|$(printf '%s' "$created" | sed 's/[\\&|]/\\&/g')|" "$po"
        fi
        merged="$po"
    fi
    # Texts of the sources the catalogue lacks or leaves empty or fuzzy.
    missing=$(msgattrib --untranslated --no-obsolete "$merged" | grep -c '^msgid ' || true)
    fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$merged" | grep -c '^msgid ' || true)
    # The header entry counts once in each list that is not empty.
    [ "$missing" -gt 0 ] && missing=$((missing - 1))
    [ "$fuzzy" -gt 0 ] && fuzzy=$((fuzzy - 1))
    if [ "$missing" -gt 0 ] || [ "$fuzzy" -gt 0 ]; then
        echo "$po: $missing untranslated, $fuzzy fuzzy:" >&2
        for kind in --untranslated --only-fuzzy; do
            msgattrib "$kind" --no-obsolete --no-wrap "$merged" | grep '^msgid ' |
                tail -n +2 >&2 || true
        done
        status=1
    fi
    # A translation nobody asks for any more is a text that changed.
    obsolete=$(msgattrib --only-obsolete "$merged" | grep -c '^#~ msgid ' || true)
    if $check && [ "$obsolete" -gt 0 ]; then
        echo "$po: $obsolete translations of texts no longer in the sources" >&2
        status=1
    fi
    msgfmt --check --output-file=/dev/null "$merged"
done
exit $status
