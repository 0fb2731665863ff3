#!/usr/bin/env bash
# The programs in a pipe: every format read from standard input and written
# to standard output, the same bytes as through files; "-" without a format
# refused; a full standard output an error; "--" and optional values as a
# Unix user expects them.
#   pipes.sh VEK2_CHECK VEK2_CONVERT PUZZLE.vek (a puzzle of 20 x 20 that passes)
set -uo pipefail
check=$(realpath "$1")
convert=$(realpath "$2")
puzzle=$(realpath "$3")
export LANG=C LC_ALL= LC_MESSAGES=
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# The same bytes but for a PDF's time of making.
same() { cmp -s <(grep -av CreationDate "$1") <(grep -av CreationDate "$2"); }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Out: what a pipe gets is what the file gets.
for format in vek xml non cwd g svg pdf png html; do
    "$convert" "$puzzle" "$dir/file.$format" || fail "$format: not written to a file"
    "$convert" --to "$format" "$puzzle" - >"$dir/piped.$format" ||
        fail "$format: not written to standard output"
    same "$dir/file.$format" "$dir/piped.$format" ||
        fail "$format: standard output differs from the file"
done
# In: a file on standard input reads as the file does (.cwd has no title of
# its own: it is named after the file or, here, standard input).
for format in vek xml non cwd; do
    "$convert" "$dir/file.$format" "$dir/back-$format.non" ||
        fail "$format: the file not read"
    "$convert" --from "$format" - --to non - <"$dir/file.$format" >"$dir/piped-back-$format.non" ||
        fail "$format: standard input not read"
    diff <(grep -v '^title' "$dir/back-$format.non") \
         <(grep -v '^title' "$dir/piped-back-$format.non") >/dev/null ||
        fail "$format: read from standard input differs from the file"
    "$check" --from "$format" - <"$dir/file.$format" >"$dir/check-$format.txt" ||
        fail "$format: vek2-check did not pass it from standard input"
    grep -q '^Размер: 20 x 20' "$dir/check-$format.txt" || fail "$format: vek2-check's report"
done

# "-" without a format is refused, with status 2 and a message naming the option.
expect_refusal() { # what, expected text, command...
    local what=$1 text=$2
    shift 2
    local err
    err=$("$@" 2>&1 >/dev/null </dev/null)
    local status=$?
    [ $status -eq 2 ] || fail "$what: status $status"
    grep -qF -- "$text" <<<"$err" || fail "$what: message $(head -1 <<<"$err")"
}
expect_refusal "convert - in" "--from" "$convert" - "$dir/x.non"
expect_refusal "convert - out" "--to" "$convert" "$puzzle" -
expect_refusal "check -" "--from" "$check" -
expect_refusal "check --from without -" "--from" "$check" --from non "$puzzle"
expect_refusal "stdin not a puzzle" "стандартный ввод" \
    sh -c "echo 'not a puzzle' | '$convert' --from non - --to xml -"
expect_refusal "png from stdin" ".png" sh -c "'$convert' --from png - '$dir/x.vek' <'$dir/file.png'"

# A full standard output is an error, named.
expect_refusal "convert >/dev/full" "стандартный вывод" sh -c "'$convert' --to xml '$puzzle' - >/dev/full"
expect_refusal "check >/dev/full" "стандартный вывод" sh -c "'$check' '$puzzle' >/dev/full"
for program in "$check" "$convert"; do
    expect_refusal "$program --help >/dev/full" "стандартный вывод" sh -c "'$program' --help >/dev/full"
done

# "--" before a file whose name starts with "-".
cp "$puzzle" "$dir/-x.vek"
(cd "$dir" && "$check" -- -x.vek >/dev/null) || fail "check -- -x.vek"
(cd "$dir" && "$convert" -- -x.vek -y.non && [ -s -y.non ]) || fail "convert -- -x.vek -y.non"
expect_refusal "check -x.vek without --" "-x.vek" sh -c "cd '$dir' && '$check' -x.vek"

# An optional value is only given with "=": "--suggest 5" names a file "5".
expect_refusal "--suggest 5" "5: " "$check" --suggest 5
"$check" --suggest=2 "$puzzle" >/dev/null || fail "--suggest=2"
# A value is given either way.
for jobs in "--jobs=2" "--jobs 2"; do
    # shellcheck disable=SC2086
    "$check" $jobs "$puzzle" >/dev/null || fail "$jobs"
done
"$convert" --paper=a4 "$puzzle" "$dir/eq.pdf" && "$convert" --paper a4 "$puzzle" "$dir/sp.pdf" &&
    same "$dir/eq.pdf" "$dir/sp.pdf" || fail "--paper=a4 and --paper a4 differ"

[ $failures -eq 0 ]
