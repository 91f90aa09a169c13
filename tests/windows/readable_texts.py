#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whether every text of the window and of the failure box can be read: at
least a few pixels in each place where a text stands reach 4.5:1 (WCAG 2)
against what the text is drawn on, the most common colour there.

    readable_texts.py LAYOUT WINDOW-PNG BOX-PNG

The places of the window's texts are the layout's own (LAYOUT, the .ui
file): its labels, its fields and its button, each taken a few pixels inside
its edges so that a field's or a button's frame does not count as text. The
window's picture is its inside at 96 pixels per inch, where the layout's
pixels are the screen's. The box's text stands right of its icon and above
its button. A text drawn in its background's colour (white on a themed white
field) leaves no such pixels."""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET
from collections import Counter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gui", "support"))
from wcag_contrast import LEAST_CONTRAST, contrast  # noqa: E402

LEAST_INK = 6  # pixels: a dot over an i is 1 or 2, a digit a dozen and more
INSET = 4      # inside a field's or a button's frame
ICON_WIDTH = 48
BUTTON_ROW = 36


def picture(path):
    """(width, height, pixel(x, y)) of a picture, through ImageMagick."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True)
    width, height = map(int, size.stdout.split())
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return width, height, lambda x, y: tuple(data[3 * (y * width + x):3 * (y * width + x) + 3])


def ink(pixel, left, top, right, bottom):
    """The colour most of the place has, and how many pixels reach 4.5:1 against it."""
    colours = Counter(pixel(x, y) for y in range(top, bottom) for x in range(left, right))
    if not colours:
        return None, 0
    background = colours.most_common(1)[0][0]
    return background, sum(n for colour, n in colours.items() if contrast(colour, background) >= LEAST_CONTRAST)


def main():
    layout, window_png, box_png = sys.argv[1:4]
    width, height, pixel = picture(window_png)
    unreadable = []
    for widget in ET.parse(layout).iter("widget"):
        kind = widget.get("class")
        rect = widget.find("property[@name='geometry']/rect")
        if rect is None or not (kind == "QLabel" or kind == "QPushButton" or kind.endswith("Edit")):
            continue
        x, y, w, h = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
        inset = 0 if kind == "QLabel" else INSET
        place = (x + inset, y + inset, min(x + w - inset, width), min(y + h - inset, height))
        background, count = ink(pixel, *place)
        print("  %-8s %-12s on %-15s %4d pixels at 4.5:1" % (widget.get("name"), kind.split(":")[-1],
                                                            background, count))
        if count < LEAST_INK:
            unreadable.append(widget.get("name"))
    width, height, pixel = picture(box_png)
    background, count = ink(pixel, ICON_WIDTH, 0, width, max(height - BUTTON_ROW, 1))
    print("  the box's text on %s: %d pixels at 4.5:1" % (background, count))
    if count < LEAST_INK:
        unreadable.append("the box's text")
    if unreadable:
        sys.exit("unreadable: " + ", ".join(unreadable))


main()
