#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The content checker on the files teachers import quizzes from: spreadsheets, GIFT and Aiken
# course quizzes, each read as the question editor's import reads it and checked as the quiz
# it gives, never as a question file of its lines.
#   check_imports.sh <heartpost-check> <source folder>
set -u
check=$1 source=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-check-imports.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
. "$source/tests/check_lib.sh"
fixtures=$source/tests/content/fixtures

# <case name> <wanted exit status> <file> <wanted lines...>
expect() {
    name=$1 wanted=$2 file=$3
    shift 3
    status=0
    (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch" \
        timeout 60 "$check" "$file" </dev/null >"$scratch/out" 2>"$scratch/err") || status=$?
    [ "$status" -eq "$wanted" ] || fail "$name: exit status $status, wanted $wanted"
    for line in "$@"; do
        grep -qxF "$line" "$scratch/out" || fail "$name: no line \"$line\""
    done
    # A spreadsheet's rows are no question lines: nothing says an answer is a whole row.
    if grep -q 'too long' "$scratch/out"; then fail "$name: a row read as one answer"; fi
    echo "ok: $name"
    [ "$failures" -eq 0 ] || cat "$scratch/out" >&2
}

expect "A-D and Correct sheet" 0 "$fixtures/a-d-correct.csv" \
    "$fixtures/a-d-correct.csv: read as a spreadsheet with a header row; columns: A question, B answer, C answer, D answer, E answer, F key to the right answer" \
    "$fixtures/a-d-correct.csv: 3 questions to ask, no errors, 1 warning"

expect "German sheet with an extra column" 0 "$fixtures/header-extra-column.csv" \
    "$fixtures/header-extra-column.csv: read as a spreadsheet with a header row; columns: A question, B right answer, C answer, D answer, E answer, F ignored"

expect "GIFT course quiz" 0 "$fixtures/water-cycle.gift" \
    "$fixtures/water-cycle.gift: read as a GIFT course quiz" \
    "$fixtures/water-cycle.gift:13: warning: Line 13: not a multiple-choice question, left out." \
    "$fixtures/water-cycle.gift: 3 questions to ask, no errors, 3 warnings"

expect "Aiken course quiz" 0 "$fixtures/fractions-aiken.txt" \
    "$fixtures/fractions-aiken.txt: read as an Aiken course quiz" \
    "$fixtures/fractions-aiken.txt:15: warning: Line 15: ANSWER: names no answer of the question, it is left out."

# A tab-separated sheet whose key names no answer in one row, and whose other row has no
# right answer at all: the first is a warning, the second an error of the quiz it gives.
printf 'Question\tA\tB\tCorrect\nWhat is 2 + 2?\t4\t5\tC\nWhat is 3 + 3?\t\t6\tB\n' >"$scratch/sums.tsv"
expect "tab-separated sheet with faults" 0 "$scratch/sums.tsv" \
    "$scratch/sums.tsv: warning: Row 2: the key names none of the row's answers, the row is left out."

printf 'Question,Right answer,Wrong answer 1\nWhat is 2 + 2?,,5\n' >"$scratch/empty-right.csv"
expect "sheet whose right answer is empty" 1 "$scratch/empty-right.csv"

# A plain text that is no Aiken quiz is still checked as a question file.
printf 'What is 2 + 2?\r\n4\r\n5\r\n6\r\n7\r\n' >"$scratch/notes.txt"
expect "text file that is no course quiz" 0 "$scratch/notes.txt" \
    "$scratch/notes.txt: 1 question to ask, no errors, 1 warning"

finish
