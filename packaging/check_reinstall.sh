#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A player's own files survive installing the game again over itself, a newer help reaches a
# player who never changed theirs, and the uninstall target removes the installation and the
# folders it made but never the play folder. Installs as the README has it, to ~/.local, with
# HOME in a scratch folder.
#   check_reinstall.sh <cmake> <build> <source>
set -eu

cmake=$1 build=$2 source=$3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-reinstall.XXXXXX")
. "$source/packaging/keep_install_notes.sh"
trap 'restore_install_notes; rm -rf "$scratch"' EXIT

. "$source/tests/check_lib.sh"

HOME="$scratch/home"
export HOME
unset XDG_DATA_HOME
mkdir -p "$HOME"
prefix="$HOME/.local"
play="$HOME/.local/share/heartpost"
installed_help="$prefix/share/heartpost/samples/hpt.hlp"
# A folder the installation did not make, holding a file it did not put there.
mkdir -p "$prefix/share/applications"
echo "[Desktop Entry]" >"$prefix/share/applications/someone-else.desktop"

install_game() {
    "$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
        { cat "$scratch/install.log" >&2; exit 1; }
    # The launcher is what is checked; a stand-in game only says it ran.
    printf '#!/bin/sh\necho ran >"%s/ran"\n' "$scratch" >"$prefix/libexec/heartpost/heartpost"
}
launch() {
    rm -f "$scratch/ran"
    "$prefix/bin/heartpost" >"$scratch/launch.log" 2>&1 || fail "launcher failed: $(cat "$scratch/launch.log")"
    [ -f "$scratch/ran" ] || fail "launcher did not start the game"
}

install_game
launch
check "first start seeds the quiz" cmp -s "$source/assets/content/Hpt.qtn" "$play/Hpt.qtn"
check "first start seeds the help" cmp -s "$source/assets/content/hpt.hlp" "$play/hpt.hlp"
check "first start seeds the French help" cmp -s "$source/assets/content/hpt_fr.hlp" "$play/hpt_fr.hlp"

# The player edits the quiz and keeps the help; the game is installed again and started.
printf 'My own question\r\n1\r\n2\r\n3\r\n4\r\n' >"$play/Hpt.qtn"
install_game
launch
check "the edited quiz survives a second installation" grep -q 'My own question' "$play/Hpt.qtn"
check "the unchanged help stays the installed one" cmp -s "$installed_help" "$play/hpt.hlp"

# A newer game brings a newer help: it reaches the player who never changed theirs.
install_game
printf '<html><body>Newer help</body></html>\n' >"$installed_help"
launch
check "a newer help replaces the player's unchanged copy" grep -q 'Newer help' "$play/hpt.hlp"

# Each language's page is the game's in the same way: a newer German page reaches the player
# while the French one, which the player changed, stays theirs.
installed_german="$prefix/share/heartpost/samples/hpt_de.hlp"
printf '<html><body>Meine Hilfe</body></html>\n' >"$play/hpt_fr.hlp"
install_game
printf '<html><body>Neuere Hilfe</body></html>\n' >"$installed_german"
printf '<html><body>Aide plus récente</body></html>\n' >"$prefix/share/heartpost/samples/hpt_fr.hlp"
launch
check "a newer German help replaces the player's unchanged copy" grep -q 'Neuere Hilfe' "$play/hpt_de.hlp"
check "the player's edited French help survives a newer one" grep -q 'Meine Hilfe' "$play/hpt_fr.hlp"

# Once the player changed the help, it is theirs, whatever is installed later.
printf '<html><body>The class help</body></html>\n' >"$play/hpt.hlp"
install_game
printf '<html><body>Newest help</body></html>\n' >"$installed_help"
launch
check "the player's edited help survives a newer one" grep -q 'The class help' "$play/hpt.hlp"
check "the edited quiz survives all of it" grep -q 'My own question' "$play/Hpt.qtn"
printf 'scores\r\n' >"$play/Hpt.scr"

# Uninstalling removes what was installed and the folders made for it, and nothing else.
"$cmake" --build "$build" --target uninstall >"$scratch/uninstall.log" 2>&1 ||
    { cat "$scratch/uninstall.log" >&2; fail "the uninstall target failed"; }
for gone in bin/heartpost bin libexec share/heartpost/samples share/icons share/man \
    share/doc/heartpost share/metainfo share/applications/io.github.orlindel.Heartpost.desktop; do
    [ ! -e "$prefix/$gone" ] || fail "uninstall left $prefix/$gone"
done
check "uninstall keeps a file it did not install" test -f "$prefix/share/applications/someone-else.desktop"
check "uninstall keeps the player's quiz" grep -q 'My own question' "$play/Hpt.qtn"
check "uninstall keeps the player's help" grep -q 'The class help' "$play/hpt.hlp"
check "uninstall keeps the player's scores" test -f "$play/Hpt.scr"
grep -q "Keeping $play" "$scratch/uninstall.log" || fail "uninstall did not say it keeps the play folder"

# With nothing left to remove, it says so rather than pretending.
if "$cmake" --build "$build" --target uninstall >"$scratch/uninstall-again.log" 2>&1; then
    fail "a second uninstall claimed to remove something"
fi
grep -q "Nothing to uninstall" "$scratch/uninstall-again.log" ||
    fail "a second uninstall did not say there is nothing to remove"

finish
echo "reinstall and uninstall checks passed"
