#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the line, when a file of ui/ includes a room above its own. The rooms, lowest
# first: words, pictures, look, widgets, accessibility, platform, windows. The rules (engine/,
# content/, scores/) include nothing of ui/ at all.
set -eu
cd "$(dirname "$0")/.."
rooms="words pictures look widgets accessibility platform windows"
rank() {
    n=0
    for room in $rooms; do
        n=$((n + 1))
        [ "$room" = "$1" ] && { echo $n; return; }
    done
    echo 0
}
bad=""
for file in $(find ui -name '*.cpp' -o -name '*.h' | sort); do
    own=$(rank "$(echo "$file" | cut -d/ -f2)")
    if [ "$own" = 0 ]; then
        bad="$bad\n    $file: not in a room ($rooms)"
        continue
    fi
    for included in $(sed -n 's|^#include "ui/\([a-z]*\)/.*|\1|p' "$file"); do
        [ "$(rank "$included")" -le "$own" ] || bad="$bad\n    $file includes ui/$included/"
    done
done
for file in $(find engine content scores -name '*.cpp' -o -name '*.h' | sort); do
    grep -q '^#include "ui/' "$file" && bad="$bad\n    $file includes ui/"
done
if [ -n "$bad" ]; then
    printf 'Includes that run from a lower layer up:%b\n' "$bad" >&2
    exit 1
fi
echo "ui/ layers in order"
