#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's install section names the packages of the build and package groups of
# tools/packages.txt, every one of them, so that a reader who installs them by hand can build
# the game and its Debian package.
#   readme_install_line.sh <source>
set -eu
source=$1
wanted=$(sed -n 's/^build://p; s/^package://p' "$source/tools/packages.txt" | tr ' ' '\n' |
    sed '/^$/d' | sort -u)
line=$(grep -E '^ +apt-get install ' "$source/README.md" | head -n 1)
named=$(printf '%s\n' "${line#*apt-get install}" | tr ' ' '\n' | sed '/^$/d;/^-/d' | sort -u)
if [ "$wanted" != "$named" ]; then
    echo "FAIL: the README's apt-get line names:" $named >&2
    echo "      the build and package groups of tools/packages.txt are:" $wanted >&2
    exit 1
fi
echo "ok: the README's apt-get line is the build and package groups"
