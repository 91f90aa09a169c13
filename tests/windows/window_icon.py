#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whether X window ARGV[1] shows the program's icon: its _NET_WM_ICON holds
pictures, and each of a size that ARGV[2] has as mainicon-<size>.png shows
that picture (ImageMagick reads the PNG). A colour may differ by a few steps
where a pixel is partly transparent: Windows keeps icons premultiplied."""
import os
import subprocess
import sys

window, folder = sys.argv[1], sys.argv[2]
shown = subprocess.run(["xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"],
                       capture_output=True, text=True, check=False).stdout
if "=" not in shown:
    sys.exit("the window has no _NET_WM_ICON")
values = [int(v) for v in shown.split("=", 1)[1].replace("\n", " ").split(",") if v.strip()]

compared = []
at = 0
while at + 2 <= len(values):
    width, height = values[at], values[at + 1]
    pixels = values[at + 2:at + 2 + width * height]
    at += 2 + width * height
    png = os.path.join(folder, f"mainicon-{width}.png")
    if width != height or not os.path.exists(png):
        continue
    expected = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
    worst = 0
    for i, argb in enumerate(pixels):
        r, g, b, a = expected[4 * i:4 * i + 4]
        shown_a = argb >> 24 & 255
        worst = max(worst, abs(shown_a - a))
        if a > 0:
            # Compared at the weight they have on the screen.
            for shift, value in ((16, r), (8, g), (0, b)):
                worst = max(worst, abs((argb >> shift & 255) * shown_a - value * a) // 255)
    compared.append((width, worst))
    if worst > 3:
        sys.exit(f"the {width}x{width} picture differs from {png} by up to {worst}")
if not compared:
    sys.exit("no picture of the window's icon has a size of the program's icon")
print("  window icon: " + ", ".join(f"{w}x{w} matches (largest difference {d})" for w, d in compared))
