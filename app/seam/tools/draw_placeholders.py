#!/usr/bin/env python3
"""Draws the zone view's placeholder images and writes seam.qrc.

Standard library only: the zoom buttons (a magnifier with minus or plus, a
1:1 mark, a fit frame) and the fold buttons of the floating tool bar, each
in the tone of its state, as small RGBA PNGs under Resource/Image/Seam/.
Run from anywhere; it writes beside this script's parent folder.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "scripts"))
import placeholder_art as art  # noqa: E402

AREA = os.path.dirname(HERE)
TONES = {"normal": (200, 200, 200), "hover": (255, 255, 255), "pressed": (230, 112, 7), "disable": (96, 98, 104)}


def magnifier(sign):
    shapes = [None, art.ring(0.42, 0.42, 0.24, 0.32), art.tri((0.62, 0.66), (0.66, 0.62), (0.95, 0.91)),
              art.tri((0.66, 0.62), (0.95, 0.91), (0.91, 0.95)), art.box(0.28, 0.39, 0.56, 0.45)]
    if sign == "+":
        shapes.append(art.box(0.39, 0.28, 0.45, 0.56))
    return shapes[1:]


def one_to_one():
    return [art.box(0.14, 0.22, 0.24, 0.80), art.box(0.76, 0.22, 0.86, 0.80),
            art.box(0.45, 0.34, 0.55, 0.44), art.box(0.45, 0.58, 0.55, 0.68)]


def fit():
    edges = []
    for (x0, y0) in ((0.1, 0.1), (0.62, 0.1), (0.1, 0.62), (0.62, 0.62)):
        edges.append(art.box(x0, y0 if y0 < 0.5 else 0.82, x0 + 0.28, (y0 if y0 < 0.5 else 0.82) + 0.08))
        edges.append(art.box(x0 if x0 < 0.5 else 0.82, y0, (x0 if x0 < 0.5 else 0.82) + 0.08, y0 + 0.28))
    return edges + [art.box(0.36, 0.36, 0.64, 0.64)]


def fold(direction):
    if direction == "L":
        return [art.tri((0.75, 0.35), (0.75, 0.65), (0.25, 0.5))]
    return [art.tri((0.25, 0.35), (0.25, 0.65), (0.75, 0.5))]


def main():
    files = []
    for state, colour in TONES.items():
        for stem, shapes, size in (("zoomin", magnifier("-"), (20, 20)), ("zoomout", magnifier("+"), (20, 20)),
                                   ("1-1", one_to_one(), (20, 20)), ("scale", fit(), (20, 20))):
            if state == "disable":
                continue
            name = "Resource/Image/Seam/%s_%s.png" % (stem, state)
            pixels = art.render(size[0], size[1], [(colour, s) for s in shapes])
            art.write_png(os.path.join(AREA, name), size[0], size[1], pixels)
            files.append(name)
        for direction in ("L", "R"):
            name = "Resource/Image/Seam/btn_%s_xuanfu_%s@2x.png" % (direction, state)
            back = (44, 44, 44)
            shapes = [(back, art.box(0, 0, 1, 1))] + [(colour, s) for s in fold(direction)]
            art.write_png(os.path.join(AREA, name), 12, 30, art.render(12, 30, shapes))
            files.append(name)
    files.append("qss/seamadjustment.css")
    with open(os.path.join(AREA, "seam.qrc"), "w") as f:
        f.write("<RCC>\n  <qresource prefix=\"/\">\n")
        for name in sorted(files):
            f.write("    <file>%s</file>\n" % name)
        f.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
