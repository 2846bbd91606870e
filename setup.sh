#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Heartpost on Debian 12, installing what the build needs first, then starts the game
# ("run", the default) or runs every test ("test"); "deps" only installs the packages. Safe to
# run again: it installs only what is missing and rebuilds only what changed.
set -eu
cd "$(dirname "$0")"
what=${1:-run}

case $what in
    run | test | deps) ;;
    *)
        echo "usage: ./setup.sh [run|test|deps]" >&2
        exit 2
        ;;
esac

# A build/ left by a run as root is named, rather than failing inside CMake.
[ "$what" = deps ] || tools/check-build-folders.sh build

# The default build has the tests in it, so both commands want the test packages.
tools/install-packages.sh build test
# The screen-reader tests listen to Orca through speech-dispatcher under an X server of their own.
[ "$what" != test ] || tools/install-packages.sh screen-reader
[ "$what" != deps ] || exit 0

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEARTPOST_TESTS=ON >/dev/null
cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

case $what in
    run)
        # The game reads and writes in its current folder: play there, on the sample content,
        # so that rebuilding never touches the high scores.
        mkdir -p play
        # Every sample quiz and the help, each only when play/ lacks it.
        for sample in assets/content/*.qtn assets/content/hpt.hlp; do
            [ -f "$sample" ] || continue
            [ -e "play/${sample##*/}" ] || cp "$sample" "play/${sample##*/}"
        done
        cd play
        exec ../build/heartpost
        ;;
    test)
        ctest --test-dir build --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
        ;;
esac
