#!/bin/sh
# Builds Heartpost on Debian 12, installing what the build needs first, then starts the game
# ("run", the default) or runs every test ("test"). Safe to run again: it installs only what
# is missing and rebuilds only what changed.
set -eu
cd "$(dirname "$0")"
what=${1:-run}

packages="cmake g++ make qt6-base-dev qt6-svg-dev libqt6svg6 libgtest-dev libgmock-dev fonts-liberation2 desktop-file-utils appstream"
missing=""
for package in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case $status in
        *" installed") ;;
        *) missing="$missing $package" ;;
    esac
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing </dev/null
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"

case $what in
    run)
        # The game reads and writes in its current folder: play there, on the sample content,
        # so that rebuilding never touches the high scores.
        mkdir -p play
        for file in Hpt.qtn hpt.hlp; do
            [ -e "play/$file" ] || cp "assets/content/$file" "play/$file"
        done
        cd play
        exec ../build/heartpost
        ;;
    test)
        ctest --test-dir build --output-on-failure --parallel "$(nproc)"
        ;;
    *)
        echo "usage: ./setup.sh [run|test]" >&2
        exit 2
        ;;
esac
