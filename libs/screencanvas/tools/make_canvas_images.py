#!/usr/bin/env python3
"""Draws the canvas's placeholder icons (fan, power supply, monitor card) and
its tool bar's buttons (zoom out, zoom in, 1:1, fit, the bar's fold arrows,
each normal, hovered and pressed; the buttons at @2x only, as their sheet
scales them) at 1x and @2x as RGBA PNGs. Standard library only; shapes in a unit square,
rasterised with 4x4 supersampling.

Run from anywhere:  python3 libs/screencanvas/tools/make_canvas_images.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "scripts"))
import placeholder_art as art  # noqa: E402

OUT = os.path.join(os.path.dirname(HERE), "resource", "image", "main")
TOOLBAR = os.path.join(os.path.dirname(HERE), "resource", "image", "toolbar")

WHITE = (240, 240, 240)
GREEN = (47, 160, 98)
GOLD = (236, 178, 32)


ring = art.ring
disc = art.disc
box = art.box


fan_blades = art.fan_blades


def bolt(x, y):
    # Two triangles making a lightning bolt.
    return (art.tri((0.58, 0.12), (0.30, 0.56), (0.52, 0.56))(x, y)
            or art.tri((0.48, 0.44), (0.70, 0.44), (0.42, 0.88))(x, y))


def pins(x, y):
    if not (0.18 <= y <= 0.82):
        return False
    if (0.06 <= x <= 0.18) or (0.82 <= x <= 0.94):
        return int((y - 0.18) / 0.08) % 2 == 0
    return False


ICONS = {
    "icon_fan_jiankongpeizhi": [(WHITE, ring(0.5, 0.5, 0.40, 0.46)), (WHITE, fan_blades), (WHITE, disc(0.5, 0.5, 0.08))],
    "icon_power_jiankongpeizhi": [(WHITE, box(0.16, 0.08, 0.84, 0.92)), ((60, 62, 68), box(0.22, 0.14, 0.78, 0.86)),
                                  (GOLD, bolt)],
    "icon_PCB_jiankongpeizhi": [(GREEN, box(0.16, 0.12, 0.84, 0.88)), (WHITE, pins),
                                ((40, 40, 44), box(0.34, 0.32, 0.66, 0.68)), (GOLD, disc(0.26, 0.22, 0.04))],
}


def lens(extra):
    # A magnifier: ring, handle, and the sign inside it.
    return [ring(0.42, 0.42, 0.24, 0.32), art.tri((0.62, 0.66), (0.66, 0.62), (0.94, 0.90)),
            art.tri((0.62, 0.66), (0.90, 0.94), (0.94, 0.90))] + extra


def corners(x, y):
    # Four brackets: the view fitted to its contents.
    for cx, cy in ((0.12, 0.12), (0.88, 0.12), (0.12, 0.88), (0.88, 0.88)):
        dx, dy = x - cx, y - cy
        sx = 1 if cx < 0.5 else -1
        sy = 1 if cy < 0.5 else -1
        if 0 <= dx * sx <= 0.30 and 0 <= dy * sy <= 0.08:
            return True
        if 0 <= dy * sy <= 0.30 and 0 <= dx * sx <= 0.08:
            return True
    return False


TOOL_SHAPES = {
    "zoomout": lens([box(0.28, 0.38, 0.56, 0.46)]),
    "zoomin": lens([box(0.28, 0.38, 0.56, 0.46), box(0.38, 0.28, 0.46, 0.56)]),
    "restore": [box(0.16, 0.22, 0.26, 0.78), box(0.74, 0.22, 0.84, 0.78), box(0.45, 0.32, 0.55, 0.42),
                box(0.45, 0.58, 0.55, 0.68)],
    "fit": [corners],
}
TOOL_STATES = {"normal": (200, 202, 206), "hover": (255, 255, 255), "pressed": (236, 140, 40)}
FOLD_SHAPES = {
    "shrink": [art.tri((0.25, 0.5), (0.75, 0.38), (0.75, 0.62))],
    "noshrink": [art.tri((0.75, 0.5), (0.25, 0.38), (0.25, 0.62))],
}


def main():
    for name, shapes in ICONS.items():
        art.write_png(os.path.join(OUT, name + ".png"), 24, 24, art.render(24, 24, shapes))
        art.write_png(os.path.join(OUT, name + "@2x.png"), 48, 48, art.render(48, 48, shapes))
    for name, shapes in TOOL_SHAPES.items():
        for state, colour in TOOL_STATES.items():
            painted = [(colour, shape) for shape in shapes]
            art.write_png(os.path.join(TOOLBAR, "%s_%s@2x.png" % (name, state)), 40, 40, art.render(40, 40, painted))
    for name, shapes in FOLD_SHAPES.items():
        painted = [((90, 94, 102), box(0, 0, 1, 1))] + [(TOOL_STATES["normal"], shape) for shape in shapes]
        art.write_png(os.path.join(TOOLBAR, name + ".png"), 12, 30, art.render(12, 30, painted))


if __name__ == "__main__":
    main()
