#!/bin/sh
# Builds Heartpost on Debian 12, installing what the build needs first, then starts the game
# ("run", the default) or runs every test ("test"). Safe to run again: it installs only what
# is missing and rebuilds only what changed.
set -eu
cd "$(dirname "$0")"
what=${1:-run}

case $what in
    run | test) ;;
    *)
        echo "usage: ./setup.sh [run|test]" >&2
        exit 2
        ;;
esac
# The default build has the tests in it, so both commands want the test packages.
tools/install-packages.sh build test

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"

case $what in
    run)
        # The game reads and writes in its current folder: play there, on the sample content,
        # so that rebuilding never touches the high scores.
        mkdir -p play
        for file in Hpt.qtn Kids.qtn hpt.hlp; do
            [ -e "play/$file" ] || cp "assets/content/$file" "play/$file"
        done
        cd play
        exec ../build/heartpost
        ;;
    test)
        ctest --test-dir build --output-on-failure --parallel "$(nproc)"
        ;;
esac
