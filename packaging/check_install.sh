#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game twice (to a plain prefix, and staged under DESTDIR), checks what lands
# where, validates the desktop entry and the metainfo, and runs the installed launcher with a
# stand-in game program and a home folder of its own.
#   check_install.sh <cmake> <build> <source> <app id> <bindir> <game dir> <datadir> "<sizes>"
set -eu

cmake=$1 build=$2 source=$3 app_id=$4 bindir=$5 gamedir=$6 datadir=$7 sizes=$8

scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-install.XXXXXX")
. "$source/packaging/keep_install_notes.sh"
trap 'restore_install_notes; chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT

. "$source/tests/check_lib.sh"
need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream

# Width and height of a PNG, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%d x %d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

# The tree under <root> for the final prefix <prefix>.
check_tree() {
    root=$1 prefix=$2
    check "launcher is executable" test -x "$root/$bindir/heartpost"
    head -n 1 "$root/$bindir/heartpost" | grep -q '^#!/bin/sh' || fail "launcher is not a sh script"
    check "game program is installed" test -x "$root/$gamedir/heartpost"
    check "print module is installed beside it" test -f "$root/$gamedir/heartpost-print.so"
    check "content checker is installed" test -x "$root/$bindir/heartpost-check"
    # Every sample quiz in assets/content and the help in each language: one missing from the
    # install list in packaging/CMakeLists.txt shows here.
    for sample in "$source"/assets/content/*.qtn "$source"/assets/content/hpt*.hlp; do
        file=${sample##*/}
        check "sample $file is installed" cmp -s "$sample" "$root/$datadir/heartpost/samples/$file"
    done
    for size in $sizes; do
        png="$root/$datadir/icons/hicolor/${size}x${size}/apps/$app_id.png"
        if [ -f "$png" ]; then
            [ "$(png_size "$png")" = "$size x $size" ] || fail "$png is $(png_size "$png")"
        else
            fail "no $size x $size icon"
        fi
    done
    check "scalable icon" test -s "$root/$datadir/icons/hicolor/scalable/apps/$app_id.svg"

    entry="$root/$datadir/applications/$app_id.desktop"
    metainfo="$root/$datadir/metainfo/$app_id.metainfo.xml"
    # desktop-file-validate exits 0 on hints too, so any word it prints is a failure.
    hints=$(desktop-file-validate "$entry" 2>&1) || fail "desktop entry fails desktop-file-validate"
    [ -z "$hints" ] || fail "desktop-file-validate says: $hints"
    check "metainfo passes appstreamcli validate --pedantic" \
        appstreamcli validate --pedantic --no-net --no-color "$metainfo"
    check "installed tree passes appstreamcli validate-tree" \
        appstreamcli validate-tree --no-net --no-color "$root"
    grep -qx "Icon=$app_id" "$entry" || fail "desktop entry's Icon= is not $app_id"
    grep -qx "Categories=Game;KidsGame;" "$entry" || fail "desktop entry's Categories="
    # The menus and software centres speak the windows' languages too.
    for language in de es fr; do
        for key in Name GenericName Comment; do
            grep -q "^$key\[$language\]=." "$entry" || fail "desktop entry has no $key[$language]"
        done
        [ "$(grep -c "xml:lang=\"$language\"" "$metainfo")" -ge 4 ] ||
            fail "metainfo's summary and description are not in $language"
    done
    grep -q 'Beantworte Quizfragen' "$entry" || fail "desktop entry's German comment is not the catalogue's"
    version=$(sed -n 's/^project(Heartpost VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
    grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo's release is not $version"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $app_id.desktop"
    # Exec= must name the launcher at its final place, which has a space in it here.
    exec_line=$(grep '^Exec=' "$entry")
    expected=$(printf 'Exec="%s/%s/heartpost"' "$prefix" "$bindir")
    [ "$exec_line" = "$expected" ] || fail "desktop entry has $exec_line, not $expected"
}

# 1. A plain prefix, as a player installs to ~/.local.
plain="$scratch/plain prefix"
"$cmake" --install "$build" --prefix "$plain" >"$scratch/install-plain.log" ||
    { cat "$scratch/install-plain.log" >&2; exit 1; }
check_tree "$plain" "$plain"

# 2. Staged under DESTDIR, as a package build does.
stage="$scratch/stage"
final_prefix="/opt/heart post"
DESTDIR="$stage" "$cmake" --install "$build" --prefix "$final_prefix" \
    >"$scratch/install-staged.log" || { cat "$scratch/install-staged.log" >&2; exit 1; }
[ -e "$final_prefix" ] && fail "DESTDIR install wrote outside DESTDIR"
root="$stage$final_prefix"
check_tree "$root" "$final_prefix"

# 3. The launcher, against a stand-in game that tells where it ran and with what.
report="$scratch/game-report"
cat >"$root/$gamedir/heartpost" <<STANDIN
#!/bin/sh
# The classroom settings' play folder, as the real game prints it, is the test's to give.
if [ "\$1" = --classroom-play-folder ]; then
    [ -z "\${STANDIN_CLASSROOM:-}" ] || echo "\$STANDIN_CLASSROOM"
    exit 0
fi
{ pwd; for argument in "\$@"; do echo "[\$argument]"; done; } >"$report"
exit 3
STANDIN
chmod +x "$root/$gamedir/heartpost"
samples="$root/$datadir/heartpost/samples"

launch() {
    rm -f "$report"
    status=0
    env "$@" "$root/$bindir/heartpost" "one argument" two 2>"$scratch/launch.err" || status=$?
}

home="$scratch/home one"
mkdir -p "$home"
play="$home/.local/share/heartpost"
launch -u XDG_DATA_HOME HOME="$home"
[ "$status" -eq 3 ] || fail "launcher did not hand on the game's exit status ($status)"
[ "$(sed -n 1p "$report" 2>/dev/null)" = "$(cd "$play" 2>/dev/null && pwd -P)" ] ||
    fail "game did not start in $play"
[ "$(sed -n '2,$p' "$report" 2>/dev/null | tr '\n' ' ')" = "[one argument] [two] " ] ||
    fail "launcher did not pass its arguments on unchanged"
check "sample quiz copied into a new play folder" cmp -s "$samples/Hpt.qtn" "$play/Hpt.qtn"
check "help copied into a new play folder" cmp -s "$samples/hpt.hlp" "$play/hpt.hlp"
for help in "$source"/assets/content/hpt_*.hlp; do
    check "${help##*/} copied into a new play folder" cmp -s "$help" "$play/${help##*/}"
done
check "children's quiz copied into a new play folder" cmp -s "$samples/Kids.qtn" "$play/Kids.qtn"
check "children's picture list copied into a new play folder" cmp -s "$samples/Kids.lst" "$play/Kids.lst"
check "children's settings copied into a new play folder" cmp -s "$samples/Kids.ini" "$play/Kids.ini"
check "children's pictures copied into a new play folder" \
    diff -r "$source/assets/kids/kids-pictures" "$play/kids-pictures"

# The player's own files stay; only a missing one is copied again.
printf 'My own question\r\n1\r\n2\r\n3\r\n4\r\n' >"$play/Hpt.qtn"
printf 'scores\r\n' >"$play/Hpt.scr"
rm "$play/hpt.hlp"
launch -u XDG_DATA_HOME HOME="$home"
grep -q 'My own question' "$play/Hpt.qtn" || fail "launcher replaced the player's Hpt.qtn"
check "high scores kept" grep -q scores "$play/Hpt.scr"
check "missing help copied again" cmp -s "$samples/hpt.hlp" "$play/hpt.hlp"

# A dangling link is the player's file too: nothing is written through it.
rm "$play/hpt.hlp"
ln -s "$scratch/elsewhere/hpt.hlp" "$play/hpt.hlp"
mkdir -p "$scratch/elsewhere"
launch -u XDG_DATA_HOME HOME="$home"
[ -e "$scratch/elsewhere/hpt.hlp" ] && fail "launcher wrote through the player's link"

# XDG_DATA_HOME chooses the folder when it is absolute, and is ignored when relative.
xdg="$scratch/xdg data"
launch XDG_DATA_HOME="$xdg" HOME="$scratch/unused"
check "XDG_DATA_HOME's play folder" test -f "$xdg/heartpost/Hpt.qtn"
launch XDG_DATA_HOME="relative/data" HOME="$home"
[ "$(sed -n 1p "$report" 2>/dev/null)" = "$(cd "$play" && pwd -P)" ] ||
    fail "a relative XDG_DATA_HOME was not ignored"

# Started through a link elsewhere on the PATH, the launcher still finds its game.
mkdir -p "$scratch/links"
ln -s "$root/$bindir/heartpost" "$scratch/links/heartpost"
rm -f "$report"
status=0
env -u XDG_DATA_HOME HOME="$home" "$scratch/links/heartpost" 2>"$scratch/launch.err" || status=$?
[ "$status" -eq 3 ] && [ -f "$report" ] || fail "launcher started through a link did not run the game"

# A play folder that cannot be made: the school's play folder for the user when the classroom
# settings give one, or else the game plays on the installed samples and is told which folder
# could not be written, so that it says nothing is kept.
mkdir -p "$scratch/locked"
chmod a-w "$scratch/locked"
# Root writes anywhere, so as root the launcher is started as the user nobody, who cannot.
as_player=
if [ "$(id -u)" -eq 0 ]; then
    as_player="setpriv --reuid=nobody --regid=nogroup --clear-groups"
    chmod a+rx "$scratch"
    chmod a+w "$scratch"
fi
rm -f "$report"
status=0
$as_player env XDG_DATA_HOME="$scratch/locked" HOME="$home" "$root/$bindir/heartpost" \
    2>"$scratch/launch.err" || status=$?
[ "$status" -eq 3 ] || fail "launcher did not run the game without a play folder ($status)"
[ "$(sed -n 1p "$report" 2>/dev/null)" = "$(cd "$samples" && pwd -P)" ] ||
    fail "game without a play folder did not play on the samples"
grep -qx "\[--play-folder-unwritable=$scratch/locked/heartpost\]" "$report" 2>/dev/null ||
    fail "game was not told that the play folder could not be written"
grep -q 'play folder' "$scratch/launch.err" || fail "launcher did not say why nothing is kept"
# A play folder filled beforehand and then made read-only is played in where it is.
mkdir -p "$scratch/filled/heartpost"
cp "$samples/Hpt.qtn" "$scratch/filled/heartpost/"
chmod -R a-w "$scratch/filled"
$as_player env XDG_DATA_HOME="$scratch/filled" HOME="$home" "$root/$bindir/heartpost" \
    2>"$scratch/launch.err" || true
[ "$(sed -n 1p "$report" 2>/dev/null)" = "$(cd "$scratch/filled/heartpost" && pwd -P)" ] ||
    fail "game did not play in the read-only play folder filled beforehand"
chmod -R u+w "$scratch/filled"
$as_player env XDG_DATA_HOME="$scratch/locked" HOME="$home" \
    STANDIN_CLASSROOM="$scratch/classroom play" "$root/$bindir/heartpost" \
    2>"$scratch/launch.err" || true
[ "$(sed -n 1p "$report" 2>/dev/null)" = "$(cd "$scratch/classroom play" 2>/dev/null && pwd -P)" ] ||
    fail "game did not play in the classroom settings' play folder"
check "samples copied into the classroom play folder" test -f "$scratch/classroom play/Hpt.qtn"
: >"$scratch/locked-file"
launch XDG_DATA_HOME="$scratch/locked-file" HOME="$home"
[ "$status" -eq 3 ] && grep -q 'play-folder-unwritable' "$report" ||
    fail "launcher with a file for a data folder did not play without keeping"
launch -u XDG_DATA_HOME -u HOME
[ "$status" -ne 0 ] && [ ! -f "$report" ] || fail "launcher ran the game with no HOME"
# --version and --help need no play folder.
rm -f "$report"
env XDG_DATA_HOME="$scratch/locked-file" HOME="$home" "$root/$bindir/heartpost" --version \
    2>"$scratch/launch.err" || true
grep -qx '\[--version\]' "$report" && [ "$(wc -l <"$report")" -eq 2 ] ||
    fail "launcher did not hand --version to the game alone"

finish
echo "installation checks passed"
