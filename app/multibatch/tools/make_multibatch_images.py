#!/usr/bin/env python3
"""Draws the placeholder artwork of the multi-batch windows and writes multibatch.qrc.

The wait animation is a GIF of eight frames (a ring of dots, one lit in
turn), written by the small encoder below: four colours, LZW codes of three
bits with a clear code after every two pixels, so no table ever grows. The
style sheets under multibatchresource/style/ are hand-written and only
listed here.

Run from anywhere:  python3 app/multibatch/tools/make_multibatch_images.py
"""

import importlib.util
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
AREA = os.path.dirname(HERE)
RES = "multibatchresource"
QRC = os.path.join(AREA, "multibatch.qrc")
ROOT = os.path.dirname(os.path.dirname(AREA))
KIT = os.path.join(ROOT, "libs", "controls", "tools", "make_placeholder_images.py")

spec = importlib.util.spec_from_file_location("kitart", KIT)
kit = importlib.util.module_from_spec(spec)
spec.loader.exec_module(kit)

W = 0.08  # stroke width of the glyphs
ORANGE = (230, 112, 7)
STATES = {"normal": (200, 200, 200), "hover": (255, 255, 255), "pressed": ORANGE, "disabled": (76, 76, 76)}

BACKGROUND = (56, 58, 63)
DIM = (96, 100, 108)
LIT = (76, 184, 254)
SPARE = (230, 230, 230)
PALETTE = [BACKGROUND, DIM, LIT, SPARE]


write_if_changed = kit.write_if_changed


def spinner_frame(size, lit):
    """Palette indices of one frame: eight dots on a ring, dot `lit` bright."""
    pixels = [[0] * size for _ in range(size)]
    c = (size - 1) / 2.0
    ring = size * 0.34
    dot = size * 0.09
    for i in range(8):
        a = i * math.pi / 4.0
        cx, cy = c + math.cos(a) * ring, c + math.sin(a) * ring
        for y in range(size):
            for x in range(size):
                if (x - cx) ** 2 + (y - cy) ** 2 <= dot * dot:
                    pixels[y][x] = 2 if i == lit else 1
    return pixels


def lzw_uncompressed(indices):
    """LZW data of minimum code size 2 that never lets the code table grow."""
    clear, end = 4, 5
    codes = []
    for i, p in enumerate(indices):
        if i % 2 == 0:
            codes.append(clear)
        codes.append(p)
    codes.append(end)
    out, acc, bits = bytearray(), 0, 0
    for code in codes:
        acc |= code << bits
        bits += 3
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        out.append(acc & 0xFF)
    return bytes([2]) + kit.art.sub_blocks(out)


def encode_gif(frames, size, delay_cs):
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", size, size, 0xF1, 0, 0)  # global table of 4 colours
    for rgb in PALETTE:
        data += bytes(rgb)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for frame in frames:
        data += b"\x21\xF9\x04\x00" + struct.pack("<H", delay_cs) + b"\x00\x00"
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0)
        data += lzw_uncompressed([p for row in frame for p in row])
    data += b"\x3B"
    return bytes(data)


def glyph_lock(c):
    return [kit.rframe(0.30, 0.46, 0.70, 0.78, 0.04, W, c), kit.ring(0.50, 0.42, 0.14, W, c),
            kit.rect(0.30, 0.46, 0.70, 0.52, c)]


def glyph_trash(c):
    return [kit.seg(0.26, 0.30, 0.74, 0.30, W, c), kit.seg(0.42, 0.22, 0.58, 0.22, W, c),
            kit.polyline([(0.32, 0.34), (0.36, 0.78), (0.64, 0.78), (0.68, 0.34)], W, c),
            kit.seg(0.45, 0.42, 0.45, 0.70, W * 0.7, c), kit.seg(0.55, 0.42, 0.55, 0.70, W * 0.7, c)]


def glyph_eye(c, open_):
    shapes = [kit.ring(0.5, 0.5, 0.34, W * 0.8, c)]
    if open_:
        shapes.append(kit.disc(0.5, 0.5, 0.14, c))
    else:
        shapes.append(kit.seg(0.22, 0.78, 0.78, 0.22, W, c))
    return shapes


def glyph_add(c):
    return kit.plus(0.5, 0.5, 0.22, W, c)


def glyph_reset(c):
    pts = [(0.5 + math.cos(a) * 0.22, 0.5 + math.sin(a) * 0.22)
           for a in [math.pi * (0.25 + 1.5 * i / 16) for i in range(17)]]
    return [kit.polyline(pts, W, c), kit.triangle("up", pts[-1][0] + 0.04, pts[-1][1] - 0.02, 0.10, c)]


def glyph_select_all(c):
    return [kit.rframe(0.24, 0.24, 0.76, 0.76, 0.06, W * 0.8, c), kit.check(0.5, 0.5, 0.16, W, c)]


def list_art():
    """The batch list's buttons and check box (image folder multiBatchInfoListWidget)."""
    art = {}
    folder = RES + "/image/multiBatchInfoListWidget/"
    for state in ("normal", "hover", "pressed"):
        c = STATES[state]
        art[folder + "btn_lock_%s.png" % state] = (60, 60, glyph_lock(c))
        art[folder + "btn_del_%s.png" % state] = (60, 60, glyph_trash(c))
        art[folder + "btn_SelectedAll_%s.png" % state] = (60, 60, glyph_select_all(c))
    for state in ("normal", "hover", "pressed", "disabled"):
        c = STATES[state]
        art[folder + "btn_addBatch_%s.png" % state] = (60, 60, glyph_add(c))
        art[folder + "btn_resetBatch_%s.png" % state] = (60, 60, glyph_reset(c))
    for state in ("normal", "hover"):
        c = STATES[state]
        art[folder + "batchShow_%s.png" % state] = (32, 32, glyph_eye(c, True))
        art[folder + "batchHide_%s.png" % state] = (32, 32, glyph_eye(STATES["disabled"] if state == "normal" else c,
                                                                       False))
    return art


def glyph_zoom(c, plus):
    shapes = [kit.ring(0.44, 0.44, 0.22, W, c), kit.seg(0.60, 0.60, 0.78, 0.78, W * 1.3, c),
              kit.seg(0.34, 0.44, 0.54, 0.44, W, c)]
    if plus:
        shapes.append(kit.seg(0.44, 0.34, 0.44, 0.54, W, c))
    return shapes


def glyph_fit(c):
    return [kit.polyline([(0.22, 0.38), (0.22, 0.22), (0.38, 0.22)], W, c),
            kit.polyline([(0.62, 0.22), (0.78, 0.22), (0.78, 0.38)], W, c),
            kit.polyline([(0.78, 0.62), (0.78, 0.78), (0.62, 0.78)], W, c),
            kit.polyline([(0.38, 0.78), (0.22, 0.78), (0.22, 0.62)], W, c)]


def glyph_one_to_one(c):
    return [kit.seg(0.28, 0.30, 0.28, 0.70, W, c), kit.disc(0.50, 0.40, 0.04, c), kit.disc(0.50, 0.60, 0.04, c),
            kit.seg(0.72, 0.30, 0.72, 0.70, W, c)]


def glyph_return(c):
    return [kit.chevron("left", 0.36, 0.5, 0.16, W, c), kit.seg(0.30, 0.5, 0.74, 0.5, W, c)]


def view_art():
    """The screen page's tool buttons, double resolution (40 x 40 for 20 x 20)."""
    art = {}
    glyphs = {"btn_selectAll": glyph_select_all, "btn_zoomin": lambda c: glyph_zoom(c, True),
              "btn_zoomout": lambda c: glyph_zoom(c, False), "btn_fitin": glyph_fit, "btn_1_1": glyph_one_to_one,
              "btn_return": glyph_return}
    for stem, glyph in glyphs.items():
        for state, key in (("normal", "normal"), ("hover", "hover"), ("pressed", "pressed"), ("disable", "disabled")):
            art[RES + "/image/%s_%s@2x.png" % (stem, state)] = (40, 40, glyph(STATES[key]))
    return art


def glyph_arrow_box(c, down):
    """Import (arrow into a tray) or export (arrow out of it)."""
    tray = kit.polyline([(0.22, 0.56), (0.22, 0.80), (0.78, 0.80), (0.78, 0.56)], W, c)
    if down:
        return [tray, kit.seg(0.5, 0.18, 0.5, 0.62, W, c), kit.chevron("down", 0.5, 0.58, 0.14, W, c)]
    return [tray, kit.seg(0.5, 0.30, 0.5, 0.70, W, c), kit.chevron("up", 0.5, 0.26, 0.14, W, c)]


def glyph_disk(c):
    return [kit.rframe(0.22, 0.20, 0.78, 0.80, 0.06, W, c), kit.rect(0.34, 0.20, 0.66, 0.38, c),
            kit.rframe(0.32, 0.52, 0.68, 0.80, 0.03, W * 0.7, c)]


def glyph_chip(c):
    shapes = [kit.rframe(0.30, 0.30, 0.70, 0.70, 0.05, W, c), kit.rect(0.42, 0.42, 0.58, 0.58, c)]
    for i in range(3):
        t = 0.38 + i * 0.12
        shapes += [kit.seg(t, 0.18, t, 0.30, W * 0.6, c), kit.seg(t, 0.70, t, 0.82, W * 0.6, c),
                   kit.seg(0.18, t, 0.30, t, W * 0.6, c), kit.seg(0.70, t, 0.82, t, W * 0.6, c)]
    return shapes


def glyph_window(c):
    return [kit.rframe(0.18, 0.24, 0.82, 0.72, 0.04, W, c), kit.seg(0.40, 0.82, 0.60, 0.82, W, c),
            kit.seg(0.5, 0.72, 0.5, 0.82, W, c), kit.disc(0.5, 0.48, 0.10, c)]


def glyph_monitor(c, second, lit):
    shapes = [kit.rframe(0.20, 0.24, 0.80, 0.66, 0.04, W, c), kit.seg(0.38, 0.78, 0.62, 0.78, W, c)]
    if second:
        shapes.append(kit.number("2", 0.5, 0.45, 0.24, c))
    if lit:
        shapes.append(kit.rect(0.28, 0.32, 0.72, 0.36, c))
    return shapes


def glyph_correct(c, kind):
    if kind == "off":
        return [kit.ring(0.5, 0.5, 0.28, W, c), kit.seg(0.30, 0.70, 0.70, 0.30, W, c)]
    if kind == "bright":
        shapes = [kit.disc(0.5, 0.5, 0.14, c)]
        for i in range(8):
            a = i * math.pi / 4.0
            shapes.append(kit.seg(0.5 + math.cos(a) * 0.22, 0.5 + math.sin(a) * 0.22,
                                  0.5 + math.cos(a) * 0.32, 0.5 + math.sin(a) * 0.32, W * 0.8, c))
        return shapes
    return [kit.ring(0.40, 0.42, 0.18, W * 0.8, c), kit.ring(0.60, 0.42, 0.18, W * 0.8, c),
            kit.ring(0.50, 0.60, 0.18, W * 0.8, c)]


def window_art():
    """The correction window's tool bar (100 x 84 for 50 x 42) and its state buttons (80 x 80)."""
    art = {}
    tools = {"btn_import": lambda c: glyph_arrow_box(c, True), "btn_export": lambda c: glyph_arrow_box(c, False),
             "btn_save": glyph_disk, "btn_solid": glyph_chip, "btn_screenvisible": glyph_window}
    for stem, glyph in tools.items():
        art[RES + "/image/%s_normal@2x.png" % stem] = (100, 84, glyph(STATES["normal"]))
        art[RES + "/image/%s_disable@2x.png" % stem] = (100, 84, glyph(STATES["disabled"]))
    states = {"btn_mainScreen": lambda c, lit: glyph_monitor(c, False, lit),
              "btn_extendDisplay": lambda c, lit: glyph_monitor(c, True, lit),
              "btn_correct": lambda c, lit: glyph_correct(c, "off"),
              "btn_brightCorrect": lambda c, lit: glyph_correct(c, "bright"),
              "btn_chorma": lambda c, lit: glyph_correct(c, "chroma")}
    disabled = {"btn_mainScreen": "btn_mainScreen__disable", "btn_extendDisplay": "btn_extendDisplay__disable",
                "btn_correct": "btn_correct_disable", "btn_brightCorrect": "btn_brightCorrect_disable",
                "btn_chorma": "btn_chormaCorrect_disable"}
    for stem, glyph in states.items():
        art[RES + "/image/%s_open_normal@2x.png" % stem] = (80, 80, glyph(ORANGE, True))
        art[RES + "/image/%s_close_normal@2x.png" % stem] = (80, 80, glyph(STATES["normal"], False))
        art[RES + "/image/%s@2x.png" % disabled[stem]] = (80, 80, glyph(STATES["disabled"], False))
    for state in ("normal", "hover", "pressed"):
        c = STATES[state]
        art[RES + "/image/arrow_down_%s.png" % state] = (16, 29, [kit.chevron("down", 0.5, 0.5, 0.3, W * 1.5, c)])
        art[RES + "/image/arrow_up_%s.png" % state] = (16, 29, [kit.chevron("up", 0.5, 0.5, 0.3, W * 1.5, c)])
    art[RES + "/image/icon_temperature_right@2x.png"] = (32, 32, [kit.chevron("right", 0.5, 0.5, 0.2, W * 1.5, ORANGE)])
    art[RES + "/image/icon_temperature_left@2x.png"] = (32, 32, [kit.chevron("left", 0.5, 0.5, 0.2, W * 1.5, ORANGE)])
    return art


def flat(shapes):
    out = []
    for s in shapes:
        out += flat(s) if isinstance(s, list) else [s]
    return out


def main():
    entries = []
    art = list_art()
    art.update(view_art())
    art.update(window_art())
    for rel, (w, h, shapes) in sorted(art.items()):
        write_if_changed(os.path.join(AREA, rel), kit.encode_png(kit.render(w, h, flat(shapes))))
        entries.append(rel)
    rel = RES + "/image/multiBatchUtils/wait.gif"
    size = 32
    write_if_changed(os.path.join(AREA, rel), encode_gif([spinner_frame(size, i) for i in range(8)], size, 10))
    entries.append(rel)
    style_dir = os.path.join(AREA, RES, "style")
    for name in sorted(os.listdir(style_dir)):
        if name.endswith(".css"):
            entries.append(RES + "/style/" + name)

    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    for r in sorted(entries):
        lines.append("    <file>%s</file>" % r)
    lines += ["</qresource>", "</RCC>", ""]
    write_if_changed(QRC, "\n".join(lines).encode("utf-8"))
    print("%d multi-batch resources" % len(entries), file=sys.stderr)


if __name__ == "__main__":
    main()
