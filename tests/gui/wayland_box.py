# SPDX-License-Identifier: MIT
"""Opens the real program's failure box over AT-SPI: "abc" in the bore
field, then OK's Press action, whose answer waits for the modal box and is
not awaited. Returns once the box is on the bus; the caller reads what the
program asked the compositor for.

    wayland_box.py PROGRAM
"""

import os
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from desktop_program import WAIT_SECONDS, Program, all_below, press  # noqa: E402


def press_unanswered(button):
    try:
        press(button)
    except GLib.Error:
        pass  # the answer comes once the box is gone; the program ends before


def main():
    with Program(sys.argv[1]) as program:
        bore = program.find(pyatspi.ROLE_TEXT, "Furatátmérő, mm")
        buttons = [a for a in all_below(program.window()) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if bore is None or len(buttons) != 1:
            sys.exit("FAIL: no bore field or no OK on the bus")
        bore.queryEditableText().setTextContents("abc")
        threading.Thread(target=press_unanswered, args=(buttons[0],), daemon=True).start()
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            if any(program.app[i].getRole() == pyatspi.ROLE_ALERT for i in range(program.app.childCount)):
                return
            time.sleep(0.1)
        sys.exit("FAIL: no failure box came up")


if __name__ == "__main__":
    main()
