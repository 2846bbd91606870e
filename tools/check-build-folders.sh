#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Says which build folder cannot be rebuilt by the user running this, and exits 1: a folder a
# run as root left behind cannot be written by anyone else, and CMake then stops with words
# that do not say so ("Inappropriate ioctl for device", "Permission denied").
#   tools/check-build-folders.sh <folder>...
set -eu
[ "$(id -u)" -ne 0 ] || exit 0
me=$(id -un 2>/dev/null || id -u)
status=0
for folder in "$@"; do
    [ -e "$folder" ] || continue
    # The first thing in it that is not the user's; a folder that cannot be read is named.
    foreign=$(find "$folder" ! -user "$(id -u)" -print -quit 2>/dev/null) || foreign=$folder
    [ -n "$foreign" ] || continue
    owner=$(stat -c %U -- "$foreign" 2>/dev/null || echo "another user")
    echo "$(cd "$(dirname "$folder")" && pwd)/$(basename "$folder") cannot be rebuilt by $me:" \
        "$foreign belongs to $owner (a run as $owner left it). Remove it as $owner, for" \
        "example with: sudo rm -rf $folder, then run this command again." >&2
    status=1
done
exit $status
