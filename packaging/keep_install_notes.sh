# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the packaging tests: the installations they make into scratch folders are noted
# in the build folder like any other, so the notes a developer's own installation left there
# are set aside first and put back when the test ends, and the uninstall target still finds
# them. Needs $build and $scratch; keep_install_notes is called from the EXIT trap.
install_notes=$(cd "$build" && ls -d install-notes-* install_manifest.txt 2>/dev/null || true)
mkdir -p "$scratch/notes"
for note in $install_notes; do
    if [ -e "$build/$note" ]; then mv -- "$build/$note" "$scratch/notes/$note"; fi
done
restore_install_notes() {
    # The notes of the test's own installations go; the developer's come back.
    rm -f -- "$build"/install-notes-* "$build/install_manifest.txt"
    for note in $install_notes; do
        if [ -e "$scratch/notes/$note" ]; then mv -- "$scratch/notes/$note" "$build/$note"; fi
    done
}
