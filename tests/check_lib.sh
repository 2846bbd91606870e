# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell-script tests: each check says "ok: <what>" or "FAIL: <what>", the
# failures are counted as they come, and finish ends the script with a failing status if
# there were any.
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# check <what> <command...>: runs the command and counts a failure when it fails.
check() {
    what=$1
    shift
    if "$@"; then echo "ok: $what"; else fail "$what"; fi
}
# need_tool <command> <Debian package>: ends the script, saying which package to install,
# when the command is missing.
need_tool() {
    command -v "$1" >/dev/null 2>&1 || {
        echo "FAIL: $1 is missing: install the Debian package $2" >&2
        exit 1
    }
}
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
}
