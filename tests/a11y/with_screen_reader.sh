#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside a real screen reader, the way a blind player's desktop runs the game:
# an X server of its own (Xvfb), a private session bus, the accessibility bus it activates,
# speech-dispatcher and Orca. Speech-dispatcher's only output module writes each utterance to a
# file instead of a sound card, so the command can read what Orca said.
#   with_screen_reader.sh COMMAND [ARGUMENT...]
# The command runs with DISPLAY, DBUS_SESSION_BUS_ADDRESS, a scratch HOME and XDG folders, and
#   HEARTPOST_SPEECH_LOG   the file of what Orca said, one utterance a line
#   HEARTPOST_SCRATCH      a scratch folder of the run's own, removed at the end
# Everything started here is ended here, and nothing waits for input; the command has
# HEARTPOST_SCREEN_READER_SECONDS (180) to finish. HEARTPOST_KEEP_SPEECH=FILE keeps a copy of
# the speech; HEARTPOST_ORCA_DEBUG=FILE keeps Orca's own debug log.
set -u
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: with_screen_reader.sh COMMAND [ARGUMENT...]" >&2; exit 2; }

for tool in Xvfb dbus-daemon speech-dispatcher orca xdotool /usr/bin/python3; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "with_screen_reader.sh: $tool is missing (tools/install-packages.sh screen-reader)" >&2
        exit 1
    }
done
generic_module=""
for folder in /usr/lib/speech-dispatcher-modules /usr/lib/*/speech-dispatcher-modules; do
    [ -x "$folder/sd_generic" ] && generic_module=$folder/sd_generic && break
done
[ -n "$generic_module" ] || { echo "with_screen_reader.sh: no sd_generic module" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-screen-reader.XXXXXX")
# Every process of this run carries the mark in its environment, those that the buses start
# on their own included, so that the end of the run finds each of them and no other.
export HEARTPOST_SCREEN_READER_RUN="$$-$(basename "$scratch")"

mark_holders() {
    local proc pid
    for proc in /proc/[0-9]*; do
        pid=${proc#/proc/}
        [ "$pid" = "$$" ] && continue
        [ "$pid" = "$BASHPID" ] && continue
        { tr '\0' '\n' <"$proc/environ"; } 2>/dev/null |
            grep -qxF "HEARTPOST_SCREEN_READER_RUN=$HEARTPOST_SCREEN_READER_RUN" && echo "$pid"
    done
}

ended() { # PID...: true once none of them runs (a zombie has ended)
    local pid
    for pid in "$@"; do
        [ -e "/proc/$pid" ] || continue
        grep -q '^State:[[:space:]]*Z' "/proc/$pid/status" 2>/dev/null || return 1
    done
}

stop() { # PID...: asked to end, then made to after three seconds
    [ $# -gt 0 ] || return 0
    kill -TERM "$@" 2>/dev/null
    wait_for 3 ended "$@" || kill -KILL "$@" 2>/dev/null
}

finish() {
    local status=$? pid others=()
    trap - EXIT INT TERM
    # The clients first, the X server last, so that it closes down with nobody on it and
    # leaves no socket behind.
    for pid in $(mark_holders); do
        [ "$pid" = "${server:-}" ] || others+=("$pid")
    done
    stop "${others[@]}"
    [ -z "${server:-}" ] || stop "$server"
    # shellcheck disable=SC2046
    stop $(mark_holders)
    if [ -n "${HEARTPOST_KEEP_SPEECH:-}" ] && [ -f "$scratch/speech.log" ]; then
        cp "$scratch/speech.log" "$HEARTPOST_KEEP_SPEECH"
    fi
    if [ -n "${HEARTPOST_ORCA_DEBUG:-}" ] && [ -f "$scratch/orca-debug.out" ]; then
        cp "$scratch/orca-debug.out" "$HEARTPOST_ORCA_DEBUG"
    fi
    rm -rf "$scratch"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT TERM

# Nothing of the run reaches the real home or its settings.
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_CACHE_HOME="$scratch/cache" XDG_STATE_HOME="$scratch/state"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory LANG=C.UTF-8 LANGUAGE= LC_ALL=
unset SESSION_MANAGER WAYLAND_DISPLAY DBUS_SYSTEM_BUS_ADDRESS 2>/dev/null
export HEARTPOST_SPEECH_LOG="$scratch/speech.log" HEARTPOST_SCRATCH="$scratch"
: >"$HEARTPOST_SPEECH_LOG"

wait_for() { # SECONDS CONDITION...: true once the condition holds within the time
    local tries=$(($1 * 10))
    shift
    while [ "$tries" -gt 0 ]; do
        "$@" && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

# The X server picks a free display itself and names it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 </dev/null &
server=$!
disown "$server" # its end is the clean-up's, not news for the shell to print
wait_for 20 test -s "$scratch/display" || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"

# A session bus of the run's own; the accessibility bus is activated on it as on a desktop.
sed "s|@SCRATCH@|$scratch|" "$here/session-bus.conf" >"$scratch/session-bus.conf"
dbus-daemon --config-file="$scratch/session-bus.conf" --nofork --print-address=3 \
    3>"$scratch/bus-address" >"$scratch/dbus.log" 2>&1 </dev/null &
disown $!
wait_for 20 test -s "$scratch/bus-address" || { echo "the session bus did not start" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus-address")
export DBUS_SESSION_BUS_ADDRESS

# Speech-dispatcher with the capturing module as its only one.
mkdir -p "$scratch/speechd/modules"
sed -e "s|@SPEECH_LOG@|$HEARTPOST_SPEECH_LOG|g" -e "s|@HERE@|$here|g" "$here/speech-capture.conf" \
    >"$scratch/speechd/modules/speech-capture.conf"
sed -e "s|@SOCKET@|$scratch/speechd.sock|g" -e "s|@LOGS@|$scratch/speechd-logs|g" \
    "$here/speechd.conf" >"$scratch/speechd/speechd.conf"
mkdir -p "$scratch/speechd-logs"
export SPEECHD_ADDRESS="unix_socket:$scratch/speechd.sock"
speech-dispatcher --run-single --timeout 0 --config-dir "$scratch/speechd" \
    --module-dir "$(dirname "$generic_module")" --communication-method unix_socket \
    --socket-path "$scratch/speechd.sock" --pid-file "$scratch/speechd.pid" \
    >"$scratch/speechd.out" 2>&1 </dev/null &
disown $!
wait_for 20 test -S "$scratch/speechd.sock" || {
    echo "speech-dispatcher did not start" >&2
    cat "$scratch/speechd.out" "$scratch/speechd-logs/"* >&2 2>/dev/null
    exit 1
}

# Orca on its own settings; it says so when it is ready.
mkdir -p "$scratch/orca"

orca_debug=()
[ -n "${HEARTPOST_ORCA_DEBUG:-}" ] && orca_debug=(--debug-file "$scratch/orca-debug.out")
# Orca refuses to start while any other Orca of the same user runs anywhere on the machine (a
# player's own, or a second test run at the same time). In a process namespace of its own it
# sees only itself.
alone=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" -eq 0 ] || alone=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
"${alone[@]}" true 2>/dev/null || alone=()
"${alone[@]}" orca --user-prefs "$scratch/orca" \
    "${orca_debug[@]}" >"$scratch/orca.out" 2>&1 </dev/null &
disown $!
if ! wait_for 60 test -s "$HEARTPOST_SPEECH_LOG"; then
    echo "Orca said nothing within a minute of starting:" >&2
    cat "$scratch/orca.out" >&2
    cat "$scratch/speechd-logs/"* >&2 2>/dev/null
    exit 1
fi

# Bounded here, under the test's own limit, so that the clean-up below always runs.
# In the background, so that a signal to this script ends the run at once.
timeout --kill-after=10 "${HEARTPOST_SCREEN_READER_SECONDS:-180}" "$@" </dev/null &
wait $!
status=$?
[ "$status" -ne 124 ] || echo "with_screen_reader.sh: $1 did not finish in time" >&2
if [ "$status" -ne 0 ]; then
    echo "--- what Orca said ---" >&2
    cat "$HEARTPOST_SPEECH_LOG" >&2
    echo "--- Orca's output ---" >&2
    tail -n 30 "$scratch/orca.out" >&2
fi
exit "$status"
