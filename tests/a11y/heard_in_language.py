#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game heard in the player's language: started under LANG=de_DE, fr_FR and es_ES in
turn, its begin button, the show's empty mailboxes and the first question's call are heard as
the language's catalogue words them, and none of them in English.

Runs inside with_screen_reader.sh:
    heard_in_language.py GAME QUIZ TRANSLATIONS_FOLDER
"""

import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as catalogue_xml

from play_by_ear import Speech, Unheard, give_keyboard, press, window_named

LANGUAGES = {"de": "de_DE.UTF-8", "fr": "fr_FR.UTF-8", "es": "es_ES.UTF-8"}
BEGIN = "&BEGIN NEW GAME"
EMPTY = "Empty mailboxes: %1."
SELECT = "Select the best answer."


def words(text):
    """A text as it reads in the capture: its runs of spaces, no-break ones included, as one."""
    return " ".join(text.split())


def translations(path):
    table = {}
    for message in catalogue_xml.parse(path).getroot().iter("message"):
        source, translation = message.find("source"), message.find("translation")
        if source is None or translation is None or not translation.text:
            continue
        if translation.get("type") in ("unfinished", "obsolete", "vanished"):
            continue
        table.setdefault(source.text, translation.text)
    return table


def main():
    game, quiz, folder = (os.path.abspath(path) for path in sys.argv[1:4])
    scratch = os.environ["HEARTPOST_SCRATCH"]
    playing = os.path.join(scratch, "play")
    os.makedirs(playing, exist_ok=True)
    shutil.copy(quiz, os.path.join(playing, "Hpt.qtn"))
    speech = Speech(os.environ["HEARTPOST_SPEECH_LOG"])
    wrong = []
    checks = 0
    for code, locale in LANGUAGES.items():
        table = translations(os.path.join(folder, "heartpost_%s.ts" % code))
        begin = words(table[BEGIN].replace("&", ""))
        empty = words(table[EMPTY].split("%1")[0])
        select = words(table[SELECT])
        speech.skip()
        start = speech.cursor
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", LANG=locale, LC_ALL="",
                           LANGUAGE="")
        with open(os.path.join(scratch, "game-%s.log" % code), "wb") as log:
            running = subprocess.Popen([game], cwd=playing, env=environment,
                                       stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        try:
            give_keyboard(window_named("^Heartpost", 30))
            for what, pattern in (("the begin button", re.escape(begin) + " push button"),
                                  ("the show's empty mailboxes", re.escape(empty) + " [A-T],"),
                                  ("the call to answer", re.escape(select))):
                checks += 1
                try:
                    speech.wait_for(pattern, "%s: %s" % (code, what), 20)
                    print("heard in %s: %s, \"%s\"" % (code, what, pattern.replace("\\", "")))
                except Unheard as missing:
                    wrong.append(str(missing))
                    print("FAILED: " + str(missing), flush=True)
                if what == "the begin button":
                    press("Return")
            heard = speech.heard_since(start)
            checks += 1
            english = [text for text in ("BEGIN NEW GAME", "Empty mailboxes", SELECT)
                       if text in heard]
            if english:
                wrong.append("%s: English heard: %s" % (code, english))
                print("FAILED: %s: English heard: %s" % (code, english), flush=True)
        finally:
            running.terminate()
            try:
                running.wait(10)
            except subprocess.TimeoutExpired:
                running.kill()
    if wrong:
        print("%d of %d checks in the three languages failed" % (len(wrong), checks))
        return 1
    print("German, French and Spanish heard: %d checks passed" % checks)
    return 0


if __name__ == "__main__":
    sys.exit(main())
