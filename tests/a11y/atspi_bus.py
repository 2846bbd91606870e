# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of a running program on the accessibility bus: the program's
windows and controls as AT-SPI reports them (role, name, description, states, text, key
bindings), read by the same client library Orca uses. Run inside with_screen_reader.sh."""

import time

import pyatspi


class Control:
    """One object on the bus, read once: what a screen reader would read of it then."""

    def __init__(self, accessible, path):
        self.accessible = accessible
        self.path = path
        self.role = accessible.getRoleName()
        self.name = accessible.name or ""
        self.description = accessible.description or ""
        states = accessible.getState()
        self.states = {pyatspi.stateToString(state) for state in states.getStates()}
        self.text = None
        try:
            text = accessible.queryText()
            self.text = text.getText(0, -1)
        except NotImplementedError:
            pass
        self.keys = ""
        try:
            action = accessible.queryAction()
            if action.nActions > 0:
                self.keys = action.getKeyBinding(0) or ""
        except NotImplementedError:
            pass

    def caret(self):
        return self.accessible.queryText().caretOffset

    def __repr__(self):
        shown = "%s %r" % (self.role, self.name)
        if self.description:
            shown += " (%s)" % self.description
        if self.text not in (None, "", self.name):
            shown += " text=%r" % self.text[:60]
        if self.keys:
            shown += " keys=%s" % self.keys
        return shown


def application(name, seconds=20):
    """The program of that name once it is on the bus."""
    deadline = time.monotonic() + seconds
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            program = desktop.getChildAtIndex(index)
            if program is not None and program.name == name:
                return program
        if time.monotonic() > deadline:
            raise LookupError("no program named %r on the accessibility bus" % name)
        time.sleep(0.2)


def controls(root, limit=5000):
    """Every object under root, depth first, each with its place as a path of names."""
    found = []

    def walk(accessible, path):
        if accessible is None or len(found) >= limit:
            return
        control = Control(accessible, path)
        found.append(control)
        for index in range(accessible.childCount):
            walk(accessible.getChildAtIndex(index), path + [control.name or control.role])

    walk(root, [])
    return found


def window(program, name_part, seconds=15):
    """The top-level window of the program whose name holds name_part."""
    deadline = time.monotonic() + seconds
    while True:
        for index in range(program.childCount):
            top = program.getChildAtIndex(index)
            if top is not None and name_part in (top.name or ""):
                return top
        if time.monotonic() > deadline:
            names = [program.getChildAtIndex(i).name for i in range(program.childCount)]
            raise LookupError("no window named with %r; the program shows %r" % (name_part,
                                                                                   names))
        time.sleep(0.2)


def focused(root):
    """The innermost control that holds the keyboard focus under root, if any."""
    holding = [control for control in controls(root) if "focused" in control.states]
    return holding[-1] if holding else None
