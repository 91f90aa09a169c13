# SPDX-License-Identifier: MIT
"""Takes the README's pictures of the browser edition: the built page from a
file:// URL in headless Chromium with Hungarian number settings, after Enter
has computed the start-up entries; the window on a desktop, and with
PHONE.png the whole page on a phone 360 pixels wide.

    /usr/bin/python3 web/tools/screenshot.py PAGE_DIR OUTPUT.png [PHONE.png]
"""

import base64
import pathlib
import sys

from browsers import open_browser


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    page = pathlib.Path(sys.argv[1]).resolve() / "index.html"
    output = pathlib.Path(sys.argv[2])
    if len(sys.argv) == 4:
        phone(page, pathlib.Path(sys.argv[3]))
    with open_browser("chromium", width=472, height=486) as browser:
        browser.send("Emulation.setLocaleOverride", locale="hu-HU")
        browser.navigate(page.as_uri())
        browser.wait_for("document.documentElement.dataset.ready")
        browser.press("Enter")
        browser.wait_for("tav.value")
        x, y, width, height = browser.evaluate(
            "(r => [r.x, r.y, r.width, r.height])(Form1.getBoundingClientRect())")
        # A margin for the window's shadow.
        clip = {"x": x - 8, "y": y - 8, "width": width + 16, "height": height + 16, "scale": 1}
        shot = browser.send("Page.captureScreenshot", format="png", clip=clip)
    write(output, shot)


def phone(page, output):
    with open_browser("chromium") as browser:
        browser.set_viewport(360, 640, phone=True)
        browser.send("Emulation.setLocaleOverride", locale="hu-HU")
        browser.navigate(page.as_uri())
        browser.wait_for("document.documentElement.dataset.ready")
        browser.press("Enter")
        browser.wait_for("tav.value")
        write(output, browser.send("Page.captureScreenshot", format="png"))


def write(output, shot):
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(base64.b64decode(shot["data"]))
    print(f"wrote {output}")


if __name__ == "__main__":
    main()
