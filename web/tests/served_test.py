# SPDX-License-Identifier: MIT
"""The browser edition served over http://127.0.0.1 by a server that the test
starts and stops: installable, usable offline once loaded, and replaced
whole by a new build, in one engine. Offline is the server stopped for real
(an emulated offline network does not reach a service worker's own requests).

    /usr/bin/python3 web/tests/served_test.py PAGE_DIR ENGINE [unittest options]
"""

import json
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "web" / "tools"))
from browsers import open_browser  # noqa: E402
from local_server import LocalServer, SilentServer  # noqa: E402
from page_checks import EngineTest, engine_from_command_line, page_from_command_line  # noqa: E402

PAGE_DIR = None  # set from the command line
ENGINE = None
STARTUP_RESULT = "343.47"


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", header[16:24])


class ServedTest(EngineTest):
    def setUp(self):
        # A copy of the build, which a test may rebuild, on a port of its own.
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="kalvadur-served-"))
        shutil.copytree(PAGE_DIR, self.folder, dirs_exist_ok=True)
        self.server = LocalServer(self.folder).start()
        self.browser = open_browser(ENGINE)

    def tearDown(self):
        self.browser.close()
        self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def js(self, expression):
        return self.browser.evaluate(expression)

    def load(self):
        self.browser.navigate(self.server.url)
        self.assertEqual(self.browser.wait_for("document.documentElement.dataset.ready"), "true")

    def wait_for_worker(self):
        """Until the page's service worker is active and answers for the page."""
        self.browser.wait_for("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)")

    def computes(self):
        self.browser.press("Enter")
        return self.js("tav.value")

    def test_installable(self):
        self.needs("devtools")
        self.load()
        self.wait_for_worker()
        self.assertEqual(self.browser.send("Page.getInstallabilityErrors")["installabilityErrors"], [])
        manifest = self.browser.send("Page.getAppManifest")
        self.assertEqual(manifest.get("errors"), [])
        self.assertEqual(manifest["url"], self.server.url + "manifest.webmanifest")
        parsed = json.loads((self.folder / "manifest.webmanifest").read_text(encoding="utf-8"))
        self.assertEqual((parsed["name"], parsed["short_name"], parsed["display"]), ("Kalvadur", "Kalvadur", "standalone"))
        self.assertTrue(parsed["theme_color"] and parsed["background_color"])
        # Each icon is the size it says; one of 192 and one of 512 px, and a maskable one.
        for icon in parsed["icons"]:
            width, height = png_size(self.folder / icon["src"])
            self.assertEqual(f"{width}x{height}", icon["sizes"], icon["src"])
        self.assertLessEqual({"192x192", "512x512"}, {icon["sizes"] for icon in parsed["icons"]})
        self.assertIn("maskable", [icon.get("purpose") for icon in parsed["icons"]])

    def test_computes_offline_after_one_load(self):
        self.load()
        self.wait_for_worker()
        self.server.stop()
        self.load()
        self.assertEqual(self.computes(), STARTUP_RESULT)
        self.assertTrue(self.js("!!navigator.serviceWorker.controller"))

    def test_ready_when_the_network_never_answers(self):
        # A workshop's weak signal: the server's port accepts and never answers.
        self.load()
        self.wait_for_worker()
        self.server.stop()
        with SilentServer(self.server.port):
            self.load()
            ready_at = self.js("window.kalvadurReadyAt")
            self.assertEqual(self.computes(), STARTUP_RESULT)
        print(f"\n{ENGINE}: ready {ready_at:.0f} ms after the load began, on a network that never answers")
        self.assertLess(ready_at, 2000)

    def test_other_urls_keep_their_own_answer(self):
        # With the worker in charge, only the page's own files come from its cache: a page that
        # is not there is the server's own 404 page (whose lack of a policy lets the test fetch).
        self.load()
        self.wait_for_worker()
        self.browser.navigate(self.server.url + "no-such-page.html")
        self.assertTrue(self.js("!!navigator.serviceWorker.controller"))
        self.assertEqual((self.js("document.getElementById('Form1')"), self.js("document.title")),
                         (None, "Error response"))
        statuses = self.js("Promise.all(['no-such-icon.png', 'web-icon-192.png', './']"
                           ".map((name) => fetch(name).then((answer) => answer.status)))")
        self.assertEqual(statuses, [404, 200, 200])

    def test_a_new_build_replaces_the_kept_page_whole(self):
        self.load()
        self.wait_for_worker()
        first_worker = (self.folder / "service-worker.js").read_text()
        first_cache = self.js("caches.keys()")
        self.assertEqual(len(first_cache), 1)
        kept = self.js(f"caches.open('{first_cache[0]}').then((cache) => cache.keys())"
                       ".then((requests) => requests.map((r) => new URL(r.url).pathname.slice(1)))")
        # A new build: another page, and its worker written by the build's own step.
        page = self.folder / "index.html"
        page.write_text(page.read_text(encoding="utf-8").replace("<title>Kalvadur</title>",
                                                                 "<title>Kalvadur 2</title>"), encoding="utf-8")
        subprocess.run(["cmake", f"-DSOURCE={ROOT / 'web' / 'page' / 'service-worker.js'}",
                        f"-DOUTPUT={self.folder / 'service-worker.js'}", f"-DFOLDER={self.folder}",
                        f"-DFILES={'|'.join(kept)}", "-P", str(ROOT / "web" / "service_worker.cmake")], check=True)
        self.assertNotEqual((self.folder / "service-worker.js").read_text(), first_worker)
        # The next load with the network shows the new build at once, and its worker takes over.
        self.load()
        self.assertEqual(self.js("document.title"), "Kalvadur 2")
        self.browser.wait_for(f"caches.keys().then((names) => names.length === 1 && names[0] !== '{first_cache[0]}')")
        # ...and offline it is the new build that is kept, in one cache.
        self.server.stop()
        self.load()
        self.assertEqual(self.js("document.title"), "Kalvadur 2")
        self.assertEqual(len(self.js("caches.keys()")), 1)
        self.assertEqual(self.computes(), STARTUP_RESULT)


def main():
    global PAGE_DIR, ENGINE
    PAGE_DIR = page_from_command_line(__doc__, needs="service-worker.js")
    ENGINE = engine_from_command_line(__doc__)
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
