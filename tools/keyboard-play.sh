#!/bin/bash
# Plays a whole game with the keyboard alone on a real X server (Xvfb) and takes a screenshot
# at each step, to look at by eye: the ringed control, the board show, a question, a wrong
# answer's box, a mailbox opened by its letter, a found treasure enlarged with Tab and Space,
# the name prompt, the high scores, the help and the options, each closed again by its key.
#   tools/keyboard-play.sh BUILD_FOLDER [LANG] [OUTPUT_FOLDER]
# LANG is the language to play in (C, de_DE.UTF-8, fr_FR.UTF-8, es_ES.UTF-8; C by default).
# With no window manager on the server, a box or window that opens is given the keyboard by
# hand, as a desktop would give it.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: keyboard-play.sh BUILD_FOLDER [LANG] [OUTPUT_FOLDER]}" && pwd)
language=${2:-C}
out=${3:-$build/keyboard-play/$language}
"$here/install-packages.sh" look || exit 1

scratch=$(mktemp -d)
mkdir -p "$out" "$scratch/play" "$scratch/home"
rm -f "$out"/*.png
cp "$here/../assets/content/"* "$scratch/play/"
# A quiz of three right answers and one wrong, so that the digit 1 is mostly right and now and
# then brings the wrong answer's box.
for n in $(seq 1 12); do
    printf 'Question number %s: three answers are right?\r\nRight\r\nRight\r\nRight\r\nWrong\r\n' "$n"
done >"$scratch/play/Hpt.qtn"

display=:$((50 + RANDOM % 40))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
server=$!
game=""
finish() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    kill "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap finish EXIT
export DISPLAY=$display
sleep 1

(cd "$scratch/play" && LANG=$language HOME=$scratch/home QT_QPA_PLATFORM=xcb \
    exec "$build/heartpost") >"$scratch/game.log" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --name "Heartpost" | head -1)
sleep 1.5
xdotool windowfocus --sync "$window"

shots=0
shot() {
    shots=$((shots + 1))
    import -window root "$out/$(printf %02d $shots)-$1.png"
}
key() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
focus() {
    local found
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
    if [ -n "$found" ]; then xdotool windowfocus --sync "$found" 2>/dev/null; fi
    sleep 0.3
}
back() { xdotool windowfocus --sync "$window"; sleep 0.3; }
open_box() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

shot start
key Return
sleep 1
shot board-show
key space
sleep 3.5
shot first-question
letters=(a b c d e f g h i j k l m n o p q r s t)
for turn in $(seq 0 19); do
    for digit in 1 2 3 4; do
        key "$digit"
        sleep 0.4
        if open_box "WRONG|FALSCH|FAUX|INCORRECTO"; then
            focus "WRONG|FALSCH|FAUX|INCORRECTO"
            shot wrong-answer-box
            key Escape
            back
            continue
        fi
        break
    done
    open_box "High Score|Neuer Rekord|Meilleur score|récord" && break
    [ "$turn" -le 1 ] && shot "right-answer-$turn"
    key space
    if [ "$turn" -eq 2 ]; then
        key Tab
        shot tab-to-found-treasure
        key space
        sleep 0.5
        shot treasure-enlarged
        sleep 2.5
        shot treasure-back-in-strip
    fi
    key "${letters[$turn]}"
    [ "$turn" -le 1 ] && shot "mailbox-$turn-opening"
    sleep 3.2
    open_box "High Score|Neuer Rekord|Meilleur score|récord" && break
done
sleep 1
if open_box "High Score|Neuer Rekord|Meilleur score|récord"; then
    focus "High Score|Neuer Rekord|Meilleur score|récord"
    shot name-prompt
    xdotool type --delay 50 "Kim"
    key Return
    sleep 0.5
    focus "Scores--|Bestenliste--|scores--|puntuaciones--"
    shot high-scores
    key Escape
fi
back
shot between-games
key F1
sleep 0.5
focus "Help$|Hilfe$|Aide$|Ayuda$"
shot help
key Escape
back
key alt+o
key Return
sleep 0.5
focus "Options$|Optionen$|Opciones$"
shot options
key Up
key Return
back
shot options-closed
echo "keyboard-play.sh: $shots screenshots in $out"
