#!/usr/bin/env python3
"""Draws the placeholder pictures of the cabinet page and the wait dialog:
the status tiles (still pictures and their blinking animations), the panel
title icons, the card state icons, the back and step arrows, and the wait
animation. Standard library only (PNG and GIF written by hand); shapes in a
unit square, rasterised with 4x4 supersampling.

Run from anywhere:  python3 libs/monitorhub/tools/make_monitor_images.py
"""

import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "scripts"))
import placeholder_art as art  # noqa: E402

ROOT = os.path.join(os.path.dirname(HERE), "resource", "image")

WHITE = (235, 235, 235)
GREEN = (140, 208, 73)
ORANGE = (231, 162, 28)
RED = (243, 101, 101)
GREY = (121, 121, 121)
DARK = (60, 62, 68)
BLUE = (0, 160, 230)


# --- writers ---------------------------------------------------------------

def gif(path, w, h, frames, delay_cs):
    """frames: lists of RGBA pixels; alpha below 128 is transparent."""
    palette = [(0, 0, 0)]
    index_frames = []
    for frame in frames:
        idx = []
        for r, g, b, a in frame:
            if a < 128:
                idx.append(0)
                continue
            c = (r // 16 * 16, g // 16 * 16, b // 16 * 16)
            if c not in palette:
                palette.append(c)
            idx.append(palette.index(c))
        index_frames.append(idx)
    if len(palette) > 256:
        raise ValueError("too many colours in " + path)
    bits = max(2, (len(palette) - 1).bit_length())
    palette += [(0, 0, 0)] * ((1 << bits) - len(palette))
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", w, h, 0x80 | 0x70 | (bits - 1), 0, 0)
    data += b"".join(bytes(c) for c in palette)
    data += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for idx in index_frames:
        data += b"\x21\xf9\x04" + struct.pack("<BHB", 0x09, delay_cs, 0) + b"\x00"
        data += b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0)
        data.append(bits)
        data += art.sub_blocks(art.lzw(idx, bits))
    data += b"\x3b"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(bytes(data))


# --- shapes ----------------------------------------------------------------

png = art.write_png
render = art.render
disc = art.disc
ring = art.ring
box = art.box
tri = art.tri


def union(*parts):
    return lambda x, y: any(p(x, y) for p in parts)


def thermometer(c):
    return [(c, union(box(0.42, 0.12, 0.58, 0.66), disc(0.5, 0.74, 0.14), disc(0.5, 0.12, 0.08))),
            (WHITE, union(box(0.47, 0.30, 0.53, 0.70), disc(0.5, 0.74, 0.08))),
            (c, box(0.62, 0.22, 0.72, 0.25)), (c, box(0.62, 0.34, 0.72, 0.37)), (c, box(0.62, 0.46, 0.72, 0.49))]


def droplet(c):
    return [(c, union(disc(0.5, 0.62, 0.24), tri((0.5, 0.10), (0.29, 0.52), (0.71, 0.52)))),
            (WHITE, disc(0.42, 0.64, 0.06))]


def bolt(c):
    return [(c, ring(0.5, 0.5, 0.40, 0.46)),
            (c, union(tri((0.58, 0.16), (0.32, 0.54), (0.52, 0.54)), tri((0.48, 0.46), (0.68, 0.46), (0.42, 0.86))))]


def smoke(c):
    return [(c, union(disc(0.34, 0.60, 0.16), disc(0.52, 0.50, 0.20), disc(0.68, 0.62, 0.14),
                      box(0.30, 0.62, 0.70, 0.76))),
            (c, union(box(0.20, 0.84, 0.80, 0.88)))]


def door(c, open_=False):
    shapes = [(c, box(0.22, 0.10, 0.78, 0.90)), ((40, 40, 44), box(0.28, 0.16, 0.72, 0.90))]
    if open_:
        shapes.append((c, union(tri((0.28, 0.16), (0.56, 0.24), (0.28, 0.90)), tri((0.56, 0.24), (0.56, 0.82), (0.28, 0.90)))))
    else:
        shapes.append((c, box(0.30, 0.18, 0.70, 0.88)))
        shapes.append(((40, 40, 44), disc(0.62, 0.54, 0.04)))
    return shapes


def fan(c):
    return [(c, ring(0.5, 0.5, 0.40, 0.46)), (c, art.fan_blades), (c, disc(0.5, 0.5, 0.08))]


def power(c):
    return [(c, box(0.16, 0.10, 0.84, 0.90)), (DARK, box(0.22, 0.16, 0.78, 0.84)),
            (c, union(tri((0.58, 0.20), (0.34, 0.54), (0.52, 0.54)), tri((0.48, 0.46), (0.66, 0.46), (0.42, 0.80))))]


def winding(c):
    shapes = [(c, box(0.10, 0.30, 0.90, 0.70)), (DARK, box(0.14, 0.34, 0.86, 0.66))]
    for k in range(6):
        x = 0.18 + k * 0.115
        shapes.append((c, box(x, 0.38, x + 0.06, 0.62)))
    return shapes


def lamp(c):
    shapes = [(c, box(0.10, 0.10, 0.90, 0.90)), (DARK, box(0.15, 0.15, 0.85, 0.85))]
    for i in range(4):
        for k in range(4):
            shapes.append((c, disc(0.24 + k * 0.17, 0.24 + i * 0.17, 0.05)))
    return shapes


def card(c, badge=None):
    shapes = [(c, box(0.12, 0.26, 0.88, 0.74)), (DARK, box(0.18, 0.32, 0.82, 0.68)),
              (c, box(0.26, 0.40, 0.46, 0.60)), (c, box(0.54, 0.40, 0.62, 0.44)), (c, box(0.54, 0.50, 0.74, 0.54))]
    for k in range(6):
        shapes.append((c, box(0.20 + k * 0.11, 0.74, 0.25 + k * 0.11, 0.82)))
    if badge:
        shapes.append((badge, disc(0.80, 0.24, 0.14)))
        shapes.append((WHITE, union(box(0.73, 0.22, 0.87, 0.26))))
    return shapes


def double_card(c, badge=None):
    shapes = [(c, box(0.08, 0.16, 0.72, 0.58)), (DARK, box(0.13, 0.21, 0.67, 0.53)),
              (c, box(0.28, 0.42, 0.92, 0.84)), (DARK, box(0.33, 0.47, 0.87, 0.79)),
              (c, box(0.40, 0.56, 0.56, 0.70)), (c, box(0.62, 0.56, 0.80, 0.60)), (c, box(0.62, 0.65, 0.76, 0.69))]
    if badge:
        shapes.append((badge, disc(0.80, 0.22, 0.15)))
        shapes.append((WHITE, box(0.72, 0.20, 0.88, 0.24)))
    return shapes


def arrow(c, direction):
    if direction == "left":
        return [(c, tri((0.30, 0.50), (0.66, 0.18), (0.66, 0.82)))]
    if direction == "right":
        return [(c, tri((0.70, 0.50), (0.34, 0.18), (0.34, 0.82)))]
    # back: a chevron with a shaft
    return [(c, union(tri((0.10, 0.50), (0.46, 0.16), (0.46, 0.84)), box(0.40, 0.40, 0.90, 0.60)))]


def spinner(phase, count=8):
    def dot(k):
        a = 2 * math.pi * k / count
        return disc(0.5 + 0.32 * math.cos(a), 0.5 + 0.32 * math.sin(a), 0.09)
    shapes = []
    for k in range(count):
        lit = (k - phase) % count
        level = max(0, 230 - lit * 26)
        shapes.append(((level, level, level) if lit else BLUE, dot(k)))
    return shapes


# --- what the pages name -----------------------------------------------------

MAIN = os.path.join(ROOT, "main")

STILL = {
    # status tiles, 52 x 52
    "icon_tempNormal@2x": (52, thermometer(GREEN)),
    "icon_tempDisable@2x": (52, thermometer(GREY)),
    "icon_humidityNormal@2x": (52, droplet(GREEN)),
    "icon_humidityDisable@2x": (52, droplet(GREY)),
    "icon_volNormal@2x": (52, bolt(GREEN)),
    "icon_volDisable@2x": (52, bolt(GREY)),
    "icon_smogNormal@2x": (52, smoke(GREEN)),
    "icon_smogDisable@2x": (52, smoke(GREY)),
    "icon_doorClose@2x": (52, door(GREEN)),
    "icon_doorDisable@2x": (52, door(GREY)),
    "icon_DoorOpenDisable@2x": (52, door(GREY, open_=True)),
    # panel title icons, shown at 26 x 26
    "icon_fanMonitorCfg@2x": (52, fan(WHITE)),
    "icon_fan_jiankongpeizhiDisable@2x": (52, fan(GREY)),
    "icon_powerMonitorCfg@2x": (52, power(WHITE)),
    "icon_power_jiankongpeizhiDisable@2x": (52, power(GREY)),
    "icon_windingCheck@2x": (52, winding(WHITE)),
    "icon_windingCheckDisable@2x": (52, winding(GREY)),
    "icon_lampCheck@2x": (52, lamp(WHITE)),
    "icon_lampCheckDisable@2x": (52, lamp(GREY)),
    # card state icons, 40 x 40
    "icon_receiveCard": (40, card(GREEN)),
    "icon_receiveCard_backup": (40, card(GREEN, badge=ORANGE)),
    "icon_monitorDouble": (40, double_card(GREEN)),
    "icon_monitor_backupDouble": (40, double_card(GREEN, badge=RED)),
    "icon_monitor_disableDouble": (40, double_card(GREY)),
    # back button 16 x 16 and step arrows 20 x 20, with their states
    "icon_return_normal": (16, arrow(WHITE, "back")),
    "icon_return_hover": (16, arrow(BLUE, "back")),
    "icon_return_pressed": (16, arrow((0, 120, 180), "back")),
    "icon_return_disable": (16, arrow(GREY, "back")),
}
for side in ("left", "right"):
    STILL["icon_step_%s_normal" % side] = (20, arrow(WHITE, side))
    STILL["icon_step_%s_hover" % side] = (20, arrow(BLUE, side))
    STILL["icon_step_%s_pressed" % side] = (20, arrow((0, 120, 180), side))
    STILL["icon_step_%s_disable" % side] = (20, arrow((76, 76, 76), side))

# Two-frame blinking animations of the tiles, shown at 52 x 52: their "@2x"
# names make the reader take them at twice that size.
BLINK = {
    "icon_tempWarning@2x": thermometer,
    "icon_humidityWarning@2x": droplet,
    "icon_voltWarning@2x": bolt,
    "icon_fogWarning@2x": smoke,
    "icon_doorWarning@2x": lambda c: door(c, open_=True),
}


def main():
    for name, (size, shapes) in STILL.items():
        png(os.path.join(MAIN, name + ".png"), size, size, render(size, size, shapes))
    for name, shape in BLINK.items():
        gif(os.path.join(MAIN, name + ".gif"), 104, 104, [render(104, 104, shape(ORANGE)), render(104, 104, shape(GREY))], 50)
    gif(os.path.join(MAIN, "icon_voltError@2x.gif"), 104, 104, [render(104, 104, bolt(RED)), render(104, 104, bolt(GREY))], 50)
    gif(os.path.join(ROOT, "process", "wait.gif"), 40, 40, [render(40, 40, spinner(k)) for k in range(8)], 10)


if __name__ == "__main__":
    main()
