#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's icon MAINICON at every size it ships in, as PNG files and
as a Windows icon file.

The picture: a cylinder cut open, its piston with two rings, the rod and the
crank, on a maroon tile. Every size is drawn from the same shapes in a unit
square, four by four samples a pixel, each pixel taking the colour that most of
its samples fall on; only colours of the 16-colour palette are used, so the
32 x 32 image is a 16-colour icon.

Writes mainicon-<size>.png for every size (the program compiles in the sizes
up to 64 for its windows, the desktop's icon theme gets all of them) and
kalvadur.ico, the Windows program file's MAINICON: the sizes up to 64 as
16-colour bitmaps, which every version of Windows reads, and 256 as PNG, as
Windows expects that size. Only the drawing goes into the files, no dates or
names, so a rerun gives the same bytes.

With --web it writes instead the web page's icons: web-icon-192.png and
web-icon-512.png, the tile as it is, and web-icon-maskable-512.png, for
launchers that cut icons to their own shape: the maroon fills the whole square
and the engine is drawn smaller, inside the circle that every such shape
keeps (four fifths of the width).

    draw_mainicon.py [FOLDER]          (default: the folder of this script)
    draw_mainicon.py --web FOLDER

Uses Python's standard library only.
"""
import os
import struct
import sys
import zlib

SIZES = (16, 32, 48, 64, 128, 256)
ICO_BITMAP_SIZES = (16, 32, 48, 64)
ICO_PNG_SIZES = (256,)
SAMPLES = 4

# The 16-colour palette, in the order of its indices, of which the picture
# uses a part.
PALETTE = {
    "black": (0x00, 0x00, 0x00), "maroon": (0x80, 0x00, 0x00), "green": (0x00, 0x80, 0x00),
    "olive": (0x80, 0x80, 0x00), "navy": (0x00, 0x00, 0x80), "purple": (0x80, 0x00, 0x80),
    "teal": (0x00, 0x80, 0x80), "silver": (0xC0, 0xC0, 0xC0), "grey": (0x80, 0x80, 0x80),
    "red": (0xFF, 0x00, 0x00), "lime": (0x00, 0xFF, 0x00), "yellow": (0xFF, 0xFF, 0x00),
    "blue": (0x00, 0x00, 0xFF), "fuchsia": (0xFF, 0x00, 0xFF), "aqua": (0x00, 0xFF, 0xFF),
    "white": (0xFF, 0xFF, 0xFF),
}
PALETTE_INDEX = {name: i for i, name in enumerate(PALETTE)}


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


# The maskable icon: the tile's rim and corners give way to maroon, and the
# engine shrinks about the centre until its farthest corner is in the circle.
MASKABLE_SCALE = 0.75
ENGINE = SHAPES[2:]


def maskable_colour_at(x, y):
    u, v = 0.5 + (x - 0.5) / MASKABLE_SCALE, 0.5 + (y - 0.5) / MASKABLE_SCALE
    found = "maroon"
    for name, inside in ENGINE:
        if inside(u, v):
            found = name
    return found


def draw(size, colour_at=colour_at):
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


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(rows):
    """8-bit RGBA, each row unfiltered; None is a transparent pixel."""
    size = len(rows)
    raw = b"".join(
        b"\0" + b"".join(bytes((0, 0, 0, 0)) if c is None else bytes(PALETTE[c] + (255,)) for c in row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + png_chunk(b"IDAT", zlib.compress(raw, 9))
            + png_chunk(b"IEND", b""))


def padded(row):
    return row + bytes(-len(row) % 4)


def ico_bitmap(rows):
    """A 16-colour picture as an icon file holds it: the bitmap header with
    twice the height (colour rows, then the mask), the palette, the colour rows
    bottom-up at 4 bits a pixel, then the mask (a set bit where the desktop
    shows through), bottom-up at 1 bit a pixel, every row padded to 4 bytes."""
    size = len(rows)
    assert size % 8 == 0
    colours, mask = b"", b""
    for row in reversed(rows):
        indices = [0 if c is None else PALETTE_INDEX[c] for c in row]
        colours += padded(bytes(high << 4 | low for high, low in zip(indices[0::2], indices[1::2])))
        mask += padded(bytes(sum(0x80 >> bit for bit, c in enumerate(row[x:x + 8]) if c is None)
                             for x in range(0, size, 8)))
    # Past the size and the colour depth, an icon's bitmap header leaves every field 0.
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(colours) + len(mask), 0, 0, 0, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE.values())
    return header + palette + colours + mask


def ico(pictures):
    """The icon file: a directory of (size, colour count, bits a pixel, data)
    entries, then their data."""
    directory = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(directory) + 16 * len(pictures)
    for size, colour_count, bits, data in pictures:
        # A width or height of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colour_count, 0, 1, bits, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, _, _, data in pictures)


def write_web_icons(folder):
    files = {"web-icon-192.png": png(draw(192)), "web-icon-512.png": png(draw(512)),
             "web-icon-maskable-512.png": png(draw(512, maskable_colour_at))}
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--web":
        write_web_icons(sys.argv[2])
        return
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    drawn = {size: draw(size) for size in SIZES}
    pngs = {size: png(rows) for size, rows in drawn.items()}
    files = {f"mainicon-{size}.png": data for size, data in pngs.items()}
    files["kalvadur.ico"] = ico([(size, 16, 4, ico_bitmap(drawn[size])) for size in ICO_BITMAP_SIZES]
                                + [(size, 0, 32, pngs[size]) for size in ICO_PNG_SIZES])
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
