#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's icon MAINICON at every size it ships in, as XPM files.

The picture: a cylinder cut open, its piston with two rings, the rod and the
crank, on a maroon tile. Every size is drawn from the same shapes in a unit
square, four by four samples a pixel, each pixel taking the colour that most of
its samples fall on; only colours of the 16-colour palette are used, so the
32 x 32 image is a 16-colour icon. The XPM files (one character a pixel) are
C source: the program compiles in the sizes up to 64 for its windows, and the
desktop's icon theme gets every size. Run it from anywhere; it rewrites the
XPM files beside itself.
"""
import os

SIZES = (16, 32, 48, 64, 128, 256)
SAMPLES = 4

# The 16-colour palette, of which the picture uses a part.
PALETTE = {
    "black": "#000000", "maroon": "#800000", "green": "#008000", "olive": "#808000",
    "navy": "#000080", "purple": "#800080", "teal": "#008080", "silver": "#C0C0C0",
    "grey": "#808080", "red": "#FF0000", "lime": "#00FF00", "yellow": "#FFFF00",
    "blue": "#0000FF", "fuchsia": "#FF00FF", "aqua": "#00FFFF", "white": "#FFFFFF",
}


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def quad(points):
    """A convex polygon, corners in clockwise order (y down)."""
    def inside(x, y):
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0:
                return False
        return True
    return inside


# Back to front.
SHAPES = [
    ("black", rounded_rect(0.02, 0.02, 0.98, 0.98, 0.20)),
    ("maroon", rounded_rect(0.06, 0.06, 0.94, 0.94, 0.16)),
    ("grey", rect(0.20, 0.14, 0.80, 0.66)),          # cylinder block
    ("silver", rect(0.24, 0.18, 0.76, 0.66)),
    ("black", rect(0.32, 0.18, 0.68, 0.66)),         # the bore
    ("grey", rect(0.16, 0.10, 0.84, 0.19)),          # cylinder head
    ("silver", rect(0.45, 0.04, 0.55, 0.11)),        # spark plug
    ("yellow", quad([(0.50, 0.20), (0.56, 0.25), (0.50, 0.30), (0.44, 0.25)])),
    ("grey", quad([(0.44, 0.50), (0.56, 0.50), (0.60, 0.80), (0.48, 0.80)])),  # rod
    ("white", rect(0.33, 0.34, 0.67, 0.54)),         # piston
    ("grey", rect(0.33, 0.37, 0.67, 0.395)),         # rings
    ("grey", rect(0.33, 0.425, 0.67, 0.45)),
    ("silver", circle(0.54, 0.81, 0.10)),            # crank
    ("black", circle(0.54, 0.81, 0.035)),
]


def colour_at(x, y):
    found = None
    for name, inside in SHAPES:
        if inside(x, y):
            found = name
    return found  # None: transparent


def draw(size):
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            votes = {}
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    votes[c] = votes.get(c, 0) + 1
            # Most samples win; among equals the shape drawn last (nearest the front).
            order = [None] + [name for name, _ in SHAPES]
            row.append(max(votes, key=lambda c: (votes[c], max(i for i, n in enumerate(order) if n == c))))
        rows.append(row)
    return rows


def xpm(size, rows):
    used = [None] + sorted({c for row in rows for c in row if c is not None})
    assert len(used) <= 17  # the 16 colours and "none"
    keys = {c: " " if c is None else "0123456789abcdef"[list(PALETTE).index(c)] for c in used}
    lines = ["/* XPM */", f"static const char* const mainicon_{size}[] = {{", f'"{size} {size} {len(used)} 1",']
    lines += [f'"{keys[c]} c {"None" if c is None else PALETTE[c]}",' for c in used]
    lines.append(",\n".join('"' + "".join(keys[c] for c in row) + '"' for row in rows))
    lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for size in SIZES:
        with open(os.path.join(here, f"mainicon-{size}.xpm"), "w", encoding="ascii") as out:
            out.write(xpm(size, draw(size)))


if __name__ == "__main__":
    main()
