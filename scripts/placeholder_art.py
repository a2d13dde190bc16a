"""Writers shared by the placeholder-art scripts of the areas (tools/ folders).

Standard library only: a PNG chunk writer and an RGBA PNG encoder, the 4x4
supersampling rasteriser of (colour, inside(x, y)) shapes in a unit square,
the basic inside tests, GIF LZW and sub-block packing, and write_if_changed.
The scripts load this file by path (scripts/ is not a package).
"""

import math
import os
import struct
import zlib


# --- PNG -------------------------------------------------------------------

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def rgba_png(w, h, pixels):
    """PNG bytes of w x h RGBA pixels given row by row in one flat list."""
    raw = b"".join(b"\0" + bytes(c for p in pixels[y * w:(y + 1) * w] for c in p) for y in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_png(path, w, h, pixels):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(rgba_png(w, h, pixels))


# --- rasteriser --------------------------------------------------------------

def render(w, h, shapes):
    """shapes: list of (colour, inside(x, y) -> bool) in painting order, x and y in 0..1;
    a colour is (r, g, b) or (r, g, b, alpha)."""
    pixels = []
    n = 4
    for py in range(h):
        for px in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / w
                    y = (py + (sy + 0.5) / n) / h
                    colour = None
                    for c, inside in shapes:
                        if inside(x, y):
                            colour = c
                    if colour:
                        # A fourth component is the colour's alpha: (0, 0, 0, 0)
                        # erases what was painted below, it is no black.
                        a = colour[3] if len(colour) > 3 else 255
                        acc[0] += colour[0] * a
                        acc[1] += colour[1] * a
                        acc[2] += colour[2] * a
                        acc[3] += a
            if acc[3]:
                pixels.append((int(acc[0] / acc[3]), int(acc[1] / acc[3]), int(acc[2] / acc[3]), int(acc[3] / (n * n))))
            else:
                pixels.append((0, 0, 0, 0))
    return pixels


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 <= math.hypot(x - cx, y - cy) <= r1


def tri(p, q, s):
    """Inside test of the triangle p, q, s (points as (x, y)), either winding."""
    def inside(x, y):
        def side(a, b):
            return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])
        d1, d2, d3 = side(p, q), side(q, s), side(s, p)
        return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)
    return inside


def fan_blades(x, y):
    """Three curved blades about the centre, between radii 0.1 and 0.36."""
    dx, dy = x - 0.5, y - 0.5
    r = math.hypot(dx, dy)
    if r < 0.1 or r > 0.36:
        return False
    a = math.atan2(dy, dx) + r * 4.0
    return math.cos(3 * a) > 0.35


# --- GIF -------------------------------------------------------------------

def lzw(indices, min_size):
    """GIF LZW data: a real dictionary coder with variable code width, codes
    packed from the low bit; the table is cleared when it is full."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    next_code, width = end + 1, min_size + 1
    out, acc, nbits = bytearray(), 0, 0

    def emit(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    emit(clear)
    prefix = b""
    for i in indices:
        s = prefix + bytes([i])
        if s in table:
            prefix = s
            continue
        emit(table[prefix])
        if next_code < 4096:
            table[s] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table = {bytes([k]): k for k in range(clear)}
            next_code, width = end + 1, min_size + 1
        prefix = bytes([i])
    if prefix:
        emit(table[prefix])
    emit(end)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(data):
    """GIF data sub-blocks: length-prefixed runs of at most 255 bytes, then the terminator."""
    out = bytearray()
    for k in range(0, len(data), 255):
        block = data[k:k + 255]
        out.append(len(block))
        out += block
    out.append(0)
    return bytes(out)


# --- files -----------------------------------------------------------------

def write_if_changed(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, "rb") as fh:
            if fh.read() == data:
                return
    with open(path, "wb") as fh:
        fh.write(data)
