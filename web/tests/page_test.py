# SPDX-License-Identifier: MIT
"""The browser edition as a person meets it: the built page opened from a
file:// URL in one engine (chromium, firefox or webkit), driven with real key
events and clicks. What an engine's driver cannot do, its test skips and
says why.

    /usr/bin/python3 web/tests/page_test.py PAGE_DIR ENGINE [unittest options]
"""

import json
import pathlib
import shutil
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "web" / "tools"))
from browsers import ALT, CTRL, SHIFT, open_browser  # noqa: E402
from page_checks import EngineTest, axe_violations, engine_from_command_line, page_from_command_line  # noqa: E402
from page_checks import text_contrasts  # noqa: E402

PAGE = None  # index.html, from the command line
PAGE_URL = None
ENGINE = None  # from the command line
STARTUP_RESULT = "343.47"  # 58, 65, 2
LONG_BORE, LONG_RESULT = "947000000", "9.15657783973793E16"  # a result in scientific form


def desktop_layout():
    """The desktop window's layout: each control's class, geometry and properties."""
    controls = {}
    root = ElementTree.parse(ROOT / "resources" / "form1.ui").getroot()
    # The window's scroll area and the client area it scrolls hold the controls at their places.
    containers = {id(w) for area in root.iter("widget") if area.get("class") == "QScrollArea"
                  for w in (area, *area.findall("widget"))}
    for widget in root.iter("widget"):
        if id(widget) in containers:
            continue
        properties = {}
        for prop in widget.findall("property"):
            value = prop[0]
            if value.tag == "rect":
                properties[prop.get("name")] = tuple(int(value.find(k).text) for k in ("x", "y", "width", "height"))
            elif value.tag == "palette":  # the one text colour a control fixes; others follow the desktop
                color = value.find(".//color")
                properties["textColor"] = tuple(int(color.find(k).text) for k in ("red", "green", "blue"))
            elif value.tag == "font":
                properties["bold"] = value.findtext("bold") == "true"
                # Qt Designer keeps points; the layout is drawn at 96 pixels per inch.
                properties["fontPixels"] = round(int(value.findtext("pointsize")) * 96 / 72)
            else:
                properties[prop.get("name")] = value.text or ""
        controls[widget.get("name")] = (widget.get("class"), properties)
    tab_order = [stop.text for stop in root.iter("tabstop")]
    return controls, tab_order


class PageTest(EngineTest):
    @classmethod
    def setUpClass(cls):
        cls.browser = open_browser(ENGINE)
        # Whatever the page's Content-Security-Policy refuses, from its first moment.
        if not cls.browser.cannot("preload"):
            cls.browser.preload("""window.refused = [];
                document.addEventListener('securitypolicyviolation', (e) => refused.push(e.violatedDirective));""")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def load(self, locale="en-US", url=None):
        self.set_locale(locale)
        self.browser.navigate(url or PAGE_URL)
        self.assertEqual(self.browser.wait_for("document.documentElement.dataset.ready"), "true")

    def js(self, expression):
        return self.browser.evaluate(expression)

    def focused(self):
        return self.js("document.activeElement.id")

    def selection(self, control):
        return self.js(f"[{control}.selectionStart, {control}.selectionEnd]")

    def value(self, control):
        return self.js(f"{control}.value")

    def press(self, key, modifiers=0, times=1):
        for _ in range(times):
            self.browser.press(key, modifiers)

    def replace_text(self, text):
        """Types over the focused field's selected text; an empty text erases it."""
        if text:
            self.browser.type(text)
        else:
            self.press("Backspace")

    def click_on(self, control):
        x, y = self.js(f"(r => [r.x + r.width / 2, r.y + r.height / 2])({control}.getBoundingClientRect())")
        self.browser.click(x, y)

    def failure_box(self):
        return self.js("failureBox.open ? failureMessage.textContent : null")

    def accessibility_nodes(self):
        """(role, name, description) of each node the accessibility tree exposes."""
        self.needs("devtools")
        nodes = self.browser.send("Accessibility.getFullAXTree")["nodes"]
        return [(n["role"]["value"], n.get("name", {}).get("value"), n.get("description", {}).get("value"))
                for n in nodes if not n.get("ignored")]

    # The window.

    def test_layout_is_the_desktop_layout(self):
        self.load()
        controls, _ = desktop_layout()
        window = self.js("(r => [r.x, r.y, r.width, r.height])(Form1.getBoundingClientRect())")
        self.assertEqual(tuple(window), controls["Form1"][1]["geometry"])
        for name, (kind, properties) in controls.items():
            if name == "Form1":
                continue
            with self.subTest(control=name):
                placed = self.js(f"""(() => {{
                    const c = document.getElementById('{name}'), r = c.getBoundingClientRect();
                    const w = Form1.getBoundingClientRect(), s = getComputedStyle(c);
                    return {{x: r.x - w.x - Form1.clientLeft, y: r.y - w.y - Form1.clientTop,
                             width: r.width, height: r.height, text: c instanceof HTMLInputElement ? c.value : c.textContent,
                             size: s.fontSize, weight: s.fontWeight, color: s.color}};
                }})()""")
                x, y, width, height = properties["geometry"]
                self.assertEqual((placed["x"], placed["y"]), (x, y))
                if kind != "QLabel":  # labels size themselves to their text in the font at hand
                    self.assertEqual((placed["width"], placed["height"]), (width, height))
                self.assertEqual(placed["text"], properties["text"])
                self.assertEqual(placed["size"], f"{properties['fontPixels']}px")
                self.assertEqual(int(placed["weight"]) >= 700, properties["bold"])
                if "textColor" in properties:
                    self.assertEqual(placed["color"], "rgb({}, {}, {})".format(*properties["textColor"]))

    def test_start_up(self):
        self.load()
        self.assertEqual(self.js("document.title"), "Kalvadur")
        self.assertEqual([self.value(c) for c in ("loket", "hajt", "szog", "tav")], ["58", "65", "2", ""])
        self.assertEqual(self.focused(), "loket")
        self.assertEqual(self.selection("loket"), [0, 2])
        self.assertIsNone(self.failure_box())

    def test_accessible_names(self):
        self.load()
        controls, tab_order = desktop_layout()
        nodes = self.accessibility_nodes()
        edits = [name for name in tab_order if controls[name][0].endswith(("QLineEdit", "TEdit"))]
        self.assertEqual([name for role, name, _ in nodes if role == "textbox"],
                         [controls[name][1]["accessibleName"] for name in edits])
        self.assertIn(("button", "OK", controls["Button1"][1]["accessibleDescription"]), nodes)

    def test_text_spacing_covers_and_cuts_no_caption(self):
        # The reader's own text spacing (WCAG 1.4.12's figures), set on every element as a reader's
        # bookmarklet does, on a wide screen.
        self.browser.set_viewport(1280, 800)
        try:
            self.load()
            self.browser.run("""for (const e of document.querySelectorAll('*')) {
                    e.style.setProperty('line-height', '1.5', 'important');
                    e.style.setProperty('letter-spacing', '0.12em', 'important');
                    e.style.setProperty('word-spacing', '0.16em', 'important');
                }
                for (const p of document.querySelectorAll('p')) p.style.setProperty('margin-bottom', '2em', 'important');""")
            self.browser.wait_for("parseFloat(getComputedStyle(Form1).getPropertyValue('--caption-room')) > 0")
            overlaps = self.js("""(() => {
                const box = (e) => e.getBoundingClientRect();
                const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                const window = box(Form1), controls = [...Form1.querySelectorAll('input, button')];
                return [...Form1.querySelectorAll('.label')].flatMap((label) => [
                    ...controls.filter((c) => meet(box(label), box(c))).map((c) => [label.id, c.id]),
                    ...(box(label).right > window.right || box(label).bottom > window.bottom ? [[label.id, 'Form1']] : [])]);
            })()""")
            self.assertEqual(overlaps, [])
            self.assertEqual(self.value("tav"), "")
            self.press("Enter")
            self.assertEqual(self.value("tav"), STARTUP_RESULT)
        finally:
            self.browser.set_viewport(800, 600)

    # The keyboard.

    def test_tab_order_wraps_and_selects_what_it_enters(self):
        self.load()
        _, tab_order = desktop_layout()
        forward, backward = [], []
        for _ in tab_order:
            self.press("Tab")
            forward.append(self.focused())
            if forward[-1] != "Button1":
                self.assertEqual(self.selection(forward[-1]), [0, len(self.value(forward[-1]))])
        for _ in tab_order:
            self.press("Tab", SHIFT)
            backward.append(self.focused())
        self.assertEqual(forward, tab_order[1:] + tab_order[:1])
        self.assertEqual(backward, list(reversed(tab_order)))

    def test_click_into_a_field_does_not_select(self):
        self.load()
        self.click_on("hajt")
        self.assertEqual(self.focused(), "hajt")
        start, end = self.selection("hajt")
        self.assertEqual(start, end)
        # A field entered by a click shows the focus as plainly as one entered by Tab.
        outline = self.js("(s => [s.outlineStyle, parseFloat(s.outlineWidth)])(getComputedStyle(hajt))")
        self.assertNotEqual(outline[0], "none")
        self.assertGreaterEqual(outline[1], 2)
        self.click_on("Label2")  # a caption takes no focus
        self.assertEqual(self.focused(), "hajt")

    def test_arrows_move_focus_only_from_the_button(self):
        self.load()
        for key, expected in (("ArrowRight", "loket"), ("ArrowDown", "loket"), ("ArrowLeft", "tav"), ("ArrowUp", "tav")):
            with self.subTest(key=key):
                self.click_on("Button1")
                self.press(key)
                self.assertEqual(self.focused(), expected)
        # In a field the arrows move the caret, Up and Down like Left and Right.
        self.press("Tab", SHIFT, times=3)
        self.assertEqual((self.focused(), self.selection("loket")), ("loket", [0, 2]))
        self.press("ArrowUp")
        self.assertEqual((self.focused(), self.selection("loket")), ("loket", [1, 1]))
        self.press("ArrowDown")
        self.assertEqual(self.selection("loket"), [2, 2])
        self.press("ArrowLeft")
        self.press("ArrowDown", SHIFT)
        self.assertEqual((self.focused(), self.selection("loket")), ("loket", [1, 2]))

    def test_enter_computes_from_every_control(self):
        self.load()
        _, tab_order = desktop_layout()
        for target in tab_order:
            with self.subTest(control=target):
                while self.focused() != "tav":
                    self.press("Tab")
                self.replace_text("x")
                while self.focused() != target:
                    self.press("Tab")
                self.press("Enter")
                self.assertEqual(self.value("tav"), STARTUP_RESULT)
        # Space on the focused button, and a click on it.
        for press in (lambda: self.press("Space"), lambda: self.click_on("Button1")):
            self.press("Tab", SHIFT)
            self.replace_text("x")
            self.press("Tab")
            press()
            self.assertEqual((self.focused(), self.value("tav")), ("Button1", STARTUP_RESULT))

    def test_enter_with_a_modifier_and_escape_do_nothing(self):
        self.load()
        for control in ("szog", "Button1"):
            while self.focused() != control:
                self.press("Tab")
            for key, modifiers in (("Enter", SHIFT), ("Enter", CTRL), ("Enter", ALT), ("Escape", 0)):
                with self.subTest(control=control, key=key, modifiers=modifiers):
                    self.press(key, modifiers)
                    self.assertEqual((self.value("tav"), self.focused(), self.failure_box()), ("", control, None))
        self.press("Enter")
        self.assertEqual(self.value("tav"), STARTUP_RESULT)

    # The separator.

    def test_hungarian_separator(self):
        with self.other_browser(locale="hu-HU"):
            self.load("hu-HU")
            self.replace_text("58,5")
            self.press("Enter")
            self.assertEqual(self.value("tav"), "349,42")
            self.press("Tab", times=5)
            self.replace_text("58.5")
            self.press("Enter")
            self.assertEqual(self.failure_box(), "'58.5' is not a valid floating point value.")
            self.press("Enter")
            self.assertEqual(self.value("tav"), "349,42")

    def test_separator_is_read_again_when_the_window_gets_the_focus(self):
        self.needs("locale")
        self.load("en-US")
        self.press("Enter")
        self.assertEqual(self.value("tav"), STARTUP_RESULT)
        self.set_locale("hu-HU")
        self.browser.open_other_tab()
        try:
            self.browser.wait_for("!document.hasFocus()")
        finally:
            self.browser.close_other_tab()
        self.browser.wait_for("document.hasFocus()")
        self.press("Enter")
        self.assertEqual(self.value("tav"), "343,47")

    # Failures.

    def test_bad_entry_shows_the_failure_box(self):
        self.load()
        self.press("Enter")
        self.replace_text("abc")
        self.press("Enter")
        self.assertEqual(self.failure_box(), "'abc' is not a valid floating point value.")
        self.assertEqual(self.js("failureCaption.textContent"), "Kalvadur")
        self.assertEqual(self.js("[...failureBox.querySelectorAll('button')].map(b => b.textContent)"), ["OK"])
        if not self.browser.cannot("devtools"):
            self.assertIn(("alertdialog", "Kalvadur", "'abc' is not a valid floating point value."),
                          self.accessibility_nodes())
        self.assertEqual(self.value("tav"), STARTUP_RESULT)
        # The window takes no input while the box is up.
        self.browser.type("9")
        self.click_on("Button1")
        self.assertEqual((self.value("loket"), self.value("tav")), ("abc", STARTUP_RESULT))
        self.press("Enter")
        self.assertIsNone(self.failure_box())
        self.assertEqual((self.focused(), self.selection("loket")), ("loket", [0, 3]))
        self.replace_text("100")
        self.press("Enter")
        self.assertEqual(self.value("tav"), "1021.02")

    def test_focus_goes_back_where_it_was(self):
        # field made bad, its entry, the control that computes, its key, the key that closes the box
        rows = (
            ("hajt", "6 5", "szog", "Enter", "Escape", "'6 5' is not a valid floating point value."),
            ("szog", "", "Button1", "Space", "Space", "'' is not a valid floating point value."),
            ("loket", " 1e5000", "tav", "Enter", "Enter", "' 1e5000' is not a valid floating point value."),
        )
        for field, entry, control, compute, close, message in rows:
            with self.subTest(field=field, control=control):
                self.load()
                while self.focused() != field:
                    self.press("Tab")
                self.replace_text(entry)
                while self.focused() != control:
                    self.press("Tab")
                self.press(compute)
                self.assertEqual(self.failure_box(), message)
                self.press(close)
                self.assertIsNone(self.failure_box())
                self.assertEqual((self.focused(), self.value("tav")), (control, ""))

    def test_floating_point_failures_leave_the_next_computation_clean(self):
        for bore, message in (("1.1e2466", "Floating point overflow."), ("1.09e10", "Invalid floating point operation.")):
            with self.subTest(bore=bore):
                self.load()
                self.press("Enter")
                self.replace_text(bore)
                self.press("Enter")
                self.assertEqual(self.failure_box(), message)
                self.press("Enter")
                self.assertEqual(self.value("tav"), STARTUP_RESULT)
                self.replace_text("100")
                self.press("Enter")
                self.assertEqual(self.value("tav"), "1021.02")

    def test_failure_box_keeps_tab(self):
        self.load()
        self.replace_text("abc")
        self.press("Enter")
        for modifiers in (0, SHIFT, 0, SHIFT):
            self.press("Tab", modifiers)
            self.assertEqual((self.focused(), self.failure_box()), ("failureOk", "'abc' is not a valid floating point value."))
        self.press("Enter")
        self.assertEqual((self.focused(), self.failure_box()), ("loket", None))

    def test_failure_message_is_english_with_the_entry_set_apart(self):
        # A right-to-left override in the entry must not turn the English text around it, and
        # markup in it is shown as typed, never made into elements.
        for entry in ("\u202eabc", "<b>5</b><img src=x onerror=window.ran=1>"):
            with self.subTest(entry=entry):
                self.load()
                self.paste_into_bore(entry)
                self.press("Enter")
                self.assertEqual(self.failure_box(), f"'{entry}' is not a valid floating point value.")
                self.assertEqual(self.js("failureMessage.closest('[lang]').lang"), "en")
                self.assertEqual(self.js("[...failureMessage.querySelectorAll('*')].map(e => [e.tagName, e.textContent])"),
                                 [["BDI", entry]])
                self.assertEqual(self.js("failureMessage.firstChild.data"), "'")
                self.assertEqual(self.js("window.ran === undefined"), True)

    # The result field.

    def test_result_field_shows_the_beginning_of_its_text(self):
        # From a field, and from the result field itself, whose caret would otherwise stay at the end.
        for control in ("szog", "tav"):
            with self.subTest(control=control):
                self.load()
                self.replace_text(LONG_BORE)
                while self.focused() != control:
                    self.press("Tab")
                self.press("Enter")
                self.assertEqual(self.value("tav"), LONG_RESULT)
                self.assertGreater(self.js("tav.scrollWidth"), self.js("tav.clientWidth"))  # it does not fit
                self.assertEqual((self.js("tav.scrollLeft"), self.selection("tav")), (0, [0, 0]))

    def test_result_reaches_screen_readers(self):
        self.load()
        self.assertEqual(self.js("resultNews.getAttribute('aria-live')"), "polite")
        for _ in range(2):  # the same result again is heard again
            self.press("Enter")
            self.assertEqual(self.browser.wait_for("resultNews.textContent"), "Hengertérfogat: 343.47 cm3")
        if not self.browser.cannot("devtools"):
            self.assertIn(("StaticText", "Hengertérfogat: 343.47 cm3", None), self.accessibility_nodes())

    def paste_into_bore(self, text):
        """Copies a text from another field and pastes it over the bore field's whole text."""
        self.js(f"""(() => {{ const t = document.createElement('textarea');
            t.id = 'clip'; t.value = {json.dumps(text)}; document.body.append(t); t.select(); }})()""")
        self.browser.press("c", CTRL, commands=["copy"])
        self.js("(clip.remove(), loket.focus(), loket.select())")
        self.browser.press("v", CTRL, commands=["paste"])

    def test_pasted_text_keeps_its_first_line(self):
        self.load()
        for line_break in ("\r\n", "\n", "\v", "\f", "\u0085", "\u2028", "\u2029"):
            with self.subTest(line_break=line_break):
                self.paste_into_bore(f"12.5{line_break}34")
                self.assertEqual(self.value("loket"), "12.5")
                self.press("Enter")
                self.assertEqual(self.value("tav"), "15.95")

    def test_a_long_entry_is_shown_cut_around_an_ellipsis(self):
        # The first and last thousand characters; a cut never splits a surrogate pair.
        smile = "\U0001F600"
        rows = (("A" * 1500 + "B" * 1500, "A" * 1000, "B" * 1000),
                ("A" * 999 + smile + "B" * 2000 + smile + "C" * 999, "A" * 999, smile + "C" * 999),
                ("D" * 2000, "D" * 2000, None))
        for entry, head, tail in rows:
            with self.subTest(length=len(entry)):
                self.load()
                self.paste_into_bore(entry)
                self.assertEqual(len(self.value("loket")), len(entry))
                self.press("Enter")
                shown = head if tail is None else f"{head}\n\u2026\n{tail}"
                self.assertEqual(self.failure_box(), f"'{shown}' is not a valid floating point value.")
                self.assertLessEqual(self.js("failureBox.getBoundingClientRect().bottom"), self.js("innerHeight"))
                self.press("Enter")
                self.assertEqual((self.failure_box(), self.focused()), (None, "loket"))

    def test_click_on_the_background_keeps_the_focus(self):
        self.load()
        self.press("Tab")
        for x, y in ((10, 10), (600, 300), (60, 380)):  # the desktop, beside the window, the window
            with self.subTest(x=x, y=y):
                self.browser.click(x, y)
                self.assertEqual(self.focused(), "hajt")
        # Even with the focus lost, Enter computes and the focus goes back.
        self.js("document.activeElement.blur()")
        self.assertEqual(self.focused(), "")
        self.press("Enter")
        self.assertEqual((self.focused(), self.value("tav")), ("hajt", STARTUP_RESULT))

    # The page.

    def test_dark_scheme_reads_at_four_and_a_half_to_one(self):
        with self.other_browser(scheme="dark"):
            self.load()
            self.assertEqual(self.js("matchMedia('(prefers-color-scheme: dark)').matches"), True)
            self.replace_text("abc")
            self.press("Enter")
            contrasts = text_contrasts(self.browser)
        self.assertTrue({"Label6", "Label3", "loket", "Button1", "failureMessage"} <= {e for e, _ in contrasts})
        self.assertEqual([(e, round(c, 2)) for e, c in contrasts if c < 4.5], [])
        # On a light desktop the window keeps its own colours: black on the system's face.
        self.load()
        self.assertEqual(self.js("getComputedStyle(Label3).color"), "rgb(0, 0, 0)")

    def axe_in_both_states(self):
        """axe-core's violations at start and with the failure box up."""
        self.load()
        found = axe_violations(self.browser)
        self.replace_text("abc")
        self.press("Enter")
        self.assertTrue(self.failure_box())
        return found + axe_violations(self.browser)

    def test_axe_finds_nothing(self):
        self.assertEqual(self.axe_in_both_states(), [])
        with self.other_browser(scheme="dark"):
            self.assertEqual(self.axe_in_both_states(), [])

    def test_strict_policy_and_nothing_from_the_network(self):
        self.needs("requests")
        self.browser.record_requests()
        try:
            self.load()
            self.press("Enter")
            self.assertEqual(self.value("tav"), STARTUP_RESULT)
        finally:
            requested = {url.split(":")[0] for url in self.browser.take_requests()}
        self.assertLessEqual(requested, {"file"})
        policy = self.js("document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertIn("default-src 'none'", policy)
        self.assertNotIn("unsafe-inline", policy)
        self.assertNotIn("connect-src", policy)
        # Every script that runs has its hash, and so has the stylesheet; the module's data block runs nothing.
        self.assertEqual(self.js("document.querySelectorAll('script:not([type])').length"), policy.count("'sha256-") - 1)
        self.assertEqual(self.js("refused"), [])

    def test_without_javascript_one_line_says_so(self):
        with self.other_browser(javascript=False):
            self.browser.navigate(PAGE_URL)
            said = self.js("[...document.querySelectorAll('p')].filter((p) => p.getClientRects().length)"
                           ".map((p) => p.textContent)")
        self.assertTrue(any("JavaScript" in line for line in said), said)

    def cannot_run_notice(self):
        """The page's notice in place of the window: (its texts, the English reason), with no control left."""
        self.assertEqual(self.js("document.querySelectorAll('input, button, dialog').length"), 0)
        notice = self.js("[...cannotRun.querySelectorAll('h2, p')].filter((e) => e.getClientRects().length)"
                         ".map((e) => e.textContent.replace(/\\s+/g, ' '))")
        self.assertEqual((self.js("cannotRun.getAttribute('role')"), self.js("cannotRunReason.lang")), ("alert", "en"))
        return notice[:-1], notice[-1]

    def test_a_core_that_cannot_load_says_so(self):
        # The module's first bytes (its magic number) spoilt: the start ends and says so in place.
        page = PAGE.read_text()
        spoilt = page.replace('type="application/wasm">AGFzbQ', 'type="application/wasm">AAAAAA', 1)
        self.assertNotEqual(spoilt, page)
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "index.html"
            path.write_text(spoilt)
            self.browser.navigate(path.as_uri())
            self.assertEqual(self.browser.wait_for("document.documentElement.dataset.ready"), "failed")
            texts, reason = self.cannot_run_notice()
            self.assertIn("A számolómag nem töltődött be.", texts)
            self.assertIn("CompileError", reason)
            self.press("Enter")
            self.assertEqual(self.js("document.querySelectorAll('input, button, dialog').length"), 0)

    def test_a_browser_without_the_cores_features_says_so_at_once(self):
        # Chromium without WebAssembly, or without its exception instructions; Firefox without WebAssembly.
        cases = {"chromium": ((["--js-flags=--jitless"], "ReferenceError"),
                              (["--js-flags=--no-wasm-legacy-eh"], "CompileError")),
                 "firefox": (({"javascript.options.wasm": False}, "ReferenceError"),)}
        if ENGINE not in cases:
            self.skipTest(f"{ENGINE}: its driver cannot start it without WebAssembly")
        for setting, error in cases[ENGINE]:
            with self.subTest(setting=setting):
                settings = {"args": setting} if ENGINE == "chromium" else {"prefs": setting}
                with self.other_browser(settings=settings):
                    self.browser.navigate(PAGE_URL)
                    self.assertEqual(self.browser.wait_for("document.documentElement.dataset.ready"), "unsupported")
                    texts, reason = self.cannot_run_notice()
                self.assertIn("A Kalvadur itt nem tud számolni", texts)
                self.assertTrue(any("Firefox 102" in text and "Safari 16" in text for text in texts), texts)
                self.assertIn(error, reason)

    def test_page_works_alone_from_the_disk(self):
        # index.html copied without its icons, manifest and worker.
        with tempfile.TemporaryDirectory() as alone:
            shutil.copy(PAGE, alone)
            self.load(url=(pathlib.Path(alone) / "index.html").as_uri())
            self.press("Enter")
            self.assertEqual(self.value("tav"), STARTUP_RESULT)
            self.assertEqual(self.js("navigator.serviceWorker ? navigator.serviceWorker.controller : null"), None)


def main():
    global PAGE, PAGE_URL, ENGINE
    PAGE = page_from_command_line(__doc__) / "index.html"
    ENGINE = engine_from_command_line(__doc__)
    PAGE_URL = PAGE.as_uri()
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
