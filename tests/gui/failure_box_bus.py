# SPDX-License-Identifier: MIT
"""The real program's failure box over AT-SPI, as a screen reader meets it.

For entries that hold right-to-left characters or are long, typed into the
bore field through the bus and computed with Enter: the box's message label
gives the message exactly as the failure carries it (no zero-width spaces,
no isolates or marks added for the layout), a screen reader meets it once,
and the box's OK names no object it controls.

    desktop_bus.sh failure_box_bus.py PROGRAM
"""

import os
import shutil
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from desktop_program import WAIT_SECONDS, Checks, Program, all_below, press, text_of  # noqa: E402

SENTENCE = "' is not a valid floating point value."
ENTRIES = [
    ("a right-to-left override first", "\u202e58abc"),
    ("Hebrew first", "\u05e9\u05dc\u05d5\u05dd 58"),
    ("long, without a space: break chances", "58" * 30 + "x"),
]

check = Checks()


def relations(accessible):
    return {pyatspi.relationToString(r.getRelationType()) for r in accessible.getRelationSet()}


def wait_for(condition):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    return None


def the_box(program):
    windows = [program.app[i] for i in range(program.app.childCount)]
    boxes = [w for w in windows if w.getRole() != pyatspi.ROLE_FRAME and w.getState().contains(pyatspi.STATE_VISIBLE)]
    return boxes[0] if boxes else None


def main():
    if shutil.which("xdotool") is None:
        print("SKIPPED: xdotool not installed (scripts/install-deps.sh test installs it)")
        sys.exit(77)
    with Program(sys.argv[1]) as program:
        window = program.window()
        bore = program.find(pyatspi.ROLE_TEXT, "Furatátmérő, mm")
        if not check(bore is not None, "no bore field on the bus"):
            check.finish()
        for case, entry in ENTRIES:
            message = "'" + entry + SENTENCE
            bore.queryEditableText().setTextContents(entry)
            check(text_of(bore) == entry, "%s: the bore field holds %r" % (case, text_of(bore)))
            # Enter as typed: OK's Press action would answer only once the modal box is gone.
            bore.queryComponent().grabFocus()
            subprocess.run(["xdotool", "key", "Return"], check=True)
            box = wait_for(lambda: the_box(program))
            if not check(box is not None, "%s: no failure box came up" % case):
                continue
            below = list(all_below(box))
            for a in [box] + below:
                print("%s: %s %r description=%r relations=%s" % (
                    case, a.getRoleName(), a.name, a.description, sorted(relations(a))))
            labels = [a.name for a in below if a.getRole() == pyatspi.ROLE_LABEL and a.name]
            check(labels == [message], "%s: the box's labels read %r" % (case, labels))
            # A screen reader says an alert's name and description, then its labels: the message once.
            said = [box.name, box.description] + labels
            check(box.name == "Kalvadur" and sum(text.count(message) for text in said) == 1,
                  "%s: a screen reader would say %r" % (case, said))
            # Where a label's text is readable character by character, it is the message's own.
            for label in (a for a in below if a.getRole() == pyatspi.ROLE_LABEL and a.name):
                try:
                    shown = text_of(label)
                except NotImplementedError:
                    continue
                check(shown == message, "%s: the label's text is %r" % (case, shown))
            buttons = [a for a in below if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
            check([b.name for b in buttons] == ["OK"], "%s: the buttons are %r" % (case, [b.name for b in buttons]))
            for ok in buttons:
                check("controller for" not in relations(ok), "%s: OK is a controller for %r" % (case, relations(ok)))
                press(ok)
            check(wait_for(lambda: the_box(program) is None), "%s: the box stayed up after its OK" % case)
    check(program.exit_code == 0, "the program ended with exit code %s" % program.exit_code)
    check.finish()


if __name__ == "__main__":
    main()
