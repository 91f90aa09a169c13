"""The real program on the accessibility bus: started, found by its process
id, its objects walked; and the checks a test script counts."""

import subprocess
import sys
import time

import pyatspi

WAIT_SECONDS = 20


class Checks:
    """Counts checks; ends with the plain 'N passed, N failed' line."""

    def __init__(self):
        self.passed = 0
        self.failures = []

    def __call__(self, condition, message):
        if condition:
            self.passed += 1
        else:
            self.failures.append(message)
            print("FAIL: " + message)
        return condition

    def finish(self):
        print("%d passed, %d failed" % (self.passed, len(self.failures)))
        sys.exit(1 if self.failures else 0)


class Program:
    """The program, running for the length of a with block, and its
    application object on the bus."""

    def __init__(self, path, env=None):
        self.path = path
        self.env = env
        self.process = None
        self.app = None

    def __enter__(self):
        self.process = subprocess.Popen([self.path], env=self.env)
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                    self.app = app
                    return self
            time.sleep(0.1)
        self.process.kill()
        sys.exit("FAIL: the program did not appear on the accessibility bus")

    def __exit__(self, *exception):
        self.process.terminate()
        self.exit_code = self.process.wait(timeout=WAIT_SECONDS)
        return False

    def window(self):
        return self.app[0]

    def find(self, role, name):
        for accessible in all_below(self.window()):
            if accessible.getRole() == role and accessible.name == name:
                return accessible
        return None


def all_below(accessible):
    for child in accessible:
        yield child
        yield from all_below(child)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def press(button):
    """Presses a button by its accessible action; False when it has none."""
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        return False
    action.doAction(names.index("Press"))
    return True
