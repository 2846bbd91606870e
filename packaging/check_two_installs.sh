#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A system-wide installation by root, then a personal one by another user from the same build
# folder, then both uninstalls: each installation and each uninstall succeeds, neither touches
# the other's files, and nothing of either is left behind. As root, the personal installation
# is made by the user nobody, who owns the build folder for the while (as a builder who ran
# the system-wide installation with sudo does).
#   check_two_installs.sh <cmake> <build> <source>
set -eu
cmake=$1 build=$2 source=$3

. "$source/tests/check_lib.sh"
if [ "$(id -u)" -ne 0 ]; then
    echo "note: an installation by root and one by another user need root to run the test"
    exit 77
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-two-installs.XXXXXX")
chmod 755 "$scratch"
. "$source/packaging/keep_install_notes.sh"
build_owner=$(stat -c %u:%g "$build")
trap 'chown "$build_owner" "$build"; restore_install_notes; [ -n "${KEEP:-}" ] || rm -rf "$scratch"' EXIT

system="$scratch/usr-local"
home="$scratch/home"
mkdir -p "$system" "$home"
chown nobody:nogroup "$home"
as_user() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HOME="$home" XDG_DATA_HOME= "$@"
}
files_under() { find "$1" \( -type f -o -type l \) | sort; }

# sudo cmake --install, as the README has it for every user of the machine.
"$cmake" --install "$build" --prefix "$system" >"$scratch/system.log" 2>&1 ||
    { cat "$scratch/system.log" >&2; fail "the system-wide installation failed"; finish; }
files_under "$system" >"$scratch/system-files"
check "the system-wide installation installed the game" test -x "$system/bin/heartpost"

chown nobody:nogroup "$build"
if as_user "$cmake" --install "$build" --prefix "$home/.local" >"$scratch/personal.log" 2>&1; then
    echo "ok: the personal installation after the system-wide one"
else
    cat "$scratch/personal.log" >&2
    fail "the personal installation after the system-wide one"
fi
check "the personal installation installed the game" test -x "$home/.local/bin/heartpost"

if as_user "$cmake" --build "$build" --target uninstall >"$scratch/personal-out.log" 2>&1; then
    echo "ok: the personal uninstall"
else
    cat "$scratch/personal-out.log" >&2
    fail "the personal uninstall"
fi
[ -z "$(files_under "$home/.local" 2>/dev/null)" ] ||
    fail "the personal uninstall left: $(files_under "$home/.local")"
[ ! -e "$home/.local" ] || fail "the personal uninstall left the folders it made"
files_under "$system" | cmp -s - "$scratch/system-files" ||
    fail "the personal uninstall touched the system-wide installation"
grep -q "another user installed it" "$scratch/personal-out.log" ||
    fail "the personal uninstall did not say it leaves the system-wide installation"
chown "$build_owner" "$build"

if "$cmake" --build "$build" --target uninstall >"$scratch/system-out.log" 2>&1; then
    echo "ok: the system-wide uninstall"
else
    cat "$scratch/system-out.log" >&2
    fail "the system-wide uninstall"
fi
[ -z "$(files_under "$system")" ] || fail "the system-wide uninstall left: $(files_under "$system")"
[ -z "$(find "$system" -mindepth 1)" ] || fail "the system-wide uninstall left folders it made"
left_notes=$(cd "$build" && ls -d install-notes-* 2>/dev/null || true)
[ -z "$left_notes" ] || fail "an uninstall left its notes: $left_notes"
finish
echo "two installations checks passed"
