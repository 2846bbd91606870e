#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window tests open the real file dialogs, which record their history in the user's
# settings: run with a home folder of their own, they leave the home of whoever runs them
# as it was.
#   home_untouched.sh <ui_tests program>
set -u
tests=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-home-untouched.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/home"
echo "the user's own settings" >"$scratch/home/kept.conf"

status=0
(cd "$scratch" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    HOME="$scratch/home" QT_QPA_PLATFORM=offscreen \
    "$tests" --gtest_filter='Locator.RealDialogs*' </dev/null >"$scratch/out" 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: the dialog tests failed:" >&2
    cat "$scratch/out" >&2
    exit 1
fi
if ! grep -q "1 test" "$scratch/out"; then
    echo "FAIL: no dialog test ran:" >&2
    cat "$scratch/out" >&2
    exit 1
fi
left=$(cd "$scratch/home" && find . -mindepth 1 ! -name kept.conf)
if [ -n "$left" ] || [ "$(cat "$scratch/home/kept.conf")" != "the user's own settings" ]; then
    echo "FAIL: the tests wrote into the user's home:" >&2
    echo "$left" >&2
    exit 1
fi
echo "The user's home is as it was."
