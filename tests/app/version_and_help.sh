#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# --version and --help of both programs answer on the standard output and stop, with no
# graphical session and before any window could start.
#   version_and_help.sh <game program> <checker program> <version>
set -u
game=$1 checker=$2 version=$3
failures=0

# <case name> <line the output starts with> <command...>
expect_answer() {
    name=$1 first=$2
    shift 2
    status=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$@" </dev/null 2>&1) ||
        status=$?
    if [ "$status" -ne 0 ] || [ "$(printf '%s\n' "$out" | head -n 1)" != "$first" ]; then
        echo "FAIL: $name: exit status $status, output:" >&2
        printf '%s\n' "$out" >&2
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

expect_answer "game --version" "heartpost $version" "$game" --version
expect_answer "game --help" "Usage: heartpost [OPTION]" "$game" --help
expect_answer "game --version after Qt's own options" "heartpost $version" \
    "$game" -platform offscreen --version
expect_answer "checker --version" "heartpost-check $version" "$checker" --version
expect_answer "checker --help" "Usage: heartpost-check [--kind quiz|settings|list|auto] FILE..." \
    "$checker" --help

[ "$failures" -eq 0 ] || exit 1
