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
#   2a. builds the whole game with its windows and tests with clang, warnings as errors (in
#      build-clang), and runs every test there but the benchmark's;
#   2b. builds the windows and their tests with AddressSanitizer and UBSan (in
#      build-sanitize-ui) and runs the window tests offscreen, the libraries' own leaks passed
#      over by name (tools/sanitizers/lsan-window-tests.txt);
#   2c. builds the window tests with ThreadSanitizer (in build-thread-sanitize) and runs the
#      picture-decoding and parallel-loader tests; Qt and the image libraries are not
#      instrumented, so what TSan sees them do through its interceptors is passed over
#      (tools/sanitizers/tsan.txt), and every race in the game's own code is reported;
#   2d. runs the quick tests of the game's build (ctest -L unit and -L ui in build/, which
#      ./setup.sh test made) with HOME pointing at an empty folder, and fails when anything
#      lands in it;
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
clang_build=${CLANG_BUILD:-build-clang}
sanitize_ui_build=${SANITIZE_UI_BUILD:-build-sanitize-ui}
thread_build=${THREAD_SANITIZE_BUILD:-build-thread-sanitize}
# The tests that decode pictures on worker threads or hand them to the window's thread.
thread_tests="ParallelTreasureList*:ParallelPictureLoader*:MainWindowPicturesLoading*:DrawnAhead*:PictureCost*:*PhotoThroughAZoom*:ZoomedWindow*:SharpPictures*"
fuzz_build=${FUZZ_BUILD:-build-fuzz}
jobs=$(nproc)

# The fuzz targets, each with the longest input worth trying for its format.
fuzz_targets="question_file:8192 settings_file:2048 treasure_list:4096 score_file:2048 picture_file:65536 svg_guard:65536 spreadsheet_text:4096 content_checks:8192 quiz_banks:8192"

summary=()
failed=0
record() { # step, PASS or FAIL, detail
    summary+=("$(printf '%-34s %s  %s' "$1" "$2" "$3")")
    [ "$2" = PASS ] || failed=1
}

# --- 0. what the check needs ----------------------------------------------------------------
tools/install-packages.sh build test check || exit 1
tools/check-build-folders.sh "$sanitize_build" "$fuzz_build" "$clang_build" \
    "$sanitize_ui_build" "$thread_build" || exit 1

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

# --- 2a. clang, warnings as errors ------------------------------------------------------------
echo "== clang build in $clang_build"
if CC=clang CXX=clang++ cmake -S . -B "$clang_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DHEARTPOST_TESTS=ON -DHEARTPOST_WERROR=ON >"$logs/clang-configure.txt" 2>&1 &&
    cmake --build "$clang_build" --parallel "$jobs" >"$logs/clang-build.txt" 2>&1; then
    record "clang build, -Werror" PASS "$clang_build"
    echo "== every test in the clang build"
    if ctest --test-dir "$clang_build" --output-on-failure --parallel "$jobs" -LE bench \
            </dev/null >"$logs/clang-ctest.txt" 2>&1; then
        record "tests (ctest, clang)" PASS "$(grep -E 'tests passed' "$logs/clang-ctest.txt" | tail -n 1)"
    else
        grep -E -A3 'Failed|\*\*\*' "$logs/clang-ctest.txt" | head -n 60
        record "tests (ctest, clang)" FAIL "$(grep -E 'tests passed|tests failed' "$logs/clang-ctest.txt" | tail -n 1)"
    fi
else
    grep -E -B2 -A6 'error' "$logs/clang-build.txt" | head -n 60
    tail -n 20 "$logs/clang-configure.txt"
    record "clang build, -Werror" FAIL "see $logs/clang-build.txt"
fi

# --- 2b. the window tests under AddressSanitizer ---------------------------------------------
echo "== Sanitized build of the windows in $sanitize_ui_build"
if cmake -S . -B "$sanitize_ui_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEARTPOST_SANITIZE=ON \
        -DHEARTPOST_TESTS=ON >"$logs/sanitize-ui-configure.txt" 2>&1 &&
    cmake --build "$sanitize_ui_build" --parallel "$jobs" >"$logs/sanitize-ui-build.txt" 2>&1; then
    record "sanitized window build" PASS "$sanitize_ui_build"
    echo "== window tests under the sanitizers"
    # The compositor's test is left to the plain build: a library that Wayland's platform
    # loads and unloads again leaves an allocation LeakSanitizer cannot name. So are the
    # editor's speed and memory figures (a keystroke under 50 ms, the undo history's size),
    # which the sanitizers' own cost would decide.
    if LSAN_OPTIONS="suppressions=$repository/tools/sanitizers/lsan-window-tests.txt:print_suppressions=0" \
            ctest --test-dir "$sanitize_ui_build" --output-on-failure --parallel "$jobs" \
            --timeout 600 -L ui \
            -E '^wayland\.|^QuizFileAccessTest\.(ACellAsLongAsTheGameReads|TheUndoHistoryKeeps)' \
            </dev/null >"$logs/sanitize-ui-ctest.txt" 2>&1; then
        record "window tests (sanitized)" PASS "$(grep -E 'tests passed' "$logs/sanitize-ui-ctest.txt" | tail -n 1)"
    else
        grep -E -A3 'Failed|\*\*\*|ERROR: |runtime error' "$logs/sanitize-ui-ctest.txt" | head -n 60
        record "window tests (sanitized)" FAIL "$(grep -E 'tests passed|tests failed' "$logs/sanitize-ui-ctest.txt" | tail -n 1)"
    fi
else
    tail -n 40 "$logs/sanitize-ui-build.txt" "$logs/sanitize-ui-configure.txt" 2>/dev/null
    record "sanitized window build" FAIL "see $logs/sanitize-ui-build.txt"
fi

# --- 2c. the picture threads under ThreadSanitizer -------------------------------------------
# The build runs a drawing tool of its own, so it runs under the same options.
thread_options="ignore_noninstrumented_modules=1:suppressions=$repository/tools/sanitizers/tsan.txt:die_after_fork=0:halt_on_error=1:second_deadlock_stack=1"
echo "== ThreadSanitizer build in $thread_build"
if TSAN_OPTIONS=$thread_options cmake -S . -B "$thread_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DHEARTPOST_THREAD_SANITIZE=ON -DHEARTPOST_TESTS=ON >"$logs/thread-configure.txt" 2>&1 &&
    TSAN_OPTIONS=$thread_options cmake --build "$thread_build" --parallel "$jobs" \
        --target ui_tests >"$logs/thread-build.txt" 2>&1; then
    record "ThreadSanitizer build" PASS "$thread_build"
    echo "== picture threads under ThreadSanitizer"
    if (cd "$thread_build/tests" && TSAN_OPTIONS=$thread_options QT_QPA_PLATFORM=offscreen \
            ./ui_tests --gtest_filter="$thread_tests" </dev/null >"$logs/thread-tests.txt" 2>&1); then
        record "picture threads (ThreadSanitizer)" PASS "$(grep -E '^\[  PASSED' "$logs/thread-tests.txt" | tail -n 1)"
    else
        grep -E -A30 'WARNING: ThreadSanitizer|FAILED' "$logs/thread-tests.txt" | head -n 80
        record "picture threads (ThreadSanitizer)" FAIL "see $logs/thread-tests.txt"
    fi
else
    tail -n 40 "$logs/thread-build.txt" "$logs/thread-configure.txt" 2>/dev/null
    record "ThreadSanitizer build" FAIL "see $logs/thread-build.txt"
fi

# --- 2d. the tests leave the home as it was --------------------------------------------------
if [ -x build/tests/ui_tests ]; then
    echo "== quick tests with an empty home"
    empty_home="$scratch/home"
    mkdir -p "$empty_home"
    if env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
            HOME="$empty_home" ctest --test-dir build --parallel "$jobs" -L '^(unit|ui)$' \
            </dev/null >"$logs/home-ctest.txt" 2>&1 &&
        [ -z "$(find "$empty_home" -mindepth 1 -print -quit)" ]; then
        record "home left empty" PASS "$(grep -E 'tests passed' "$logs/home-ctest.txt" | tail -n 1)"
    else
        find "$empty_home" -mindepth 1 | head -n 20
        grep -E -A3 'Failed|\*\*\*' "$logs/home-ctest.txt" | head -n 20
        record "home left empty" FAIL "see the files above and $logs/home-ctest.txt"
    fi
else
    record "home left empty" FAIL "build/ has no tests: run ./setup.sh test first"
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
