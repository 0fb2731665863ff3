#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that
# are missing, then configures and builds into the given folder. With --fuzz
# also clang and its sanitizer runtime, which only the fuzz targets need; with
# --monkey xdotool and ImageMagick, which drive and photograph the window
# monkey test (scripts/monkey.sh).
#   scripts/setup.sh [--fuzz|--monkey] BUILD_DIR [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

# fonts-dejavu-core: the clue digits need a font, also on a machine without a desktop.
# wx3.2-i18n: the toolkit's own texts (buttons, questions) in Russian.
# libcairo2-dev, libpango1.0-dev: printed pages as PDF and PNG; libexpat1-dev: the
# crossword file and the interchange XML. poppler-utils, libxml2-utils: the tests
# read the PDF and XML files back.
# librsvg2-bin: the icon's PNG sizes are rendered from its drawing at build time.
# desktop-file-utils, shared-mime-info, libglib2.0-bin, groff-base: the install test
# validates the desktop entry, the file type and the manual pages.
# dpkg-dev, file: scripts/package.sh (dpkg-shlibdeps finds the runtime libraries).
# libcadical-dev: the SAT solver behind the uniqueness check and the repair search.
# libpaper-dev: the default paper as the system is set up for it (/etc/papersize).
# zlib1g-dev: the edit history packs the steps it keeps.
# gettext: msgfmt compiles the translations; xgettext and msgmerge check them (tests).
# lintian: the package test checks the Debian package with it.
# chromium: the web page's test plays the page in it, without a window;
# nlohmann-json3-dev: that test reads the browser's DevTools messages with it, and
# vek2-check writes its JSON with it.
# libcli11-dev: the one parser of every program's command line.
packages=(build-essential cmake pkg-config libwxgtk3.2-dev libgtest-dev libbenchmark-dev
          xvfb xauth fonts-dejavu-core wx3.2-i18n libcairo2-dev libpango1.0-dev libexpat1-dev
          poppler-utils libxml2-utils librsvg2-bin desktop-file-utils shared-mime-info
          libglib2.0-bin groff-base dpkg-dev file libcadical-dev gettext zlib1g-dev lintian
          chromium nlohmann-json3-dev libpaper-dev libcli11-dev)
if [ "${1:-}" = "--fuzz" ]; then
    packages+=(clang-14 libclang-rt-14-dev)
    shift
elif [ "${1:-}" = "--monkey" ]; then
    packages+=(xdotool imagemagick)
    shift
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=$1
shift
cmake -S . -B "$build_dir" "$@"
cmake --build "$build_dir" -j "$(nproc)"
