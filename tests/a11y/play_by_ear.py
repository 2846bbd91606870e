#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game of Heartpost by ear: keys go in through the X server, and every choice
is made from what the screen reader said, as a blind player makes it.

Runs inside with_screen_reader.sh (which starts Xvfb, the buses, speech-dispatcher and Orca):
    play_by_ear.py GAME QUIZ [--hear focus|news]

The game plays on the quiz QUIZ in a play folder of its own. The first question is answered
wrong on purpose, its box is heard and closed, the question is answered right when it comes
again; every later question is answered right and earns a mailbox, opened by its letter; after
the last turn the name is typed at the prompt and looked for in the score file.

--hear says what the player has to go on:
  focus  what Orca reads of the control with the keyboard focus: the question and the answer
         under the focus, and the other answers by moving the focus with Tab;
  news   what the game announces: each question with its answers numbered ("1: Spring."),
         the empty mailboxes during the show, each opened mailbox and the game's end. The
         digit pressed is the number heard with the right answer. Orca's "where am I" and
         "read the status bar" are asked once, and a letter typed during a question brings
         the question told again, reshuffled; after the game by turns, a game broken off by
         Options > Game Length and a one-minute game whose clock runs out are heard ending.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

PLAYER = "Robin Ear"
TURNS = 10  # the game's default, which qualifies for the table with one wrong answer
LETTERS = "ABCDEFGHIJKLMNOPQRST"


class Unheard(Exception):
    pass


class Speech:
    """What Orca said, as one stream of words, read from the capturing module's file. A
    cursor marks what has been listened to; each wait hears only what came after it."""

    def __init__(self, path):
        self.path = path
        self.cursor = 0

    def text(self):
        with open(self.path, encoding="utf-8", errors="replace") as spoken:
            lines = spoken.read().split("\n")[:-1]  # a line still being written waits
        return " ".join(" ".join(line.split()) for line in lines if line.strip())

    def skip(self):
        """Listens from now on only."""
        self.cursor = len(self.text())

    def wait_for(self, pattern, what, seconds=15):
        wanted = re.compile(pattern)
        deadline = time.monotonic() + seconds
        while True:
            heard = self.text()
            found = wanted.search(heard, self.cursor)
            if found:
                self.cursor = found.end()
                return found
            if time.monotonic() > deadline:
                raise Unheard(
                    "not heard within %ds: %s\n  (listened for /%s/)\n  heard since: %r"
                    % (seconds, what, pattern, heard[self.cursor:][-1500:]))
            time.sleep(0.1)

    def wait_for_quiet(self, quiet=0.8, seconds=8):
        """Waits until Orca has finished speaking: nothing new for `quiet` seconds. A player
        who answers in the middle of an announcement cuts it short."""
        deadline = time.monotonic() + seconds
        size, since = os.path.getsize(self.path), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = os.path.getsize(self.path)
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def heard_since(self, start):
        return self.text()[start:]


def xdotool(*arguments, check=True):
    return subprocess.run(["xdotool", *arguments], check=check, capture_output=True,
                          text=True, timeout=30).stdout


def press(key):
    xdotool("key", "--clearmodifiers", key)


def window_named(pattern, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = xdotool("search", "--onlyvisible", "--name", pattern, check=False).split()
        if found:
            return found[-1]
        time.sleep(0.2)
    raise Unheard("no window named /%s/ appeared" % pattern)


def give_keyboard(window):
    """What a desktop's window manager does for a window that opens or comes back: with no
    window manager on the test's X server, the test hands it the keyboard."""
    xdotool("windowfocus", "--sync", window, check=False)


def choose_from_menu(speech, menu_key, first_entry, entry_key):
    """Opens a menu by its access key, as a player does: once Orca names the menu's first
    entry the menu is open, and the entry's own access key chooses it. A press that reached
    no menu is pressed again."""
    for _ in range(3):
        speech.skip()
        press(menu_key)
        try:
            speech.wait_for(re.escape(first_entry), "the menu opened by %s" % menu_key, 3)
            break
        except Unheard:
            press("Escape")
            time.sleep(0.5)
    else:
        raise Unheard("no menu opened by %s (its first entry %r unheard)" %
                      (menu_key, first_entry))
    press(entry_key)


def read_quiz(path):
    with open(path, "rb") as quiz:
        lines = quiz.read().decode("utf-8").replace("\r\n", "\n").split("\n")
    questions = {}
    for first in range(0, len(lines) - 4, 5):
        question, *answers = lines[first:first + 5]
        questions[question] = answers  # the first answer is the right one
    return questions


class Player:
    def __init__(self, speech, quiz, hear, main_window):
        self.speech = speech
        self.quiz = quiz
        self.hear = hear
        self.main_window = main_window
        self.findings = []
        self.checks = 0

    def check(self, condition, what):
        self.checks += 1
        if not condition:
            self.findings.append(what)
            print("FAILED: " + what, flush=True)
        else:
            print("heard: " + what, flush=True)

    # A question and the place of each answer, from what was said.
    def hear_question(self, what):
        if self.hear == "news":
            return self.hear_numbered_question(what)
        return self.hear_question_by_focus(what)

    def hear_numbered_question(self, what):
        questions = "|".join(re.escape(question) for question in self.quiz)
        # The announcement, not Orca's reading of the focused button ("1: Snails push
        # button."), which also follows the question.
        announcement = r"(%s)((?: [1-4]: (?:(?!push button)[^.])+\.)+)" % questions
        begun = self.speech.wait_for(announcement, what + ": a question with its answers")
        question = begun.group(1)
        # Told in several utterances: a busy machine may pause between them.
        deadline = time.monotonic() + 5
        while True:
            self.speech.wait_for_quiet()
            told = re.compile(announcement).search(self.speech.text(), begun.start())
            told_answers = len(re.findall(r" [1-4]: ", told.group(2)))
            if told_answers >= len([a for a in self.quiz[question] if a]) or (
                    time.monotonic() > deadline):
                break
        self.speech.cursor = told.end()
        numbered = re.findall(r"([1-4]): ([^.]+)\.", told.group(2))
        places = {text: int(digit) for digit, text in numbered}
        digits = [int(digit) for digit, _ in numbered]
        self.check(digits == list(range(1, len(digits) + 1)),
                   "%s: the answers numbered 1 to %d in order (%s)"
                   % (what, len(digits), told.group(2).strip()))
        self.check(sorted(places) == sorted(self.quiz[question]),
                   "%s: every answer of \"%s\" told with its number" % (what, question))
        return question, places

    def hear_question_by_focus(self, what):
        # The question is read with the answer that takes the focus; the other answers are
        # heard by moving the focus along them.
        answers = {text: question for question, texts in self.quiz.items() for text in texts}
        choices = "|".join(re.escape(text) for text in answers)
        told = self.speech.wait_for(r"(?:([1-4]): )?(%s) push button" % choices,
                                    what + ": the answer under the focus")
        question = answers[told.group(2)]
        heard = [told.group(2)]
        for _ in range(len(self.quiz[question]) - 1):
            press("Tab")
            told = self.speech.wait_for(r"(?:([1-4]): )?(%s) push button" % choices,
                                        what + ": the next answer under the focus")
            heard.append(told.group(2))
        places = {text: place + 1 for place, text in enumerate(heard)}
        self.check(sorted(places) == sorted(self.quiz[question]),
                   "%s: every answer of \"%s\" heard under the focus" % (what, question))
        return question, places

    def read_board_during_show(self, empty):
        """What a screen reader's review of the board finds while the show lasts: each
        mailbox with what it shows, agreeing with the letters told."""
        import atspi_bus  # only the game by its news reads the bus itself

        program = atspi_bus.application("Heartpost")
        states = {}
        for control in atspi_bus.controls(program):
            named = re.fullmatch(r"Mailbox ([A-T])", control.name)
            if named and control.role == "push button":
                states[named.group(1)] = control.description
        told_empty = sorted(letter for letter, state in states.items() if "empty" in state)
        self.check(len(states) == 20 and told_empty == sorted(empty),
                   "during the show the board reads each mailbox with what it holds, the "
                   "empty ones %s" % told_empty)

    def ask_where_and_status(self, places):
        """Orca's "where am I" on the focused answer, and its "read the status bar", once the
        first turn is used."""
        speech = self.speech
        by_number = {number: text for text, number in places.items()}
        speech.skip()
        press("KP_Enter")
        try:
            told = speech.wait_for(r"(?:([1-4]): )?(%s) push button" % "|".join(
                re.escape(text) for text in places), "where am I on the focused answer", 5)
            self.check(told.group(1) is not None and
                       by_number.get(int(told.group(1))) == told.group(2),
                       "where am I names the answer with its digit: %s" % told.group(0))
        except Unheard as missing:
            self.check(False, str(missing))
        time.sleep(0.5)
        speech.skip()
        start = speech.cursor
        xdotool("keydown", "Insert")
        xdotool("key", "--delay", "80", "KP_Enter", "KP_Enter")
        xdotool("keyup", "Insert")
        try:
            speech.wait_for(r"Turns left:? 9\b", "the status bar with the turns left", 5)
            time.sleep(1)
            said = speech.heard_since(start)
            self.check("Status bar not found" not in said and said.count("Time left") == 1,
                       "the status bar read on demand, each fact once, the turns current "
                       "at once: %s" % said)
        except Unheard as missing:
            self.check(False, str(missing))

    def play(self, playing_folder):
        speech = self.speech
        speech.wait_for(r"BEGIN NEW GAME push button", "the begin button under the focus", 30)
        press("Return")
        speech.wait_for(r"Make note of the locations\.", "the board show's message")
        empty = None
        if self.hear == "news":
            told = speech.wait_for(r"Empty mailboxes: ([A-T](?:, [A-T]){4})\.",
                                   "the letters of the five empty mailboxes during the show")
            empty = told.group(1).split(", ")
            self.check(len(set(empty)) == 5, "five different empty mailboxes: %s" % empty)
            self.read_board_during_show(empty)

        # Turn 1: a wrong answer, its box, and the same question again.
        question, places = self.hear_question("the first question")
        right = self.quiz[question][0]
        wrong = next(text for text in self.quiz[question][1:] if text in places)
        press(str(places[wrong]))
        box = window_named("WRONG")
        give_keyboard(box)
        told = speech.wait_for(r"WRONG! +The correct answer is:.{0,80}?%s" % re.escape(right),
                               "the wrong answer's box with the right answer")
        self.check(bool(told), "the wrong answer's box naming the right answer \"%s\"" % right)
        press("Return")
        time.sleep(0.5)
        give_keyboard(self.main_window)
        again, places = self.hear_question("the question asked again after the wrong answer")
        self.check(again == question, "the same question asked again: \"%s\"" % again)
        press(str(places[right]))

        # Turns 2 to 10: right answers, each earning a mailbox.
        treasures = [letter for letter in LETTERS if empty is None or letter not in empty]
        # Nine openings; with the empty ones known, two of them are opened too.
        if empty:
            openings = [empty[0]] + treasures[:TURNS - 3] + [empty[1]]
        else:
            openings = treasures[:TURNS - 1]
        points = 0
        for turn in range(2, TURNS + 1):
            question, places = self.hear_question("question %d" % turn)
            right = self.quiz[question][0]
            if turn == 2 and self.hear == "news":
                self.ask_where_and_status(places)
            if turn == 3 and self.hear == "news":
                # A letter typed while a question waits for its answer opens nothing: the
                # question comes again with its answers shuffled, and is told again.
                self.speech.skip()
                press("t")
                again, places = self.hear_question("the question again after a letter")
                self.check(again == question,
                           "a letter during a question tells the same question again: \"%s\""
                           % again)
            press(str(places[right]))
            speech.wait_for(r"Open a Mailbox\.", "turn %d: the call to open a mailbox" % turn)
            letter = openings[turn - 2]
            press(letter.lower())
            if self.hear == "news":
                told = speech.wait_for(r"Mailbox (%s) (holds a treasure|is empty)\." % letter,
                                       "turn %d: what mailbox %s holds" % (turn, letter))
                holds = told.group(2) == "holds a treasure"
                self.check(holds == (letter not in empty),
                           "mailbox %s %s, as the show's letters said"
                           % (letter, told.group(2)))
                points += 100 if holds else -100
            else:
                time.sleep(3.2)

        # The end of the game, and the name at the prompt.
        score = None
        if self.hear == "news":
            told = speech.wait_for(r"The game is over\. Score: (-?\d+)", "the game's end", 20)
            score = int(told.group(1))
            at_least = 9 * 1500 // TURNS + points
            self.check(score >= at_least and (score - at_least) % 50 == 0,
                       "the end's score %d: 9 right first answers, the mailboxes' %+d and a "
                       "time bonus" % (score, points))
        prompt = window_named("High Score", 20)
        give_keyboard(prompt)
        told = speech.wait_for(r"Your score of +(-?\d+) adds your name to the high score list"
                               r".{0,40}?Enter your name:", "the name prompt", 20)
        prompted = int(told.group(1))
        if score is not None:
            self.check(prompted == score, "the prompt's score %d is the end's" % prompted)
        xdotool("type", "--delay", "40", PLAYER)
        press("Return")
        scores = os.path.join(playing_folder, "Hpt.scr")
        deadline = time.monotonic() + 10
        lines = []
        while time.monotonic() < deadline:
            if os.path.exists(scores):
                with open(scores, "rb") as table:
                    lines = table.read().decode("utf-8", "replace").split("\r\n")
                if PLAYER in lines:
                    break
            time.sleep(0.2)
        self.check(lines[:2] == [PLAYER, " %d " % prompted],
                   "the name typed at the prompt at the top of the score file with %d: %r"
                   % (prompted, lines[:2]))
        if self.hear == "news":
            self.hear_other_ends()

    def hear_other_ends(self):
        """A game broken off by a menu, and a game whose clock runs out: each end is heard
        with its score."""
        speech = self.speech
        give_keyboard(window_named("Scores--", 10))
        press("Escape")
        time.sleep(0.5)
        give_keyboard(self.main_window)
        speech.wait_for(r"BEGIN NEW GAME push button", "the begin button after the scores")
        press("Return")
        self.hear_question("the second game's first question")
        # Options > Game Length breaks the game off, without a high-score offer.
        choose_from_menu(speech, "alt+o", "Game Length", "g")
        told = speech.wait_for(r"The game is over\. Score: (-?\d+)",
                               "the end of a game broken off by a menu")
        score = int(told.group(1))
        self.check(score > 0 and score % 50 == 0,
                   "a game broken off by a menu ends heard, with its time bonus: %d" % score)
        give_keyboard(window_named("Options$", 10))
        press("alt+l")
        speech.wait_for(r"3 minutes", "the game's length under the focus")
        press("Up")
        speech.wait_for(r"1 minute", "the one-minute game chosen")
        press("Return")
        time.sleep(0.5)
        give_keyboard(self.main_window)
        speech.wait_for(r"BEGIN NEW GAME push button", "the begin button after the options")
        press("Return")
        self.hear_question("the one-minute game's first question")
        told = speech.wait_for(r"The game is over\. Score: (-?\d+)",
                               "the end of a game whose minute ran out", 75)
        self.check(int(told.group(1)) == 0,
                   "a game whose clock ran out ends heard, with its score: %s" % told.group(0))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("quiz")
    parser.add_argument("--hear", choices=("focus", "news"), default="news")
    options = parser.parse_args()
    options.game = os.path.abspath(options.game)

    scratch = os.environ["HEARTPOST_SCRATCH"]
    playing = os.path.join(scratch, "play")
    os.makedirs(playing, exist_ok=True)
    shutil.copy(options.quiz, os.path.join(playing, "Hpt.qtn"))
    speech = Speech(os.environ["HEARTPOST_SPEECH_LOG"])
    speech.skip()

    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    with open(os.path.join(scratch, "game.log"), "wb") as log:
        game = subprocess.Popen([options.game], cwd=playing, env=environment,
                                stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    try:
        window = window_named("^Heartpost", 30)
        give_keyboard(window)
        player = Player(speech, read_quiz(options.quiz), options.hear, window)
        try:
            player.play(playing)
        except Unheard as missing:
            player.findings.append(str(missing))
            print("FAILED: " + str(missing), flush=True)
        if player.findings:
            print("%d of %d things heard were wrong or missing" %
                  (len(player.findings), player.checks + 1), flush=True)
            return 1
        print("a whole game played by ear: %d things heard as they should be" % player.checks)
        return 0
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()


if __name__ == "__main__":
    sys.exit(main())
