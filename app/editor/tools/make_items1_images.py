#!/usr/bin/env python3
"""Draws the placeholder cursors of the rotation handle and writes editor_items1.qrc.

Plain Python (zlib + struct), no imaging package needed.
Run from anywhere:  python3 app/editor/tools/make_items1_images.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
EDITOR = os.path.dirname(HERE)
OUT = os.path.join(EDITOR, "Resource", "items1")
QRC = os.path.join(EDITOR, "editor_items1.qrc")
SIZE = 32


def write_png(path, pixels):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def rotation_cursor(color):
    """A three-quarter ring with an arrow head: 'turn'."""
    c = (SIZE - 1) / 2.0
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            angle = math.degrees(math.atan2(dy, dx)) % 360
            on_ring = 9.0 <= r <= 12.5 and not (300 <= angle <= 360)
            outline = (8.0 <= r < 9.0 or 12.5 < r <= 13.5) and not (300 <= angle <= 360)
            if on_ring:
                pixels[y][x] = color + (255,)
            elif outline:
                pixels[y][x] = (0, 0, 0, 255)
    # arrow head at the open end of the ring (angle 300 degrees)
    tip = (c + 11 * math.cos(math.radians(300)), c + 11 * math.sin(math.radians(300)))
    for y in range(SIZE):
        for x in range(SIZE):
            if abs(x - tip[0]) + abs(y - tip[1]) <= 5 and y >= tip[1] - 1:
                pixels[y][x] = color + (255,)
    return pixels


def main():
    os.makedirs(OUT, exist_ok=True)
    images = {
        "rotation_hover.png": rotation_cursor((255, 190, 34)),
        "rotation_press.png": rotation_cursor((255, 120, 0)),
    }
    for name, pixels in images.items():
        write_png(os.path.join(OUT, name), pixels)
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/Resource/Image/cabinet">']
    for name in sorted(images):
        lines.append('    <file alias="%s">Resource/items1/%s</file>' % (name, name))
    lines += ['</qresource>', '</RCC>', '']
    with open(QRC, "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
