#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What reaches the accessibility bus from the question editor, the picture locator and the
help, opened by keys in the running game: read as an AT-SPI client (Orca's own library) reads
it, and, where the player moves, what Orca said.

Runs inside with_screen_reader.sh:
    bus_windows.py GAME QUIZ_WITH_A_SHORT_QUESTION PICTURE HELP
"""

import os
import re
import shutil
import subprocess
import sys
import time

import atspi_bus
from play_by_ear import Speech, Unheard, choose_from_menu, give_keyboard, press, window_named

EDITOR_BUTTONS = ("Add", "Insert", "Delete", "Move Up", "Move Down", "Play This Quiz")


class Findings:
    def __init__(self):
        self.wrong = []
        self.checks = 0

    def check(self, condition, what, shown=None):
        self.checks += 1
        if condition:
            print("on the bus: " + what, flush=True)
        else:
            self.wrong.append(what)
            print("FAILED: %s%s" % (what, "" if shown is None else "\n  seen: %r" % (shown,)),
                  flush=True)


def tab_until(speech, pattern, what, tabs=6):
    """Tabs on until Orca says what was wanted, as a player finds a control by ear."""
    for _ in range(tabs):
        speech.skip()
        press("Tab")
        try:
            return speech.wait_for(pattern, what, 3)
        except Unheard:
            continue
    raise Unheard("not heard after %d presses of Tab: %s" % (tabs, what))


def wait_until(condition, seconds=5):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    return condition()


def question_editor(found, program, speech, main_window, picture_name):
    choose_from_menu(speech, "alt+f", "Begin New Game", "e")  # "&Edit Questions..."
    editor = atspi_bus.window(program, "Question Editor")
    give_keyboard(window_named("Question Editor"))
    # The quiz's own table: the class history beside it names its questions too.
    def quiz_cell(control):
        return control.role == "table cell" and "Questions and their answers" in control.path

    controls = wait_until(lambda: [c for c in atspi_bus.controls(editor)
                                   if quiz_cell(c) and c.name == "Why?"]
                          and atspi_bus.controls(editor))

    cells = {control.name: control for control in controls if quiz_cell(control)}
    short = cells.get("Why?")
    found.check(short is not None and short.description.strip() != "",
                "the question cell \"Why?\" (under 5 characters) tells its finding in its "
                "description", short)
    sound = cells.get("Which planet do we live on?")
    found.check(sound is not None and sound.description == "",
                "a question cell without a finding has no description", sound)
    # A label that is given a name of its own is read by that name alone: its text never
    # reaches the bus. The findings line of this quiz counts one error.
    summary = [control for control in controls if control.role == "label"
               and re.search(r"(?i)\berror", control.name)]
    found.check(bool(summary), "the findings line is read with its findings",
                [control for control in controls if control.role == "label"])
    buttons = {control.name: control for control in controls if control.role == "push button"}
    keys = {name: buttons[name].keys if name in buttons else None for name in EDITOR_BUTTONS}
    found.check(all(keys.values()), "each of the editor's buttons has an access key", keys)
    bound = [key.lower() for key in keys.values() if key]
    menus = [control.keys.lower() for control in controls
             if control.role == "menu item" and len(control.path) == 3 and control.keys]
    found.check(len(set(bound)) == len(bound) and not set(bound) & set(menus),
                "the buttons' access keys differ from each other and from the menus'",
                {"buttons": bound, "menus": menus})

    # Tab leaves the table for the controls after it; arrows move inside it.
    before = atspi_bus.focused(editor)
    speech.skip()
    press("Tab")
    time.sleep(1)
    after = atspi_bus.focused(editor)
    found.check(before is not None and before.role in ("table", "table cell")
                and after is not None
                and after.role == "push button",
                "Tab from a cell leaves the table for a button", (before, after))
    try:
        speech.wait_for(r"push button", "Orca naming the button Tab reached", 5)
        found.check(True, "Orca says the button that Tab reached")
    except Unheard as missing:
        found.check(False, "Orca says the button that Tab reached", str(missing))
    press("ctrl+w")
    time.sleep(0.5)


def picture_locator(found, program, speech, main_window, picture_name):
    choose_from_menu(speech, "alt+o", "Game Length", "p")  # "Select New &Pictures"
    locator = atspi_bus.window(program, "Picture Locator")
    give_keyboard(window_named("Picture Locator"))
    # From the folders to the files by ear, and the picture chosen.
    tab_until(speech, r"Files\.", "the locator's file list under the focus")
    press("Down")
    speech.wait_for(re.escape(picture_name), "the picture in the file list")
    press("space")
    time.sleep(1)
    controls = atspi_bus.controls(locator)
    chosen = [control for control in controls
              if control.role == "label" and control.name.endswith(picture_name)]
    found.check(bool(chosen), "the locator's chosen picture is read as its path",
                [c for c in controls if c.role in ("label", "list item")])
    press("alt+x")
    time.sleep(0.5)


def help_window(found, program, speech, main_window, picture_name):
    press("F1")
    helper = atspi_bus.window(program, "Help")
    give_keyboard(window_named("[-]-Help$"))
    time.sleep(1)
    controls = atspi_bus.controls(helper)
    texts = [control for control in controls if control.text and len(control.text) > 200]
    found.check(bool(texts), "the help's text is on the bus", controls[:8])
    if not texts:
        return
    page = texts[0]
    found.check("focusable" in page.states, "the help's text takes the keyboard", page)
    start = page.caret()
    speech.skip()
    for _ in range(3):
        press("Down")
        time.sleep(0.4)
    moved = page.caret()
    found.check(start >= 0 and moved > start,
                "Down moves a keyboard caret through the help (offset %d to %d)"
                % (start, moved))
    lines = [line.strip() for line in page.text.split("\n") if len(line.strip()) >= 8]
    said = speech.text()[speech.cursor:]
    found.check(any(line[:40] in said for line in lines),
                "Orca reads the help's lines as the caret moves", said[-300:])
    def history():
        return {control.name: "sensitive" in control.states
                for control in atspi_bus.controls(helper)
                if control.role == "push button" and control.name in ("Back", "Forward")}

    found.check(history() == {"Back": False, "Forward": False},
                "the help has Back and Forward buttons, neither usable at the start",
                history())
    # A link followed from the keyboard, and back again with Alt+Left.
    press("Tab")
    time.sleep(0.5)
    press("Return")
    followed = wait_until(lambda: history().get("Back"), 3)
    found.check(bool(followed), "after a link followed by keys, Back can be used", history())
    press("alt+Left")
    returned = wait_until(lambda: history().get("Forward"), 3)
    found.check(bool(returned) and not history().get("Back"),
                "Alt+Left goes back to where the link was followed, and Forward can be used",
                history())
    press("Escape")


def main():
    game, quiz, picture, help_file = (os.path.abspath(path) for path in sys.argv[1:5])
    scratch = os.environ["HEARTPOST_SCRATCH"]
    playing = os.path.join(scratch, "play")
    os.makedirs(playing, exist_ok=True)
    shutil.copy(quiz, os.path.join(playing, "Hpt.qtn"))
    shutil.copy(help_file, os.path.join(playing, "hpt.hlp"))
    picture_name = "shell" + os.path.splitext(picture)[1]
    shutil.copy(picture, os.path.join(playing, picture_name))
    speech = Speech(os.environ["HEARTPOST_SPEECH_LOG"])

    found = Findings()
    for look_at in (question_editor, picture_locator, help_window):
        speech.skip()
        with open(os.path.join(scratch, "game.log"), "ab") as log:
            running = subprocess.Popen([game], cwd=playing,
                                       env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                                       stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        try:
            main_window = window_named("^Heartpost", 30)
            give_keyboard(main_window)
            # The game's window is ready for keys once Orca has read its focused button.
            speech.wait_for(r"BEGIN NEW GAME push button", "the game's window", 30)
            program = atspi_bus.application("Heartpost")
            look_at(found, program, speech, main_window, picture_name)
        except (Unheard, LookupError) as missing:
            found.check(False, str(missing))
        finally:
            running.terminate()
            try:
                running.wait(10)
            except subprocess.TimeoutExpired:
                running.kill()
    if found.wrong:
        print("%d of %d checks of the bus failed" % (len(found.wrong), found.checks))
        return 1
    print("the editor, the locator and the help: %d checks of the bus passed" % found.checks)
    return 0


if __name__ == "__main__":
    sys.exit(main())
