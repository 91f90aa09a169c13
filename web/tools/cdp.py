# SPDX-License-Identifier: MIT
"""A small client of headless Chromium over the DevTools protocol.

Starts Debian's chromium with a fresh profile, attaches to its one page and
drives it as a person would: real key events, typed text, the page's own
focus. Needs Debian's python3-websocket (run it with /usr/bin/python3).
Used by the page's tests, the screenshot script and the benchmark.
"""

import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket

CHROMIUM = os.environ.get("KALVADUR_CHROMIUM", "chromium")

# Modifier bits of Input.dispatchKeyEvent.
ALT, CTRL, META, SHIFT = 1, 2, 4, 8

# key: (code, Windows virtual key code, text it types)
_KEYS = {
    "Enter": ("Enter", 13, "\r"),
    "Tab": ("Tab", 9, None),
    "Escape": ("Escape", 27, None),
    "Space": ("Space", 32, " "),
    "ArrowLeft": ("ArrowLeft", 37, None),
    "ArrowUp": ("ArrowUp", 38, None),
    "ArrowRight": ("ArrowRight", 39, None),
    "ArrowDown": ("ArrowDown", 40, None),
    "Backspace": ("Backspace", 8, None),
}
_PUNCTUATION_CODES = {",": ("Comma", 188), ".": ("Period", 190), "-": ("Minus", 189), "+": ("Equal", 187), " ": ("Space", 32)}


class DevToolsError(RuntimeError):
    pass


class Chromium:
    """One headless Chromium with one page; close() ends it."""

    def __init__(self, width=800, height=600, timeout=30.0):
        self.timeout = timeout
        self.profile = tempfile.mkdtemp(prefix="kalvadur-chromium-")
        command = [
            CHROMIUM, "--headless", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-extensions", "--disable-dev-shm-usage", "--mute-audio", f"--user-data-dir={self.profile}",
            "--remote-debugging-port=0", f"--window-size={width},{height}", "about:blank",
        ]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)
        self._next_id = 0
        self._events = []
        try:
            port = self._wait_for_port()
            page = self._first_page(port)
            self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=timeout,
                                                      suppress_origin=True)
        except BaseException:
            self.close()
            raise

    def _wait_for_port(self):
        active_port = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise DevToolsError("chromium ended at start: " + self.process.stderr.read().decode(errors="replace"))
            try:
                with open(active_port) as f:
                    first = f.readline().strip()
                if first:
                    return int(first)
            except FileNotFoundError:
                pass
            time.sleep(0.05)
        raise DevToolsError("chromium did not open its DevTools port")

    def _first_page(self, port):
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=self.timeout) as answer:
                pages = [t for t in json.load(answer) if t.get("type") == "page"]
            if pages:
                return pages[0]
            time.sleep(0.05)
        raise DevToolsError("chromium has no page")

    def close(self):
        socket = getattr(self, "socket", None)
        if socket is not None:
            try:
                socket.close()
            except OSError:
                pass
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stderr.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # The protocol.

    def send(self, method, **params):
        self._next_id += 1
        ident = self._next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = self._receive()
            if message.get("id") == ident:
                if "error" in message:
                    raise DevToolsError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self._events.append(message)

    def _receive(self):
        try:
            return json.loads(self.socket.recv())
        except websocket.WebSocketTimeoutException:
            raise DevToolsError("chromium did not answer in time") from None

    def wait_event(self, name, timeout=None):
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            for i, event in enumerate(self._events):
                if event["method"] == name:
                    return self._events.pop(i)["params"]
            if time.monotonic() > deadline:
                raise DevToolsError(f"no {name} event")
            message = self._receive()
            if "method" in message:
                self._events.append(message)

    def clear_events(self):
        self._events.clear()

    def take_events(self, name):
        """The events of that name received so far, in order; they are kept no longer."""
        taken = [event["params"] for event in self._events if event["method"] == name]
        self._events = [event for event in self._events if event["method"] != name]
        return taken

    def evaluate(self, expression, await_promise=False):
        answer = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=await_promise)
        if "exceptionDetails" in answer:
            raise DevToolsError(f"{expression}: {answer['exceptionDetails']}")
        return answer["result"].get("value")

    def wait_for(self, expression, timeout=None, await_promise=False):
        """Waits until a script expression (or the promise it gives) is truthy and returns its value."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            value = self.evaluate(expression, await_promise)
            if value:
                return value
            if time.monotonic() > deadline:
                raise DevToolsError(f"still false: {expression}")
            time.sleep(0.02)

    def navigate(self, url):
        self.send("Page.enable")
        self.clear_events()
        answer = self.send("Page.navigate", url=url)
        if answer.get("errorText"):
            raise DevToolsError(f"{url}: {answer['errorText']}")
        self.wait_event("Page.loadEventFired")

    # A person at the keyboard.

    def press(self, key, modifiers=0):
        code, virtual, text = _KEYS[key]
        down = {"type": "keyDown" if text else "rawKeyDown", "key": " " if key == "Space" else key, "code": code,
                "windowsVirtualKeyCode": virtual, "nativeVirtualKeyCode": virtual, "modifiers": modifiers}
        if text and not modifiers & (CTRL | ALT):
            down.update(text=text, unmodifiedText=text)
        self.send("Input.dispatchKeyEvent", **down)
        self.send("Input.dispatchKeyEvent", **dict(down, type="keyUp", text="", unmodifiedText=""))

    def type(self, text):
        """Types text one key at a time, as a keyboard does."""
        for character in text:
            if character.isdigit():
                code, virtual = "Digit" + character, ord(character)
            elif character.isascii() and character.isalpha():
                code, virtual = "Key" + character.upper(), ord(character.upper())
            else:
                code, virtual = _PUNCTUATION_CODES.get(character, ("", 0))
            down = {"type": "keyDown", "key": character, "code": code, "text": character,
                    "unmodifiedText": character, "windowsVirtualKeyCode": virtual, "nativeVirtualKeyCode": virtual}
            self.send("Input.dispatchKeyEvent", **down)
            self.send("Input.dispatchKeyEvent", type="keyUp", key=character, code=code,
                      windowsVirtualKeyCode=virtual, nativeVirtualKeyCode=virtual)

    def click(self, x, y):
        """A left click at a point of the page, in CSS pixels."""
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.send("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", buttons=1, clickCount=1)
        self.send("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left", buttons=0, clickCount=1)


    def command_key(self, key, command):
        """Ctrl+key carrying an editing command, e.g. ("v", "paste"): the clipboard as a person uses it."""
        code, virtual = "Key" + key.upper(), ord(key.upper())
        self.send("Input.dispatchKeyEvent", type="rawKeyDown", key=key, code=code, windowsVirtualKeyCode=virtual,
                  nativeVirtualKeyCode=virtual, modifiers=CTRL, commands=[command])
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, windowsVirtualKeyCode=virtual,
                  nativeVirtualKeyCode=virtual, modifiers=CTRL)

    # A person with a phone.

    def emulate_phone(self, width, height):
        """A phone's viewport, its touch screen and its device pixels."""
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=2, mobile=True)
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def tap(self, x, y):
        """A finger's tap at a point of the page, in CSS pixels."""
        point = {"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 0}
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def insert_text(self, text):
        """Text as an on-screen keyboard commits it, without key events per character."""
        self.send("Input.insertText", text=text)
