#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The content checker as a teacher runs it: findings by file and line, a summary line a file,
# and an exit status a script can act on.
#   check_command.sh <heartpost-check> <source folder>
set -u
check=$1 source=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-check.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
. "$source/tests/check_lib.sh"

# <case name> <wanted exit status> <arguments...>; the output is left in $scratch/out.
run() {
    name=$1 wanted=$2
    shift 2
    status=0
    (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch" \
        timeout 60 "$check" "$@" </dev/null >"$scratch/out" 2>"$scratch/err") || status=$?
    if [ "$status" -ne "$wanted" ]; then
        fail "$name: exit status $status, wanted $wanted"
        cat "$scratch/out" "$scratch/err" >&2
        return 1
    fi
    echo "ok: $name"
}

# A quiz typed with a blank line between its records.
blank=$source/tests/content/fixtures/blank-lines-between-records.qtn
if run "blank lines between records" 1 "$blank"; then
    for line in \
        "$blank:6: error: an empty line where question 2 should start" \
        "$blank:7: warning: an answer to question 2 ends in \"?\"" \
        "$blank:12: error: the right answer to question 3 is empty" \
        "$blank:17: error: the file ends inside question 4"; do
        grep -qF "$line" "$scratch/out" || fail "blank lines between records: no line \"$line\""
    done
    tail -n 1 "$scratch/out" | grep -q "^$blank: .* errors\?, " ||
        fail "blank lines between records: no summary line last"
fi

# The bundled quizzes: nothing but one summary line each.
for quiz in "$source"/assets/content/*.qtn; do
    if run "bundled $(basename "$quiz")" 0 "$quiz"; then
        [ "$(wc -l <"$scratch/out")" -eq 1 ] && grep -q "^$quiz: .*no errors, no warnings$" \
            "$scratch/out" || {
            fail "bundled $(basename "$quiz"): more than its summary:"
            cat "$scratch/out" >&2
        }
    fi
done

# The children's sample as a new play folder holds it: the settings, the picture list and its
# pictures check clean beside the children's quiz they name.
mkdir "$scratch/kids"
cp -R "$source"/assets/kids/Kids.ini "$source"/assets/kids/Kids.lst \
    "$source"/assets/kids/kids-pictures "$source"/assets/content/Kids.qtn "$scratch/kids"
status=0
(cd "$scratch/kids" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch" \
    timeout 60 "$check" Kids.ini Kids.lst </dev/null >"$scratch/out" 2>&1) || status=$?
if [ "$status" -eq 0 ] && [ "$(grep -c 'no errors, no warnings$' "$scratch/out")" -eq 2 ]; then
    echo "ok: the children's settings and picture list"
else
    fail "the children's settings and picture list: exit status $status"
    cat "$scratch/out" >&2
fi

# The kind said on the command line wins over the name.
printf 'quiz: nowhere.qtn\r\n' >"$scratch/notes.txt"
if run "--kind settings" 1 --kind settings "$scratch/notes.txt"; then
    grep -qF "$scratch/notes.txt:1: error: the question file \"nowhere.qtn\" does not exist" \
        "$scratch/out" || fail "--kind settings: the missing question file is not named"
fi

run "no file named" 2
run "unknown option" 2 --frobnicate "$blank"
run "unknown kind" 2 --kind poem "$blank"
run "missing file" 1 "$scratch/missing.qtn"

finish
