# SPDX-License-Identifier: MIT
"""Measures the browser edition (scripts/web-bench.sh builds what it needs).

- page weight: every file the page loads, raw and gzip-compressed;
- time to ready: performance.now() when the WebAssembly core is ready and
  the bore field has the focus, i.e. milliseconds from navigation start;
  the median of LOADS loads (20), from file:// and from a local HTTP server (the
  page alone, as on a first visit, and through its service worker), each
  beside a blank page of the same size loaded the same way (a field and a
  comment as long as the page, ready at DOMContentLoaded with its field
  focused), the floor on this machine; the goal is 1.5 times that floor;
- one computation (the start-up entries): the core called from the page in
  Chromium, the page's whole OK (texts in and out, the result field), and
  the same C++ loop native and as WebAssembly under node, each as a ratio to
  native; the goal is 2 times native. The four take turns for ROUNDS rounds
  (7), and each figure is its best round;
- a long entry (1 MB, --long-entry): paste, Enter and closing the failure
  box, each the median of ROUNDS rounds beside a bare page with plain fields
  in the same run (long_entry.py); the goal is 300 ms over the bare page.

    /usr/bin/python3 web/tools/bench.py PAGE_DIR [--loads N] [--rounds N] [--native-loop EXE --wasm-loop JS]
"""

import argparse
import gzip
import pathlib
import statistics
import subprocess
import tempfile
import urllib.parse

from browsers import open_browser
from local_server import LocalServer
from long_entry import long_entry_figures

GOAL_GZIP_BYTES = 150 * 1024
GOAL_READY_RATIO = 1.5
GOAL_NATIVE_RATIO = 2.0
GOAL_LONG_ENTRY_MS = 300


def loaded_files(browser, url, page):
    """The files a load of the page fetches, from the browser's own requests,
    with those that its service worker keeps for offline use (the manifest's
    icons): everything that a visit over the network brings."""
    browser.record_requests()
    browser.navigate(url)
    browser.wait_for("document.documentElement.dataset.ready")
    files = []
    for requested in browser.take_requests():
        url = urllib.parse.urlparse(requested)
        files.append(page / pathlib.PurePosixPath(url.path).name)
    worker = page / "service-worker.js"
    kept = worker.read_text().split("const FILES = '")[1].split("'")[0].split() if worker.is_file() else []
    return sorted(set(files) | {page / name for name in kept} | ({worker} if kept else set()))


def ready_time(browser, url):
    browser.navigate(url)
    browser.wait_for("document.documentElement.dataset.ready")
    if browser.evaluate("document.activeElement.id") != "loket":
        raise SystemExit("the bore field does not have the focus at ready")
    return browser.evaluate("window.kalvadurReadyAt")


def paired_ready_times(browser, blank_url, url, loads):
    """The blank page's times and the page's, loaded in turns so that both
    meet the same load on a shared machine."""
    pairs = [(ready_time(browser, blank_url), ready_time(browser, url)) for _ in range(loads)]
    return [blank for blank, _ in pairs], [page for _, page in pairs]


# The floor on this machine: a blank page as large as the page, timed the
# same way (its field focused at DOMContentLoaded).
BLANK_PAGE = """<!DOCTYPE html><title>blank</title><input id="loket"><script>
addEventListener('DOMContentLoaded', () => { loket.focus(); window.kalvadurReadyAt = performance.now();
  document.documentElement.dataset.ready = 'true'; });</script><!--FILL-->"""


def blank_page(size):
    return BLANK_PAGE.replace("FILL", "x" * max(0, size - len(BLANK_PAGE)))


# The core as the page carries it (its bytes in the page's data block), set
# up once with the start-up entries in its memory; then each round times it.
CORE_IN_PAGE = """(async () => {
  const bytes = Uint8Array.from(atob(coreBinary.textContent.trim()), (c) => c.charCodeAt(0));
  const core = await createKalvadurCore({wasmBinary: bytes});
  const args = [];
  for (const text of ['58', '65', '2', '.']) {
    const encoded = new TextEncoder().encode(text);
    const at = core._malloc(encoded.length);
    core.HEAPU8.set(encoded, at);
    args.push(at, encoded.length);
  }
  window.benchCall = () => core._kalvadur_calculate(...args);
})()"""

ROUND_IN_PAGE = """(() => {
  const time = (count, run) => {
    for (let i = 0; i < count / 10; ++i) run();
    const start = performance.now();
    for (let i = 0; i < count; ++i) run();
    return (performance.now() - start) * 1e6 / count;
  };
  const coreCall = time(100000, benchCall);
  const click = time(20000, () => Button1.click());
  if (tav.value !== '343.47') throw new Error('wrong result ' + tav.value);
  return [coreCall, click];
})()"""


def loop_figure(command):
    return float(subprocess.check_output(command, text=True))


def computation_rounds(browser, native_loop, wasm_loop, rounds):
    """Best of ROUNDS rounds for each way of computing. The ways take turns,
    so that each meets the same load and the same processor on a shared
    machine, whose processors differ by more than the goal allows."""
    browser.evaluate(CORE_IN_PAGE)
    figures = {"native": [], "core": [], "click": [], "wasm": []}
    for _ in range(rounds):
        if native_loop:
            figures["native"].append(loop_figure([native_loop]))
        core_call, click = browser.evaluate(ROUND_IN_PAGE)
        figures["core"].append(core_call)
        figures["click"].append(click)
        if wasm_loop:
            figures["wasm"].append(loop_figure(["node", wasm_loop]))
    return {way: min(times) if times else None for way, times in figures.items()}


def print_long_entry(browser, url, options):
    browser.send("Emulation.setLocaleOverride", locale="en-US")
    figures = long_entry_figures(browser, url, options.long_entry, options.rounds)
    print(f"A long entry ({options.long_entry} characters), the median of {options.rounds} rounds beside a bare page:")
    for step, (page, bare) in figures.items():
        over = page - bare
        print(f"  {step:<6} {page:7.0f} ms, a bare page {bare:7.0f} ms: {over:+6.0f} ms "
              f"({'within' if over <= GOAL_LONG_ENTRY_MS else 'OVER'} the goal of +{GOAL_LONG_ENTRY_MS} ms)")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("page", type=pathlib.Path)
    parser.add_argument("--loads", type=int, default=20)
    parser.add_argument("--native-loop")
    parser.add_argument("--wasm-loop")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--long-entry", type=int, default=1_000_000, help="characters (0: not measured)")
    parser.add_argument("--only-long-entry", action="store_true")
    options = parser.parse_args()
    page = options.page.resolve()
    file_url = (page / "index.html").as_uri()

    if options.only_long_entry:
        with open_browser("chromium") as browser:
            print_long_entry(browser, file_url, options)
        return

    with tempfile.TemporaryDirectory() as blank_folder:
        blank = pathlib.Path(blank_folder) / "index.html"
        blank.write_text(blank_page((page / "index.html").stat().st_size))
        with LocalServer(page) as server, LocalServer(blank_folder) as blank_server, open_browser("chromium") as browser:
            browser.send("Emulation.setLocaleOverride", locale="en-US")
            browser.send("Network.setCacheDisabled", cacheDisabled=True)
            from_blank_file, from_file = paired_ready_times(browser, blank.as_uri(), file_url, options.loads)
            blank_url, page_url = blank_server.url + "index.html", server.url + "index.html"
            # Over http without the service worker, as on a first visit...
            browser.send("Network.setBypassServiceWorker", bypass=True)
            from_blank_http, from_http_alone = paired_ready_times(browser, blank_url, page_url, options.loads)
            browser.send("Network.setBypassServiceWorker", bypass=False)
            # ...and with it, once the first load has installed it.
            ready_time(browser, page_url)
            browser.wait_for("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)")
            from_blank_worker, from_http = paired_ready_times(browser, blank_url, page_url, options.loads)
            files = loaded_files(browser, server.url + "index.html", page)
            figures = computation_rounds(browser, options.native_loop, options.wasm_loop, options.rounds)
            if options.long_entry:
                print_long_entry(browser, file_url, options)

    print("Page weight (every file the page loads):")
    total_raw = total_gzip = 0
    for path in files:
        raw = path.read_bytes()
        packed = len(gzip.compress(raw, 9))
        total_raw += len(raw)
        total_gzip += packed
        print(f"  {path.name:<26} {len(raw):>8} B raw {packed:>8} B gzip")
    verdict = "within" if total_gzip < GOAL_GZIP_BYTES else "OVER"
    print(f"  {'total':<26} {total_raw:>8} B raw {total_gzip:>8} B gzip ({verdict} the goal of {GOAL_GZIP_BYTES} B)")

    print(f"Time from navigation start to ready (core ready, bore focused), {options.loads} loads:")
    for name, times, blank_times in (("file://", from_file, from_blank_file),
                                     ("http, no worker", from_http_alone, from_blank_http),
                                     ("http, its worker", from_http, from_blank_worker)):
        floor = statistics.median(blank_times)
        median = statistics.median(times)
        ratio = median / floor
        print(f"  {name:<17} median {median:6.1f} ms, min {min(times):6.1f}, max {max(times):6.1f}; "
              f"a blank page {floor:6.1f} ms: {ratio:.2f} x ({'within' if ratio <= GOAL_READY_RATIO else 'OVER'} "
              f"the goal of {GOAL_READY_RATIO} x)")

    print(f"One computation (58, 65, 2), the best of {options.rounds} rounds taken in turns:")
    native = figures["native"]

    def against_native(figure):
        if native is None:
            return ""
        ratio = figure / native
        return " = {:.1f} x native ({} the goal of {} x)".format(
            ratio, "within" if ratio <= GOAL_NATIVE_RATIO else "OVER", GOAL_NATIVE_RATIO)

    if native is not None:
        print(f"  C++ loop, native x86_64                    {native:8.0f} ns")
    print(f"  WebAssembly in Chromium, the core's call   {figures['core']:8.0f} ns{against_native(figures['core'])}")
    # Not a goal: it also writes the result field and its announcement.
    print(f"  the page's OK in Chromium (texts, result)  {figures['click']:8.0f} ns")
    if figures["wasm"] is not None:
        print(f"  same C++ loop, WebAssembly under node      {figures['wasm']:8.0f} ns{against_native(figures['wasm'])}")


if __name__ == "__main__":
    main()
