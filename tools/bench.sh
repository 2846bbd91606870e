#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Heartpost's speed and memory benchmark: builds in build-bench (RelWithDebInfo), makes its own
# data there, measures the game against a minimal Qt window and other floors on this machine,
# offscreen and under an X server of its own (Xvfb), and prints one line per figure with its
# target and its floor. Exits 1 when a figure misses its target or cannot be measured.
# Takes a few minutes, the first run longer while it makes its photographs and folders.
# HEARTPOST_BUILD_JOBS limits the build on a shared machine.
#   tools/bench.sh [--runs N] [--idle-seconds S] [--only x,startup,blocks,cpu,treasures,filelist]
set -eu
cd "$(dirname "$0")/.."
build=build-bench

tools/install-packages.sh build bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEARTPOST_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "${HEARTPOST_BUILD_JOBS:-$(nproc)}" --target heartpost_bench >/dev/null

exec "$build/bench/heartpost_bench" \
    --game "$build/bench/heartpost_bench_game" \
    --minimal "$build/bench/heartpost_bench_minimal_window" \
    --probe "$build/bench/heartpost_bench_probe" \
    --first-frame "$build/bench/heartpost_bench_first_frame" \
    --data "$build/bench-data" \
    "$@"
