#!/bin/sh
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

# A build/ that a run as root left behind cannot be written by anyone else, and CMake then
# fails with words that do not say so.
if [ "$what" != deps ] && [ -e build ] && [ "$(id -u)" -ne 0 ]; then
    foreign=$(find build ! -user "$(id -u)" -print -quit 2>/dev/null || echo build)
    if [ -n "$foreign" ]; then
        echo "setup.sh: $(pwd)/build is not yours (it holds $foreign, owned by" \
            "$(stat -c %U -- "$foreign" 2>/dev/null || echo another user)), so it cannot be" \
            "rebuilt: remove it as its owner (for example: sudo rm -rf build) and run this again" >&2
        exit 1
    fi
fi

# The default build has the tests in it, so both commands want the test packages.
tools/install-packages.sh build test
[ "$what" != deps ] || exit 0

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEARTPOST_TESTS=ON >/dev/null
cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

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
        ctest --test-dir build --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
        ;;
esac
