#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test program on Qt's Wayland platform, against a headless Weston compositor
# started for it in a runtime folder of its own, and stops the compositor afterwards.
#   run_on_weston.sh <test program> [arguments...]
set -eu
program=$1
shift

if ! command -v weston >/dev/null 2>&1; then
    echo "FAIL: weston is missing: install the Debian package weston" >&2
    exit 1
fi
if [ ! -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] &&
    ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "FAIL: Qt's Wayland platform is missing: install the Debian package qt6-wayland" >&2
    exit 1
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-wayland.XXXXXX")
runtime=$scratch/runtime
mkdir -m 700 "$runtime" "$scratch/home"
compositor=
stop() {
    if [ -n "$compositor" ]; then
        kill "$compositor" 2>/dev/null || true
        wait "$compositor" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap stop EXIT

socket=heartpost-test
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" HOME="$scratch/home" \
    weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
    --width=1280 --height=1024 >"$scratch/weston.log" 2>&1 &
compositor=$!

waited=0
while [ ! -S "$runtime/$socket" ]; do
    if ! kill -0 "$compositor" 2>/dev/null || [ "$waited" -ge 200 ]; then
        echo "FAIL: the Wayland compositor did not start:" >&2
        cat "$scratch/weston.log" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done

status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    HOME="$scratch/home" "$program" "$@" </dev/null || status=$?
exit "$status"
