#!/bin/sh
# Heartpost's speed and memory benchmark: builds in build-bench (RelWithDebInfo), makes its own
# data there, measures the game against a minimal Qt window on this machine and prints one line
# per figure with its target. Exits 1 when a figure misses its target or cannot be measured.
# Takes about two minutes, most of it the minute the game is left alone.
#   tools/bench.sh [--runs N] [--idle-seconds S]
set -eu
cd "$(dirname "$0")/.."
build=build-bench

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEARTPOST_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target heartpost_bench >/dev/null

exec "$build/bench/heartpost_bench" \
    --game "$build/bench/heartpost_bench_game" \
    --minimal "$build/bench/heartpost_bench_minimal_window" \
    --probe "$build/bench/heartpost_bench_probe" \
    --data "$build/bench-data" \
    "$@"
