#!/usr/bin/env python3
"""Draws the placeholder artwork of the source mapping tool bar and writes sourcemap.qrc.

Uses the drawing helpers of the widget kit's generator. Each tool button has
four states (normal, hover, pressed, disabled), 68 x 68 pixels for a 34 x 34
button.

Run from anywhere:  python3 app/tools/sourcemap/tools/make_sourcemap_images.py
"""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
AREA = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(AREA)))
KIT = os.path.join(ROOT, "libs", "controls", "tools", "make_placeholder_images.py")

spec = importlib.util.spec_from_file_location("kitart", KIT)
kit = importlib.util.module_from_spec(spec)
spec.loader.exec_module(kit)

QRC = os.path.join(AREA, "sourcemap.qrc")
W = 0.07
COLOURS = {"normal": (210, 210, 210), "hover": (255, 255, 255), "pressed": (76, 184, 254), "disabled": (90, 92, 96)}


def lens(c, plus):
    out = [kit.ring(0.44, 0.44, 0.24, W, c), kit.seg(0.62, 0.62, 0.84, 0.84, W * 1.4, c),
           kit.seg(0.32, 0.44, 0.56, 0.44, W, c)]
    if plus:
        out.append(kit.seg(0.44, 0.32, 0.44, 0.56, W, c))
    return out


def fit(c):
    out = []
    for (x, y, dx, dy) in ((0.2, 0.2, 1, 1), (0.8, 0.2, -1, 1), (0.2, 0.8, 1, -1), (0.8, 0.8, -1, -1)):
        out += [kit.seg(x, y, x + dx * 0.18, y, W, c), kit.seg(x, y, x, y + dy * 0.18, W, c)]
    out.append(kit.rect(0.38, 0.38, 0.62, 0.62, c))
    return out


TOOLS = [
    ("zoomIn", ("normal", "hover", "pressed", "disabled"), lambda c: lens(c, True)),
    ("zoomOut", ("normal", "hover", "pressed", "disabled"), lambda c: lens(c, False)),
    ("btn_auto", ("normal", "hover", "pressed", "disable"), fit),
]


def main():
    files = []
    for stem, states, glyph in TOOLS:
        for state in states:
            colour = COLOURS["disabled" if state.startswith("disable") else state]
            rel = "Resource/Image/toolbar/%s_%s.png" % (stem, state)
            path = os.path.join(AREA, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            kit.write_if_changed(path, kit.encode_png(kit.render(68, 68, glyph(colour))))
            files.append(rel)
    lines = ["<RCC>", "  <qresource prefix=\"/\">"] + ["    <file>%s</file>" % f for f in files] + \
            ["  </qresource>", "</RCC>", ""]
    kit.write_if_changed(QRC, "\n".join(lines).encode("utf-8"))


if __name__ == "__main__":
    main()
