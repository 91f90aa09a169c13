# SPDX-License-Identifier: MIT
"""The calculator window over AT-SPI, as a screen reader sees it.

Prints the window's tree and checks the roles, names and relations a screen
reader relies on; then presses OK through its accessible action and waits for
the result field to announce its new text, which it reads back over the bus.

    desktop_bus.sh accessibility_tree.py PROGRAM
"""

import os
import sys

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from desktop_program import WAIT_SECONDS, Checks, Program, all_below, press, text_of  # noqa: E402

# Field name -> the caption and the unit that label it. A screen reader that
# finds a field labelled by other objects says the first of them rather than
# its name (Orca does): the field names no label, and its name holds both.
CAPTIONS = {
    "Furatátmérő, mm": ["Furatátmérő :", "mm"],
    "Lökethossz, mm": ["Lökethossz :", "mm"],
    "Hengerszám, db": ["Hengerszám :", "db"],
    "Hengertérfogat, cm3": ["Hengertérfogat :", "cm3"],
}
RESULT = "Hengertérfogat, cm3"

# Entries typed through the bus before pressing OK (None: as the program
# starts), and what the result field then announces and holds.
COMPUTATIONS = [
    ("the start-up entries", None, "343.47"),
    ("new entries replacing a result",
     {"Furatátmérő, mm": "86", "Lökethossz, mm": "86", "Hengerszám, db": "4"}, "1998.23"),
]

check = Checks()


def relations(accessible):
    """{relation name: [target names]}"""
    found = {}
    for relation in accessible.getRelationSet():
        name = pyatspi.relationToString(relation.getRelationType())
        # Qt gives each target a relation of its own.
        found.setdefault(name, []).extend(relation.getTarget(i).name for i in range(relation.getNTargets()))
    return found


def describe(accessible, depth, lines):
    parts = ["  " * depth + accessible.getRoleName(), repr(accessible.name)]
    if accessible.description:
        parts.append("description=%r" % accessible.description)
    for name, targets in relations(accessible).items():
        parts.append("%s=%r" % (name, targets))
    if accessible.getRole() == pyatspi.ROLE_TEXT:
        parts.append("text=%r" % text_of(accessible))
    lines.append(" ".join(parts))
    for child in accessible:
        describe(child, depth + 1, lines)


class ResultListener:
    """Collects the texts the result field announces as inserted. Listening
    starts well before any press: the program learns of a new listener over
    the bus, and sends no events before it has."""

    def __init__(self):
        self.result = None
        self.inserted = []
        self.loop = GLib.MainLoop()
        pyatspi.Registry.registerEventListener(self.on_text_changed, "object:text-changed")

    def on_text_changed(self, event):
        if event.type.startswith("object:text-changed:insert") and event.source == self.result:
            self.inserted.append(event.any_data)
            self.loop.quit()

    def press(self, button):
        """Presses the button; returns what the result field announced until then."""
        self.inserted = []
        pressed = []
        GLib.idle_add(lambda: pressed.append(press(button)) and False)
        timeout = GLib.timeout_add_seconds(WAIT_SECONDS, self.loop.quit)
        self.loop.run()
        GLib.source_remove(timeout)
        check(pressed == [True], "OK has no Press action")
        return self.inserted


def check_tree(app):
    """Checks roles, names and relations; returns the fields by name and the
    OK button, or None when the window is not there to drive."""
    check(app.childCount == 1, "the program shows %d top-level objects, not 1" % app.childCount)
    window = app[0]
    check(window.getRole() == pyatspi.ROLE_FRAME, "the window is a %s, not a frame" % window.getRoleName())
    check(window.name == "Kalvadur", "the window is named %r" % window.name)

    below = list(all_below(window))
    fields = {a.name: a for a in below if a.getRole() == pyatspi.ROLE_TEXT}
    labels = {a.name: a for a in below if a.getRole() == pyatspi.ROLE_LABEL}
    check(sorted(fields) == sorted(CAPTIONS), "the fields are %r" % sorted(fields))
    for field, (caption, unit) in CAPTIONS.items():
        if not check(field in fields and caption in labels, "no field %r or no caption %r" % (field, caption)):
            continue
        labelled_by = relations(fields[field]).get("labelled by")
        check(labelled_by is None, "%r is labelled by %r" % (field, labelled_by))
        label_for = relations(labels[caption]).get("label for")
        check(label_for == [field], "%r labels %r" % (caption, label_for))
        # Two units read "mm": one of the labels so named labels the field.
        units = [a for a in below if a.getRole() == pyatspi.ROLE_LABEL and a.name == unit]
        check(any(relations(a).get("label for") == [field] for a in units), "no %r labels %r" % (unit, field))

    buttons = [a for a in below if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check([b.name for b in buttons] == ["OK"], "the buttons are %r" % [b.name for b in buttons])
    if len(buttons) != 1 or RESULT not in fields:
        return None
    ok = buttons[0]
    check(len(ok.description) > len(ok.name), "OK's description is %r" % ok.description)
    # The window takes OK's clicks, but OK controls nothing a screen reader could go to.
    controlled = relations(ok).get("controller for")
    check(controlled in (None, [RESULT]), "OK is the controller for %r" % controlled)
    return fields, ok


def compute(listener, fields, ok):
    listener.result = result = fields[RESULT]
    for case, entries, expected in COMPUTATIONS:
        for field, entry in (entries or {}).items():
            fields[field].queryEditableText().setTextContents(entry)
            check(text_of(fields[field]) == entry, "%s: %r holds %r" % (case, field, text_of(fields[field])))
        announced = listener.press(ok)
        check(announced == [expected], "%s: the result field announced %r, not [%r]" % (case, announced, expected))
        check(text_of(result) == expected, "%s: the result field holds %r" % (case, text_of(result)))
        print("%s: announced %r, holds %r" % (case, announced, text_of(result)))


def main():
    listener = ResultListener()
    with Program(sys.argv[1]) as program:
        lines = []
        describe(program.app, 0, lines)
        print("The tree as the bus shows it:")
        print("\n".join(lines))
        controls = check_tree(program.app)
        if controls is not None:
            compute(listener, *controls)
    check(program.exit_code == 0, "the program ended with exit code %s" % program.exit_code)
    check.finish()


if __name__ == "__main__":
    main()
