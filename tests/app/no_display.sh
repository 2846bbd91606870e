#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Started with no graphical session, or with one that cannot be opened, the game says so in
# one line and exits with a failure, rather than with Qt's advice to reinstall it.
#   no_display.sh <game program>
set -u
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-no-display.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
failures=0

# <case name> <words the line must hold> <env arguments...>
expect_one_line() {
    name=$1 words=$2
    shift 2
    status=0
    (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch" "$@" \
        timeout 30 "$game" </dev/null >"$scratch/out" 2>"$scratch/err") || status=$?
    lines=$(cat "$scratch/out" "$scratch/err" | wc -l)
    if [ "$status" -eq 0 ] || [ "$status" -ge 124 ]; then
        echo "FAIL: $name: exit status $status, wanted a plain failure" >&2
        failures=$((failures + 1))
    elif [ "$lines" -ne 1 ] || ! grep -q "$words" "$scratch/err"; then
        echo "FAIL: $name: wanted one line about $words, got:" >&2
        cat "$scratch/out" "$scratch/err" >&2
        failures=$((failures + 1))
    else
        echo "ok: $name: $(cat "$scratch/err")"
    fi
}

expect_one_line "no session named" "needs a graphical session (X11 or Wayland)"
expect_one_line "X11 display that is not there" "(X11 or Wayland)" \
    QT_QPA_PLATFORM=xcb DISPLAY=:4093
expect_one_line "X11 display named, no platform asked for" "(X11 or Wayland)" DISPLAY=:4093
expect_one_line "Wayland compositor that is not there" "(X11 or Wayland)" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=heartpost-no-such-compositor

# Without Qt's Wayland plugin (qt6-wayland, only recommended by the package), a running Wayland
# session was once told to check WAYLAND_DISPLAY. The plugins are hidden in a mount namespace
# of the test's own.
plugins=$(find /usr/lib -path '*qt6/plugins/platforms' -type d 2>/dev/null | head -n 1)
mkdir "$scratch/no-plugins"
# As root a mount namespace of its own; as anyone else one with the user mapped to root.
namespace="unshare -m"
[ "$(id -u)" -eq 0 ] || namespace="unshare -rm"
if [ -z "$plugins" ]; then
    echo "FAIL: no Qt platform plugins folder found" >&2
    failures=$((failures + 1))
else
    # shellcheck disable=SC2016,SC2086
    expect_one_line "Wayland session without the Wayland plugin" "qt6-wayland" \
        QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 $namespace \
        sh -c 'mount --bind "$0" "$1" && shift && exec "$@"' "$scratch/no-plugins" "$plugins"
fi

[ "$failures" -eq 0 ] || exit 1
