#!/usr/bin/env python3
"""Draws the widget kit's placeholder artwork and writes controls.qrc.

Standard library only. Every image is described as a few vector shapes in a
unit square and rasterised with 4x4 supersampling, so a "Double" variant is
the same drawing at twice the pixel size. The output is written as palette
PNGs (RGBA only when an image needs more than 256 colours) to keep the tree
small, plus one hand-encoded animated GIF for the loading indicator.

Run from anywhere:  python3 libs/controls/tools/make_placeholder_images.py

extra_images.txt beside this script names further images that the kit's
widgets use, one per line: "<resource path> <width>x<height> <description>".
"""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "scripts"))
import placeholder_art as art  # noqa: E402
CONTROLS = os.path.dirname(HERE)
OUT_ROOT = os.path.join(CONTROLS, "Resource", "Images", "globalResource")
QRC = os.path.join(CONTROLS, "controls.qrc")

# --------------------------------------------------------------------------
# Palette of the dark look and the tones of the four button states.

PANEL = (48, 50, 56)
HEADER = (68, 72, 79)
HOVER = (79, 84, 92)
DARK = (36, 38, 40)
DISABLED_BG = (44, 46, 52)
TEXT = (230, 230, 230)
WHITE = (255, 255, 255)
GREY = (153, 153, 153)
DIM = (96, 98, 104)
ORANGE = (230, 112, 7)
ORANGE_HI = (233, 127, 32)
ORANGE_LO = (196, 92, 6)
GREEN = (47, 195, 123)
RED = (214, 64, 56)
BLUE = (66, 145, 240)
YELLOW = (236, 178, 32)

TONES = {
    "normal": {"bg": HEADER, "fg": TEXT, "acc": ORANGE, "edge": (98, 103, 112)},
    "hover": {"bg": HOVER, "fg": WHITE, "acc": ORANGE_HI, "edge": ORANGE_HI},
    "pressed": {"bg": DARK, "fg": (205, 205, 205), "acc": ORANGE_LO, "edge": ORANGE_LO},
    "disabled": {"bg": DISABLED_BG, "fg": DIM, "acc": (110, 86, 62), "edge": (62, 64, 70)},
}
STATE_ALIASES = {"disable": "disabled", "diabled": "disabled", "Pressed": "pressed",
                 "down": "pressed", "check": "normal", "checked": "normal",
                 "uncheck": "normal", "unchecked": "normal", "selected": "normal",
                 "unselected": "normal"}


def tone(state):
    return TONES[STATE_ALIASES.get(state, state)]


# --------------------------------------------------------------------------
# Shapes in unit coordinates (x right, y down, 0..1). Each has a colour and an
# inside test; later shapes paint over earlier ones. A colour of None erases.

class Shape:
    def __init__(self, color, test, box):
        self.color = color
        self.test = test
        self.box = box  # x0, y0, x1, y1 in unit coordinates


def rrect(x0, y0, x1, y1, r, color):
    def t(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return Shape(color, t, (x0, y0, x1, y1))


def rect(x0, y0, x1, y1, color):
    return rrect(x0, y0, x1, y1, 0.0, color)


def rframe(x0, y0, x1, y1, r, w, color):
    outer = rrect(x0, y0, x1, y1, r, color).test
    inner = rrect(x0 + w, y0 + w, x1 - w, y1 - w, max(r - w, 0.0), color).test
    return Shape(color, lambda x, y: outer(x, y) and not inner(x, y), (x0, y0, x1, y1))


def disc(cx, cy, r, color):
    return Shape(color, lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                 (cx - r, cy - r, cx + r, cy + r))


def ring(cx, cy, r, w, color):
    def t(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        return (r - w) ** 2 <= d <= r * r
    return Shape(color, t, (cx - r, cy - r, cx + r, cy + r))


def seg(x0, y0, x1, y1, w, color):
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy or 1e-9
    h = w / 2.0

    def t(x, y):
        k = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / ll))
        px, py = x0 + k * dx, y0 + k * dy
        return (x - px) ** 2 + (y - py) ** 2 <= h * h
    return Shape(color, t, (min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h))


def poly(points, color):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def t(x, y):
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y):
                if x < ax + (y - ay) * (bx - ax) / (by - ay):
                    inside = not inside
        return inside
    return Shape(color, t, (min(xs), min(ys), max(xs), max(ys)))


def polyline(points, w, color):
    return [seg(a[0], a[1], b[0], b[1], w, color) for a, b in zip(points, points[1:])]


DIGITS = {
    "0": ("111", "101", "101", "101", "111"),
    "1": ("010", "110", "010", "010", "111"),
    "2": ("111", "001", "111", "100", "111"),
    "3": ("111", "001", "011", "001", "111"),
    "4": ("101", "101", "111", "001", "001"),
    "5": ("111", "100", "111", "001", "111"),
    "6": ("111", "100", "111", "101", "111"),
    "7": ("111", "001", "001", "010", "010"),
    "8": ("111", "101", "111", "101", "111"),
    "9": ("111", "101", "111", "001", "111"),
}


def number(text, cx, cy, h, color):
    """Pixel-font digits centred at (cx, cy), h high."""
    cell = h / 5.0
    width = (len(text) * 4 - 1) * cell
    x = cx - width / 2.0
    y = cy - h / 2.0
    out = []
    for ch in text:
        for row, bits in enumerate(DIGITS[ch]):
            for col, b in enumerate(bits):
                if b == "1":
                    out.append(rect(x + col * cell, y + row * cell,
                                    x + (col + 1) * cell, y + (row + 1) * cell, color))
        x += 4 * cell
    return out


# --------------------------------------------------------------------------
# Glyphs (lists of shapes).

def plus(cx, cy, s, w, color):
    return [seg(cx - s, cy, cx + s, cy, w, color), seg(cx, cy - s, cx, cy + s, w, color)]


def cross(cx, cy, s, w, color):
    return [seg(cx - s, cy - s, cx + s, cy + s, w, color), seg(cx - s, cy + s, cx + s, cy - s, w, color)]


def check(cx, cy, s, w, color):
    return polyline([(cx - s, cy), (cx - s * 0.3, cy + s * 0.7), (cx + s, cy - s * 0.7)], w, color)


def chevron(direction, cx, cy, s, w, color):
    pts = {
        "left": [(cx + s * 0.5, cy - s), (cx - s * 0.5, cy), (cx + s * 0.5, cy + s)],
        "right": [(cx - s * 0.5, cy - s), (cx + s * 0.5, cy), (cx - s * 0.5, cy + s)],
        "up": [(cx - s, cy + s * 0.5), (cx, cy - s * 0.5), (cx + s, cy + s * 0.5)],
        "down": [(cx - s, cy - s * 0.5), (cx, cy + s * 0.5), (cx + s, cy - s * 0.5)],
    }[direction]
    return polyline(pts, w, color)


def triangle(direction, cx, cy, s, color):
    pts = {
        "left": [(cx + s * 0.6, cy - s), (cx - s * 0.6, cy), (cx + s * 0.6, cy + s)],
        "right": [(cx - s * 0.6, cy - s), (cx + s * 0.6, cy), (cx - s * 0.6, cy + s)],
        "up": [(cx - s, cy + s * 0.6), (cx, cy - s * 0.6), (cx + s, cy + s * 0.6)],
        "down": [(cx - s, cy - s * 0.6), (cx, cy + s * 0.6), (cx + s, cy - s * 0.6)],
    }[direction]
    return [poly(pts, color)]


def gear(cx, cy, r, color, hole):
    out = [disc(cx, cy, r * 0.72, color)]
    for i in range(8):
        a = i * math.pi / 4
        out.append(seg(cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55,
                       cx + math.cos(a) * r * 0.92, cy + math.sin(a) * r * 0.92, r * 0.28, color))
    out.append(disc(cx, cy, r * 0.3, hole))
    return out


def net_port(cx, cy, s, w, color):
    """Outline of a network socket: a box with a latch tab at the bottom."""
    x0, x1 = cx - s, cx + s
    y0, y1 = cy - s * 0.8, cy + s * 0.55
    tab = s * 0.45
    pts = [(x0, y0), (x1, y0), (x1, y1), (cx + tab, y1), (cx + tab, y1 + s * 0.3),
           (cx - tab, y1 + s * 0.3), (cx - tab, y1), (x0, y1), (x0, y0)]
    return polyline(pts, w, color)


def coax_port(cx, cy, r, w, color):
    return [ring(cx, cy, r, w, color), disc(cx, cy, r * 0.22, color)]


def bang(cx, cy, h, w, color):
    return [seg(cx, cy - h * 0.5, cx, cy + h * 0.15, w, color), disc(cx, cy + h * 0.45, w * 0.6, color)]


def question(cx, cy, h, w, color):
    r = h * 0.28
    out = []
    steps = 10
    pts = []
    for i in range(steps + 1):
        a = math.pi * (1.0 + 1.25 * i / steps)
        pts.append((cx + math.cos(a) * r, cy - h * 0.22 + math.sin(a) * r))
    out += polyline(pts, w, color)
    out.append(seg(pts[-1][0], pts[-1][1], cx, cy + h * 0.15, w, color))
    out.append(disc(cx, cy + h * 0.45, w * 0.6, color))
    return out


def info_i(cx, cy, h, w, color):
    return [disc(cx, cy - h * 0.42, w * 0.6, color), seg(cx, cy - h * 0.15, cx, cy + h * 0.5, w, color)]


def button_bg(t, radius=0.18):
    return [rrect(0.0, 0.0, 1.0, 1.0, radius, t["edge"]), rrect(0.06, 0.06, 0.94, 0.94, max(radius - 0.06, 0), t["bg"])]


# --------------------------------------------------------------------------
# Artwork per resource path. Each entry: (folder, file) -> (width, height, shapes).

def split_state(stem, states=("normal", "hover", "pressed", "disabled", "disable",
                               "diabled", "Pressed")):
    double = stem.endswith("Double")
    if double:
        stem = stem[: -len("Double")]
    for st in states:
        if stem.endswith("_" + st):
            return stem[: -len(st) - 1], st, double
    return stem, "normal", double


def art_addbtn(name):
    stem = name[:-4]
    base, st, double = split_state(stem)
    t = tone(st)
    if base == "ADD":
        return 24, 24, button_bg(t, 0.2) + plus(0.5, 0.5, 0.26, 0.11, t["acc"] if st != "normal" else t["fg"])
    n = 80 if double else 40
    shapes = [rrect(0.0, 0.0, 1.0, 1.0, 0.12, PANEL if st == "normal" else DISABLED_BG)]
    dash = t["edge"] if st == "disabled" else GREY
    for i in range(6):  # dashed frame of an empty slot
        k = 0.1 + i * 0.14
        shapes += [seg(k, 0.06, k + 0.08, 0.06, 0.03, dash), seg(k, 0.94, k + 0.08, 0.94, 0.03, dash),
                   seg(0.06, k, 0.06, k + 0.08, 0.03, dash), seg(0.94, k, 0.94, k + 0.08, 0.03, dash)]
    shapes += plus(0.5, 0.5, 0.22, 0.08, t["fg"] if st == "disabled" else ORANGE)
    return n, n, shapes


def art_addcabinetrow(name):
    stem = name[:-4]
    small = stem.endswith("Small")
    if small:
        stem = stem[: -len("Small")]
    base, st, double = split_state(stem)
    t = tone(st)
    n = 16 if small else (48 if double else 24)
    shapes = button_bg(t, 0.16)
    for i in range(3):
        x = 0.2 + i * 0.2
        shapes.append(rect(x, 0.38, x + 0.15, 0.62, t["fg"]))
    shapes += plus(0.82, 0.3, 0.11, 0.07, t["acc"])
    return n, n, shapes


def art_arrow(name):
    stem = name[:-4]
    base, st, double = split_state(stem)
    t = tone(st)
    n = 32 if double else 16
    direction = "left" if base == "btn_L" else "right"
    shapes = [rrect(0.0, 0.0, 1.0, 1.0, 0.22, t["bg"])]
    shapes += chevron(direction, 0.5, 0.5, 0.22, 0.13, t["fg"] if st != "hover" else t["acc"])
    return n, n, shapes


def checkbox_art(kind, st, n=16):
    t = tone(st)
    box_edge = {"normal": GREY, "disabled": DIM}.get(STATE_ALIASES.get(st, st), t["edge"])
    if kind == "unchecked":
        shapes = [rrect(0.06, 0.06, 0.94, 0.94, 0.15, box_edge), rrect(0.14, 0.14, 0.86, 0.86, 0.08, PANEL if st != "disabled" else DISABLED_BG)]
    else:
        fill = t["acc"]
        shapes = [rrect(0.06, 0.06, 0.94, 0.94, 0.15, fill)]
        mark = WHITE if st != "disabled" else (170, 160, 150)
        if kind == "checked":
            shapes += check(0.5, 0.52, 0.26, 0.13, mark)
        else:
            shapes.append(seg(0.28, 0.5, 0.72, 0.5, 0.14, mark))
    if st == "hover" and kind == "unchecked":
        shapes.insert(0, rrect(0.0, 0.0, 1.0, 1.0, 0.2, (90, 70, 50)))
    return n, n, shapes


def art_checkbox(name):
    base, st, _ = split_state(name[:-4])
    kind = {"checked": "checked", "partCheck": "partial", "unCheck": "unchecked"}[base]
    return checkbox_art(kind, st)


def art_combbox(name):
    stem = name[:-4]
    if stem == "combBox_disabled":
        return 12, 12, chevron("down", 0.5, 0.5, 0.3, 0.16, DIM)
    if stem == "combBox_down":
        return 12, 12, chevron("up", 0.5, 0.5, 0.3, 0.16, WHITE)
    if stem == "toolBarComboBox_down":
        return 12, 12, triangle("down", 0.5, 0.5, 0.32, ORANGE)
    return 12, 12, chevron("down", 0.5, 0.5, 0.3, 0.16, TEXT)


def port_art(kind, st, num):
    t = tone(st)
    if st == "pressed":
        bg, edge, fg = ORANGE, ORANGE_HI, WHITE
    else:
        bg, edge, fg = t["bg"], t["edge"], t["fg"]
    shapes = [rrect(0.0, 0.0, 1.0, 1.0, 0.16, edge), rrect(0.05, 0.05, 0.95, 0.95, 0.12, bg)]
    mark = fg if st != "normal" else GREY
    if kind == "Port":
        shapes += net_port(0.5, 0.44, 0.34, 0.06, mark)
    else:
        shapes.append(ring(0.5, 0.5, 0.4, 0.06, mark))
        if num is None:
            shapes.append(disc(0.5, 0.5, 0.09, mark))
    if num is not None:
        shapes += number(str(num), 0.5, 0.5, 0.34, fg)
    elif kind == "Port":
        shapes += [rect(0.32 + i * 0.1, 0.28, 0.36 + i * 0.1, 0.42, mark) for i in range(4)]
    return 30, 30, shapes


def art_drawer(name):
    stem = name[:-4]
    if stem.startswith("btn_Port_") or stem.startswith("btn_coaxial_"):
        kind = "Port" if stem.startswith("btn_Port_") else "coaxial"
        rest = stem.split("_", 2)[2]
        parts = rest.split("_")
        num = int(parts[1]) if len(parts) == 2 else None
        return port_art(kind, parts[0], num)
    if stem.startswith("btn_open_") or stem.startswith("btn_close_"):
        base, st, _ = split_state(stem)
        t = tone(st)
        direction = "down" if base == "btn_open" else "right"
        return 16, 16, [rrect(0, 0, 1, 1, 0.25, t["bg"])] + triangle(direction, 0.5, 0.5, 0.26, t["fg"])
    if stem.startswith("btn_settings_"):
        base, st, double = split_state(stem.replace("@2x", "Double"))
        t = tone(st)
        w, h = (86, 84) if double else (43, 42)
        bg = {"normal": HEADER, "hover": HOVER, "pressed": (26, 27, 29)}[STATE_ALIASES.get(st, st)]
        return w, h, [rrect(0, 0, 1, 1, 0.12, bg)] + gear(0.5, 0.5, 0.3, t["fg"], bg)
    if stem.startswith("delete_"):
        base, st, _ = split_state(stem)
        t = tone(st)
        color = t["fg"] if st != "hover" else RED
        return 16, 16, [rrect(0.2, 0.3, 0.8, 0.95, 0.08, color), rect(0.12, 0.16, 0.88, 0.24, color),
                        rect(0.38, 0.05, 0.62, 0.16, color),
                        rect(0.36, 0.42, 0.44, 0.84, t["bg"]), rect(0.56, 0.42, 0.64, 0.84, t["bg"])]
    if stem.startswith("btn_Left_") or stem.startswith("btn_Right_"):
        base, st, _ = split_state(stem)
        t = tone(st)
        direction = "left" if base == "btn_Left" else "right"
        fg = t["acc"] if st == "pressed" else TEXT
        return 16, 16, [rrect(0, 0, 1, 1, 0.2, t["bg"])] + chevron(direction, 0.5, 0.5, 0.24, 0.14, fg)
    drawer_boxes = {
        "CheckBox_check": ("checked", "normal"),
        "CheckBox_partCheck": ("partial", "normal"),
        "CheckBox_partCheck_diabled": ("partial", "disabled"),
        "CheckBox_partCheck_hover": ("partial", "hover"),
        "CheckBox_uncheck": ("unchecked", "normal"),
        "checkbox_checked_hover": ("checked", "hover"),
        "checkbox_normal": ("unchecked", "normal"),
        "checkbox_pressed": ("checked", "pressed"),
        "checkbox_unchecked_hover": ("unchecked", "hover"),
        "checked_disabled_hover": ("checked", "disabled"),
        "unchecked_hover": ("unchecked", "hover"),
    }
    if stem in drawer_boxes:
        return checkbox_art(*drawer_boxes[stem])
    if stem in ("open", "close"):
        return 16, 16, triangle("down" if stem == "open" else "right", 0.5, 0.5, 0.3, TEXT)
    if stem == "coaxial":
        return 16, 16, coax_port(0.5, 0.5, 0.42, 0.1, TEXT)
    if stem == "netport":
        return 16, 16, net_port(0.5, 0.46, 0.38, 0.1, TEXT)
    if stem.startswith("settings_"):
        bg = HEADER if stem.endswith("normal") else (26, 27, 29)
        return 20, 20, [rrect(0, 0, 1, 1, 0.2, bg)] + gear(0.5, 0.5, 0.36, TEXT, bg)
    raise KeyError(name)


def art_dropdown(name):
    stem = name[:-4]
    color = {"dropDown": TEXT, "dropDown_normal_linux": TEXT, "dropDown_pressed_linux": ORANGE}[stem]
    return 12, 12, triangle("down", 0.5, 0.5, 0.32, color)


def settings_guide(st):
    t = tone(st)
    return 24, 24, button_bg(t, 0.2) + gear(0.5, 0.5, 0.3, t["fg"] if st != "hover" else t["acc"], t["bg"])


def art_enterbtn(name):
    base, st, _ = split_state(name[:-4])
    return settings_guide(st)


def art_listwidget(name):
    stem = name[:-4]
    if stem == "pathWarning":
        return 16, 16, [poly([(0.5, 0.06), (0.96, 0.9), (0.04, 0.9)], YELLOW)] + bang(0.5, 0.58, 0.46, 0.12, DARK)
    base, st, _ = split_state(stem)
    t = tone(st)
    fg = t["acc"] if st == "hover" else t["fg"]
    if base == "btn_settings_guide":
        return settings_guide(st)
    if base in ("btn_fold", "btn_unfold"):
        return 16, 16, [rrect(0, 0, 1, 1, 0.2, t["bg"])] + chevron("up" if base == "btn_fold" else "down", 0.5, 0.5, 0.26, 0.13, fg)
    if base == "btn_refresh_guide":
        pts = []
        for i in range(15):
            a = math.radians(-60 + i * 20)
            pts.append((0.5 + math.cos(a) * 0.26, 0.5 + math.sin(a) * 0.26))
        head = pts[-1]
        return 24, 24, button_bg(t, 0.2) + polyline(pts, 0.09, fg) + [
            poly([(head[0] - 0.12, head[1] - 0.02), (head[0] + 0.1, head[1] - 0.1), (head[0] + 0.04, head[1] + 0.12)], fg)]
    if base == "trash":
        return 16, 16, [rrect(0.22, 0.32, 0.78, 0.94, 0.08, fg), rect(0.14, 0.18, 0.86, 0.26, fg),
                        rect(0.4, 0.08, 0.6, 0.18, fg)]
    raise KeyError(name)


def art_messagebox(name):
    stem = name[:-4]
    if stem == "error":
        return 48, 48, [disc(0.5, 0.5, 0.46, RED)] + cross(0.5, 0.5, 0.17, 0.1, WHITE)
    if stem == "information":
        return 48, 48, [disc(0.5, 0.5, 0.46, BLUE)] + info_i(0.5, 0.52, 0.46, 0.1, WHITE)
    if stem == "question":
        return 48, 48, [disc(0.5, 0.5, 0.46, ORANGE)] + question(0.5, 0.5, 0.56, 0.09, WHITE)
    if stem == "waring":
        return 48, 48, [poly([(0.5, 0.05), (0.97, 0.9), (0.03, 0.9)], YELLOW)] + bang(0.5, 0.58, 0.44, 0.1, DARK)
    raise KeyError(name)


def radio_art(selected, st, n):
    t = tone(st)
    if selected:
        ring_color = t["acc"]
        dot = t["acc"]
    else:
        ring_color = {"normal": GREY, "disabled": DIM}.get(STATE_ALIASES.get(st, st), t["edge"])
        dot = None
    shapes = [disc(0.5, 0.5, 0.44, PANEL if st != "disabled" else DISABLED_BG), ring(0.5, 0.5, 0.44, 0.1, ring_color)]
    if dot:
        shapes.append(disc(0.5, 0.5, 0.2, dot))
    return n, n, shapes


def art_radiobutton(name):
    stem = name[:-4]
    table = {
        "checked": (True, "normal"), "unchecked": (False, "normal"),
        "disabled_checked": (True, "disabled"), "disabled_unchecked": (False, "disabled"),
        "radiobutton_check": (True, "normal"), "radiobutton_check_hover": (True, "hover"),
        "radiobutton_checked": (True, "normal"), "radiobutton_selected_disable": (True, "disabled"),
        "radiobutton_uncheck": (False, "normal"), "radiobutton_uncheck_hover": (False, "hover"),
        "radiobutton_unselected": (False, "normal"), "radiobutton_unselected_2x": (False, "normal"),
        "radiobutton_unselected_disable": (False, "disabled"),
        "radiobutton_unselected_disable_2x": (False, "disabled"),
        "radiobutton_unselected_hover": (False, "hover"),
        "radiobutton_unselected_hover_2x": (False, "hover"),
    }
    selected, st = table[stem]
    return radio_art(selected, st, 32 if stem.endswith("_2x") else 16)


def art_scrollbar(name):
    base, st, _ = split_state(name[:-4])
    fg = ORANGE if st == "pressed" else GREY
    return 12, 12, triangle(base, 0.5, 0.5, 0.3, fg)


def art_spinbox(name):
    base, st, _ = split_state(name[:-4])
    t = tone(st)
    fg = {"normal": TEXT, "hover": WHITE, "pressed": ORANGE, "disabled": DIM}[STATE_ALIASES.get(st, st)]
    return 16, 10, [rrect(0, 0, 1, 1, 0.2, t["bg"])] + triangle(base, 0.5, 0.5, 0.26, fg)


def art_tablewidget(name):
    return checkbox_art("checked" if name == "check.png" else "unchecked", "normal")


def art_tabwidget(name):
    base, st, _ = split_state(name[:-4])
    t = tone(st)
    fg = t["acc"] if st == "hover" else t["fg"]
    if base == "add":
        return 16, 16, [rrect(0, 0, 1, 1, 0.2, t["bg"])] + plus(0.5, 0.5, 0.26, 0.13, fg)
    if base == "tab_closed":
        bg = [disc(0.5, 0.5, 0.48, RED if st == "hover" else t["bg"])]
        return 12, 12, bg + cross(0.5, 0.5, 0.2, 0.14, WHITE if st == "hover" else fg)
    direction = "left" if base == "tab_left" else "right"
    return 16, 16, [rrect(0, 0, 1, 1, 0.2, t["bg"])] + chevron(direction, 0.5, 0.5, 0.24, 0.13, fg)


def art_titlebar(name):
    base, st, _ = split_state(name[:-4])
    t = tone(st)
    bg = {"normal": None, "hover": HOVER, "pressed": DARK}[st]
    fg = t["fg"]
    shapes = [rrect(0, 0, 1, 1, 0.12, bg)] if bg else []
    if base == "btn_close":
        if st != "normal":
            shapes = [rrect(0, 0, 1, 1, 0.12, RED if st == "hover" else (170, 50, 44))]
        shapes += cross(0.5, 0.5, 0.2, 0.08, fg)
    elif base == "btn_max":
        shapes.append(rframe(0.28, 0.28, 0.72, 0.72, 0.03, 0.08, fg))
    elif base == "btn_mix":
        shapes.append(seg(0.28, 0.62, 0.72, 0.62, 0.08, fg))
    elif base == "btn_return":
        shapes += polyline([(0.46, 0.3), (0.26, 0.5), (0.46, 0.7)], 0.08, fg)
        shapes.append(seg(0.28, 0.5, 0.74, 0.5, 0.08, fg))
    else:
        raise KeyError(name)
    return 24, 24, shapes


def pointer(x, y, s, color, edge):
    pts = [(x, y), (x, y + s), (x + s * 0.28, y + s * 0.74), (x + s * 0.48, y + s * 1.08),
           (x + s * 0.6, y + s * 1.0), (x + s * 0.42, y + s * 0.68), (x + s * 0.74, y + s * 0.68)]
    return [poly(pts, edge)] + [poly([(x + 0.04, y + 0.09), (x + 0.04, y + s - 0.07), (x + s * 0.3, y + s * 0.62),
                                     (x + s * 0.5, y + s * 0.96), (x + s * 0.52, y + s * 0.92),
                                     (x + s * 0.34, y + s * 0.6), (x + s * 0.62, y + s * 0.62)], color)]


def art_toolbutton(name):
    stem = name[:-4]
    if stem in ("add_normal", "add_pressed"):
        st = "normal" if stem == "add_normal" else "pressed"
        t = tone(st)
        return 32, 32, button_bg(t, 0.18) + plus(0.5, 0.5, 0.24, 0.09, ORANGE if st == "pressed" else TEXT)
    if stem == "cabinetchanged":
        return 32, 32, [rframe(0.12, 0.2, 0.62, 0.6, 0.04, 0.06, TEXT), rect(0.38, 0.42, 0.88, 0.82, ORANGE),
                        rect(0.44, 0.48, 0.82, 0.76, (250, 170, 90))]
    if stem == "cursor":
        return 32, 32, pointer(0.22, 0.1, 0.66, WHITE, DARK)
    if stem == "mouseAdd":
        return 32, 32, pointer(0.12, 0.08, 0.6, WHITE, DARK) + [disc(0.72, 0.72, 0.22, ORANGE)] + plus(0.72, 0.72, 0.12, 0.07, WHITE)
    raise KeyError(name)


def art_triggle(name):
    return 16, 16, [rrect(0, 0, 1, 1, 0.2, HEADER)] + triangle("down", 0.5, 0.55, 0.28, TEXT)


def art_krelay(name):
    stem = name[:-4]
    if stem == "clear":
        return 24, 24, button_bg(TONES["normal"], 0.2) + [
            poly([(0.22, 0.62), (0.52, 0.3), (0.8, 0.56), (0.58, 0.8), (0.4, 0.8)], TEXT),
            seg(0.34, 0.5, 0.62, 0.76, 0.05, HEADER), seg(0.4, 0.82, 0.82, 0.82, 0.05, TEXT)]
    if stem == "save":
        return 24, 24, button_bg(TONES["normal"], 0.2) + [
            rrect(0.22, 0.22, 0.78, 0.78, 0.05, TEXT), rect(0.32, 0.22, 0.64, 0.42, HEADER),
            rect(0.52, 0.26, 0.6, 0.38, TEXT), rect(0.3, 0.54, 0.7, 0.78, ORANGE)]
    if stem == "template_clear_drag":
        shapes = [rrect(0.0, 0.0, 1.0, 1.0, 0.16, PANEL)]
        for i in range(5):
            k = 0.1 + i * 0.17
            shapes += [seg(k, 0.08, k + 0.1, 0.08, 0.04, GREY), seg(k, 0.92, k + 0.1, 0.92, 0.04, GREY),
                       seg(0.08, k, 0.08, k + 0.1, 0.04, GREY), seg(0.92, k, 0.92, k + 0.1, 0.04, GREY)]
        return 24, 24, shapes + cross(0.5, 0.5, 0.18, 0.09, ORANGE)
    raise KeyError(name)


ART = {
    "addBtn": art_addbtn, "addCabinetRow": art_addcabinetrow, "arrow": art_arrow,
    "checkbox": art_checkbox, "combBox": art_combbox, "drawer": art_drawer,
    "dropDown": art_dropdown, "enterBtn": art_enterbtn, "listwidget": art_listwidget,
    "messageBox": art_messagebox, "radiobutton": art_radiobutton, "scrollbar": art_scrollbar,
    "spinbox": art_spinbox, "tableWidget": art_tablewidget, "tabwidget": art_tabwidget,
    "titletbarbutton": art_titlebar, "toolbutton": art_toolbutton, "triggleBtn": art_triggle,
    "kRelay": art_krelay,
}


def states(base, names, ext=".png"):
    return [base + n + ext for n in names]


def catalogue():
    """Every file the kit's image table names, folder by folder."""
    files = {}
    files["addBtn"] = ["ADD_hover.png", "ADD_normal.png", "ADD_pressed.png", "box-add_disable.png",
                       "box-add_disableDouble.png", "box-add_normal.png", "box-add_normalDouble.png"]
    files["addCabinetRow"] = ["row_disable.png", "row_disableDouble.png", "row_hover.png", "row_normal.png",
                              "row_normalDouble.png", "row_normalSmall.png", "row_pressed.png"]
    arrow_states = ["", "_disable", "_disableDouble", "_hover", "_hoverDouble", "_normal", "_normalDouble",
                    "_pressed", "_pressedDouble"]
    files["arrow"] = states("btn_L", arrow_states) + states("btn_R", arrow_states)
    four = ["disable", "hover", "normal", "pressed"]
    files["checkbox"] = sum((states(b, four) for b in ("checked_", "partCheck_", "unCheck_")), [])
    files["combBox"] = ["combBox_disabled.png", "combBox_down.png", "combBox_normal.png", "toolBarComboBox_down.png"]
    drawer = []
    for kind in ("btn_Port_", "btn_coaxial_"):
        for st in ("normal", "hover", "pressed", "disabled"):
            drawer += ["%s%s_%d.png" % (kind, st, n) for n in range(1, 17)]
        drawer += states(kind, ["normal", "pressed", "disabled"])
    drawer += states("btn_open_", ["normal", "hover", "Pressed"]) + states("btn_close_", ["normal", "hover", "Pressed"])
    drawer += ["btn_settings_normalDouble.png", "btn_settings_hoverDouble.png", "btn_settings_pressedDouble.png",
               "btn_settings_pressed.png", "btn_settings_pressed@2x.png"]
    drawer += states("delete_", ["normal", "hover", "pressed", "disabled"])
    drawer += states("btn_Left_", ["normal", "pressed"]) + states("btn_Right_", ["normal", "pressed"])
    drawer += ["CheckBox_check.png", "CheckBox_partCheck.png", "CheckBox_partCheck_diabled.png",
               "CheckBox_partCheck_hover.png", "CheckBox_uncheck.png", "checkbox_checked_hover.png",
               "checkbox_normal.png", "checkbox_pressed.png", "checkbox_unchecked_hover.png",
               "checked_disabled_hover.png", "unchecked_hover.png", "close.png", "open.png", "coaxial.png",
               "netport.png", "settings_normal.png", "settings_pressed.png"]
    files["drawer"] = drawer
    files["dropDown"] = ["dropDown.png", "dropDown_normal_linux.png", "dropDown_pressed_linux.png"]
    three = ["hover", "normal", "pressed"]
    files["enterBtn"] = states("btn_settings_guide_", three)
    files["listwidget"] = ["Loading_2.gif", "pathWarning.png"] + sum(
        (states(b, three) for b in ("btn_fold_", "btn_unfold_", "btn_refresh_guide_", "btn_settings_guide_", "trash_")), [])
    files["messageBox"] = ["error.png", "information.png", "question.png", "waring.png"]
    files["radiobutton"] = ["checked.png", "unchecked.png", "disabled_checked.png", "disabled_unchecked.png",
                            "radiobutton_check.png", "radiobutton_check_hover.png", "radiobutton_checked.png",
                            "radiobutton_selected_disable.png", "radiobutton_uncheck.png",
                            "radiobutton_uncheck_hover.png", "radiobutton_unselected.png",
                            "radiobutton_unselected_2x.png", "radiobutton_unselected_disable.png",
                            "radiobutton_unselected_disable_2x.png", "radiobutton_unselected_hover.png",
                            "radiobutton_unselected_hover_2x.png"]
    files["scrollbar"] = sum((states(b, ["normal", "pressed"]) for b in ("up_", "down_", "left_", "right_")), [])
    files["spinbox"] = sum((states(b, ["disabled", "hover", "normal", "pressed"]) for b in ("up_", "down_")), [])
    files["tableWidget"] = ["check.png", "unchecked.png"]
    files["tabwidget"] = sum((states(b, three) for b in ("add_", "tab_closed_", "tab_left_", "tab_right_")), [])
    files["titletbarbutton"] = sum((states(b, three) for b in ("btn_close_", "btn_max_", "btn_mix_", "btn_return_")), [])
    files["toolbutton"] = ["add_normal.png", "add_pressed.png", "cabinetchanged.png", "cursor.png", "mouseAdd.png"]
    files["triggleBtn"] = ["triggleBtn.png"]
    files["kRelay"] = ["clear.png", "save.png", "template_clear_drag.png"]
    return files


# --------------------------------------------------------------------------
# Extra images requested by other parts of the kit: one line
# "<resource path> <width>x<height> <description>". They get a neutral
# labelled tile unless the path matches a family drawn above.

def extra_requests(path):
    out = []
    if not path:
        return out
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            parts = line.split()
            if len(parts) < 2 or not parts[0].startswith(":/Resource/Images/globalResource/"):
                continue
            rel = parts[0][len(":/Resource/Images/globalResource/"):]
            try:
                w, h = (int(v) for v in parts[1].lower().split("x"))
            except ValueError:
                continue
            out.append((rel, w, h))
    return out


def extra_art(rel, w, h):
    folder, name = rel.split("/", 1)
    if folder in ART:
        try:
            aw, ah, shapes = ART[folder](name)
            return w, h, shapes
        except (KeyError, ValueError, IndexError):
            pass
    base, st, _ = split_state(os.path.splitext(name)[0])
    t = tone(st if st in TONES or st in STATE_ALIASES else "normal")
    return w, h, button_bg(t, 0.16) + [disc(0.5, 0.5, 0.16, t["acc"])]


# --------------------------------------------------------------------------
# Rasteriser and encoders.

SS = 4  # samples per pixel along each axis


def render(w, h, shapes):
    pixels = []
    for py in range(h):
        row = []
        for px in range(w):
            row.append(sample_pixel(px, py, w, h, shapes))
        pixels.append(row)
    return pixels


def sample_pixel(px, py, w, h, shapes):
    u0, v0, u1, v1 = px / w, py / h, (px + 1) / w, (py + 1) / h
    live = [s for s in shapes if s.box[0] <= u1 and s.box[2] >= u0 and s.box[1] <= v1 and s.box[3] >= v0]
    if not live:
        return (0, 0, 0, 0)
    r = g = b = a = 0
    for sy in range(SS):
        y = (py + (sy + 0.5) / SS) / h
        for sx in range(SS):
            x = (px + (sx + 0.5) / SS) / w
            for s in reversed(live):
                if s.test(x, y):
                    if s.color is not None:
                        r += s.color[0]
                        g += s.color[1]
                        b += s.color[2]
                        a += 1
                    break
    n = SS * SS
    if a == 0:
        return (0, 0, 0, 0)
    return (round(r / a), round(g / a), round(b / a), round(255 * a / n))


def quantise(pixels):
    """Colour list and index rows when the image fits a palette, else None."""
    for step in (1, 2, 4, 8, 16):
        palette = {}
        rows = []
        for row in pixels:
            out = []
            for p in row:
                if p[3] == 0:
                    q = (0, 0, 0, 0)
                else:
                    q = tuple(min(255, (c // step) * step + (step // 2 if step > 1 else 0)) for c in p[:3]) + (
                        min(255, (p[3] // step) * step + (step - 1 if step > 1 else 0)),)
                idx = palette.get(q)
                if idx is None:
                    if len(palette) == 256:
                        break
                    idx = palette[q] = len(palette)
                out.append(idx)
            else:
                rows.append(out)
                continue
            break
        else:
            return [c for c, _ in sorted(palette.items(), key=lambda kv: kv[1])], rows
    return None


chunk = art.chunk


def encode_png(pixels):
    h = len(pixels)
    w = len(pixels[0])
    q = quantise(pixels)
    out = b"\x89PNG\r\n\x1a\n"
    if q is not None:
        colors, rows = q
        out += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0))
        out += chunk(b"PLTE", b"".join(bytes(c[:3]) for c in colors))
        alphas = bytes(c[3] for c in colors)
        last = max((i for i, a in enumerate(alphas) if a != 255), default=-1)
        if last >= 0:
            out += chunk(b"tRNS", alphas[: last + 1])
        raw = b"".join(b"\x00" + bytes(r) for r in rows)
    else:
        out += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
        raw = b"".join(b"\x00" + b"".join(bytes(p) for p in r) for r in pixels)
    out += chunk(b"IDAT", zlib.compress(raw, 9))
    out += chunk(b"IEND", b"")
    return out


def gif_lzw(indices, min_code_size):
    """LZW stream that only ever emits literal codes, clearing the table
    before the code width would grow; every decoder reads it the same way."""
    clear = 1 << min_code_size
    eoi = clear + 1
    width = min_code_size + 1
    limit = (1 << width) - (eoi + 1) - 2
    acc = 0
    nbits = 0
    out = bytearray()

    def emit(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    emit(clear)
    run = 0
    for i in indices:
        if run == limit:
            emit(clear)
            run = 0
        emit(i)
        run += 1
    emit(eoi)
    if nbits:
        out.append(acc & 0xFF)
    return art.sub_blocks(out)


def encode_loading_gif(size=32, frames=8):
    # 16-entry palette: 0 transparent, then dot tones from dim grey to the accent.
    ramp = [(0, 0, 0)]
    for k in range(8):
        f = k / 7.0
        ramp.append(tuple(round(DIM[c] + (ORANGE[c] - DIM[c]) * f) for c in range(3)))
    ramp += [(0, 0, 0)] * (16 - len(ramp))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", size, size, 0xF3, 0, 0)  # global table, 16 colours
    out += b"".join(bytes(c) for c in ramp)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for f in range(frames):
        shapes = []
        for d in range(8):
            a = d * math.pi / 4 - math.pi / 2
            level = (d - f) % 8  # the newest dot is the brightest
            shapes.append(disc(0.5 + math.cos(a) * 0.34, 0.5 + math.sin(a) * 0.34, 0.09 + 0.01 * level,
                               (level + 1, 0, 0)))
        indices = []
        for py in range(size):
            for px in range(size):
                x, y = (px + 0.5) / size, (py + 0.5) / size
                idx = 0
                for s in reversed(shapes):
                    if s.test(x, y):
                        idx = s.color[0]
                        break
                indices.append(idx)
        out += b"\x21\xF9\x04\x09" + struct.pack("<H", 10) + b"\x00\x00"  # restore bg, 100 ms, transparent 0
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0)
        out.append(4)
        out += gif_lzw(indices, 4)
    out.append(0x3B)
    return bytes(out)


# --------------------------------------------------------------------------

write_if_changed = art.write_if_changed


def main():
    extra_list = os.path.join(HERE, "extra_images.txt")
    if not os.path.exists(extra_list):
        extra_list = None
    entries = []
    for folder, names in catalogue().items():
        for name in names:
            entries.append((folder + "/" + name, None))
    known = {rel for rel, _ in entries}
    for rel, w, h in extra_requests(extra_list):
        if rel not in known:
            known.add(rel)
            entries.append((rel, (w, h)))

    total = 0
    for rel, size in entries:
        path = os.path.join(OUT_ROOT, rel)
        folder, name = rel.split("/", 1)
        if name.endswith(".gif"):
            data = encode_loading_gif()
        else:
            if size is None:
                w, h, shapes = ART[folder](name)
            else:
                w, h, shapes = extra_art(rel, *size)
            data = encode_png(render(w, h, shapes))
        write_if_changed(path, data)
        total += len(data)

    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    for rel, _ in sorted(entries):
        lines.append("    <file>Resource/Images/globalResource/%s</file>" % rel)
    lines += ["</qresource>", "</RCC>", ""]
    write_if_changed(QRC, "\n".join(lines).encode("utf-8"))
    print("%d images, %d bytes" % (len(entries), total), file=sys.stderr)


if __name__ == "__main__":
    main()
