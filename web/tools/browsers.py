# SPDX-License-Identifier: MIT
"""The three browser engines behind one small interface, for the page's
tests and tools: Chromium and Firefox through puppeteer-core (a node process,
puppeteer_bridge.js), WebKit's MiniBrowser through its WebDriver and
selenium, on an X server of its own. Run with Debian's /usr/bin/python3,
whose python3-selenium drives WebKit.

    with open_browser("firefox") as browser:
        browser.navigate(url); browser.press("Tab", SHIFT); browser.evaluate("tav.value")

What an engine cannot be asked to do, `browser.cannot(feature)` says, with
the reason, so that a test can say why it skips.
"""

import json
import os
import pathlib
import shutil
import subprocess
import time
import warnings

HERE = pathlib.Path(__file__).resolve().parent
ENGINES = ("chromium", "firefox", "webkit")
# Where Debian puts each engine (KALVADUR_CHROMIUM, KALVADUR_FIREFOX, KALVADUR_MINIBROWSER override them).
EXECUTABLES = {
    "chromium": os.environ.get("KALVADUR_CHROMIUM", "/usr/bin/chromium"),
    "firefox": os.environ.get("KALVADUR_FIREFOX", "/usr/bin/firefox-esr"),
    "webkit": os.environ.get("KALVADUR_MINIBROWSER", "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"),
}
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"

# Modifier bits for press().
ALT, CTRL, SHIFT = 1, 2, 8
_MODIFIER_NAMES = ((ALT, "Alt"), (CTRL, "Control"), (SHIFT, "Shift"))

# What only some engines can be asked for, and why the others cannot.
_DEVTOOLS = "only Chromium's DevTools protocol has it"
LIMITS = {
    "firefox": {
        "devtools": _DEVTOOLS,
        "locale": "no driver sets Firefox's number locale per page (its own is en-US)",
        "touch": "puppeteer's WebDriver BiDi has no touch screen emulation for Firefox",
    },
    "webkit": {
        "devtools": _DEVTOOLS,
        "locale": "WebKitWebDriver sets no number locale (MiniBrowser's is en-US)",
        "start-locale": "MiniBrowser takes no number locale at start (its own is en-US)",
        "touch": "WebKitWebDriver has no touch screen emulation",
        "preload": "WebKitWebDriver runs no script before the page's own",
        "requests": "WebKitWebDriver does not report the page's requests",
    },
}


class BrowserError(RuntimeError):
    pass


class BrowserCannot(BrowserError):
    """What an engine cannot be started with; the message says why."""


class Browser:
    """What every engine offers; the subclasses drive one each."""

    engine = None
    locale = "en-US"  # the language and number format it was started with

    def cannot(self, feature):
        """Why this engine cannot be asked for a feature, or None when it can."""
        return LIMITS.get(self.engine, {}).get(feature)

    def wait_for(self, expression, timeout=30.0):
        """Waits until a script expression (or the promise it gives) is truthy and returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise BrowserError(f"still false: {expression}")
            time.sleep(0.02)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class PuppeteerBrowser(Browser):
    """Chromium or Firefox, headless, through puppeteer-core in node."""

    def __init__(self, engine, width, height, timeout, settings):
        self.engine = engine
        self.timeout = timeout
        self._next_id = 0
        self.process = subprocess.Popen(
            ["node", str(HERE / "puppeteer_bridge.js"), engine, EXECUTABLES[engine], str(width), str(height),
             json.dumps(settings or {})],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        try:
            self._answer(0)
        except BaseException:
            self.close()
            raise

    def _answer(self, ident):
        line = self.process.stdout.readline()
        if not line:
            raise BrowserError(f"{self.engine} ended (puppeteer_bridge.js exited with {self.process.wait()})")
        answer = json.loads(line)
        if "error" in answer:
            raise BrowserError(f"{self.engine}: {answer['error']}")
        assert answer["id"] == ident, answer
        return answer["value"]

    def _call(self, command, **args):
        self._next_id += 1
        self.process.stdin.write(json.dumps({"id": self._next_id, "command": command, "args": args}) + "\n")
        return self._answer(self._next_id)

    def close(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.close()
                self.process.wait(timeout=20)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()

    def navigate(self, url):
        self._call("navigate", url=url)

    def evaluate(self, expression):
        return self._call("evaluate", expression=expression)

    def run(self, script):
        """A script of statements, run outside the page's Content-Security-Policy."""
        self._call("evaluate", expression=script)

    def press(self, key, modifiers=0, commands=None):
        held = [name for bit, name in _MODIFIER_NAMES if modifiers & bit]
        self._call("press", key=" " if key == "Space" else key, modifiers=held, commands=commands)

    def type(self, text):
        self._call("type", text=text)

    def insert_text(self, text):
        """Text as an on-screen keyboard commits it, without key events per character."""
        self._call("insertText", text=text)

    def click(self, x, y):
        self._call("click", x=x, y=y)

    def tap(self, x, y):
        self._call("tap", x=x, y=y)

    def set_viewport(self, width, height, phone=False):
        settings = {"width": width, "height": height}
        if phone:
            settings.update(deviceScaleFactor=2, isMobile=True, hasTouch=True)
        self._call("viewport", **settings)

    def color_scheme(self, scheme):
        self._call("colorScheme", scheme=scheme)

    def javascript(self, enabled):
        self._call("javaScript", enabled=enabled)

    def preload(self, source):
        self._call("preload", source=source)

    def record_requests(self):
        self._call("recordRequests")

    def take_requests(self):
        return self._call("takeRequests")

    def open_other_tab(self):
        self._call("openOtherTab")

    def close_other_tab(self):
        self._call("closeOtherTab")

    def send(self, method, **params):
        """A DevTools protocol command (Chromium only)."""
        return self._call("cdp", method=method, params=params)


class WebKitBrowser(Browser):
    """WebKit's MiniBrowser through WebKitWebDriver and selenium, on an Xvfb of its own."""

    engine = "webkit"

    def __init__(self, width, height, timeout, arguments=()):
        from selenium import webdriver  # Debian's python3-selenium, here only where WebKit runs

        # Its WebKitGTK driver passes its options the old way, and says so at every start.
        warnings.filterwarnings("ignore", category=DeprecationWarning, module="selenium")
        self.timeout = timeout
        self.driver = None
        self.xvfb, display = _start_xvfb()
        try:
            options = webdriver.WebKitGTKOptions()
            options.binary_location = EXECUTABLES["webkit"]
            options.add_argument("--automation")
            for argument in arguments:
                options.add_argument(argument)
            # The driver, and MiniBrowser after it, start with this process's environment.
            saved = os.environ.get("DISPLAY")
            os.environ["DISPLAY"] = display
            try:
                self.driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
            finally:
                if saved is None:
                    os.environ.pop("DISPLAY", None)
                else:
                    os.environ["DISPLAY"] = saved
            self.driver.set_script_timeout(timeout)
            self.set_viewport(width, height)
            # No window manager gives the window the keyboard's focus, and without it WebKit
            # matches no :focus and sends no focus events to the page.
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "MiniBrowser", "windowfocus",
                            "--sync"], env=dict(os.environ, DISPLAY=display), check=True, timeout=timeout,
                           stdout=subprocess.DEVNULL)
        except BaseException:
            self.close()
            raise

    def close(self):
        if self.driver is not None:
            try:
                self.driver.quit()
            except Exception:  # noqa: BLE001 - the browser may already be gone
                pass
            self.driver = None
        _stop(self.xvfb)

    def navigate(self, url):
        self.driver.get(url)

    def evaluate(self, expression):
        answer = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            f"Promise.resolve().then(() => ({expression}))"
            ".then((value) => done({value}), (error) => done({error: String(error)}));")
        if "error" in answer:
            raise BrowserError(f"{expression}: {answer['error']}")
        return answer.get("value")

    def run(self, script):
        """A script of statements, run outside the page's Content-Security-Policy."""
        self.driver.execute_script(script)

    def _actions(self):
        from selenium.webdriver.common.action_chains import ActionChains
        return ActionChains(self.driver)

    def press(self, key, modifiers=0, commands=None):
        from selenium.webdriver.common.keys import Keys
        keys = {"Enter": Keys.ENTER, "Tab": Keys.TAB, "Escape": Keys.ESCAPE, "Space": " ",
                "Backspace": Keys.BACKSPACE, "ArrowLeft": Keys.ARROW_LEFT, "ArrowRight": Keys.ARROW_RIGHT,
                "ArrowUp": Keys.ARROW_UP, "ArrowDown": Keys.ARROW_DOWN}
        held = [{ALT: Keys.ALT, CTRL: Keys.CONTROL, SHIFT: Keys.SHIFT}[bit] for bit, _ in _MODIFIER_NAMES
                if modifiers & bit]
        actions = self._actions()
        for modifier in held:
            actions.key_down(modifier)
        actions.send_keys(keys.get(key, key))
        for modifier in reversed(held):
            actions.key_up(modifier)
        actions.perform()

    def type(self, text):
        self._actions().send_keys(text).perform()

    insert_text = type

    def click(self, x, y):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        builder = ActionBuilder(self.driver)
        builder.pointer_action.move_to_location(round(x), round(y))
        builder.pointer_action.click()
        builder.perform()

    def set_viewport(self, width, height, phone=False):
        """The window sized so that its viewport is width x height."""
        self.driver.set_window_size(width, height)
        inner = self.evaluate("[innerWidth, innerHeight]")
        self.driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])


def _start_xvfb():
    """An X server on the first free display, for a browser without a headless mode."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1200x24", "-nolisten",
                                "tcp", "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        _stop(process)
        raise BrowserError("Xvfb found no free display")
    return process, f":{number}"


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def missing(engine):
    """What an engine lacks on this machine to run (a program or module), or None."""
    needed = {"chromium": [EXECUTABLES["chromium"]], "firefox": [EXECUTABLES["firefox"]],
              "webkit": [EXECUTABLES["webkit"], WEBKIT_DRIVER, shutil.which("Xvfb") or "Xvfb"]}[engine]
    absent = [path for path in needed if not os.access(path, os.X_OK)]
    if engine != "webkit":
        if not shutil.which("node"):
            absent.append("node")
        if not (HERE.parent / "tests" / "node_modules" / "puppeteer-core").is_dir():
            absent.append("web/tests/node_modules/puppeteer-core")
    if engine == "webkit":
        try:
            import selenium  # noqa: F401
        except ImportError:
            absent.append("python3-selenium")
    return ", ".join(absent) or None


def open_browser(engine, width=800, height=600, timeout=30.0, settings=None, scheme="light", javascript=True,
                 locale="en-US"):
    """One browser of that engine with one page; close() ends it. Settings:
    {"args": [...]} more command-line arguments for chromium, {"prefs": {...}}
    more preferences for firefox. A "dark" scheme starts it on a dark desktop
    (prefers-color-scheme: dark); javascript=False, with the pages' scripts off;
    a locale, with that language and number format (BrowserCannot where the
    engine cannot)."""
    dark = scheme == "dark"
    if engine == "webkit":
        if settings:
            raise BrowserError("MiniBrowser takes no settings here")
        if locale != "en-US":
            raise BrowserCannot(LIMITS["webkit"]["start-locale"])
        arguments = (["--dark-mode"] if dark else []) + ([] if javascript else ["--enable-javascript=false"])
        browser = WebKitBrowser(width, height, timeout, arguments)
        browser.locale = locale
        return browser
    if engine == "firefox":
        prefs = dict((settings or {}).get("prefs", {}))
        if dark:
            prefs["layout.css.prefers-color-scheme.content-override"] = 0  # dark, whatever the desktop
        if not javascript:
            prefs["javascript.enabled"] = False
        if locale != "en-US":
            # Firefox's own language (its language pack, firefox-esr-l10n-*) sets its number format.
            prefs.update({"intl.locale.requested": locale.split("-")[0], "intl.accept_languages": locale})
        settings = dict(settings or {}, prefs=prefs)
    if engine in ("chromium", "firefox"):
        browser = PuppeteerBrowser(engine, width, height, timeout, settings)
        if engine == "chromium":
            # Chromium's are set for its page through the DevTools protocol.
            if dark:
                browser.color_scheme("dark")
            if not javascript:
                browser.javascript(False)
            browser.send("Emulation.setLocaleOverride", locale=locale)
        browser.locale = locale
        return browser
    raise ValueError(f"no engine {engine!r}: one of {', '.join(ENGINES)}")
