#!/usr/bin/env python3
"""Draws the placeholder pictures of the editor view's tool bar and writes editor_view.qrc.

Uses the drawing helpers of the widget kit's generator (same shapes, same PNG
writer). The pictures lie in app/editor/Resource/view/ and are compiled under
":/Resource/Image/viewToolBar/", where the tool bar's style sheets look for
them. The style sheet rules that give the thirteen object-named buttons their
pictures are written to app/editor/qss/editor_view.css.

Run from anywhere:  python3 app/editor/tools/make_view_images.py
"""

import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
EDITOR = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(EDITOR))
KIT = os.path.join(ROOT, "libs", "controls", "tools", "make_placeholder_images.py")

loader_spec = importlib.util.spec_from_file_location("kitart", KIT)
kit = importlib.util.module_from_spec(loader_spec)
loader_spec.loader.exec_module(kit)

OUT = os.path.join(EDITOR, "Resource", "view")
QRC = os.path.join(EDITOR, "editor_view.qrc")
CSS = os.path.join(EDITOR, "qss", "editor_view.css")
PREFIX = "/Resource/Image/viewToolBar"
SIZE = 40  # "Double" pictures of the 20 x 20 buttons

# The buttons sit on the dark tool bar: a light glyph, a plate on hover, a dark plate when pressed.
INK = {"normal": (200, 200, 204), "hover": (255, 255, 255), "pressed": (230, 112, 7), "disable": (86, 88, 94)}
PLATE = {"normal": None, "hover": (79, 84, 92), "pressed": (36, 38, 40), "disable": None}
W = 0.085  # stroke width in unit coordinates


def arc(cx, cy, r, a0, a1, w, color, steps=14):
    pts = [(cx + math.cos(a0 + (a1 - a0) * i / steps) * r, cy + math.sin(a0 + (a1 - a0) * i / steps) * r)
           for i in range(steps + 1)]
    return kit.polyline(pts, w, color), pts


def undo(c, mirror=False):
    shapes, pts = arc(0.52, 0.56, 0.24, math.pi * 1.05, math.pi * 2.1, W, c)
    tip = pts[0]
    shapes += kit.triangle("left", tip[0] - 0.02, tip[1] - 0.04, 0.12, c)
    if mirror:
        shapes = mirrored(shapes)
    return shapes


def mirrored(shapes):
    out = []
    for s in shapes:
        test = (lambda t: lambda x, y: t(1.0 - x, y))(s.test)
        out.append(kit.Shape(s.color, test, (1.0 - s.box[2], s.box[1], 1.0 - s.box[0], s.box[3])))
    return out


def magnifier(c, sign):
    out = [kit.ring(0.43, 0.43, 0.25, W, c), kit.seg(0.61, 0.61, 0.82, 0.82, W * 1.4, c)]
    out.append(kit.seg(0.32, 0.43, 0.54, 0.43, W, c))
    if sign == "+":
        out.append(kit.seg(0.43, 0.32, 0.43, 0.54, W, c))
    return out


def fit(c):
    a, b, l = 0.2, 0.8, 0.2
    return (kit.polyline([(a, a + l), (a, a), (a + l, a)], W, c) + kit.polyline([(b - l, a), (b, a), (b, a + l)], W, c)
            + kit.polyline([(a, b - l), (a, b), (a + l, b)], W, c) + kit.polyline([(b - l, b), (b, b), (b, b - l)], W, c))


def one_to_one(c):
    out = kit.number("1", 0.3, 0.5, 0.42, c) + kit.number("1", 0.7, 0.5, 0.42, c)
    return out + [kit.disc(0.5, 0.4, 0.04, c), kit.disc(0.5, 0.6, 0.04, c)]


def page(x0, y0, x1, y1, c):
    return [kit.rframe(x0, y0, x1, y1, 0.04, W * 0.8, c)]


def copy(c):
    return page(0.2, 0.16, 0.6, 0.64, c) + page(0.4, 0.36, 0.8, 0.84, c)


def paste(c):
    return page(0.22, 0.22, 0.78, 0.86, c) + [kit.rect(0.38, 0.14, 0.62, 0.28, c)] + [
        kit.seg(0.34, 0.5, 0.66, 0.5, W * 0.7, c), kit.seg(0.34, 0.66, 0.66, 0.66, W * 0.7, c)]


def select_all(c):
    out = []
    for i in range(4):
        t0, t1 = 0.2 + i * 0.16, 0.28 + i * 0.16
        out += [kit.seg(t0, 0.2, t1, 0.2, W * 0.8, c), kit.seg(t0, 0.8, t1, 0.8, W * 0.8, c),
                kit.seg(0.2, t0, 0.2, t1, W * 0.8, c), kit.seg(0.8, t0, 0.8, t1, W * 0.8, c)]
    return out + [kit.rect(0.36, 0.36, 0.64, 0.64, c)]


def delete(c):
    return ([kit.seg(0.2, 0.26, 0.8, 0.26, W, c), kit.rect(0.4, 0.14, 0.6, 0.22, c)]
            + kit.polyline([(0.28, 0.34), (0.32, 0.86), (0.68, 0.86), (0.72, 0.34)], W, c)
            + [kit.seg(0.44, 0.42, 0.44, 0.76, W * 0.6, c), kit.seg(0.56, 0.42, 0.56, 0.76, W * 0.6, c)])


def group(c):
    return page(0.14, 0.14, 0.86, 0.86, c) + [kit.rect(0.28, 0.28, 0.48, 0.48, c), kit.rect(0.52, 0.52, 0.72, 0.72, c)]


def ungroup(c):
    return [kit.rect(0.14, 0.14, 0.44, 0.44, c), kit.rect(0.56, 0.56, 0.86, 0.86, c),
            kit.seg(0.56, 0.2, 0.86, 0.2, W * 0.6, c), kit.seg(0.14, 0.8, 0.44, 0.8, W * 0.6, c)]


def align(c):
    return [kit.seg(0.18, 0.12, 0.18, 0.88, W, c), kit.rect(0.26, 0.22, 0.82, 0.42, c), kit.rect(0.26, 0.56, 0.62, 0.76, c)]


def offset(c):
    out = [kit.seg(0.5, 0.2, 0.5, 0.8, W, c), kit.seg(0.2, 0.5, 0.8, 0.5, W, c)]
    for d, (x, y) in (("up", (0.5, 0.16)), ("down", (0.5, 0.84)), ("left", (0.16, 0.5)), ("right", (0.84, 0.5))):
        out += kit.triangle(d, x, y, 0.11, c)
    return out


def rotation(c):
    shapes, pts = arc(0.5, 0.5, 0.28, math.pi * 0.15, math.pi * 1.75, W, c)
    tip = pts[-1]
    return shapes + kit.triangle("right", tip[0] + 0.02, tip[1], 0.11, c)


def close(c):
    return kit.cross(0.5, 0.5, 0.22, W * 1.2, c)


def picture(glyph, state):
    plate = PLATE[state]
    shapes = [] if plate is None else [kit.rrect(0.0, 0.0, 1.0, 1.0, 0.16, plate)]
    return shapes + glyph(INK[state])


# object name, picture stem, glyph
BUTTONS = [
    ("UndoToolButton", "btn_undo", lambda c: undo(c)),
    ("RedoToolButton", "btn_redo", lambda c: undo(c, True)),
    ("ZoominToolButton", "btn_zoomin", lambda c: magnifier(c, "+")),
    ("ZoomoutToolButton", "btn_zoomout", lambda c: magnifier(c, "-")),
    ("ZoomTofitToolButton", "btn_zoomtofit", fit),
    ("RestoreToolButton", "btn_restore", one_to_one),
    ("CopyToolButton", "btn_copy", copy),
    ("PasteToolButton", "btn_paste", paste),
    ("SelecteAllToolButton", "btn_selectall", select_all),
    ("DeleteToolButton", "btn_delete", delete),
    ("SetGroupToolButton", "btn_group", group),
    ("UnGroupToolButton", "btn_ungroup", ungroup),
    ("AlignmentToolButton", "btn_alignment", align),
]

# The device operation button's pictures, named as its style sheets name them.
DEVICE = [
    (offset, {"normal": "btn_offset_normalDouble.png", "hover": "btn_offset_hoverDouble.png",
              "pressed": "btn_offset_pressedDouble.png", "disable": "btn_offset_disableDouble.png"}),
    (rotation, {"normal": "btn_rotation__normalDouble.png", "hover": "btn_rotation_hoverDouble.png",
                "pressed": "btn_rotation_pressedDouble.png", "disable": "btn_rotation__disableDouble.png"}),
    (close, {"normal": "btn_close_normalDouble.png", "hover": "btn_close_hoverDouble.png",
             "pressed": "btn_close_pressedDouble.png", "disable": "btn_close_disableDouble.png"}),
]

PSEUDO = {"normal": "", "hover": ":hover", "pressed": ":pressed", "disable": ":disabled"}


def main():
    files = {}
    css = ["/* The editor view's tool bar: the dark panel and the pictures of its buttons, found by object name. */",
           "QFrame#ViewToolBarFrame{background:rgb(48,50,56);border:none;}"]
    for obj, stem, glyph in BUTTONS:
        for state in ("normal", "hover", "pressed", "disable"):
            name = "%s_%sDouble.png" % (stem, state)
            files[name] = kit.encode_png(kit.render(SIZE, SIZE, picture(glyph, state)))
            css.append("QToolButton#%s%s{border:none;border-image:url(:%s/%s);}" % (obj, PSEUDO[state], PREFIX, name))
    for glyph, names in DEVICE:
        for state, name in names.items():
            files[name] = kit.encode_png(kit.render(SIZE, SIZE, picture(glyph, state)))
    for name, data in files.items():
        kit.write_if_changed(os.path.join(OUT, name), data)

    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="%s">' % PREFIX]
    for name in sorted(files):
        lines.append('    <file alias="%s">Resource/view/%s</file>' % (name, name))
    lines += ['</qresource>', '<qresource prefix="/">', '    <file>qss/editor_view.css</file>', '</qresource>',
              '</RCC>', '']
    kit.write_if_changed(QRC, "\n".join(lines).encode("utf-8"))
    kit.write_if_changed(CSS, ("\n".join(css) + "\n").encode("utf-8"))
    print("%d pictures" % len(files), file=sys.stderr)


if __name__ == "__main__":
    main()
