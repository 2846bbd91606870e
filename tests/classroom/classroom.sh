#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A school's computer: a group and two pupils' accounts made for the test (and removed after),
# classroom settings in a configuration folder of XDG_CONFIG_DIRS, and the real game started
# through the launcher by each pupil, played to a high score by the pupil's hands
# (heartpost-pupil-game). It shows what the pupils see: both games of two pupils, played at
# once under umask 022, keep both names in the class's score folder, in a file the class's
# group may write; a score folder nobody may write says so after the name, and the table
# shows no name that was never written; a read-only home, in a mount namespace of its own,
# still plays a game, in the school's play folder or on the installed content; a quiz in the
# quiz folder is the one played.
#   classroom.sh <pupil game> <launcher> <source>
set -eu
pupil_game=$1 launcher=$2 source=$3

. "$source/tests/check_lib.sh"
if [ "$(id -u)" -ne 0 ]; then
    echo "note: making the class's accounts needs root"
    exit 77
fi
need_tool useradd passwd
need_tool setpriv util-linux
need_tool unshare util-linux

tag=$$
class=hpclass$tag
pupils="hpann$tag hpben$tag"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-classroom.XXXXXX")
chmod 755 "$scratch"
cleanup() {
    for pupil in $pupils; do userdel "$pupil" 2>/dev/null || true; done
    groupdel "$class" 2>/dev/null || true
    [ -n "${KEEP:-}" ] || rm -rf "$scratch"
}
trap cleanup EXIT

# The game installed as a prefix of its own, with the pupil's hands in place of the program.
prefix=$scratch/prefix
mkdir -p "$prefix/bin" "$prefix/libexec/heartpost" "$prefix/share/heartpost/samples"
cp "$launcher" "$prefix/bin/heartpost"
cp "$pupil_game" "$prefix/libexec/heartpost/heartpost"
chmod 755 "$prefix/bin/heartpost" "$prefix/libexec/heartpost/heartpost"
cp "$source/assets/content/"* "$prefix/share/heartpost/samples/"

# The class: a group, two pupils in it, each with a home of their own.
groupadd "$class"
for pupil in $pupils; do
    useradd --no-create-home --home-dir "$scratch/home-$pupil" --groups "$class" \
        --shell /bin/sh "$pupil"
    mkdir -p "$scratch/home-$pupil" "$scratch/runtime-$pupil"
    chown "$pupil:" "$scratch/home-$pupil" "$scratch/runtime-$pupil"
    chmod 700 "$scratch/home-$pupil" "$scratch/runtime-$pupil"
done

# The administrator's part, as the README's "For schools" has it.
scores=$scratch/srv/scores
quizzes=$scratch/srv/quizzes
mkdir -p "$scores" "$quizzes" "$scratch/xdg/Heartpost"
chgrp "$class" "$scores"
chmod 2770 "$scores"
chmod 755 "$scratch/srv" "$quizzes"
# Four answers, all right: the pupil's hands answer the first.
for n in $(seq 1 12); do
    printf 'Class question %s?\r\nRight\r\nRight\r\nRight\r\nRight\r\n' "$n"
done >"$quizzes/Class.qtn"
chmod 644 "$quizzes/Class.qtn"
write_settings() {
    {
        echo "# Made by the classroom test"
        echo "[classroom]"
        echo "scoreFolder=$scores"
        echo "quizFolder=$quizzes"
        echo "quiz=Class.qtn"
        echo "turns=5"
        echo "gameMinutes=10"
        for line in "$@"; do echo "$line"; done
    } >"$scratch/xdg/Heartpost/Heartpost.conf"
    chmod 644 "$scratch/xdg/Heartpost/Heartpost.conf"
}
write_settings

# play <pupil> <name> [command before the launcher...]: one game by the pupil, as they start
# it from the menu; what the game said is in $scratch/said-<pupil>.
play() {
    pupil=$1 name=$2
    shift 2
    status=0
    setpriv --reuid="$pupil" --regid="$pupil" --init-groups \
        env -i PATH=/usr/bin:/bin HOME="$scratch/home-$pupil" USER="$pupil" \
        XDG_RUNTIME_DIR="$scratch/runtime-$pupil" XDG_CONFIG_DIRS="$scratch/xdg" \
        QT_QPA_PLATFORM=offscreen PUPIL_NAME="$name" \
        sh -c 'umask 022; exec "$@"' sh "$@" timeout 120 "$prefix/bin/heartpost" \
        </dev/null >"$scratch/said-$pupil" 2>"$scratch/err-$pupil" || status=$?
    [ "$status" -eq 0 ] || fail "$pupil's game ended with status $status: $(cat "$scratch/err-$pupil")"
}
said() { grep -q "$2" "$scratch/said-$1"; }

set -- $pupils
ann=$1 ben=$2

# 1. Two pupils at once, saving into the class's score folder.
play "$ann" Ann &
first=$!
play "$ben" Ben
wait "$first" || true
table=$scores/Class.scr
check "Ann's game asked for her name" said "$ann" "NAME ASKED: Your score of"
check "Ben's game asked for his name" said "$ben" "NAME ASKED: Your score of"
check "the class's table keeps Ann" grep -q '^Ann' "$table"
check "the class's table keeps Ben" grep -q '^Ben' "$table"
check "the table is the class group's" test "$(stat -c %G "$table")" = "$class"
[ "$(( $(stat -c %a "$table") / 10 % 10 ))" -ge 6 ] ||
    fail "the table is not writable by the class's group: mode $(stat -c %a "$table")"
check "the quiz in the quiz folder was played" test ! -e "$scratch/home-$ann/.local/share/heartpost/Class.qtn"
! grep -q "MESSAGE" "$scratch/said-$ann" "$scratch/said-$ben" ||
    fail "a pupil's game said something: $(grep MESSAGE "$scratch/said-$ann" "$scratch/said-$ben")"
# The pupil whose save came second sees both names.
{ said "$ben" "SHOWN: Ann" && said "$ben" "SHOWN: Ben"; } ||
    { said "$ann" "SHOWN: Ben" && said "$ann" "SHOWN: Ann"; } ||
    fail "neither pupil's high-score window shows both names"

# 2. A score folder nobody in the class may write: the score is said to be lost, after the
# name, and the table shown is the file's.
# (Whichever pupil made the table owns it, so it is made read-only for its owner too.)
cp "$table" "$scratch/table-before"
chmod 2750 "$scores"
chmod 444 "$table"
play "$ann" Cleo
check "the lost score is said" said "$ann" "MESSAGE: Your score could not be saved: Permission denied ($scores/Class.scr)"
grep -n "NAME ASKED\|MESSAGE" "$scratch/said-$ann" | head -n 1 | grep -q "NAME ASKED" ||
    fail "the lost score was said before the name was asked"
! said "$ann" "SHOWN: Cleo" || fail "the table shows Cleo, whose score was never written"
check "the table shown is the file's" said "$ann" "SHOWN: Ben"
check "the file is as it was" cmp -s "$table" "$scratch/table-before"
chmod 2770 "$scores"
chmod 664 "$table"

# 3. A read-only home, as a network home mounted read-only is: the game plays in the school's
# play folder and keeps the score in the class's table...
mkdir -p "$scratch/var"
chmod 1777 "$scratch/var"
write_settings "playFolder=$scratch/var/heartpost-%u"
play_read_only() {
    pupil=$1 name=$2
    status=0
    unshare --mount --propagation private sh -c '
        mount --bind "$1" "$1" && mount -o remount,ro,bind "$1" || exit 90
        shift
        exec "$@"' sh "$scratch/home-$pupil" \
        setpriv --reuid="$pupil" --regid="$pupil" --init-groups \
        env -i PATH=/usr/bin:/bin HOME="$scratch/home-$pupil" USER="$pupil" \
        XDG_RUNTIME_DIR="$scratch/runtime-$pupil" XDG_CONFIG_DIRS="$scratch/xdg" \
        QT_QPA_PLATFORM=offscreen PUPIL_NAME="$name" \
        timeout 120 "$prefix/bin/heartpost" \
        </dev/null >"$scratch/said-$pupil" 2>"$scratch/err-$pupil" || status=$?
    [ "$status" -eq 0 ] || fail "$pupil's game on a read-only home ended with status $status: $(cat "$scratch/err-$pupil")"
}
rm -rf "$scratch/home-$ben/.local"
play_read_only "$ben" Dora
check "the read-only home's game played to its end" said "$ben" "GAME ENDED: 1"
check "it played in the school's play folder" test -f "$scratch/var/heartpost-$ben/Hpt.qtn"
check "its score went to the class's table" grep -q '^Dora' "$table"
check "the read-only home was not written" test ! -e "$scratch/home-$ben/.local"
said "$ben" "will not be kept" && fail "the game said nothing is kept, with a play folder to keep it"

# ...and with no play folder from the school it plays on the installed content and says,
# once, that nothing is kept.
write_settings
play_read_only "$ben" Emil
check "the game without a play folder played to its end" said "$ben" "GAME ENDED: 1"
[ "$(grep -c "will not be kept" "$scratch/said-$ben")" -eq 1 ] ||
    fail "the game did not say once that settings are not kept: $(cat "$scratch/said-$ben")"
check "the game said where the scores go" said "$ben" "Scores go to the class's score folder"
check "the score without a play folder went to the class's table" grep -q '^Emil' "$table"

finish
echo "classroom checks passed"
