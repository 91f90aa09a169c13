# SPDX-License-Identifier: MIT
"""What the page's tests share: axe-core's findings and the contrast of every
text against what it is drawn on, in the page as it stands; the built
page's folder and the engine from the command line; a test case that says
why it skips what its engine cannot do."""

import contextlib
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tools"))
from browsers import ENGINES, BrowserCannot, missing, open_browser  # noqa: E402

# Installed by scripts/install-deps.sh (npm ci in web/tests), never by a test.
AXE = pathlib.Path(__file__).resolve().parent / "node_modules" / "axe-core" / "axe.min.js"


def axe_violations(browser):
    """axe-core's violations in the page as it stands: (rule, impact, elements)."""
    if not AXE.is_file():
        raise FileNotFoundError(f"{AXE} is missing: run scripts/install-deps.sh web")
    if not browser.evaluate("typeof axe === 'object'"):
        browser.run(AXE.read_text())
    return browser.evaluate("""axe.run(document, {resultTypes: ['violations']}).then((found) =>
        found.violations.map((v) => [v.id, v.impact, v.nodes.map((n) => n.target.join(' '))]))""")


# Each visible element that holds text of its own, with the contrast of its
# text colour against the first background behind it that is not
# transparent (WCAG 2 relative luminance).
CONTRASTS = """(() => {
    const channel = (c) => (c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    const rgba = (text) => text.match(/[\\d.]+/g).map(Number);
    const luminance = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
    const background = (element) => {
        for (let e = element; e; e = e.parentElement) {
            const colour = rgba(getComputedStyle(e).backgroundColor);
            if (colour.length < 4 || colour[3] > 0) return colour;
        }
        return [255, 255, 255];
    };
    const texts = [...document.querySelectorAll('body *')].filter((e) => {
        const box = e.getBoundingClientRect();
        const own = e instanceof HTMLInputElement ? e.value :
            [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join('').trim();
        return own && box.width > 1 && box.height > 1 && getComputedStyle(e).visibility !== 'hidden';
    });
    return texts.map((e) => {
        const [a, b] = [luminance(rgba(getComputedStyle(e).color)), luminance(background(e))];
        return [e.id || e.tagName, (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)];
    });
})()"""


def text_contrasts(browser):
    return browser.evaluate(CONTRASTS)


def page_from_command_line(usage, needs="index.html"):
    """The built page's folder, taken from the command line before unittest reads it."""
    if len(sys.argv) < 2:
        sys.exit(usage)
    folder = pathlib.Path(sys.argv.pop(1)).resolve()
    if not (folder / needs).is_file():
        sys.exit(f"no {needs} in {folder}: build the page with make web")
    return folder


def engine_from_command_line(usage):
    """The engine named on the command line; a test without it exits 77 (skipped, or failed in CI)."""
    if len(sys.argv) < 2 or sys.argv[1] not in ENGINES:
        sys.exit(usage)
    engine = sys.argv.pop(1)
    absent = missing(engine)
    if absent:
        print(f"SKIPPED: {engine} cannot run here, missing {absent} (scripts/install-deps.sh web installs it)")
        sys.exit(77)
    return engine


class EngineTest(unittest.TestCase):
    """A test case over self.browser, with what only some engines can do."""

    def needs(self, feature):
        """Skips the rest of the test, saying why, where the engine cannot do it."""
        reason = self.browser.cannot(feature)
        if reason:
            self.skipTest(f"{self.browser.engine}: {reason}")

    @contextlib.contextmanager
    def other_browser(self, **start):
        """self.browser is, for a while, a browser of the same engine started otherwise
        (open_browser's settings, scheme, javascript, locale); a skip where it cannot be."""
        kept = self.browser
        try:
            other = open_browser(kept.engine, **start)
        except BrowserCannot as reason:
            self.skipTest(f"{kept.engine}: {reason}")
        with other as self.browser:
            try:
                yield
            finally:
                self.browser = kept

    def set_locale(self, locale):
        """The browser's language and number format: the one it was started with, or
        another where its driver sets one per page."""
        if self.browser.cannot("locale"):
            if locale != self.browser.locale:
                self.needs("locale")
            return
        self.browser.send("Emulation.setLocaleOverride")
        self.browser.send("Emulation.setLocaleOverride", locale=locale)
