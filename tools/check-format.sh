#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the files, when a C++ source of the repository is not formatted as the
# repository's .clang-format says (clang-format 14).
set -eu
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
    echo "check-format.sh: clang-format is not installed" >&2
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    files=$(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
unformatted=""
for file in $files; do
    [ -f "$file" ] || continue
    "$format" --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted="$unformatted $file"
done
if [ -n "$unformatted" ]; then
    echo "Not formatted by .clang-format (run clang-format -i on them):" >&2
    for file in $unformatted; do echo "    $file" >&2; done
    exit 1
fi
echo "All C++ sources are formatted."
