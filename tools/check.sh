#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening check of Heartpost, in one command, with no display and no input. .ci/run runs
# it after ./setup.sh test. Its steps, in order:
#   0. installs the build, test and check packages of tools/packages.txt (apt-get; sudo when
#      not root);
#   1. builds the rules library and its tests, without the windows, with AddressSanitizer and
#      UBSan (in build-sanitize), and runs them all with ctest, the format check among them;
#      any sanitizer report fails the run;
#   2. plays the torture test's games again in that build, HEARTPOST_TORTURE_GAMES of them
#      shared out over its four shards side by side;
#   3. builds the fuzz targets with clang (in build-fuzz) and runs each file reader's target,
#      and the picture loader's, for HEARTPOST_FUZZ_SECONDS from a copy of its seeds in
#      fuzz/corpus, which it never changes; fontconfig's own leaks are passed over
#      (fuzz/lsan-suppressions.txt);
#   4. prints one summary line per step. It exits non-zero when any step failed and then keeps
#      the logs and any failing fuzz input in a scratch folder that it names; otherwise it
#      removes that folder.
# Safe to run again: the builds are reused.
#
# Tunable through the environment: HEARTPOST_TORTURE_GAMES (default 20000),
# HEARTPOST_FUZZ_SECONDS per target (default 45), SANITIZE_BUILD and FUZZ_BUILD (the build
# folders, default build-sanitize and build-fuzz beside this script's repository).
set -uo pipefail
cd "$(dirname "$0")/.."
repository=$(pwd)

torture_games=${HEARTPOST_TORTURE_GAMES:-20000}
# As many as the torture test shares its games out over.
torture_shards=4
fuzz_seconds=${HEARTPOST_FUZZ_SECONDS:-45}
sanitize_build=${SANITIZE_BUILD:-build-sanitize}
fuzz_build=${FUZZ_BUILD:-build-fuzz}
jobs=$(nproc)

# The fuzz targets, each with the longest input worth trying for its format.
fuzz_targets="question_file:8192 settings_file:2048 treasure_list:4096 score_file:2048 picture_file:65536 svg_guard:65536 spreadsheet_text:4096 content_checks:8192"

summary=()
failed=0
record() { # step, PASS or FAIL, detail
    summary+=("$(printf '%-34s %s  %s' "$1" "$2" "$3")")
    [ "$2" = PASS ] || failed=1
}

# --- 0. what the check needs ----------------------------------------------------------------
tools/install-packages.sh build test check || exit 1
tools/check-build-folders.sh "$sanitize_build" "$fuzz_build" || exit 1

# Any sanitizer report ends the process that made it with a failure.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-check-XXXXXX")
logs="$scratch/logs"
mkdir -p "$logs"

# --- 1. sanitized rules and their tests ------------------------------------------------------
echo "== Sanitized build in $sanitize_build"
if cmake -S . -B "$sanitize_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEARTPOST_SANITIZE=ON \
        -DHEARTPOST_WITH_UI=OFF -DHEARTPOST_TESTS=ON >"$logs/sanitize-configure.txt" 2>&1 &&
    cmake --build "$sanitize_build" --parallel "$jobs" >"$logs/sanitize-build.txt" 2>&1; then
    record "sanitized build" PASS "$sanitize_build"
    sanitized_built=1
else
    tail -n 40 "$logs/sanitize-build.txt" "$logs/sanitize-configure.txt" 2>/dev/null
    record "sanitized build" FAIL "see $logs/sanitize-build.txt"
    sanitized_built=0
fi

if [ "$sanitized_built" = 1 ]; then
    echo "== rules_tests under the sanitizers"
    if ctest --test-dir "$sanitize_build" --output-on-failure --parallel "$jobs" --timeout 600 \
            </dev/null >"$logs/ctest.txt" 2>&1; then
        record "rules_tests (ctest, sanitized)" PASS "$(grep -E 'tests passed' "$logs/ctest.txt" | tail -n 1)"
    else
        grep -E -A3 'Failed|\*\*\*|ERROR: |runtime error' "$logs/ctest.txt" | head -n 60
        record "rules_tests (ctest, sanitized)" FAIL "$(grep -E 'tests passed|tests failed' "$logs/ctest.txt" | tail -n 1)"
    fi

    # --- 2. the torture test's shards, side by side --------------------------------------------
    echo "== Torture test, $torture_games games"
    torture_failed=0
    shard_pids=()
    for shard in $(seq 0 $((torture_shards - 1))); do
        HEARTPOST_TORTURE_GAMES=$torture_games "$sanitize_build/tests/rules_tests" \
            --gtest_filter="Torture/TortureShard.*/$shard" </dev/null \
            >"$logs/torture-$shard.txt" 2>&1 &
        shard_pids+=($!)
    done
    for pid in "${shard_pids[@]}"; do
        wait "$pid" || torture_failed=1
    done
    shards_done=$(cat "$logs"/torture-*.txt | grep -c '^torture shard ')
    if [ "$torture_failed" = 0 ] && [ "$shards_done" = "$torture_shards" ]; then
        record "torture, $torture_games games" PASS "$(cat "$logs"/torture-*.txt |
            awk '/^torture shard / { games += $4; events += $6 }
                 END { printf "%d games, %d events", games, events }')"
    else
        cat "$logs"/torture-*.txt | grep -E -A40 'Failure|ERROR: |runtime error' | head -n 60
        record "torture, $torture_games games" FAIL "see $logs/torture-*.txt"
    fi
fi

# --- 3. the file readers under libFuzzer -----------------------------------------------------
echo "== Fuzz build in $fuzz_build"
if CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DHEARTPOST_FUZZ=ON -DHEARTPOST_WITH_UI=OFF -DHEARTPOST_TESTS=OFF \
        >"$logs/fuzz-configure.txt" 2>&1 &&
    cmake --build "$fuzz_build" --parallel "$jobs" >"$logs/fuzz-build.txt" 2>&1; then
    record "fuzz build" PASS "$fuzz_build"
    for entry in $fuzz_targets; do
        target=${entry%%:*}
        max_len=${entry##*:}
        corpus="$scratch/corpus/$target"
        mkdir -p "$corpus" "$scratch/artifacts" "$scratch/tmp/$target"
        cp "$repository/fuzz/corpus/$target/"* "$corpus/"
        echo "== Fuzzing $target for ${fuzz_seconds}s"
        # The target's own temporary files go to the scratch folder too.
        if TMPDIR="$scratch/tmp/$target" \
                LSAN_OPTIONS="suppressions=$repository/fuzz/lsan-suppressions.txt:print_suppressions=0" \
                "$fuzz_build/fuzz/fuzz_$target" \
                -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -max_len="$max_len" \
                -timeout=10 -print_final_stats=1 \
                -artifact_prefix="$scratch/artifacts/$target-" "$corpus" \
                </dev/null >"$logs/fuzz-$target.txt" 2>&1; then
            runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/fuzz-$target.txt")
            coverage=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$logs/fuzz-$target.txt" |
                tail -n 1 | sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+).*/cov \1, ft \2/')
            record "fuzz $target" PASS "$runs runs, $coverage"
        else
            grep -E -A20 'broken promise|ERROR: |runtime error|deadly signal' \
                "$logs/fuzz-$target.txt" | head -n 40
            record "fuzz $target" FAIL "input kept in $scratch/artifacts/"
        fi
    done
else
    tail -n 40 "$logs/fuzz-build.txt" "$logs/fuzz-configure.txt" 2>/dev/null
    record "fuzz build" FAIL "see $logs/fuzz-build.txt"
fi

# --- 4. summary ------------------------------------------------------------------------------
echo
echo "== Heartpost check"
printf '%s\n' "${summary[@]}"
if [ "$failed" = 0 ]; then
    rm -rf "$scratch"
    echo "All checks passed."
    exit 0
fi
echo "Some checks FAILED; logs and failing inputs are in $scratch"
exit 1
