#!/bin/sh
# vek2-check on a batch whose later files take minutes, ended by SIGNAL once
# the first file's report is out: that report stays, whole, and the status
# is 128 + the signal's number.
# Usage: interrupted_batch.sh VEK2_CHECK TERM|INT PUZZLES_DIR
check=$1 signal=$2 puzzles=$3
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
first="$puzzles/webpbn-00001-dancer.vek" slow="$puzzles/webpbn-knotty.vek"
"$check" --json --unique --ignore-check --jobs 2 "$first" "$slow" "$slow" "$slow" >"$out" &
pid=$!
# Wait for the first report's end of line (up to 60 s: a slow sanitized run).
tries=0
until grep -q '}$' "$out"; do
    tries=$((tries + 1))
    if [ $tries -gt 6000 ] || ! kill -0 $pid 2>/dev/null; then
        echo "no report from the first file"
        kill -KILL $pid 2>/dev/null
        exit 1
    fi
    sleep 0.01
done
kill -$signal $pid
wait $pid
status=$?
case $signal in TERM) want=143 ;; INT) want=130 ;; esac
lines=$(wc -l <"$out")
if [ $status -ne $want ] || [ "$lines" -ne 1 ] || ! grep -q "^{\"file\":\"$first\"" "$out"; then
    echo "status $status (want $want), $lines lines:"
    cat "$out"
    exit 1
fi
echo "ended by SIG$signal with status $status and the first report kept"
