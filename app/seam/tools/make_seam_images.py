#!/usr/bin/env python3
"""Draws the seam window's placeholder images and writes seam_window.qrc.

Standard library only: the tool bar's buttons in their four states (a
simple glyph per button in the tone of the state), the step buttons'
backgrounds, the combo pictures, the fold arrows of the detail panel, the
hidden administrator button, the tool bar's separator and the loading
animation of the test pattern. Run from anywhere; it writes beside this
script's parent folder.
"""

import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "scripts"))
import placeholder_art as art  # noqa: E402

AREA = os.path.dirname(HERE)
TONES = {"normal": (200, 200, 200), "hover": (255, 255, 255), "pressed": (230, 112, 7), "disable": (96, 98, 104)}
BACK = (56, 58, 63)


def glyph(name):
    b = art.box
    if name.startswith("select"):
        shapes = [b(0.15, 0.2, 0.85, 0.3), b(0.15, 0.7, 0.85, 0.8)]
        if name != "selectRow":
            shapes += [b(0.2, 0.15, 0.3, 0.85), b(0.7, 0.15, 0.8, 0.85)]
        if name == "selectCol":
            shapes = [b(0.2, 0.15, 0.3, 0.85), b(0.7, 0.15, 0.8, 0.85)]
        return shapes
    table = {
        "btn_oneSide": [b(0.2, 0.2, 0.3, 0.8), b(0.45, 0.2, 0.8, 0.8)],
        "btn_twoSide": [b(0.15, 0.2, 0.25, 0.8), b(0.75, 0.2, 0.85, 0.8), b(0.35, 0.2, 0.65, 0.8)],
        "CabinetSelect": [b(0.15, 0.15, 0.85, 0.25), b(0.15, 0.75, 0.85, 0.85), b(0.15, 0.15, 0.25, 0.85),
                          b(0.75, 0.15, 0.85, 0.85)],
        "PanelSelect": [b(0.15, 0.15, 0.45, 0.45), b(0.55, 0.15, 0.85, 0.45), b(0.15, 0.55, 0.45, 0.85),
                        b(0.55, 0.55, 0.85, 0.85)],
        "eraser": [art.tri((0.2, 0.7), (0.55, 0.25), (0.8, 0.45)), art.tri((0.2, 0.7), (0.8, 0.45), (0.45, 0.85))],
        "clean": [b(0.45, 0.15, 0.55, 0.55), b(0.25, 0.55, 0.75, 0.85)],
        "btn_eraseSelected": [b(0.2, 0.2, 0.8, 0.3), art.tri((0.3, 0.8), (0.55, 0.4), (0.75, 0.6))],
        "btn_keyboard": [b(0.1, 0.3, 0.9, 0.75)] + [b(0.18 + 0.16 * i, 0.4, 0.26 + 0.16 * i, 0.5) for i in range(5)],
        "seam_widget": [b(0.15, 0.2, 0.85, 0.8)],
        "show": [art.ring(0.5, 0.5, 0.18, 0.3), art.disc(0.5, 0.5, 0.1)],
        "hide": [art.ring(0.5, 0.5, 0.18, 0.3), art.tri((0.2, 0.8), (0.25, 0.85), (0.85, 0.2))],
        "dashed": [b(0.15 + 0.2 * i, 0.2, 0.25 + 0.2 * i, 0.28) for i in range(4)]
        + [b(0.15 + 0.2 * i, 0.72, 0.25 + 0.2 * i, 0.8) for i in range(4)],
        "Mapping": [b(0.2, 0.25, 0.4, 0.75), b(0.55, 0.25, 0.8, 0.35), b(0.7, 0.35, 0.8, 0.75), b(0.55, 0.5, 0.8, 0.6)],
        "btn_imagequality": [art.disc(0.5, 0.5, 0.3)],
        "btn_hide": [b(0.2, 0.2, 0.8, 0.8)],
    }
    return table[name]


def button(name, w, h, states, suffix):
    files = []
    for state in states:
        colour = TONES[state]
        shapes = [(BACK, art.box(0, 0, 1, 1))] + [(colour, s) for s in glyph(name)]
        path = "Resource/Image/Seam/%s_%s%s.png" % (name, state, suffix)
        art.write_png(os.path.join(AREA, path), w, h, art.render(w, h, shapes))
        files.append(path)
    return files


def plain(path, w, h, colour, shapes):
    art.write_png(os.path.join(AREA, path), w, h, art.render(w, h, [(BACK, art.box(0, 0, 1, 1))]
                                                            + [(colour, s) for s in shapes]))
    return path


def loading_gif(size=36, frames=8):
    palette = bytearray(128 * 3)
    palette[0:3] = bytes((255, 255, 255))
    palette[3:6] = bytes((110, 110, 110))
    palette[6:9] = bytes((230, 112, 7))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", size, size, 0xF6, 0, 0)
    out += palette
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for f in range(frames):
        pixels = bytearray(size * size)
        for y in range(size):
            for x in range(size):
                dx, dy = x - size / 2 + 0.5, y - size / 2 + 0.5
                r = math.hypot(dx, dy)
                if size * 0.28 <= r <= size * 0.45:
                    sector = int(((math.atan2(dy, dx) + math.pi) / (2 * math.pi)) * frames) % frames
                    pixels[y * size + x] = 2 if sector == f else 1
        out += b"\x21\xF9\x04\x05" + struct.pack("<H", 10) + b"\x00\x00"  # index 0 transparent
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0)
        out += bytes((7,))
        out += art.sub_blocks(art.lzw(pixels, 7))
    out += b"\x3B"
    return bytes(out)


def main():
    os.makedirs(os.path.join(AREA, "Resource", "Image", "Seam"), exist_ok=True)
    os.makedirs(os.path.join(AREA, "Resource", "Image", "toolbar"), exist_ok=True)
    files = []
    all_states = ["normal", "hover", "pressed", "disable"]
    for name in ("selectAll", "selectRow", "selectCol"):
        files += button(name, 38, 26, all_states, "")
    for name in ("btn_oneSide", "btn_twoSide"):
        files += button(name, 38, 26, all_states, "@2x")
    for name in ("CabinetSelect", "PanelSelect"):
        files += button(name, 42, 26, all_states, "")
    for name in ("eraser", "clean", "show", "hide", "dashed", "seam_widget", "Mapping"):
        files += button(name, 30, 30, all_states, "")
    for name in ("btn_eraseSelected", "btn_imagequality"):
        files += button(name, 30, 30, all_states, "@2x")
    files += button("btn_keyboard", 30, 30, ["normal", "hover", "pressed"], "@2x")
    files += button("btn_hide", 6, 8, all_states, "@2x")
    for base in ("btn_0.01", "btn_0.005", "btn_0.02"):
        for state, colour in (("normal", (72, 75, 82)), ("hover", (92, 96, 104)), ("pressed", (230, 112, 7))):
            path = "Resource/Image/Seam/%s_%s@2x.png" % (base, state)
            files.append(plain(path, 41, 22, colour, [art.box(0.04, 0.08, 0.96, 0.92)]))
    combo = {"btn_correctEnable": [art.ring(0.5, 0.5, 0.2, 0.32)],
             "btn_chromaCorrect": [art.disc(0.35, 0.5, 0.2), art.disc(0.65, 0.5, 0.2)],
             "btn_brightness": [art.disc(0.5, 0.5, 0.22)],
             "1": [art.box(0.2, 0.25, 0.8, 0.75)],
             "1&2": [art.box(0.1, 0.3, 0.45, 0.7), art.box(0.55, 0.3, 0.9, 0.7)]}
    for name, shapes in combo.items():
        files.append(plain("Resource/Image/Seam/%s.png" % name, 20, 20, TONES["normal"], shapes))
    for side, tip in (("left", ((0.75, 0.3), (0.75, 0.7), (0.25, 0.5))), ("right", ((0.25, 0.3), (0.25, 0.7),
                                                                                    (0.75, 0.5)))):
        for state in ("normal", "hover", "pressed"):
            files.append(plain("Resource/Image/Seam/arrow_%s_%s.png" % (side, state), 15, 30, TONES[state],
                               [art.tri(*tip)]))
    files.append(plain("Resource/Image/toolbar/line.png", 1, 34, (75, 80, 87), [art.box(0, 0, 1, 1)]))
    gif_path = "Resource/Image/Seam/seamLoading.gif"
    with open(os.path.join(AREA, gif_path), "wb") as f:
        f.write(loading_gif())
    files.append(gif_path)
    with open(os.path.join(AREA, "seam_window.qrc"), "w") as f:
        f.write("<RCC>\n  <qresource prefix=\"/\">\n")
        for name in sorted(files):
            f.write("    <file>%s</file>\n" % name.replace("&", "&amp;"))
        f.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
