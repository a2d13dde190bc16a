#!/usr/bin/env python3
"""Draws the placeholder pictures of the cabinet alignment dialog and writes editor_align.qrc.

Uses the drawing helpers of the widget kit's generator. The pictures lie in
app/editor/Resource/align/ and are compiled under ":/Resource/Image/toolbar/",
where the dialog's style sheet looks for them ("btn_<kind>_<state>.png").

Run from anywhere:  python3 app/editor/tools/make_align_images.py
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
EDITOR = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(EDITOR))
KIT = os.path.join(ROOT, "libs", "controls", "tools", "make_placeholder_images.py")

loader_spec = importlib.util.spec_from_file_location("kitart", KIT)
kit = importlib.util.module_from_spec(loader_spec)
loader_spec.loader.exec_module(kit)

OUT = os.path.join(EDITOR, "Resource", "align")
QRC = os.path.join(EDITOR, "editor_align.qrc")
PREFIX = "/Resource/Image/toolbar"
SIZE = 68  # the 34 x 34 buttons, drawn at twice their size

INK = {"normal": (200, 200, 204), "hover": (255, 255, 255), "pressed": (230, 112, 7), "disabled": (86, 88, 94)}
PLATE = {"normal": None, "hover": (79, 84, 92), "pressed": (36, 38, 40), "disabled": None}
W = 0.06


# Each glyph: the guide line and two blocks lined up on it.
def top(c):
    return [kit.seg(0.14, 0.18, 0.86, 0.18, W, c), kit.rect(0.24, 0.24, 0.44, 0.80, c), kit.rect(0.56, 0.24, 0.76, 0.56, c)]


def btm(c):
    return [kit.seg(0.14, 0.82, 0.86, 0.82, W, c), kit.rect(0.24, 0.20, 0.44, 0.76, c), kit.rect(0.56, 0.44, 0.76, 0.76, c)]


def left(c):
    return [kit.seg(0.18, 0.14, 0.18, 0.86, W, c), kit.rect(0.24, 0.24, 0.80, 0.44, c), kit.rect(0.24, 0.56, 0.56, 0.76, c)]


def right(c):
    return [kit.seg(0.82, 0.14, 0.82, 0.86, W, c), kit.rect(0.20, 0.24, 0.76, 0.44, c), kit.rect(0.44, 0.56, 0.76, 0.76, c)]


def ver_center(c):
    return [kit.seg(0.10, 0.50, 0.90, 0.50, W, c), kit.rect(0.24, 0.22, 0.44, 0.78, c), kit.rect(0.56, 0.34, 0.76, 0.66, c)]


def hor_center(c):
    return [kit.seg(0.50, 0.10, 0.50, 0.90, W, c), kit.rect(0.22, 0.24, 0.78, 0.44, c), kit.rect(0.34, 0.56, 0.66, 0.76, c)]


KINDS = [("top", top), ("btm", btm), ("left", left), ("right", right), ("VerCenter", ver_center),
         ("horCenter", hor_center)]


def picture(glyph, state):
    plate = PLATE[state]
    shapes = [] if plate is None else [kit.rrect(0.0, 0.0, 1.0, 1.0, 0.16, plate)]
    return shapes + glyph(INK[state])


def main():
    files = {}
    for kind, glyph in KINDS:
        for state in ("normal", "hover", "pressed", "disabled"):
            name = "btn_%s_%s.png" % (kind, state)
            files[name] = kit.encode_png(kit.render(SIZE, SIZE, picture(glyph, state)))
    for name, data in files.items():
        kit.write_if_changed(os.path.join(OUT, name), data)
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="%s">' % PREFIX]
    for name in sorted(files):
        lines.append('    <file alias="%s">Resource/align/%s</file>' % (name, name))
    lines += ['</qresource>', '</RCC>', '']
    kit.write_if_changed(QRC, "\n".join(lines).encode("utf-8"))
    print("%d pictures" % len(files), file=sys.stderr)


if __name__ == "__main__":
    main()
