# SPDX-License-Identifier: MIT
"""What a long entry costs in the page, beside a bare page that has only the
browser's own work: plain fields, and a dialog with a short message that
Enter opens and whose OK gives the focus back. Each step is timed from the
key to the next frame drawn after it, in the same Chromium, the two pages
taking turns:

- paste: Ctrl+V of the entry into the selected bore field;
- Enter: the failure box comes up;
- close: Enter on the box's OK, until the bore field has the focus again.
"""

import pathlib
import statistics
import tempfile
import time

# The bare page: the page's ids, so that the same steps drive both.
BARE_PAGE = """<!DOCTYPE html><title>bare</title>
<input id="loket" value="58"><input id="hajt" value="65"><input id="szog" value="2"><input id="tav">
<dialog id="failureBox"><p>not a number</p><button id="failureOk">OK</button></dialog>
<script>
addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && !failureBox.open) { event.preventDefault(); failureBox.showModal(); failureOk.focus(); }
});
failureOk.addEventListener('click', () => { failureBox.close(); loket.focus(); loket.select(); });
document.documentElement.dataset.ready = 'true';
</script>"""

NEXT_FRAME = "new Promise((done) => requestAnimationFrame(() => setTimeout(() => done(true))))"


def _copy(browser, text_length):
    """Puts an entry of digits, text_length long, on the clipboard, as a person copies it."""
    browser.evaluate(f"""(() => {{ const t = document.createElement('textarea'); t.id = 'clip';
        t.value = '1234567890'.repeat({text_length // 10 + 1}).slice(0, {text_length});
        document.body.append(t); t.select(); return true; }})()""")
    browser.press("c", 2, commands=["copy"])
    browser.evaluate("(clip.remove(), loket.focus(), loket.select(), true)")


def _timed(browser, action, until):
    start = time.perf_counter()
    action()
    browser.wait_for(until, timeout=120)
    browser.evaluate(NEXT_FRAME)
    return (time.perf_counter() - start) * 1000


def _one_round(browser, url, length):
    browser.navigate(url)
    browser.wait_for("document.documentElement.dataset.ready === 'true'")
    _copy(browser, length)
    paste = _timed(browser, lambda: browser.press("v", 2, commands=["paste"]), f"loket.value.length === {length}")
    enter = _timed(browser, lambda: browser.press("Enter"), "failureBox.open")
    close = _timed(browser, lambda: browser.press("Enter"),
                   "!failureBox.open && document.activeElement.id === 'loket'")
    return paste, enter, close


def long_entry_figures(browser, page_url, length, rounds):
    """{step: (the page's median ms, the bare page's median ms)} over the rounds."""
    with tempfile.TemporaryDirectory() as folder:
        bare = pathlib.Path(folder) / "bare.html"
        bare.write_text(BARE_PAGE)
        page_times, bare_times = [], []
        for _ in range(rounds):
            page_times.append(_one_round(browser, page_url, length))
            bare_times.append(_one_round(browser, bare.as_uri(), length))
    steps = ("paste", "Enter", "close")
    return {step: (statistics.median(t[i] for t in page_times), statistics.median(t[i] for t in bare_times))
            for i, step in enumerate(steps)}
