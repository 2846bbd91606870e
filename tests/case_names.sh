#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every test of the given test programs has a short name that says what it is: each case of a
# parameterised test prints as its name, never as a dump of the bytes of its value, and no
# name runs past 120 characters, so a failing case reads "EmptyRightAnswer" in CTest's list.
#   case_names.sh <test program>...
set -u
failures=0
for program in "$@"; do
    if ! listed=$(env QT_QPA_PLATFORM=offscreen "$program" --gtest_list_tests </dev/null); then
        echo "$program: could not list its tests"
        failures=$((failures + 1))
        continue
    fi
    bad=$(printf '%s\n' "$listed" | awk '
        /^[^ ]/ { suite = $1; next }
        {
            name = suite $1
            if ($0 ~ /[0-9]+-byte object </) print "prints its bytes: " name
            else if (length(name) > 120) print "longer than 120 characters: " name
        }')
    if [ -n "$bad" ]; then
        printf '%s:\n%s\n' "$program" "$bad"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
