#!/usr/bin/env python3
"""The icon pictures under resources/icons are what draw_mainicon.py draws:
runs the script into a scratch folder and compares the files byte for byte,
both ways, so that a changed drawing or writer with pictures not redrawn, and a
picture left behind that the script no longer draws, both fail.

    icon_drawing_test.py ICONS-FOLDER
"""
import filecmp
import os
import subprocess
import sys
import tempfile


def pictures(folder):
    return {name for name in os.listdir(folder) if name.endswith((".png", ".ico"))}


def main():
    icons = sys.argv[1]
    with tempfile.TemporaryDirectory() as drawn:
        subprocess.run([sys.executable, os.path.join(icons, "draw_mainicon.py"), drawn], check=True)
        faults = [f"{name}: drawn, not committed" for name in sorted(pictures(drawn) - pictures(icons))]
        faults += [f"{name}: committed, no longer drawn" for name in sorted(pictures(icons) - pictures(drawn))]
        faults += [f"{name}: differs from what the script draws"
                   for name in sorted(pictures(drawn) & pictures(icons))
                   if not filecmp.cmp(os.path.join(drawn, name), os.path.join(icons, name), shallow=False)]
        print(f"{len(pictures(drawn))} pictures drawn")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"Redraw them with: python3 {os.path.join(icons, 'draw_mainicon.py')}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
