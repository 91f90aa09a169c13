# SPDX-License-Identifier: MIT
"""Takes the README's picture of the browser edition: the built page from a
file:// URL in headless Chromium with Hungarian number settings, after Enter
has computed the start-up entries.

    /usr/bin/python3 web/tools/screenshot.py PAGE_DIR OUTPUT.png
"""

import base64
import pathlib
import sys

import cdp


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page = pathlib.Path(sys.argv[1]).resolve() / "index.html"
    output = pathlib.Path(sys.argv[2])
    with cdp.Chromium(width=472, height=486) as browser:
        browser.send("Emulation.setDeviceMetricsOverride", width=472, height=486, deviceScaleFactor=1, mobile=False)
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
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(base64.b64decode(shot["data"]))
    print(f"wrote {output}")


if __name__ == "__main__":
    main()
