#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the files, when a source or asset file that can carry a comment lacks the
# licence's one-line header near its top. Question files, score files, fuzz seeds and test
# fixtures are content read byte for byte, so they carry none; LICENSE and the README neither.
set -eu
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files --cached --others --exclude-standard)
else
    files=$(find . -path ./build -prune -o -path './build-*' -prune -o -path ./play -prune \
        -o -type f -print | sed 's|^\./||')
fi
missing=""
for file in $files; do
    [ -f "$file" ] || continue
    case $file in
        fuzz/corpus/* | */fixtures/*) continue ;;
        *.cpp | *.h | *.sh | *.sh.in | *.cmake | *CMakeLists.txt | *.txt | *.svg | *.xml | \
            *.ts | *.hlp | *.desktop.in | *.6 | Makefile | .ci/run | .clang-format | \
            *.gitignore | *.gitattributes) ;;
        *) continue ;;
    esac
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' ||
        missing="$missing $file"
done
if [ -n "$missing" ]; then
    echo "Without the licence header (SPDX-License-Identifier: GPL-3.0-or-later):" >&2
    for file in $missing; do echo "    $file" >&2; done
    exit 1
fi
echo "Every source and asset file names its licence."
