#!/bin/sh
# Installs the benchmark's images and makes them publishable at 20 x 20,
# 30 x 30 and 50 x 50, two-tone and colour, on up to 8 processes; prints each
# image's line and the figures per size and variant.
#
#   bash bench/publishable/images.sh BUILD_DIR [CLIP_ART_COUNT]
#
# The images, all public domain, from Debian's packages:
#   tango-icon-theme  every icon of the Tango theme (its scalable SVG files,
#                     drawn at 256 x 256 by rsvg-convert of librsvg2-bin)
#   openclipart-png   CLIP_ART_COUNT (default 300) drawings of Open Clip Art,
#                     every n-th of the package's PNG files in name order
# They are kept in BUILD_DIR/bench-data/publishable; the tests never use them.
set -eu
build=${1:?build folder}
count=${2:-300}
bench=$build/bench/publishable/publishable_bench
data=$build/bench-data/publishable
jobs=${JOBS:-8}

need=""
[ -d /usr/share/icons/Tango/scalable ] || need="$need tango-icon-theme"
[ -d /usr/share/openclipart/png ] || need="$need openclipart-png"
command -v rsvg-convert >/dev/null || need="$need librsvg2-bin"
if [ -n "$need" ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $need
fi

mkdir -p "$data/tango"
find /usr/share/icons/Tango/scalable -type f -name '*.svg' | sort > "$data/tango.svg.txt"
while read -r svg; do
    name=$(echo "$svg" | sed 's|.*/scalable/||; s|/|_|g; s|\.svg$|.png|')
    [ -s "$data/tango/$name" ] || rsvg-convert -w 256 -h 256 "$svg" -o "$data/tango/$name"
done < "$data/tango.svg.txt"
find "$data/tango" -name '*.png' | sort > "$data/tango.txt"
find /usr/share/openclipart/png -type f -name '*.png' | sort > "$data/clipart.all.txt"
total=$(wc -l < "$data/clipart.all.txt")
step=$(( total / count ))
[ "$step" -ge 1 ] || step=1
awk -v step="$step" -v count="$count" 'NR % step == 1 && n < count { print; n++ }' \
    "$data/clipart.all.txt" > "$data/clipart.txt"
cat "$data/tango.txt" "$data/clipart.txt" > "$data/images.txt"
echo "images: $(wc -l < "$data/tango.txt") Tango icons, $(wc -l < "$data/clipart.txt") clip art"

# One run per size and variant, the largest size split in parts.
rm -f "$data"/part.* "$data"/run.*
split -n "l/$jobs" -d "$data/images.txt" "$data/part."
runs=""
for part in "$data"/part.*; do
    for size in 20 30 50; do
        for variant in two-tone colour; do
            runs="$runs $part:$size:$variant"
        done
    done
done
echo "$runs" | tr ' ' '\n' | grep . | xargs -P "$jobs" -I{} sh -c '
    part=${1%%:*}; rest=${1#*:}; size=${rest%%:*}; variant=${rest#*:}
    "$2" --sizes "$size" --variants "$variant" "@$part" 2>/dev/null | grep "	" \
        > "$part.run.$size.$variant"' sh {} "$bench"
cat "$data"/part.*.run.* > "$data/results.tsv"

"$bench" --sum "$data/results.tsv"
