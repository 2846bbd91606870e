#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the named groups of tools/packages.txt that are missing:
#   tools/install-packages.sh build test
# As root it runs apt-get itself; otherwise through sudo (asking for a password when there is
# a terminal to ask on, never waiting for one without). A user who can do neither is told the
# one line to run as root, and the script exits 1 having changed nothing.
set -eu
here=$(dirname "$0")
list="$here/packages.txt"

wanted=""
for group in "$@"; do
    line=$(grep -E "^$group:" "$list" || true)
    if [ -z "$line" ]; then
        echo "install-packages.sh: no group '$group' in $list" >&2
        exit 2
    fi
    wanted="$wanted ${line#*:}"
done

missing=""
for package in $wanted; do
    case $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true) in
        *" installed") ;;
        *) missing="$missing $package" ;;
    esac
done
[ -n "$missing" ] || exit 0

command_line="apt-get update && apt-get install -y$missing"
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1 && { [ -t 0 ] || sudo -n true 2>/dev/null; }; then
    if [ -t 0 ]; then as_root="sudo"; else as_root="sudo -n"; fi
else
    echo "Heartpost needs these Debian packages:$missing" >&2
    echo "Ask someone who can be root to run:" >&2
    echo "    $command_line" >&2
    echo "then run this command again." >&2
    exit 1
fi

echo "Installing:$missing"
if ! { $as_root env DEBIAN_FRONTEND=noninteractive apt-get update &&
       $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing; } </dev/null; then
    echo "Could not install:$missing" >&2
    echo "Run as root:  $command_line" >&2
    exit 1
fi
