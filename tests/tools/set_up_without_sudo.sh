#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up as a user who cannot be root: missing packages are named with the one line to run
# as root, and nothing is built; a build/ left by root is named; sudo asks for a password only
# where there is a terminal to ask on. Runs as the user nobody when started as root, so that
# it checks the same as for a pupil's account.
#   set_up_without_sudo.sh <source>
set -eu
source=$(cd "$1" && pwd)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-set-up.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

. "$source/tests/check_lib.sh"

# A copy of the set-up whose package list names a package no system has.
clone() {
    mkdir -p "$1/tools"
    cp "$source/setup.sh" "$1/"
    cp "$source/tools/install-packages.sh" "$source/tools/check-build-folders.sh" "$1/tools/"
    printf 'build: coreutils heartpost-no-such-package\npackage: coreutils\ntest: coreutils\nscreen-reader: coreutils\n' \
        >"$1/tools/packages.txt"
}

# A PATH of the system's tools, without sudo, or with a stand-in sudo of the test's own.
mkdir "$scratch/bin" "$scratch/bin-sudo"
for tool in sh dirname id grep dpkg-query cat cp mkdir find stat pwd basename cmake nproc \
    env true rm ls tr sed; do
    found=$(command -v "$tool" 2>/dev/null) || continue
    ln -s "$found" "$scratch/bin/$tool"
    ln -s "$found" "$scratch/bin-sudo/$tool"
done
# The stand-in notes how it was asked and refuses what it cannot check, as a sudo that needs a
# password does without a terminal.
cat >"$scratch/bin-sudo/sudo" <<STANDIN
#!/bin/sh
echo "sudo \$*" >>"$scratch/calls/sudo"
if [ "\$1" = -n ] && [ ! -t 0 ]; then
    echo "sudo: a password is required" >&2
    exit 1
fi
exit 0
STANDIN
chmod 755 "$scratch/bin-sudo/sudo"

as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$scratch/home" "$@"
    else
        env HOME="$scratch/home" "$@"
    fi
}
mkdir -p "$scratch/home" "$scratch/calls"
[ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$scratch/home" "$scratch/calls"

# 1. Missing packages, no sudo: the line to run as root, status 1, no build/.
clone "$scratch/no-sudo"
[ "$(id -u)" -ne 0 ] || chown -R nobody:nogroup "$scratch/no-sudo"
for command in run test deps; do
    status=0
    as_user env PATH="$scratch/bin" sh "$scratch/no-sudo/setup.sh" $command </dev/null \
        >"$scratch/out" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "setup.sh $command without sudo: status $status, wanted 1"
    grep -q 'apt-get update && apt-get install -y heartpost-no-such-package' "$scratch/out" ||
        fail "setup.sh $command without sudo did not give the line to run as root: $(cat "$scratch/out")"
    grep -qi 'sudo: not found\|not in the sudoers' "$scratch/out" &&
        fail "setup.sh $command without sudo left sudo's own words: $(cat "$scratch/out")"
    [ ! -e "$scratch/no-sudo/build" ] || fail "setup.sh $command without sudo made build/"
done
[ "$failures" -ne 0 ] || echo "ok: without sudo the root line is given and nothing is built"

# Playing asks only for what builds the game: a test package missing is not asked for by run.
clone "$scratch/run-only"
printf 'build: coreutils\npackage: coreutils\ntest: heartpost-no-such-test-package\nscreen-reader: heartpost-no-such-test-package\n' \
    >"$scratch/run-only/tools/packages.txt"
[ "$(id -u)" -ne 0 ] || chown -R nobody:nogroup "$scratch/run-only"
as_user env PATH="$scratch/bin" sh "$scratch/run-only/setup.sh" run </dev/null \
    >"$scratch/out" 2>&1 || true
if grep -q 'heartpost-no-such-test-package' "$scratch/out"; then
    fail "setup.sh run asked for the test group: $(cat "$scratch/out")"
else
    echo "ok: setup.sh run asks for no test package"
fi
status=0
as_user env PATH="$scratch/bin" sh "$scratch/run-only/setup.sh" test </dev/null \
    >"$scratch/out" 2>&1 || status=$?
grep -q 'heartpost-no-such-test-package' "$scratch/out" ||
    fail "setup.sh test did not ask for the test group: $(cat "$scratch/out")"

# 2. A sudo that needs a password, and no terminal: it is not left waiting, and says the line.
clone "$scratch/password"
[ "$(id -u)" -ne 0 ] || chown -R nobody:nogroup "$scratch/password"
rm -f "$scratch/calls/sudo"
status=0
as_user env PATH="$scratch/bin-sudo" sh "$scratch/password/setup.sh" deps </dev/null \
    >"$scratch/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "a sudo needing a password, no terminal: status $status"
grep -q 'apt-get update && apt-get install -y heartpost-no-such-package' "$scratch/out" ||
    fail "a sudo needing a password, no terminal: no line to run as root: $(cat "$scratch/out")"
grep -q '^sudo -n true$' "$scratch/calls/sudo" 2>/dev/null ||
    fail "without a terminal sudo was not asked with -n first"
grep -v '^sudo -n' "$scratch/calls/sudo" 2>/dev/null && fail "without a terminal sudo was asked without -n"
[ "$failures" -ne 0 ] || echo "ok: without a terminal sudo is asked with -n only"

# 3. With a terminal, sudo is asked as the user knows it, and may ask for the password.
if command -v script >/dev/null 2>&1; then
    rm -f "$scratch/calls/sudo"
    as_user env PATH="$scratch/bin-sudo:/usr/bin:/bin" script -qec \
        "sh '$scratch/password/tools/install-packages.sh' build" /dev/null \
        </dev/null >"$scratch/out" 2>&1 || true
    grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y.* heartpost-no-such-package' \
        "$scratch/calls/sudo" 2>/dev/null ||
        fail "with a terminal sudo was not asked to install: $(cat "$scratch/calls/sudo" 2>/dev/null)"
    grep -q '^sudo -n' "$scratch/calls/sudo" 2>/dev/null && fail "with a terminal sudo was asked with -n"
    [ "$failures" -ne 0 ] || echo "ok: with a terminal sudo is asked normally"
else
    fail "script is missing: install the Debian package bsdutils"
fi

# 4. A build/ left by root is named, with what to do, before CMake is reached.
if [ "$(id -u)" -eq 0 ]; then
    clone "$scratch/root-build"
    chown -R nobody:nogroup "$scratch/root-build"
    mkdir -p "$scratch/root-build/build/CMakeFiles"
    status=0
    as_user env PATH="$scratch/bin" sh "$scratch/root-build/setup.sh" run </dev/null \
        >"$scratch/out" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "a build/ left by root: status $status"
    grep -q "root-build/build cannot be rebuilt by nobody: build belongs to root" "$scratch/out" ||
        fail "a build/ left by root is not named: $(cat "$scratch/out")"
    grep -q 'sudo rm -rf build' "$scratch/out" || fail "a build/ left by root: no word on what to do"
    grep -qi 'ioctl\|CMake Error' "$scratch/out" && fail "a build/ left by root reached CMake"
    [ "$failures" -ne 0 ] || echo "ok: a build/ left by root is named"
else
    echo "note: started as $(id -un), so a build/ owned by root cannot be made here"
fi

finish
echo "set-up checks passed"
