#!/usr/bin/env python3
"""Draws the canvas's placeholder icons (fan, power supply, monitor card) at
1x and @2x as RGBA PNGs. Standard library only; shapes in a unit square,
rasterised with 4x4 supersampling.

Run from anywhere:  python3 libs/screencanvas/tools/make_canvas_images.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "scripts"))
import placeholder_art as art  # noqa: E402

OUT = os.path.join(os.path.dirname(HERE), "resource", "image", "main")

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


def main():
    for name, shapes in ICONS.items():
        art.write_png(os.path.join(OUT, name + ".png"), 24, 24, art.render(24, 24, shapes))
        art.write_png(os.path.join(OUT, name + "@2x.png"), 48, 48, art.render(48, 48, shapes))


if __name__ == "__main__":
    main()
