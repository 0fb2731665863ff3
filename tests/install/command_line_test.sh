#!/usr/bin/env bash
# Every program answers --help and --version on standard output with status 0,
# without a display, and refuses an unknown option with status 2 and the
# usage on standard error.
#   command_line_test.sh BUILD_DIR VERSION PROGRAM...
set -uo pipefail
build=$1 version=$2
shift 2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# Runs the program with no display at all; sets status, stdout in $out, stderr in $err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$build/$1" "${@:2}" >"$out" 2>"$err"
    status=$?
}

for program in "$@"; do
    run "$program" --help
    [ $status -eq 0 ] || fail "$program --help: status $status: $(cat "$err")"
    grep -q "^Использование: $program " "$out" || fail "$program --help: no usage on stdout"
    grep -q -- "--version" "$out" || fail "$program --help: --version not described"
    [ -s "$err" ] && fail "$program --help: wrote to stderr: $(cat "$err")"

    run "$program" --version
    [ $status -eq 0 ] || fail "$program --version: status $status: $(cat "$err")"
    [ "$(cat "$out")" = "$program $version" ] || fail "$program --version printed '$(cat "$out")'"
    [ -s "$err" ] && fail "$program --version: wrote to stderr: $(cat "$err")"

    run "$program" --no-such-option
    [ $status -eq 2 ] || fail "$program --no-such-option: status $status"
    [ -s "$out" ] && fail "$program --no-such-option: wrote to stdout: $(cat "$out")"
    grep -q -- "--no-such-option" "$err" || fail "$program --no-such-option: option not named"
    grep -q "^Использование: $program " "$err" || fail "$program --no-such-option: no usage on stderr"
done

[ $failures -eq 0 ]
