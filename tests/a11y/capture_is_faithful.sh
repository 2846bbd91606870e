#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The capturing speech module writes what it is given to say exactly, whatever the text holds:
# the game's French, German and Spanish, quotes and the shell's own characters. Run inside
# with_screen_reader.sh; a garbled capture would make every heard check meaningless.
set -u
status=0
while IFS= read -r said; do
    : >"$HEARTPOST_SPEECH_LOG"
    spd-say --wait "$said"
    for _ in $(seq 50); do
        [ -s "$HEARTPOST_SPEECH_LOG" ] && break
        sleep 0.1
    done
    # The module is handed a message a sentence at a time; the sentences read on as one.
    heard=$(tr '\n' ' ' <"$HEARTPOST_SPEECH_LOG" | tr -s ' ' | sed 's/ $//')
    if [ "$heard" != "$said" ]; then
        echo "said:  $said" >&2
        echo "heard: $heard" >&2
        status=1
    fi
done <<'TEXTS'
Ouvre une boîte aux lettres. Tu as trouvé l'image !
Leere Briefkästen: B, G, M, O, T. Wähle die beste Antwort.
¡Nuevo récord! Elige la mejor respuesta.
"Quoted" $HOME `id` back\slash; a 'single' one & more | < >
TEXTS
[ "$status" -ne 0 ] || echo "every text said was written down as it was said"
exit "$status"
