#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming them, when a test of the build carries none of the labels unit, ui, screen-reader,
# packaging, bench and format, by which a developer runs one set alone.
#   check-test-labels.sh <ctest> <build folder>
set -eu
ctest=$1
build=$2
unlabelled=$("$ctest" --test-dir "$build" -N -LE '^(unit|ui|screen-reader|packaging|bench|format)$' |
    sed -n 's/^ *Test *#[0-9]*: //p')
if [ -n "$unlabelled" ]; then
    echo "Tests without a label (unit, ui, screen-reader, packaging, bench or format):" >&2
    echo "$unlabelled" | sed 's/^/    /' >&2
    exit 1
fi
echo "Every test carries a label."
