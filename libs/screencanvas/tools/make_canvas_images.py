#!/usr/bin/env python3
"""Draws the canvas's placeholder icons (fan, power supply, monitor card) at
1x and @2x as RGBA PNGs. Standard library only; shapes in a unit square,
rasterised with 4x4 supersampling.

Run from anywhere:  python3 libs/screencanvas/tools/make_canvas_images.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "resource", "image", "main")

WHITE = (240, 240, 240)
GREEN = (47, 160, 98)
GOLD = (236, 178, 32)


def png(path, size, pixels):
    raw = b"".join(b"\0" + bytes(c for p in pixels[y * size:(y + 1) * size] for c in p) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def render(size, shapes):
    """shapes: list of (colour, inside(x, y) -> bool) in painting order."""
    pixels = []
    n = 4
    for py in range(size):
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / size
                    y = (py + (sy + 0.5) / n) / size
                    colour = None
                    for c, inside in shapes:
                        if inside(x, y):
                            colour = c
                    if colour:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 255
            k = acc[3] / 255
            if k:
                pixels.append((int(acc[0] / k), int(acc[1] / k), int(acc[2] / k), int(acc[3] / (n * n))))
            else:
                pixels.append((0, 0, 0, 0))
    return pixels


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 <= math.hypot(x - cx, y - cy) <= r1


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def fan_blades(x, y):
    dx, dy = x - 0.5, y - 0.5
    r = math.hypot(dx, dy)
    if r < 0.1 or r > 0.36:
        return False
    a = math.atan2(dy, dx) + r * 4.0
    return math.cos(3 * a) > 0.35


def bolt(x, y):
    # Two triangles making a lightning bolt.
    def tri(p, q, s):
        def side(a, b):
            return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])
        d1, d2, d3 = side(p, q), side(q, s), side(s, p)
        return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)
    return tri((0.58, 0.12), (0.30, 0.56), (0.52, 0.56)) or tri((0.48, 0.44), (0.70, 0.44), (0.42, 0.88))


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
    os.makedirs(OUT, exist_ok=True)
    for name, shapes in ICONS.items():
        png(os.path.join(OUT, name + ".png"), 24, render(24, shapes))
        png(os.path.join(OUT, name + "@2x.png"), 48, render(48, shapes))


if __name__ == "__main__":
    main()
