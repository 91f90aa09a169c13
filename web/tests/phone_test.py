# SPDX-License-Identifier: MIT
"""The browser edition on phones: the built page in one engine with a phone's
viewport, and its touch screen where the engine's driver emulates one (a
mouse's clicks where it does not), used with taps and an on-screen keyboard.

    /usr/bin/python3 web/tests/phone_test.py PAGE_DIR ENGINE [unittest options]
"""

import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "web" / "tools"))
from browsers import open_browser  # noqa: E402
from page_checks import EngineTest, axe_violations, engine_from_command_line, page_from_command_line  # noqa: E402

PAGE_URL = None  # set from the command line
ENGINE = None
# Upright, and on their side, where the window at its place would not fit.
PHONES = ((320, 640), (360, 640), (375, 667), (640, 360), (844, 390))
CONTROLS = ("loket", "hajt", "szog", "Button1", "tav")
FIELDS = ("loket", "hajt", "szog", "tav")

BOX = "(e => (r => ({left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height}))" \
      "(e.getBoundingClientRect()))"


class PhoneTest(EngineTest):
    @classmethod
    def setUpClass(cls):
        cls.browser = open_browser(ENGINE)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def js(self, expression):
        return self.browser.evaluate(expression)

    def load(self, width, height):
        self.browser.set_viewport(width, height, phone=True)
        self.browser.navigate(PAGE_URL)
        self.assertEqual(self.browser.wait_for("document.documentElement.dataset.ready"), "true")
        narrowest = self.js("innerWidth")
        if narrowest != width:
            self.skipTest(f"{self.browser.engine}: its window is no narrower than {narrowest} px")

    def box(self, element_id):
        return self.js(f"{BOX}(document.getElementById('{element_id}'))")

    def tap_on(self, element_id):
        """A tap on the element, scrolled to first where it is off the screen, as a person does."""
        self.js(f"document.getElementById('{element_id}').scrollIntoView({{block: 'nearest'}})")
        box = self.box(element_id)
        x, y = box["left"] + box["width"] / 2, box["top"] + box["height"] / 2
        if self.browser.cannot("touch"):
            self.browser.click(x, y)
        else:
            self.browser.tap(x, y)

    def enter_by_taps(self, field, text):
        """Taps the field, erases it with the keyboard's backspace and types the text."""
        self.tap_on(field)
        self.assertEqual(self.js("document.activeElement.id"), field)
        self.js(f"{field}.setSelectionRange({field}.value.length, {field}.value.length)")
        for _ in range(len(self.js(f"{field}.value"))):
            self.browser.press("Backspace")
        self.browser.insert_text(text)

    def assert_fits(self):
        self.assertLessEqual(self.js("document.documentElement.scrollWidth"), self.js("innerWidth"))

    def assert_in_view(self, element_id):
        """The element lies wholly in what the screen shows (above an on-screen keyboard)."""
        box = self.box(element_id)
        top, height = self.js("[visualViewport.offsetTop, visualViewport.height]")
        self.assertGreaterEqual(box["top"], top, element_id)
        self.assertLessEqual(box["bottom"], top + height, element_id)

    def test_one_column_that_fits(self):
        for width, height in PHONES:
            with self.subTest(width=width):
                self.load(width, height)
                self.assertEqual(self.js("innerWidth"), width)
                self.assert_fits()
                boxes = {name: self.box(name) for name in CONTROLS}
                for name, box in boxes.items():
                    self.assertGreaterEqual((box["width"], box["height"]), (44, 44), name)
                    self.assertLessEqual(box["right"], width, name)
                # Each caption above its field; the fields and OK the full width of the column, in the window's order.
                tops = [boxes[name]["top"] for name in CONTROLS]
                self.assertEqual(tops, sorted(tops))
                self.assertEqual({boxes[name]["width"] for name in CONTROLS}, {boxes["loket"]["width"]})
                for caption, field in (("Label3", "loket"), ("Label2", "hajt"), ("Label4", "szog"), ("Label5", "tav")):
                    self.assertLessEqual(self.box(caption)["bottom"], boxes[field]["top"], caption)
                sizes = self.js("""[...document.querySelectorAll('#Form1 *')]
                    .filter((e) => e.getClientRects().length && (e.value || e.textContent.trim()))
                    .map((e) => [e.id, parseFloat(getComputedStyle(e).fontSize)])""")
                self.assertEqual([(name, size) for name, size in sizes if size < 16], [])

    def test_computation_by_taps_shows_the_whole_result(self):
        for width, height in PHONES:
            with self.subTest(width=width):
                self.load(width, height)
                self.enter_by_taps("loket", "100")
                self.tap_on("Button1")
                self.assertEqual(self.js("tav.value"), "1021.02")
                self.enter_by_taps("loket", "947000000")
                self.tap_on("Button1")
                self.assertEqual(self.js("tav.value"), "9.15657783973793E16")
                self.assertLessEqual(self.js("tav.scrollWidth"), self.js("tav.clientWidth"))
                self.assert_in_view("tav")
                self.assert_fits()

    def test_go_shows_the_result_above_the_keyboard(self):
        # With the keyboard up, a 360 x 740 phone shows about 440 px; Go from each field.
        for field in ("loket", "hajt", "szog"):
            with self.subTest(field=field):
                self.load(360, 440)
                self.enter_by_taps(field, "100")
                self.browser.press("Enter")
                self.assertTrue(self.js("tav.value"))
                self.assert_in_view("tav")
                self.assertEqual(self.js("document.activeElement.id"), field)

    def test_a_tap_beside_the_controls_lets_the_keyboard_close(self):
        self.needs("touch")
        self.load(*PHONES[1])
        for beside in ("Label1", "Label3"):  # the subtitle, a caption
            with self.subTest(beside=beside):
                self.tap_on("hajt")
                self.assertEqual(self.js("document.activeElement.id"), "hajt")
                self.tap_on(beside)
                self.assertEqual(self.js("document.activeElement"), self.js("document.body"))

    def test_failure_box_fits_and_is_centred(self):
        for width, height in PHONES:
            with self.subTest(width=width):
                self.load(width, height)
                self.enter_by_taps("hajt", "abc" * 20)  # a long entry, quoted whole
                self.tap_on("Button1")
                self.assertTrue(self.js("failureBox.open"))
                box = self.box("failureBox")
                self.assertGreaterEqual(box["left"], 0)
                self.assertLessEqual(box["right"], width)
                self.assertLessEqual(box["bottom"], height)
                # Centred in what the page shows, beside a scroll bar that takes room (Firefox's).
                shown = self.js("document.documentElement.clientWidth")
                self.assertAlmostEqual(box["left"], shown - box["right"], delta=1)
                self.assertAlmostEqual(box["top"], height - box["bottom"], delta=1)
                ok = self.box("failureOk")
                self.assertGreaterEqual((ok["width"], ok["height"]), (44, 44))
                self.assert_fits()
                self.tap_on("failureOk")
                self.assertFalse(self.js("failureBox.open"))

    def test_axe_finds_nothing(self):
        width, height = PHONES[0]
        self.load(width, height)
        self.assertEqual(axe_violations(self.browser), [])
        self.enter_by_taps("loket", "x")
        self.tap_on("Button1")
        self.assertTrue(self.js("failureBox.open"))
        self.assertEqual(axe_violations(self.browser), [])

    def test_keyboard_hints(self):
        # The on-screen keyboard: digits and the separator first, and Enter that computes.
        self.load(*PHONES[0])
        hints = self.js(f"{list(FIELDS)}.map((id) => ['inputmode', 'enterkeyhint']"
                        ".map((name) => document.getElementById(id).getAttribute(name)))")
        self.assertEqual(hints, [["decimal", "go"]] * len(FIELDS))


def main():
    global PAGE_URL, ENGINE
    PAGE_URL = (page_from_command_line(__doc__) / "index.html").as_uri()
    ENGINE = engine_from_command_line(__doc__)
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
