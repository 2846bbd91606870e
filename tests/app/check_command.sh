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

# --- For scripts: bounded memory, no abort, escaped output, its own options only ---------------
need_tool prlimit util-linux
# Under a limit of 400 MB of address space, a tenth of what these files once cost.
limited() {
    name=$1 file=$2
    status=0
    (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch" \
        timeout 60 prlimit --as=$((400 * 1024 * 1024)) "$check" "$file" </dev/null \
        >"$scratch/out" 2>"$scratch/err") || status=$?
    case $status in
    0 | 1) echo "ok: $name (exit $status)" ;;
    *)
        fail "$name: exit status $status under a memory limit"
        tail -n 3 "$scratch/out" "$scratch/err" >&2
        ;;
    esac
}
forty_mb=40000000
head -c $forty_mb /dev/zero | tr '\0' '\n' >"$scratch/newlines.qtn"
limited "40 MB quiz of line ends" "$scratch/newlines.qtn"
grep -q "more findings not shown" "$scratch/out" || fail "40 MB quiz: the findings are not capped"
[ "$(wc -l <"$scratch/out")" -le 110 ] || fail "40 MB quiz: more than a hundred findings printed"
yes 'Is this a question? ' | head -c $forty_mb >"$scratch/long-lines.qtn"
limited "40 MB quiz of one line" "$scratch/long-lines.qtn"
yes 'picture.png' | head -c $forty_mb >"$scratch/big.lst"
limited "40 MB picture list" "$scratch/big.lst"
grep -qF "big.lst:31: warning" "$scratch/out" || fail "40 MB list: line 31 is not told as unread"
{ printf 'gametitle: Big\r\n'; yes 'a comment line' | head -c $forty_mb; } >"$scratch/hpt.ini"
limited "40 MB settings file" "$scratch/hpt.ini"
awk 'BEGIN { for (i = 0; i < 200000; i++) printf "Q%d?\r\n\r\nx\r\nx\r\nx\r\n", i }' \
    >"$scratch/many-findings.qtn"
limited "quiz of a million findings" "$scratch/many-findings.qtn"
rm -f "$scratch"/newlines.qtn "$scratch"/long-lines.qtn "$scratch"/big.lst "$scratch"/hpt.ini \
    "$scratch"/many-findings.qtn

# A name holding ESC, BEL and a line break, and an answer holding an escape sequence: printed
# raw, they retitled the terminal, cleared it and forged a finding of another file.
bad_name=$(printf 'bad\033]0;owned\007\nok.qtn:1: warning: forged.qtn')
printf 'Which colour is the sky?\r\nBlue\r\n\033[2J%s\r\nRed\r\nGreen\r\n' \
    'a very long answer that is far too long for its button in the answer panel of the game' \
    >"$scratch/$bad_name"
if run "control characters in a name and an answer" 1 "$scratch/$bad_name"; then
    if LC_ALL=C grep -q "$(printf '[\001-\010\013-\037\177]')" "$scratch/out"; then
        fail "control characters: a raw control character reached the output"
    fi
    grep -qF 'bad\e]0;owned\x07\nok.qtn:1: warning: forged.qtn' "$scratch/out" ||
        fail "control characters: the name is not printed escaped"
    grep -qF '\e[2Ja very long answer' "$scratch/out" ||
        fail "control characters: the answer is not printed escaped"
    [ "$(grep -c '^ok.qtn' "$scratch/out")" -eq 0 ] || fail "control characters: a line is forged"
fi

# The toolkit's options are not taken from the file arguments, before or after "--".
run "-platform is no option of the checker" 2 -platform nonexist "$blank"
run "-reverse after -- is a file" 1 -- -reverse
grep -qF -- "-reverse: error: cannot be opened" "$scratch/out" || fail "-- -reverse: not a file"
run "-session and -qwindowtitle after -- are files" 1 -- "$blank" -session x -qwindowtitle t
grep -qF -- "-session: error: cannot be opened" "$scratch/out" ||
    fail "-- -session: not taken as a file"
QT_QPA_PLATFORM=nonexist run "a display plugin the environment names" 1 "$blank"

# A disk that takes no output: the script is told, not given "no errors".
status=0
(cd "$scratch" && timeout 60 "$check" "$blank" >/dev/full 2>"$scratch/err") || status=$?
check "output to a full disk exits 2" [ "$status" -eq 2 ]

# A reader that stops reading (a closed pipe): exit 2, not a signal.
awk 'BEGIN { for (i = 0; i < 2000; i++) printf "Q%d?\r\n\r\nx\r\nx\r\nx\r\n", i }' >"$scratch/many.qtn"
(cd "$scratch" && {
    status=0
    timeout 60 "$check" many.qtn many.qtn many.qtn many.qtn many.qtn many.qtn many.qtn \
        many.qtn many.qtn many.qtn 2>/dev/null || status=$?
    echo "$status" >"$scratch/status"
} | head -c 10 >/dev/null)
check "output to a closed pipe exits 2" [ "$(cat "$scratch/status")" -eq 2 ]

# A word too long for the question line runs past both its sides in the game.
printf '%s\r\nYes\r\nNo\r\nMaybe\r\nNever\r\n' \
    "Is $(printf 'a%.0s' $(seq 70)) a word?" >"$scratch/word.qtn"
if run "a word wider than the question line" 0 "$scratch/word.qtn"; then
    grep -q "word.qtn:1: warning: question 1 is too long" "$scratch/out" ||
        fail "a word wider than the question line: not told"
fi

# A list naming an SVG that reaches for a pipe through a character reference: told, not hung.
mkfifo "$scratch/pipe.png"
inner=$(printf '%s' "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='9' height='9'><image width='9' height='9' xlink:href='pipe.png'/></svg>" | base64 -w0)
printf '%s' "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='9' height='9'><image width='9' height='9' xlink:href='data:image/svg+xml;base64&#44;$inner'/></svg>" >"$scratch/hostile.svg"
printf 'hostile.svg\r\n' >"$scratch/hostile.lst"
if run "a list naming an SVG that reaches for a pipe" 1 "$scratch/hostile.lst"; then
    grep -qF 'hostile.lst:1: error: the picture "hostile.svg" cannot be read' "$scratch/out" ||
        fail "hostile SVG: not told as unreadable"
fi

finish
