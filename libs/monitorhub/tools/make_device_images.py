#!/usr/bin/env python3
"""Draws the placeholder pictures of the device views and the screen page:
net ports in their states, the role buttons, the link line, the input-source
pictures per family and state, and the arrows of the statistics column.
Standard library only; shapes in a unit square, 4x4 supersampling.

Run from anywhere:  python3 libs/monitorhub/tools/make_device_images.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "scripts"))
import placeholder_art as art  # noqa: E402

ROOT = os.path.join(os.path.dirname(HERE), "resource", "image")


rect = art.box


def frame(x0, y0, x1, y1, t):
    return lambda x, y: rect(x0, y0, x1, y1)(x, y) and not rect(x0 + t, y0 + t, x1 - t, y1 - t)(x, y)


def tri(ax, ay, bx, by, cx, cy):
    return art.tri((ax, ay), (bx, by), (cx, cy))


def save(folder, name, w, h, shapes):
    art.write_png(os.path.join(ROOT, folder, name + ".png"), w, h, art.render(w, h, shapes))


GREY = (120, 124, 130)
LIGHT = (200, 204, 210)
GREEN = (47, 195, 123)
RED = (213, 95, 95)
AMBER = (231, 162, 28)
BLUE = (72, 140, 220)
VIOLET = (150, 110, 210)
DARK = (40, 42, 46)


def port(colour, mark=None):
    """An RJ45 socket: body, latch notch, contacts; mark adds a sign."""
    shapes = [(colour, rect(0.05, 0.05, 0.95, 0.95)),
              (DARK, rect(0.2, 0.3, 0.8, 0.85)),
              (DARK, rect(0.38, 0.15, 0.62, 0.3))]
    for i in range(4):
        x = 0.26 + i * 0.14
        shapes.append((colour, rect(x, 0.35, x + 0.06, 0.5)))
    if mark == "check":
        shapes.append((GREEN, tri(0.25, 0.6, 0.42, 0.8, 0.45, 0.7)))
        shapes.append((GREEN, tri(0.42, 0.8, 0.78, 0.5, 0.45, 0.7)))
    elif mark == "cross":
        shapes.append((RED, lambda x, y: abs((x - 0.5) - (y - 0.65)) < 0.06 and rect(0.3, 0.45, 0.7, 0.85)(x, y)))
        shapes.append((RED, lambda x, y: abs((x - 0.5) + (y - 0.65)) < 0.06 and rect(0.3, 0.45, 0.7, 0.85)(x, y)))
    elif mark == "query":
        shapes.append((AMBER, rect(0.44, 0.5, 0.56, 0.68)))
        shapes.append((AMBER, rect(0.44, 0.72, 0.56, 0.8)))
    return shapes


def device_views():
    ports = {
        "portonline": port(GREEN),
        "portnormal": port(GREY),
        "backPortEnable": port(BLUE),
        "netportBackupNormal": port(LIGHT),
        "offLinePort": port(RED, "cross"),
        "icon_backSucess": port(BLUE, "check"),
        # A port whose poller result is none of the known ones.
        "portunknown": port(AMBER, "query"),
    }
    for name, shapes in ports.items():
        save("deviceview", name, 22, 18, shapes)
        # The other art family: the same states, rounded and lighter.
        sola = [(tuple(min(255, c + 30) for c in col), f) for col, f in shapes]
        save("deviceview", name + "_sola", 22, 18, sola)
    save("deviceview", "linkline", 7, 15, [((80, 180, 168), rect(0.35, 0.0, 0.65, 1.0))])
    for role, colour in (("mainDevice", GREEN), ("backDevice", BLUE), ("normalDevice", GREY)):
        for state, shade in (("normal", 0), ("hover", 40), ("disabled", -50)):
            if role == "normalDevice" and state == "disabled":
                continue
            c = tuple(max(0, min(255, v + shade)) for v in colour)
            save("deviceview", "%s_%s" % (role, state), 16, 111,
                 [(c, rect(0.1, 0.02, 0.9, 0.98)), (DARK, rect(0.35, 0.4, 0.65, 0.6))])


FAMILIES = {"VGA": BLUE, "DVI": (230, 230, 230), "HDMI": VIOLET, "DP": (90, 200, 200), "SDI": AMBER,
            "YPbPr": (220, 120, 160), "HDBaseT": (160, 190, 90), "USB-BBB": (190, 160, 120)}


def source(colour, state):
    body = {"normal": colour, "hover": tuple(min(255, c + 35) for c in colour),
            "noSignal": GREY, "signal": colour, "red": RED}[state]
    shapes = [(body, rect(0.18, 0.1, 0.82, 0.9)), (DARK, rect(0.26, 0.3, 0.74, 0.7))]
    for i in range(5):
        x = 0.3 + i * 0.09
        shapes.append((body, rect(x, 0.42, x + 0.04, 0.58)))
    if state == "signal":
        shapes.append((GREEN, rect(0.86, 0.35, 0.96, 0.65)))
    elif state == "noSignal":
        shapes.append((RED, rect(0.86, 0.35, 0.96, 0.65)))
    return shapes


def sources():
    for family, colour in FAMILIES.items():
        if family == "USB-BBB":
            names = {"normal": "USB-BBB", "noSignal": "USB-BBBNoSignal", "signal": "USB-BBBsignal",
                     "red": "USB-BBB_red", "hover": "USB-BBB_hover"}
        else:
            names = {"normal": family, "noSignal": family + "_noSignal", "signal": family + "_signal",
                     "red": family + "_red", "hover": family + "_hover"}
        for state, name in names.items():
            save("source", name, 60, 20, source(colour, state))


def arrows():
    for side in ("left", "right"):
        for state, colour in (("normal", (120, 124, 130)), ("hover", (190, 194, 200)), ("pressed", (230, 112, 7))):
            if side == "left":
                arrow = tri(0.7, 0.3, 0.7, 0.7, 0.3, 0.5)
            else:
                arrow = tri(0.3, 0.3, 0.3, 0.7, 0.7, 0.5)
            save("shrink", "arrow_%s_%s" % (side, state), 16, 29,
                 [((61, 66, 70), rect(0.0, 0.0, 1.0, 1.0)), (colour, arrow)])


if __name__ == "__main__":
    device_views()
    sources()
    arrows()
