#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The content checker never draws the board, the logo or the icon, so it carries no copy of
# the prepared views the game shows at its first paint (6.5 MB of the game's size).
#   checker_without_views.sh <game program> <checker program>
set -eu
game=$1 checker=$2
. "$(dirname "$0")/../check_lib.sh"
need_tool nm binutils

# The views' size in a program: from their first byte to their end, by the build's labels (in
# the checker's stand-in the two labels are two bytes, in either order).
views_size() {
    start=$(nm "$1" | awk '$3 == "heartpost_prepared_views" { print $1 }')
    end=$(nm "$1" | awk '$3 == "heartpost_prepared_views_end" { print $1 }')
    if [ -z "$start" ] || [ -z "$end" ]; then
        echo -1
    else
        size=$((0x$end - 0x$start))
        echo "${size#-}"
    fi
}
in_game=$(views_size "$game")
in_checker=$(views_size "$checker")
[ "$in_game" -gt 1000000 ] || fail "the game's prepared views are not found ($in_game bytes)"
[ "$in_checker" -ge 0 ] && [ "$in_checker" -lt 4096 ] ||
    fail "the checker carries $in_checker bytes of prepared views"
finish
echo "ok: the game carries $in_game bytes of prepared views, the checker $in_checker"
