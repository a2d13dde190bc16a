#!/usr/bin/env python3
"""Draws the placeholder pictures of the cabinet pane, its receiving-card
information and writes panels_cabinet.qrc.

Uses the drawing helpers of the widget kit's generator. The pictures lie in
app/panels/Resource/cabinet/ and are compiled under ":/Resource/Image/",
where the pane's style sheets look for them.

Run from anywhere:  python3 app/panels/tools/make_cabinet_pane_images.py
"""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PANELS = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(PANELS))
KIT = os.path.join(ROOT, "libs", "controls", "tools", "make_placeholder_images.py")

loader_spec = importlib.util.spec_from_file_location("kitart", KIT)
kit = importlib.util.module_from_spec(loader_spec)
loader_spec.loader.exec_module(kit)

OUT = os.path.join(PANELS, "Resource", "cabinet")
QRC = os.path.join(PANELS, "panels_cabinet.qrc")
PREFIX = "/Resource/Image"

INK = {"normal": (200, 200, 204), "hover": (255, 255, 255), "pressed": (230, 112, 7), "disable": (86, 88, 94)}
PLATE = {"normal": (68, 72, 79), "hover": (79, 84, 92), "pressed": (36, 38, 40), "disable": (44, 46, 52)}

# The nine rotation points: where the marked dot sits in the 3 x 3 grid.
POINTS = [("leftup", 0, 0), ("up", 1, 0), ("rightup", 2, 0), ("left", 0, 1), ("center", 1, 1),
          ("right", 2, 1), ("leftdown", 0, 2), ("down", 1, 2), ("rightdown", 2, 2)]


def point_button(col, row, state):
    shapes = [kit.rrect(0.0, 0.0, 1.0, 1.0, 0.12, PLATE[state]),
              kit.rframe(0.2, 0.2, 0.8, 0.8, 0.02, 0.05, INK[state])]
    for c in range(3):
        for r in range(3):
            x, y = 0.2 + 0.3 * c, 0.2 + 0.3 * r
            if (c, r) == (col, row):
                shapes.append(kit.disc(x, y, 0.13, kit.ORANGE if state != "pressed" else (255, 255, 255)))
            else:
                shapes.append(kit.disc(x, y, 0.06, INK[state]))
    return shapes


# The test patterns of the pane's list, each a small swatch of what the cards show.
def swatch(fill):
    return [kit.rrect(0.0, 0.0, 1.0, 1.0, 0.1, (20, 20, 22)), kit.rect(0.1, 0.1, 0.9, 0.9, fill)]


def lines(kind):
    shapes = swatch((0, 0, 0))
    for i in range(4):
        t = 0.2 + 0.2 * i
        if kind == "horizontal":
            shapes.append(kit.seg(0.12, t, 0.88, t, 0.06, (255, 255, 255)))
        elif kind == "vertical":
            shapes.append(kit.seg(t, 0.12, t, 0.88, 0.06, (255, 255, 255)))
        else:
            shapes.append(kit.seg(0.12, t + 0.2, t + 0.2, 0.12, 0.06, (255, 255, 255)))
    return shapes


def grey_steps():
    shapes = swatch((0, 0, 0))
    for i in range(8):
        v = int(255 * i / 7)
        shapes.append(kit.rect(0.1 + 0.1 * i, 0.1, 0.2 + 0.1 * i, 0.9, (v, v, v)))
    return shapes


def ageing():
    shapes = swatch((40, 40, 44))
    shapes.append(kit.ring(0.5, 0.5, 0.28, 0.07, (236, 178, 32)))
    shapes.append(kit.seg(0.5, 0.5, 0.5, 0.3, 0.06, (236, 178, 32)))
    shapes.append(kit.seg(0.5, 0.5, 0.65, 0.58, 0.06, (236, 178, 32)))
    return shapes


PATTERNS = {
    "normal": [kit.rrect(0.0, 0.0, 1.0, 1.0, 0.1, (20, 20, 22)), kit.rect(0.1, 0.1, 0.9, 0.5, (66, 145, 240)),
               kit.rect(0.1, 0.5, 0.9, 0.9, (47, 195, 123))],
    "red": swatch((255, 0, 0)),
    "green": swatch((0, 255, 0)),
    "blue": swatch((0, 0, 255)),
    "white": swatch((255, 255, 255)),
    "horizontal": lines("horizontal"),
    "vertical": lines("vertical"),
    "obliqueline": lines("oblique"),
    "256gray": grey_steps(),
    "aging": ageing(),
}


def beacon(state):
    ink = INK[state]
    return [kit.rrect(0.0, 0.0, 1.0, 1.0, 0.18, PLATE[state]), kit.disc(0.5, 0.42, 0.12, ink),
            kit.ring(0.5, 0.42, 0.24, 0.05, ink), kit.seg(0.5, 0.55, 0.5, 0.84, 0.07, ink)]


def refresh(ink):
    return [kit.ring(0.5, 0.5, 0.3, 0.08, ink), kit.triangle("down", 0.78, 0.46, 0.2, ink)]


def download(ink):
    return [kit.seg(0.5, 0.14, 0.5, 0.62, 0.09, ink), kit.triangle("down", 0.5, 0.64, 0.34, ink),
            kit.seg(0.18, 0.86, 0.82, 0.86, 0.08, ink)]


def upload(ink):
    return [kit.seg(0.5, 0.38, 0.5, 0.82, 0.09, ink), kit.triangle("up", 0.5, 0.34, 0.34, ink),
            kit.seg(0.18, 0.12, 0.82, 0.12, 0.08, ink)]


ADVANCE = {"refesh": refresh, "download": download, "upload": upload}


def info_icon():
    return [kit.disc(0.5, 0.5, 0.48, (66, 145, 240)), kit.info_i(0.5, 0.5, 0.62, 0.16, (255, 255, 255))]


def more_arrow(direction):
    return [kit.chevron(direction, 0.5, 0.5, 0.36, 0.1, (200, 200, 204))]


def flat(shapes):
    # Some of the kit's helpers give one shape, others a list of them.
    out = []
    for shape in shapes:
        if isinstance(shape, list):
            out.extend(flat(shape))
        else:
            out.append(shape)
    return out


def main():
    files = {}  # resource path below PREFIX -> PNG bytes

    def put(path, size, shapes):
        files[path] = kit.encode_png(kit.render(size, size, flat(shapes)))

    put("righttable/info.png", 24, info_icon())
    for stem, col, row in POINTS:
        for state in ("normal", "hover", "pressed"):
            put("righttable/groupproperty/btn_%s_%s.png" % (stem, state), 40, point_button(col, row, state))
    for name, shapes in PATTERNS.items():
        put("toolbar/testdisplay/%s.png" % name, 24, shapes)
    for state in ("normal", "hover", "pressed", "disable"):
        put("Becaon/btn_Becaon_%s@2x.png" % state, 60, beacon(state))
    for name, glyph in ADVANCE.items():
        put("righttable/advanceTab/icon_%sDouble.png" % name, 40, glyph(INK["normal"]))
        put("righttable/advanceTab/icon_%s_hoverDouble.png" % name, 40, glyph(INK["hover"]))
        put("righttable/advanceTab/icon_%s_pressedDouble.png" % name, 40, glyph(INK["pressed"]))
    put("righttable/advanceTab/icon_moreOpen.png", 50, more_arrow("down"))
    put("righttable/advanceTab/icon_moreClose.png", 50, more_arrow("right"))

    for path, data in files.items():
        kit.write_if_changed(os.path.join(OUT, path), data)
    lines_out = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="%s">' % PREFIX]
    for path in sorted(files):
        lines_out.append('    <file alias="%s">Resource/cabinet/%s</file>' % (path, path))
    lines_out += ['</qresource>', '</RCC>', '']
    kit.write_if_changed(QRC, "\n".join(lines_out).encode("utf-8"))


if __name__ == "__main__":
    main()
