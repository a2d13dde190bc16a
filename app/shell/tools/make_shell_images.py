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

# The shared resource tree lies in the bottom area, where every area reaches it.
QRC_ROOT = os.path.join(ROOT, "app", "foundation")
QRC = os.path.join(QRC_ROOT, "shell.qrc")
FOLDER_ROOT = os.path.join(SHELL, "programfolder")

TEXT = (230, 230, 230)
GREY = (150, 150, 150)
ORANGE = (230, 112, 7)
DIM = (96, 98, 104)
CELL = (91, 94, 102)
# Header buttons sit on the dark header and on the light language dialog: a mid grey reads on both.
HEADER_GLYPH = (140, 140, 146)
# The function buttons sit on the white body; pressed, they turn the blue of their pressed text.
INK = {"normal": (68, 72, 80), "pressed": (66, 145, 240)}
ACCENT = {"normal": ORANGE, "pressed": (38, 108, 200)}
LOGO_BOX = ORANGE
LOGO_TEXT = (255, 255, 255)


def close_cross(color, bg=None, w=60, h=40):
    shapes = []
    if bg is not None:
        shapes.append(kit.rect(0, 0, 1, 1, bg))
    a = h / w
    shapes += [kit.seg(0.5 - 0.18 * a, 0.32, 0.5 + 0.18 * a, 0.68, 0.06, color),
               kit.seg(0.5 - 0.18 * a, 0.68, 0.5 + 0.18 * a, 0.32, 0.06, color)]
    return w, h, shapes


def in_pixels(w, h, shapes):
    """Shapes given in pixel coordinates, for pictures that are not square."""
    out = []
    for s in flat(shapes):
        test = (lambda t: lambda x, y: t(x * w, y * h))(s.test)
        out.append(kit.Shape(s.color, test, (s.box[0] / w, s.box[1] / h, s.box[2] / w, s.box[3] / h)))
    return out


def header_button(glyph, state, w=30, h=20):
    """Minimise button of the dark header: a glyph on a lighter (hover) or darker (pressed) plate."""
    plate = {"normal": None, "hover": (58, 56, 84), "pressed": (16, 15, 28)}[state]
    color = {"normal": HEADER_GLYPH, "hover": (255, 255, 255), "pressed": (200, 200, 200)}[state]
    shapes = [] if plate is None else [kit.rect(0, 0, w, h, plate)]
    shapes += glyph(w, h, color)
    return w, h, in_pixels(w, h, shapes)


def minus_glyph(w, h, color):
    return [kit.seg(w / 2 - 4, h / 2, w / 2 + 4, h / 2, 1.6, color)]


# ---- function buttons of the start window (25 x 25, unit coordinates) -------

def document(ink):
    """A page with a folded corner; its lower right corner is left free for a mark."""
    shapes = kit.polyline([(0.54, 0.07), (0.16, 0.07), (0.16, 0.93), (0.74, 0.93), (0.74, 0.27), (0.54, 0.07)],
                          0.08, ink)
    shapes += kit.polyline([(0.54, 0.07), (0.54, 0.27), (0.74, 0.27)], 0.07, ink)
    shapes += [kit.seg(0.29, 0.42, 0.58, 0.42, 0.07, ink), kit.seg(0.29, 0.58, 0.48, 0.58, 0.07, ink)]
    shapes.append(kit.disc(0.74, 0.75, 0.27, None))
    return shapes


def plug(cx, cy, color):
    return [kit.rrect(cx - 0.13, cy - 0.07, cx + 0.13, cy + 0.08, 0.04, color),
            kit.seg(cx - 0.06, cy - 0.2, cx - 0.06, cy - 0.06, 0.065, color),
            kit.seg(cx + 0.06, cy - 0.2, cx + 0.06, cy - 0.06, 0.065, color),
            kit.seg(cx, cy + 0.07, cx, cy + 0.24, 0.075, color)]


def new_design_icon(online, state):
    ink, acc = INK[state], ACCENT[state]
    shapes = document(ink) + plug(0.75, 0.74, acc)
    if not online:
        # Unplugged: the plug struck through, with a gap around the stroke.
        shapes += [kit.seg(0.53, 0.52, 0.97, 0.96, 0.15, None), kit.seg(0.53, 0.52, 0.97, 0.96, 0.07, ink)]
    return 25, 25, shapes


def open_icon(state):
    ink, acc = INK[state], ACCENT[state]
    back = kit.poly([(0.06, 0.18), (0.36, 0.18), (0.44, 0.28), (0.86, 0.28), (0.86, 0.84), (0.06, 0.84)], ink)
    flap = kit.poly([(0.24, 0.43), (0.98, 0.43), (0.84, 0.84), (0.06, 0.84)], acc)
    return 25, 25, [back, kit.poly([(0.22, 0.39), (0.99, 0.39), (0.99, 0.43), (0.22, 0.43)], None), flap]


def ellipse_ring(cx, cy, rx, ry, w, color):
    def t(x, y):
        outer = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
        inner = ((x - cx) / (rx - w)) ** 2 + ((y - cy) / (ry - w)) ** 2
        return outer <= 1.0 <= inner
    return kit.Shape(color, t, (cx - rx, cy - ry, cx + rx, cy + ry))


def language_icon(state):
    ink, acc = INK[state], ACCENT[state]
    r = 0.43
    chord = math.sqrt(r * r - 0.2 * 0.2) - 0.03
    return 25, 25, [kit.ring(0.5, 0.5, r, 0.08, ink), ellipse_ring(0.5, 0.5, 0.19, r, 0.075, acc),
                    kit.seg(0.1, 0.5, 0.9, 0.5, 0.07, acc),
                    kit.seg(0.5 - chord, 0.3, 0.5 + chord, 0.3, 0.06, acc),
                    kit.seg(0.5 - chord, 0.7, 0.5 + chord, 0.7, 0.06, acc)]


def exit_icon(state):
    ink, acc = INK[state], ACCENT[state]
    shapes = kit.polyline([(0.58, 0.3), (0.58, 0.1), (0.14, 0.1), (0.14, 0.9), (0.58, 0.9), (0.58, 0.7)], 0.08, ink)
    shapes += [kit.seg(0.34, 0.5, 0.78, 0.5, 0.1, acc), kit.poly([(0.97, 0.5), (0.72, 0.28), (0.72, 0.72)], acc)]
    return 25, 25, shapes


# ---- logos: the product name in a rounded box --------------------------------

def arc(cx, cy, rx, ry, a0, a1, steps=14):
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + rx * math.cos(a), cy - ry * math.sin(a)))
    return pts


# Stroke letters in units of the cap height: top 0, base line 1, x-height from 0.38.
LETTERS = {
    "T": (0.72, [[(0, 0), (0.72, 0)], [(0.36, 0), (0.36, 1)]]),
    "e": (0.62, [[(0.02, 0.69), (0.62, 0.69)] + arc(0.31, 0.69, 0.31, 0.31, 0, 315)]),
    "s": (0.44, [arc(0.22, 0.535, 0.21, 0.155, 30, 270) + arc(0.22, 0.845, 0.21, 0.155, 90, -150)]),
    "m": (0.78, [[(0, 0.38), (0, 1)], [(0, 0.58)] + arc(0.195, 0.58, 0.195, 0.2, 180, 0) + [(0.39, 1)],
                 [(0.39, 0.58)] + arc(0.585, 0.58, 0.195, 0.2, 180, 0) + [(0.78, 1)]]),
    "a": (0.62, [arc(0.28, 0.69, 0.28, 0.31, 0, 360, 24), [(0.56, 0.38), (0.56, 1)]]),
    "t": (0.45, [[(0.15, 0.1), (0.15, 0.82)] + arc(0.35, 0.82, 0.2, 0.18, 180, 270) + [(0.45, 1.0)],
                 [(0.0, 0.38), (0.42, 0.38)]]),
}


def lettering(text, cx, cy, cap, weight, color):
    """Text centred at (cx, cy) in pixel coordinates, cap pixels high."""
    gap = 0.16
    width = (sum(LETTERS[c][0] for c in text) + gap * (len(text) - 1)) * cap
    x = cx - width / 2.0
    y = cy - cap / 2.0
    shapes = []
    for c in text:
        advance, strokes = LETTERS[c]
        for stroke in strokes:
            shapes += kit.polyline([(x + px * cap, y + py * cap) for px, py in stroke], weight * cap, color)
        x += (advance + gap) * cap
    return shapes


def logo(w, h, text, cap, weight):
    radius = min(w, h) * 0.28
    shapes = [kit.rrect(0, 0, w, h, radius, LOGO_BOX)]
    shapes += lettering(text, w / 2.0, h / 2.0, cap, weight, LOGO_TEXT)
    return w, h, in_pixels(w, h, shapes)


def wordmark():
    """The wide logo: the whole product name."""
    return logo(100, 19, "Tessmate", 11, 0.14)


def monogram(w, h):
    """The small logos: too small for the name, so its initial."""
    return logo(w, h, "T", min(w, h) * 0.6, 0.2)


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
    art["Resource/Image/titleBar/btn_close_hover@2x.png"] = close_cross((255, 255, 255), (222, 90, 90))
    art["Resource/Image/titleBar/btn_close_pressed@2x.png"] = close_cross((255, 255, 255), (210, 57, 57))
    art["Resource/Image/recentopenproject/btn_close_normal.png"] = close_cross(HEADER_GLYPH, None, 30, 20)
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
    for state in ("normal", "hover", "pressed"):
        art["Resource/Image/recentopenproject/btn_mix_%s.png" % state] = header_button(minus_glyph, state)
    for state in ("normal", "pressed"):
        art["Resource/Image/recentopenproject/icon_offlinenew_%s.png" % state] = new_design_icon(False, state)
        art["Resource/Image/recentopenproject/icon_onlinenew_%s.png" % state] = new_design_icon(True, state)
        art["Resource/Image/recentopenproject/open_%s.png" % state] = open_icon(state)
        art["Resource/Image/recentopenproject/language_%s.png" % state] = language_icon(state)
        art["Resource/Image/recentopenproject/exit_%s.png" % state] = exit_icon(state)
    art["Resource/Image/recentopenproject/logo_vell.png"] = wordmark()
    art["Resource/Image/recentopenproject/logo_Pax.png"] = monogram(30, 23)
    art["Resource/Image/logo/VellHalv.png"] = monogram(17, 17)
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
    # The header's logos, read from the program folder (the resource copies are replaced by these at start).
    for name, (w, h, shapes) in (("logo_vell.png", wordmark()), ("logo_Pax.png", monogram(30, 23))):
        kit.write_if_changed(os.path.join(image, name), kit.encode_png(kit.render(w, h, flat(shapes))))
    print("%d resource images" % len(entries), file=sys.stderr)


if __name__ == "__main__":
    main()
