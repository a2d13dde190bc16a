#!/usr/bin/env python3
"""Draws the placeholder artwork of the main window's ribbon and writes mainwindow.qrc.

Uses the drawing helpers of the widget kit's generator (same shapes, same
PNG writer). Every ribbon tool has a pair of pictures, "_normalDouble.png"
drawn in the light text colour and "_disableDouble.png" in the dim colour of
a disabled tool, 60 x 60 pixels for the 30 x 30 image of a tool button.

Run from anywhere:  python3 app/mainwindow/tools/make_mainwindow_images.py
"""

import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
AREA = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(AREA))
KIT = os.path.join(ROOT, "libs", "controls", "tools", "make_placeholder_images.py")

spec = importlib.util.spec_from_file_location("kitart", KIT)
kit = importlib.util.module_from_spec(spec)
spec.loader.exec_module(kit)

QRC = os.path.join(AREA, "mainwindow.qrc")
TEXT = (230, 230, 230)
DIM = (76, 80, 85)
ORANGE = (230, 112, 7)
ORANGE_DIM = (110, 86, 62)
W = 0.07  # stroke width of the glyphs


def flat(shapes):
    out = []
    for s in shapes:
        out += flat(s) if isinstance(s, list) else [s]
    return out


def frame(x0, y0, x1, y1, c):
    return kit.polyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)], W, c)


def arc(cx, cy, r, a0, a1, c, steps=14):
    pts = [(cx + math.cos(a0 + (a1 - a0) * i / steps) * r, cy + math.sin(a0 + (a1 - a0) * i / steps) * r)
           for i in range(steps + 1)]
    return kit.polyline(pts, W, c)


def page(c, a):
    return [kit.polyline([(0.28, 0.16), (0.58, 0.16), (0.74, 0.32), (0.74, 0.84), (0.28, 0.84), (0.28, 0.16)], W, c),
            kit.seg(0.58, 0.16, 0.58, 0.32, W, c), kit.seg(0.58, 0.32, 0.74, 0.32, W, c)]


def glyph_create(c, a):
    return page(c, a) + kit.plus(0.51, 0.58, 0.12, W, a)


def glyph_open(c, a):
    return [kit.polyline([(0.16, 0.28), (0.38, 0.28), (0.44, 0.36), (0.8, 0.36), (0.8, 0.78), (0.16, 0.78),
                          (0.16, 0.28)], W, c),
            kit.polyline([(0.16, 0.78), (0.28, 0.5), (0.9, 0.5), (0.8, 0.78)], W, a)]


def floppy(c, a):
    return [frame(0.2, 0.2, 0.8, 0.8, c), kit.rect(0.34, 0.2, 0.62, 0.4, c), frame(0.32, 0.56, 0.68, 0.8, a)]


def glyph_saveas(c, a):
    return floppy(c, a) + [kit.seg(0.62, 0.86, 0.9, 0.58, W * 1.2, a)]


def glyph_export(c, a):
    return [kit.polyline([(0.5, 0.2), (0.2, 0.2), (0.2, 0.8), (0.8, 0.8), (0.8, 0.5)], W, c),
            kit.seg(0.46, 0.54, 0.84, 0.16, W, a), kit.polyline([(0.6, 0.16), (0.84, 0.16), (0.84, 0.4)], W, a)]


def glyph_document(c, a):
    return page(c, a) + [kit.seg(0.38, y, 0.64, y, W * 0.8, a) for y in (0.48, 0.6, 0.72)]


def glyph_about(c, a):
    return [kit.ring(0.5, 0.5, 0.34, W, c)] + kit.info_i(0.5, 0.53, 0.34, W * 1.3, a)


def glyph_gear(c, a):
    return kit.gear(0.5, 0.5, 0.34, c, None) + [kit.disc(0.5, 0.5, 0.1, a)]


def glyph_calculator(c, a):
    out = [frame(0.24, 0.14, 0.76, 0.86, c), kit.rect(0.32, 0.22, 0.68, 0.36, a)]
    for i in range(3):
        for j in range(3):
            out.append(kit.disc(0.36 + i * 0.14, 0.5 + j * 0.12, 0.04, c))
    return out


def glyph_monitor(c, a):
    return [frame(0.14, 0.2, 0.86, 0.7, c), kit.seg(0.5, 0.7, 0.5, 0.82, W, c), kit.seg(0.34, 0.82, 0.66, 0.82, W, c),
            kit.polyline([(0.22, 0.46), (0.36, 0.46), (0.44, 0.3), (0.54, 0.6), (0.62, 0.42), (0.78, 0.42)], W, a)]


def glyph_error_rate(c, a):
    return [kit.polyline([(0.5, 0.14), (0.88, 0.82), (0.12, 0.82), (0.5, 0.14)], W, c)] + kit.bang(0.5, 0.56, 0.36, W, a)


def glyph_version(c, a):
    return [frame(0.22, 0.16, 0.78, 0.84, c)] + kit.number("1", 0.42, 0.5, 0.3, a) + [kit.disc(0.55, 0.62, 0.03, a)] \
        + kit.number("0", 0.64, 0.5, 0.3, a)


def glyph_intelligent(c, a):
    return [kit.ring(0.5, 0.5, 0.32, W, c), kit.disc(0.5, 0.5, 0.1, a),
            kit.seg(0.5, 0.06, 0.5, 0.2, W, c), kit.seg(0.5, 0.8, 0.5, 0.94, W, c),
            kit.seg(0.06, 0.5, 0.2, 0.5, W, c), kit.seg(0.8, 0.5, 0.94, 0.5, W, c)]


def glyph_email(c, a):
    return [frame(0.14, 0.26, 0.86, 0.74, c), kit.polyline([(0.14, 0.26), (0.5, 0.54), (0.86, 0.26)], W, a)]


def glyph_advance(c, a):
    out = []
    for y, k in ((0.3, 0.36), (0.5, 0.64), (0.7, 0.44)):
        out += [kit.seg(0.16, y, 0.84, y, W, c), kit.disc(k, y, 0.07, a)]
    return out


def glyph_disconnect(c, a):
    return [kit.seg(0.14, 0.62, 0.4, 0.36, W * 1.3, c), kit.seg(0.6, 0.64, 0.86, 0.38, W * 1.3, c),
            kit.seg(0.44, 0.2, 0.48, 0.34, W, a), kit.seg(0.56, 0.66, 0.6, 0.8, W, a)]


def glyph_send(c, a):
    return [kit.polyline([(0.14, 0.46), (0.86, 0.18), (0.62, 0.84), (0.46, 0.56), (0.14, 0.46)], W, c),
            kit.seg(0.46, 0.56, 0.86, 0.18, W, a)]


def glyph_solidify(c, a):
    return [frame(0.26, 0.44, 0.74, 0.84, c), arc(0.5, 0.44, 0.16, math.pi, 2 * math.pi, c),
            kit.disc(0.5, 0.62, 0.06, a), kit.seg(0.5, 0.62, 0.5, 0.74, W, a)]


def glyph_reconnect(c, a):
    return [arc(0.5, 0.5, 0.3, math.pi * 0.1, math.pi * 0.9, c), arc(0.5, 0.5, 0.3, math.pi * 1.1, math.pi * 1.9, a)] \
        + kit.triangle("left", 0.24, 0.58, 0.08, c) + kit.triangle("right", 0.76, 0.42, 0.08, a)


def glyph_refresh(c, a):
    return [arc(0.5, 0.5, 0.3, math.pi * 0.3, math.pi * 1.9, c)] + kit.triangle("down", 0.78, 0.38, 0.09, a)


def glyph_hotback(c, a):
    return [frame(0.14, 0.3, 0.44, 0.7, c), frame(0.56, 0.3, 0.86, 0.7, c),
            kit.seg(0.44, 0.42, 0.56, 0.42, W, a), kit.seg(0.44, 0.58, 0.56, 0.58, W, a)]


def glyph_aperture(c, a):
    return [frame(0.16, 0.16, 0.84, 0.84, c), kit.seg(0.5, 0.16, 0.5, 0.84, W * 1.4, a),
            kit.seg(0.16, 0.5, 0.84, 0.5, W * 0.7, c)]


def glyph_mapping(c, a):
    return [frame(0.14, 0.14, 0.56, 0.56, c), frame(0.44, 0.44, 0.86, 0.86, a), kit.seg(0.3, 0.7, 0.3, 0.86, W, c),
            kit.seg(0.3, 0.86, 0.4, 0.86, W, c)]


def glyph_restore(c, a):
    return [arc(0.5, 0.54, 0.28, math.pi * 1.35, math.pi * 2.95, c)] + kit.triangle("left", 0.3, 0.22, 0.09, a) \
        + [kit.disc(0.5, 0.54, 0.07, a)]


def glyph_brightness(c, a):
    out = [kit.disc(0.5, 0.5, 0.16, a)]
    for i in range(8):
        t = i * math.pi / 4
        out.append(kit.seg(0.5 + math.cos(t) * 0.26, 0.5 + math.sin(t) * 0.26,
                           0.5 + math.cos(t) * 0.38, 0.5 + math.sin(t) * 0.38, W, c))
    return out


def glyph_multibatch(c, a):
    return [frame(0.18, 0.18, 0.62, 0.52, c), frame(0.28, 0.32, 0.72, 0.66, c), kit.rect(0.38, 0.46, 0.82, 0.8, a)]


def tool_pair(glyph):
    return {"normal": (60, 60, glyph(TEXT, ORANGE)), "disable": (60, 60, glyph(DIM, ORANGE_DIM))}


RIBBON = {
    "projectTab": {"Create": glyph_create, "Open": glyph_open, "Save": floppy, "SaveAs": glyph_saveas,
                   "Export": glyph_export},
    "helpTab": {"Document": glyph_document, "About": glyph_about},
    "toolTab": {"testTool": glyph_gear, "Calculator": glyph_calculator},
    "monitorTab": {"RealTimeMonitor": glyph_monitor, "ErrorRateTest": glyph_error_rate, "VersionInfo": glyph_version,
                   "MonitorConfigure": glyph_gear, "IntelligentControl": glyph_intelligent,
                   "EmailWarning": glyph_email},
    "editTab": {"Advance": glyph_advance, "Disconnect": glyph_disconnect, "Send": glyph_send,
                "Solidify": glyph_solidify},
    "deviceTab": {"Reconnect": glyph_reconnect, "Refresh": glyph_refresh, "HotBack": glyph_hotback,
                  "ApertureCorrection/btn_ApertureCorrection": glyph_aperture, "Mapping": glyph_mapping,
                  "RestoreFactory": glyph_restore, "brightnessAdjust": glyph_brightness,
                  "multiBatch": glyph_multibatch},
}

# The one disabled picture whose name carries two underscores.
SPELLED = {("editTab", "Solidify", "disable"): "Resource/Image/editTab/btn_Solidify__disableDouble.png"}

# The test patterns of the device tab's list, index 0 to 11.
PATTERNS = [((180, 180, 180), None), ((230, 40, 40), None), ((40, 200, 60), None), ((50, 90, 230), None),
            ((250, 250, 250), None), ("h", None), ("v", None), ("o", None), ("g", None), ("a", None),
            ((120, 170, 230), "freeze"), ((0, 0, 0), "blank")]


def pattern_art(index):
    fill, mark = PATTERNS[index]
    shapes = [kit.rect(0, 0, 1, 1, (48, 50, 56))]
    if isinstance(fill, tuple):
        shapes.append(kit.rect(0.12, 0.12, 0.88, 0.88, fill))
    elif fill == "g":
        for i in range(8):
            v = 30 + i * 30
            shapes.append(kit.rect(0.12 + i * 0.095, 0.12, 0.12 + (i + 1) * 0.095, 0.88, (v, v, v)))
    else:
        shapes.append(kit.rect(0.12, 0.12, 0.88, 0.88, (20, 20, 20)))
        for k in range(5):
            p = 0.2 + k * 0.15
            if fill == "h":
                shapes.append(kit.seg(0.12, p, 0.88, p, 0.05, TEXT))
            elif fill == "v":
                shapes.append(kit.seg(p, 0.12, p, 0.88, 0.05, TEXT))
            elif fill == "o":
                shapes.append(kit.seg(0.12, p, p, 0.12, 0.05, TEXT))
            else:
                shapes.append(kit.rect(0.12 + k * 0.15, 0.12, 0.2 + k * 0.15, 0.88, (230, 112 + k * 20, 7 + k * 40)))
    if mark == "freeze":
        shapes += [kit.seg(0.5, 0.25, 0.5, 0.75, 0.06, TEXT), kit.seg(0.28, 0.38, 0.72, 0.62, 0.06, TEXT),
                   kit.seg(0.28, 0.62, 0.72, 0.38, 0.06, TEXT)]
    return 30, 30, shapes


def catalogue():
    art = {}
    for folder, tools in RIBBON.items():
        for name, glyph in tools.items():
            stem = name if "/" in name else "btn_" + name
            for state, picture in tool_pair(glyph).items():
                rel = SPELLED.get((folder, name, state),
                                  "Resource/Image/%s/%s_%sDouble.png" % (folder, stem, state))
                art[rel] = picture
    art["Resource/Image/projectTab/btn_ArrowDown_normalDouble.png"] = (20, 20, kit.triangle("down", 0.5, 0.5, 0.3, TEXT))
    art["Resource/Image/projectTab/btn_ArrowUp_normalDouble.png"] = (20, 20, kit.triangle("up", 0.5, 0.5, 0.3, TEXT))
    art["Resource/Image/projectTab/btn_ArrowDown_disableDouble.png"] = (20, 20, kit.triangle("down", 0.5, 0.5, 0.3, DIM))
    globe = [kit.ring(0.5, 0.5, 0.36, W, TEXT), kit.seg(0.14, 0.5, 0.86, 0.5, W, TEXT),
             arc(0.5, 0.5, 0.36, -math.pi / 2, math.pi / 2, ORANGE)]
    globe += [kit.polyline([(0.5 + 0.16 * math.sin(t * math.pi / 10), 0.5 - 0.36 * math.cos(t * math.pi / 10))
                            for t in range(11)], W, ORANGE)]
    art["Resource/Image/projectTab/Languages/btn_Language_normalDouble.png"] = (60, 60, globe)
    art["Resource/Image/editTab/btn_FrontView_normal.png"] = (30, 30, [frame(0.2, 0.2, 0.8, 0.8, TEXT),
                                                                        kit.disc(0.5, 0.5, 0.12, ORANGE)])
    art["Resource/Image/editTab/btn_BackView_normal.png"] = (30, 30, [frame(0.2, 0.2, 0.8, 0.8, TEXT)]
                                                             + kit.cross(0.5, 0.5, 0.14, W, ORANGE))
    for i in range(len(PATTERNS)):
        art["Resource/Image/deviceTab/testImage/%d.png" % i] = pattern_art(i)
    return art


def gradient_line(w):
    """The line under a ribbon group's tools: bright in the middle, fading to both ends."""
    row = []
    for x in range(w):
        k = 1.0 - abs((x + 0.5) / w * 2.0 - 1.0)
        row.append((120, 124, 132, int(255 * k)))
    return [row]


def vertical_line(h):
    return [[(78, 80, 96, 255)] for _ in range(h)]


def main():
    entries = []
    for rel, (w, h, shapes) in sorted(catalogue().items()):
        kit.write_if_changed(os.path.join(AREA, rel), kit.encode_png(kit.render(w, h, flat(shapes))))
        entries.append(rel)
    lines_rel = {"Resource/Image/commentToolWidget/gradationHLineLarge.png": gradient_line(400),
                 "Resource/Image/commentToolWidget/line_v.png": vertical_line(60)}
    for rel, pixels in lines_rel.items():
        kit.write_if_changed(os.path.join(AREA, rel), kit.encode_png(pixels))
        entries.append(rel)

    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    for rel in sorted(entries):
        lines.append("    <file>%s</file>" % rel)
    lines += ["</qresource>", "</RCC>", ""]
    kit.write_if_changed(QRC, "\n".join(lines).encode("utf-8"))
    print("%d resource images" % len(entries), file=sys.stderr)


if __name__ == "__main__":
    main()
