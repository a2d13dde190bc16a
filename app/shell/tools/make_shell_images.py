#!/usr/bin/env python3
"""Draws the placeholder artwork of the main program's shell and writes shell.qrc.

Uses the drawing helpers of the widget kit's generator (same shapes, same
PNG writer). Two trees are written: the resource tree ":/Resource/Image/..."
compiled into the program, and the pictures the program reads from its
program folder ("Resource/image/..." beside the executable).

Run from anywhere:  python3 app/shell/tools/make_shell_images.py
"""

import importlib.util
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHELL = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(SHELL))
KIT = os.path.join(ROOT, "libs", "controls", "tools", "make_placeholder_images.py")

spec = importlib.util.spec_from_file_location("kitart", KIT)
kit = importlib.util.module_from_spec(spec)
spec.loader.exec_module(kit)

QRC_ROOT = SHELL
QRC = os.path.join(SHELL, "shell.qrc")
FOLDER_ROOT = os.path.join(SHELL, "programfolder")

TEXT = (230, 230, 230)
GREY = (150, 150, 150)
DARKGREY = (90, 90, 90)
ORANGE = (230, 112, 7)
DIM = (96, 98, 104)
CELL = (91, 94, 102)


def close_cross(color, bg=None, w=60, h=40):
    shapes = []
    if bg is not None:
        shapes.append(kit.rect(0, 0, 1, 1, bg))
    a = h / w
    shapes += [kit.seg(0.5 - 0.18 * a, 0.32, 0.5 + 0.18 * a, 0.68, 0.06, color),
               kit.seg(0.5 - 0.18 * a, 0.68, 0.5 + 0.18 * a, 0.32, 0.06, color)]
    return w, h, shapes


def snake(direction, disabled):
    """3 x 3 cabinets and the order in which the wiring runs through them."""
    line = DIM if disabled else ORANGE
    cell = (62, 64, 70) if disabled else CELL
    shapes = []
    centres = [0.22, 0.5, 0.78]
    for cy in centres:
        for cx in centres:
            shapes.append(kit.rrect(cx - 0.11, cy - 0.11, cx + 0.11, cy + 0.11, 0.03, cell))
    rows = {"LeftTopToRightBottom": ("row", 0, 0), "RightTopToLeftBottom": ("row", 2, 0),
            "RightBottomToLeftTop": ("row", 2, 2), "LeftBottomToRightTop": ("row", 0, 2),
            "TopRightToBottomLeft": ("col", 2, 0), "TopLeftToBottomRight": ("col", 0, 0),
            "BottomLeftToTopRight": ("col", 0, 2), "BottomRightToTopLeft": ("col", 2, 2)}
    kind, sx, sy = rows[direction]
    pts = []
    for k in range(3):
        if kind == "row":
            y = sy + (k if sy == 0 else -k)
            xs = [0, 1, 2] if (sx == 0) == (k % 2 == 0) else [2, 1, 0]
            pts += [(centres[x], centres[y]) for x in xs]
        else:
            x = sx + (k if sx == 0 else -k)
            ys = [0, 1, 2] if (sy == 0) == (k % 2 == 0) else [2, 1, 0]
            pts += [(centres[x], centres[y]) for y in ys]
    shapes += kit.polyline(pts, 0.05, line)
    shapes.append(kit.disc(pts[0][0], pts[0][1], 0.06, line))
    end = pts[-1]
    prev = pts[-2]
    dx, dy = end[0] - prev[0], end[1] - prev[1]
    n = math.hypot(dx, dy) or 1
    dx, dy = dx / n, dy / n
    tip = (end[0] + dx * 0.06, end[1] + dy * 0.06)
    shapes.append(kit.poly([tip, (end[0] - dx * 0.05 - dy * 0.06, end[1] - dy * 0.05 + dx * 0.06),
                            (end[0] - dx * 0.05 + dy * 0.06, end[1] - dy * 0.05 - dx * 0.06)], line))
    return 80, 80, shapes


def folder_button(state):
    t = kit.tone(state)
    shapes = kit.button_bg(t, 0.16)
    shapes.append(kit.poly([(0.22, 0.32), (0.42, 0.32), (0.48, 0.4), (0.78, 0.4), (0.78, 0.72), (0.22, 0.72)], t["fg"]))
    for cx in (0.38, 0.5, 0.62):
        shapes.append(kit.disc(cx, 0.57, 0.035, t["bg"]))
    return 30, 30, shapes


def scroll_arrow(direction, state):
    color = (200, 200, 200) if state == "normal" else ORANGE
    return 16, 16, [kit.triangle(direction, 0.5, 0.5, 0.25, color)]


def language_bg():
    w, h = 341, 172
    pixels = []
    for y in range(h):
        row = []
        for x in range(w):
            if x == 0 or y == 0 or x == w - 1 or y == h - 1:
                row.append((190, 192, 196, 255))
            elif y < 30:
                row.append((226, 228, 232, 255))
            elif y == 30:
                row.append((208, 210, 214, 255))
            else:
                g = 246 - (y - 30) * 10 // 142
                row.append((g, g, g + 2, 255))
        pixels.append(row)
    return pixels


def qrc_catalogue():
    art = {}
    art["Resource/Image/titleBar/btn_close_normal@2x.png"] = close_cross(TEXT)
    art["Resource/Image/toolbar/btn_close_normalDouble.png"] = close_cross(TEXT)
    art["Resource/Image/recentopenproject/btn_close_normal.png"] = close_cross(DARKGREY, None, 30, 20)
    art["Resource/Image/recentopenproject/btn_close_hover.png"] = close_cross((255, 255, 255), (222, 90, 90), 30, 20)
    art["Resource/Image/recentopenproject/btn_close_pressed.png"] = close_cross((255, 255, 255), (210, 57, 57), 30, 20)
    art["Resource/Image/combBox/combBox_normal.png"] = (16, 16, kit.chevron("down", 0.5, 0.5, 0.22, 0.1, GREY))
    art["Resource/Image/combBox/combBox_down.png"] = (16, 16, kit.chevron("up", 0.5, 0.5, 0.22, 0.1, GREY))
    for word in ("LeftTopToRightBottom", "RightTopToLeftBottom", "RightBottomToLeftTop", "LeftBottomToRightTop",
                 "TopRightToBottomLeft", "TopLeftToBottomRight", "BottomLeftToTopRight", "BottomRightToTopLeft"):
        art["Resource/Image/editTab/CanibetLines/btn_%s_normalDouble.png" % word] = snake(word, False)
        art["Resource/Image/editTab/CanibetLines/btn_%s_disableDouble.png" % word] = snake(word, True)
    art["Resource/Image/addOfflineDevice/btn_add_normal.png"] = (24, 24, [kit.triangle("right", 0.5, 0.5, 0.3, TEXT)])
    art["Resource/Image/addOfflineDevice/btn_remove_normal.png"] = (24, 24, [kit.triangle("left", 0.5, 0.5, 0.3, TEXT)])
    for state in ("normal", "hover", "pressed", "disable"):
        art["Resource/Image/cabinetManage/btn_view_%s.png" % state] = folder_button(state)
    for direction in ("up", "down"):
        for state in ("normal", "pressed"):
            art["Resource/Image/scrollBar/btn_%s_%s.png" % (direction, state)] = scroll_arrow(direction, state)
    return art


def loading_picture():
    w, h = 662, 374
    pixels = []
    for y in range(h):
        row = []
        for x in range(w):
            t = y / h
            r = int(28 + 22 * t)
            g = int(30 + 20 * t)
            b = int(40 + 26 * t)
            # A field of cabinets lit from the upper right.
            cx, cy = x - 410, y - 70
            if 0 <= cx < 200 and 0 <= cy < 160 and cx % 40 < 36 and cy % 40 < 36:
                k = 1.0 - (cx + (160 - cy)) / 500.0
                r = int(r + (230 - r) * k * 0.8)
                g = int(g + (112 - g) * k * 0.8)
                b = int(b + (7 - b) * k * 0.8)
            if 300 <= y <= 301 and 44 <= x <= 618:
                r, g, b = 80, 84, 96
            row.append((r, g, b, 255))
        pixels.append(row)
    return pixels


def logo_shapes():
    shapes = []
    for i in range(3):
        for j in range(2):
            shade = ORANGE if (i + j) % 2 == 0 else (233, 150, 60)
            shapes.append(kit.rrect(0.08 + i * 0.29, 0.1 + j * 0.42, 0.33 + i * 0.29, 0.46 + j * 0.42, 0.04, shade))
    return shapes


def encode_ico(pixels):
    """A 32-bit BMP icon, which every icon reader takes."""
    h = len(pixels)
    w = len(pixels[0])
    xor = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in reversed(pixels) for p in row)
    mask_row = ((w + 31) // 32) * 4
    andmask = b"\x00" * (mask_row * h)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(andmask), 0, 0, 0, 0)
    image = header + xor + andmask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", w, h, 0, 0, 1, 32, len(image), 22) + image


def flat(shapes):
    out = []
    for s in shapes:
        out += flat(s) if isinstance(s, list) else [s]
    return out


def main():
    entries = []
    for rel, (w, h, shapes) in sorted(qrc_catalogue().items()):
        kit.write_if_changed(os.path.join(QRC_ROOT, rel), kit.encode_png(kit.render(w, h, flat(shapes))))
        entries.append(rel)
    kit.write_if_changed(os.path.join(QRC_ROOT, "Resource/Image/recentopenproject/language_bg.png"),
                         kit.encode_png(language_bg()))
    entries.append("Resource/Image/recentopenproject/language_bg.png")
    entries.append("qss/global_style.css")

    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    for rel in sorted(entries):
        lines.append("    <file>%s</file>" % rel)
    lines += ["</qresource>", "</RCC>", ""]
    kit.write_if_changed(QRC, "\n".join(lines).encode("utf-8"))

    image = os.path.join(FOLDER_ROOT, "Resource", "image")
    kit.write_if_changed(os.path.join(image, "Loading.png"), kit.encode_png(loading_picture()))
    kit.write_if_changed(os.path.join(image, "Logo_about.png"), kit.encode_png(kit.render(52, 40, flat(logo_shapes()))))
    kit.write_if_changed(os.path.join(image, "Tessmate.ico"), encode_ico(kit.render(32, 32, flat(logo_shapes()))))
    print("%d resource images" % len(entries), file=sys.stderr)


if __name__ == "__main__":
    main()
