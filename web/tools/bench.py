# SPDX-License-Identifier: MIT
"""Measures the browser edition (scripts/web-bench.sh builds what it needs).

- page weight: every file the page loads, raw and gzip-compressed;
- time to ready: performance.now() when the WebAssembly core is ready and
  the bore field has the focus, i.e. milliseconds from navigation start;
  the median of LOADS loads, from file:// and from a local HTTP server,
  beside an empty page's time to DOMContentLoaded, the floor on this machine;
- one computation (the start-up entries): the core called from the page in
  Chromium, the page's whole OK (texts in and out, the result field), and
  the same C++ loop native and as WebAssembly under node.

    /usr/bin/python3 web/tools/bench.py PAGE_DIR [--loads N] [--native-loop EXE --wasm-loop JS]
"""

import argparse
import gzip
import pathlib
import socket
import statistics
import subprocess
import tempfile
import time
import urllib.parse

import cdp

GOAL_GZIP_BYTES = 150 * 1024
GOAL_READY_MS = 100


def loaded_files(browser, url, page):
    """The files a load of the page fetches, from the browser's own requests."""
    browser.send("Network.enable")
    browser.clear_events()
    browser.navigate(url)
    browser.wait_for("document.documentElement.dataset.ready")
    files = []
    for request in browser.take_events("Network.requestWillBeSent"):
        url = urllib.parse.urlparse(request["request"]["url"])
        if url.scheme == "file":  # not the data: URL of the module inside core.js
            files.append(page / pathlib.PurePosixPath(url.path).name)
    browser.send("Network.disable")
    return sorted(set(files))


def ready_times(browser, url, loads):
    times = []
    for _ in range(loads):
        browser.navigate(url)
        browser.wait_for("document.documentElement.dataset.ready")
        if browser.evaluate("document.activeElement.id") != "loket":
            raise SystemExit("the bore field does not have the focus at ready")
        times.append(browser.evaluate("window.kalvadurReadyAt"))
    return times


# The floor on this machine: a page with nothing in it, timed the same way.
EMPTY_PAGE = """<!DOCTYPE html><title>empty</title><script>
addEventListener('DOMContentLoaded', () => { window.kalvadurReadyAt = performance.now();
  document.documentElement.dataset.ready = 'true'; });</script><input id="loket" autofocus>"""


IN_PAGE = """(async () => {
  const core = await createKalvadurCore();
  const texts = ['58', '65', '2', '.'].map((t) => new TextEncoder().encode(t));
  const args = [];
  for (const bytes of texts) {
    const at = core._malloc(bytes.length);
    core.HEAPU8.set(bytes, at);
    args.push(at, bytes.length);
  }
  const time = (count, run) => {
    for (let i = 0; i < count / 10; ++i) run();
    const start = performance.now();
    for (let i = 0; i < count; ++i) run();
    return (performance.now() - start) * 1e6 / count;
  };
  const coreCall = time(100000, () => core._kalvadur_calculate(...args));
  const click = time(20000, () => Button1.click());
  if (tav.value !== '343.47') throw new Error('wrong result ' + tav.value);
  return [coreCall, click];
})()"""


def served(page):
    """A local HTTP server for the page, in a process of its own."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    server = subprocess.Popen(["/usr/bin/python3", "-m", "http.server", str(port), "--bind", "127.0.0.1",
                               "--directory", str(page)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=1):
                return server, port
        except OSError:
            time.sleep(0.05)
    server.kill()
    raise SystemExit("the HTTP server did not start")


def loop_figure(command, runs=5):
    return statistics.median(float(subprocess.check_output(command, text=True)) for _ in range(runs))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("page", type=pathlib.Path)
    parser.add_argument("--loads", type=int, default=10)
    parser.add_argument("--native-loop")
    parser.add_argument("--wasm-loop")
    options = parser.parse_args()
    page = options.page.resolve()
    file_url = (page / "index.html").as_uri()

    server, port = served(page)
    http_url = f"http://127.0.0.1:{port}/index.html"
    try:
        with cdp.Chromium() as browser:
            browser.send("Emulation.setLocaleOverride", locale="en-US")
            browser.send("Network.setCacheDisabled", cacheDisabled=True)
            with tempfile.TemporaryDirectory() as empty:
                (pathlib.Path(empty) / "index.html").write_text(EMPTY_PAGE)
                from_empty = ready_times(browser, (pathlib.Path(empty) / "index.html").as_uri(), options.loads)
            from_http = ready_times(browser, http_url, options.loads)
            files = loaded_files(browser, file_url, page)
            from_file = ready_times(browser, file_url, options.loads)
            core_call, click = browser.evaluate(IN_PAGE, await_promise=True)
    finally:
        server.terminate()
        server.wait()

    print("Page weight (every file the page loads):")
    total_raw = total_gzip = 0
    for path in files:
        raw = path.read_bytes()
        packed = len(gzip.compress(raw, 9))
        total_raw += len(raw)
        total_gzip += packed
        print(f"  {path.name:<16} {len(raw):>8} B raw {packed:>8} B gzip")
    verdict = "within" if total_gzip < GOAL_GZIP_BYTES else "OVER"
    print(f"  {'total':<16} {total_raw:>8} B raw {total_gzip:>8} B gzip ({verdict} the goal of {GOAL_GZIP_BYTES} B)")

    print(f"Time from navigation start to ready (core ready, bore focused), {options.loads} loads:")
    for name, times in (("file://", from_file), ("http://127.0.0.1", from_http), ("an empty page", from_empty)):
        median = statistics.median(times)
        verdict = "" if times is from_empty else " ({} the goal of {} ms)".format(
            "within" if median < GOAL_READY_MS else "OVER", GOAL_READY_MS)
        print(f"  {name:<17} median {median:6.1f} ms, min {min(times):6.1f}, max {max(times):6.1f}{verdict}")

    print("One computation (58, 65, 2):")
    print(f"  WebAssembly in Chromium, the core's call   {core_call:8.0f} ns")
    print(f"  the page's OK in Chromium (texts, result)  {click:8.0f} ns")
    if options.native_loop and options.wasm_loop:
        native = loop_figure([options.native_loop])
        wasm = loop_figure(["node", options.wasm_loop])
        print(f"  same C++ loop, native x86_64              {native:8.0f} ns")
        print(f"  same C++ loop, WebAssembly under node     {wasm:8.0f} ns ({wasm / native:.1f} x native)")


if __name__ == "__main__":
    main()
