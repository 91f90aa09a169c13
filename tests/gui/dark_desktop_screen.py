# SPDX-License-Identifier: MIT
"""The real program's text colours on the screen, on the standard light
desktop and on a dark one set up as users set one up (qt6ct's "darker"
colours with the Fusion style), read from an X screenshot at the places the
accessibility bus gives for the controls. Light: the layout's maroon and
black exactly. Dark: every text at 4.5:1 or more against what it is drawn
on, the maroon ones in a lighter red, OK's black in the theme's button text.

    desktop_bus.sh dark_desktop_screen.py PROGRAM
Exit code 77 (skipped) without xwd or qt6ct.
"""

import colorsys
import glob
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from desktop_program import WAIT_SECONDS, Checks, Program, all_below, press, text_of  # noqa: E402
from wcag_contrast import LEAST_CONTRAST, contrast  # noqa: E402

DARK_SCHEME = "/usr/share/qt6ct/colors/darker.conf"
BUTTON_TEXT = 8  # the place of the button text among a qt6ct scheme's colours
MAROON = (128, 0, 0)
BLACK = (0, 0, 0)

check = Checks()


def hls(rgb):
    return colorsys.rgb_to_hls(*(c / 255 for c in rgb))


def scheme_color(path, index):
    with open(path) as scheme:
        for line in scheme:
            if line.startswith("active_colors="):
                argb = line.split("=", 1)[1].split(",")[index].strip()
                return tuple(int(argb[i:i + 2], 16) for i in (3, 5, 7))
    sys.exit("FAIL: no active colours in " + path)


def screenshot():
    """The screen as xwd gives it; returns pixel(x, y) -> (r, g, b)."""
    data = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
    header = struct.unpack(">25I", data[:100])
    header_size, depth, byte_order, bits_per_pixel, bytes_per_line = (header[i] for i in (0, 3, 7, 11, 12))
    masks, ncolors = header[14:17], header[19]
    if depth != 24 or bits_per_pixel not in (24, 32):
        sys.exit("FAIL: a screen of depth %d at %d bits a pixel" % (depth, bits_per_pixel))
    pixels = data[header_size + 12 * ncolors:]
    size = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"
    shifts = [(m & -m).bit_length() - 1 for m in masks]

    def pixel(x, y):
        at = y * bytes_per_line + size * x
        value = int.from_bytes(pixels[at:at + size], order)
        return tuple((value & m) >> s for m, s in zip(masks, shifts))
    return pixel


def measure(pixel, box):
    """(text colour, background colour) in box (x, y, width, height): the
    background is the colour most of it shows, the text's the one that
    stands out from it most (a stroke's middle, not its smoothed edge)."""
    x, y, width, height = box
    counts = {}
    for py in range(y, y + height):
        for px in range(x, x + width):
            rgb = pixel(px, py)
            counts[rgb] = counts.get(rgb, 0) + 1
    background = max(counts, key=counts.get)
    return max(counts, key=lambda rgb: contrast(rgb, background)), background


def place(accessible):
    """Where the control's text is drawn: inside the frame of an edit or a button."""
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    frame = 0 if accessible.getRole() == pyatspi.ROLE_LABEL else 4
    return (e.x + frame, e.y + frame, e.width - 2 * frame, e.height - 2 * frame)


def texts(window):
    """(what, accessible, the layout's fixed colour or None for a system colour)."""
    below = list(all_below(window))

    def first(role, name=None):
        return next(a for a in below if a.getRole() == role and (name is None or a.name == name))
    labels = [a for a in below if a.getRole() == pyatspi.ROLE_LABEL]
    return [
        ("title", first(pyatspi.ROLE_LABEL, "Kalvadur"), MAROON),
        ("credit line", labels[1], MAROON),
        ("result", first(pyatspi.ROLE_TEXT, "Hengertérfogat, cm3"), MAROON),
        ("OK", first(pyatspi.ROLE_PUSH_BUTTON), BLACK),
        ("bore caption", first(pyatspi.ROLE_LABEL, "Furatátmérő :"), None),
    ]


def wait_until(condition):
    deadline = time.monotonic() + WAIT_SECONDS
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.05)
    return condition()


def run(program_path, case, env, dark_button_text):
    with Program(program_path, env) as program:
        controls = texts(program.window())
        result = controls[2][1]
        check(press(controls[3][1]), "%s: OK has no Press action" % case)
        check(wait_until(lambda: text_of(result) == "343.47"), "%s: the result is %r" % (case, text_of(result)))
        # Drawn once the window has repainted: the result's text stands out of its field.
        wait_until(lambda: len(set(measure(screenshot(), place(result)))) == 2)
        pixel = screenshot()
        for what, accessible, layout in controls:
            text, background = measure(pixel, place(accessible))
            ratio = contrast(text, background)
            figures = "%s: %s: #%02x%02x%02x on #%02x%02x%02x, %.2f:1" % ((case, what) + text + background + (ratio,))
            if layout is not None:
                figures += " (the layout's colour there: %.2f:1)" % contrast(layout, background)
            print(figures)
            if dark_button_text is None:
                check(layout is None or text == layout, figures)
                continue
            check(ratio >= LEAST_CONTRAST, figures)
            if layout == MAROON:
                # Its hue and saturation, lighter only as far as needed.
                h, lightness, s = hls(text)
                check((round(h * 360), round(s * 100)) == (0, 100) and lightness > hls(MAROON)[1], figures)
                check(ratio < LEAST_CONTRAST + 0.1, figures)
            elif layout == BLACK:
                check(text == dark_button_text, figures + ", not the theme's button text")
    check(program.exit_code == 0, "%s: the program ended with exit code %s" % (case, program.exit_code))


def main():
    if shutil.which("xwd") is None or not glob.glob("/usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so") \
            or not os.path.exists(DARK_SCHEME):
        print("SKIPPED: xwd or qt6ct not installed (scripts/install-deps.sh installs them)")
        sys.exit(77)
    program_path = sys.argv[1]
    run(program_path, "standard light", dict(os.environ), None)
    with tempfile.TemporaryDirectory() as config_home:
        os.makedirs(os.path.join(config_home, "qt6ct"))
        with open(os.path.join(config_home, "qt6ct", "qt6ct.conf"), "w") as conf:
            conf.write("[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n" % DARK_SCHEME)
        env = dict(os.environ, QT_QPA_PLATFORMTHEME="qt6ct", XDG_CONFIG_HOME=config_home)
        run(program_path, "qt6ct darker", env, scheme_color(DARK_SCHEME, BUTTON_TEXT))
    check.finish()


if __name__ == "__main__":
    main()
