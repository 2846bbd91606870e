#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Heartpost on Debian 12, installing what the build needs first, then starts the game
# ("run", the default: the game alone, without the tests) or builds and runs every test
# ("test"); "deps" only installs the packages of the build and of the Debian package. Safe to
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

# Playing needs only what builds the game; the tests' packages come with the tests (the
# screen-reader tests listen to Orca through speech-dispatcher under an X server of their
# own), and the package tools with deps, which the README's install and package sections
# start from.
case $what in
    run) tools/install-packages.sh build ;;
    test) tools/install-packages.sh build test screen-reader ;;
    deps) tools/install-packages.sh build package ;;
esac
[ "$what" != deps ] || exit 0

tests=ON
[ "$what" = test ] || tests=OFF
# Under CI every warning fails the build.
werror=OFF
[ -z "${CI:-}" ] || werror=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEARTPOST_TESTS=$tests \
    -DHEARTPOST_WERROR="$werror" >/dev/null
cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

case $what in
    run)
        # The game reads and writes in its current folder: play there, on the sample content,
        # so that rebuilding never touches the high scores.
        mkdir -p play
        # Every sample quiz, the help in each language and the children's pictures with their
        # list and settings, each only when play/ lacks it.
        for sample in assets/content/*.qtn assets/content/hpt*.hlp assets/kids/Kids.lst \
            assets/kids/Kids.ini assets/kids/kids-pictures; do
            [ -e "$sample" ] || continue
            [ -e "play/${sample##*/}" ] || cp -R "$sample" "play/${sample##*/}"
        done
        cd play
        exec ../build/heartpost
        ;;
    test)
        ctest --test-dir build --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
        ;;
esac
