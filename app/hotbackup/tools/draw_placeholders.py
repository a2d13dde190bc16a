#!/usr/bin/env python3
"""Draws the hot-backup editor's placeholder images and its resource file.

Standard library only: each image is a flat shape in the colour of its
state (normal, hover, pressed, disabled, online, offline), written as a
small RGBA PNG under Resource/Image/, and hotbackup.qrc lists them all.
Run from anywhere; it writes beside this script's parent folder.
"""

import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "scripts"))
import placeholder_art as art  # noqa: E402
AREA = os.path.dirname(HERE)

# name -> (width, height, shape)
GRAPHICS = {
    "portnormal": (22, 18, "port"), "portnormal_hover": (22, 18, "port"),
    "portnormal_sola": (22, 18, "port"), "portonline": (22, 18, "port"),
    "portonline_hover": (22, 18, "port"), "portonline_sola": (22, 18, "port"),
    "offLinePort": (22, 18, "port"), "offLinePort_sola": (22, 18, "port"),
    "netportBackupNormal": (22, 18, "port"), "netportBackupNormal_sola": (22, 18, "port"),
    "backPortEnable": (22, 18, "port"), "backPortEnable_sola": (22, 18, "port"),
    "icon_backSucess": (22, 18, "port"), "icon_backSucess_sola": (22, 18, "port"),
    "dotted box2x": (22, 18, "dotted"),
    "portBackuparrowUp": (5, 4, "up"), "portBackuparrowDown": (5, 4, "down"),
    "linkline": (7, 15, "vline"), "deletelinkline": (7, 15, "cross"),
    "deviceitembd": (510, 142, "panel"), "equipBackuparrow": (12, 24, "right"),
    "backDevice": (16, 16, "box"), "mainDevice": (16, 16, "box"), "mainDevice_normal": (16, 16, "box"),
    "mainDevice_hover": (16, 16, "box"), "mainDevice_disabled": (16, 16, "box"),
    "backDevice_normal": (16, 16, "box"), "backDevice_hover": (16, 16, "box"),
    "backDevice_disabled": (16, 16, "box"), "normalDevice_normal": (16, 16, "box"),
    "normalDevice_hover": (16, 16, "box"),
    "btn_double_normal": (16, 16, "box"), "btn_double_hover": (16, 16, "box"),
    "btn_double_pressed": (16, 16, "box"), "btn_double_normal_sola": (16, 16, "box"),
    "btn_signal_normal": (16, 16, "box"), "btn_signal_hover": (16, 16, "box"),
    "btn_signal_pressed": (16, 16, "box"),
    "btn_close_normal": (16, 16, "cross"), "btn_close_hover": (16, 16, "cross"),
    "btn_close_pressed": (16, 16, "cross"), "btn_deleteDevice_normal": (16, 16, "cross"),
    "btn_exchange_normal": (20, 20, "swap"), "btn_exchange_hover": (20, 20, "swap"),
    "btn_exchange_pressed": (20, 20, "swap"), "btn_exchange_disable": (20, 20, "swap"),
}
for state in ("normal", "hover", "pressed"):
    GRAPHICS["btn_double_%s_sola" % state] = (16, 16, "box")
    GRAPHICS["btn_signal_%s_sola" % state] = (16, 16, "box")
for state in ("normal", "hover", "pressed", "disable"):
    GRAPHICS["zoomin_" + state] = (24, 24, "plus")
    GRAPHICS["zoomout_" + state] = (24, 24, "minus")

BACKUP = {"netPortMove2x": (28, 32, "port")}
for kind in ("add", "trash", "Empty"):
    for state in ("normal", "hover", "pressed"):
        BACKUP["%s_back_%s" % (kind, state)] = (24, 24, {"add": "plus", "trash": "cross", "Empty": "minus"}[kind])


def colour(name):
    if "ecilipse_selected" in name:
        # The guide's dot of the page on show: the accent, unlike the others.
        base = (230, 112, 7)
    elif "ecilipse" in name or "Arrow" in name and "portBackup" not in name:
        # The guide's other dots and its arrows: dark on its light picture.
        base = (62, 66, 74)
    elif "online" in name or "Sucess" in name or "Enable" in name:
        base = (64, 190, 110)
    elif "offLine" in name or "delete" in name or "close" in name or "trash" in name:
        base = (220, 70, 70)
    elif "Backup" in name or "backDevice" in name or "exchange" in name:
        base = (230, 170, 40)
    elif "mainDevice" in name:
        base = (70, 140, 230)
    elif "deviceitembd" in name:
        base = (52, 56, 63)
    else:
        base = (160, 165, 175)
    if "_sola" in name:
        # Coaxial ports: the same states in a violet cast.
        base = (base[0] // 2 + 100, base[1] // 2 + 10, base[2] // 2 + 120)
    if "hover" in name:
        base = tuple(min(255, c + 40) for c in base)
    elif "pressed" in name:
        base = tuple(c * 3 // 4 for c in base)
    elif "disable" in name:
        base = (90, 92, 96)
    return base


def inside(shape, x, y, w, h):
    edge = x == 0 or y == 0 or x == w - 1 or y == h - 1
    cx, cy = (w - 1) / 2.0, (h - 1) / 2.0
    if shape in ("port", "box", "panel"):
        if shape == "port" and y >= h - 4 and (x < w // 4 or x >= w - w // 4):
            return None
        return "edge" if edge else "fill"
    if shape == "dotted":
        return "edge" if edge and (x + y) % 3 == 0 else None
    if shape == "up":
        return "fill" if abs(x - cx) <= y + 0.5 else None
    if shape == "down":
        return "fill" if abs(x - cx) <= (h - 1 - y) + 0.5 else None
    if shape == "right":
        return "fill" if abs(y - cy) <= (w - 1 - x) + 0.5 else None
    if shape == "left":
        return "fill" if abs(y - cy) <= x + 0.5 else None
    if shape == "dot":
        return "fill" if (x - cx) ** 2 + (y - cy) ** 2 <= (w / 2.0) ** 2 else None
    if shape == "vline":
        return "fill" if abs(x - cx) < 1 else None
    if shape == "cross":
        return "fill" if abs(x - y * (w - 1) / max(1, h - 1)) < 1.5 or abs((w - 1 - x) - y * (w - 1) / max(1, h - 1)) < 1.5 else None
    if shape == "plus":
        return "fill" if (abs(x - cx) < 1.5 and 3 < y < h - 4) or (abs(y - cy) < 1.5 and 3 < x < w - 4) else ("edge" if edge else None)
    if shape == "minus":
        return "fill" if abs(y - cy) < 1.5 and 3 < x < w - 4 else ("edge" if edge else None)
    if shape == "swap":
        return "fill" if abs(y - cy) > 2 and abs(y - cy) < 5 and 2 < x < w - 3 or edge else None
    return "fill"


def png(name, w, h, shape):
    r, g, b = colour(name)
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            part = inside(shape, x, y, w, h)
            if part == "fill":
                rows += bytes((r, g, b, 255))
            elif part == "edge":
                rows += bytes((min(255, r + 50), min(255, g + 50), min(255, b + 50), 255))
            else:
                rows += bytes((0, 0, 0, 0))

    return (b"\x89PNG\r\n\x1a\n" + art.chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + art.chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + art.chunk(b"IEND", b""))


# The editor's tool bar: zoom, 1:1, fit, delete devices, delete data, refresh.
for base, shape in (("1-1", "box"), ("scale", "box"),
                    ("trash", "cross"), ("clean2", "minus"), ("sync", "swap")):
    for state in ("normal", "hover", "pressed", "disable"):
        GRAPHICS["%s_%s" % (base, state)] = (30, 30, shape)

# The guide: its frame, arrows, page dots and six animations.
GUIDE = {
    "BK": (940, 660, "panel"),
    "leftArrow": (36, 36, "left"), "leftArrow_hover": (36, 36, "left"), "leftArrow_pressed": (36, 36, "left"),
    "rightArrow": (36, 36, "right"), "rightArrow_hover": (36, 36, "right"), "rightArrow_pressed": (36, 36, "right"),
    "ecilipse_selected": (10, 10, "dot"), "ecilipse_normal": (10, 10, "dot"),
}
ANIMATIONS = ["addDevice", "backInner", "backSinglePort", "backOuter", "backOuterForSinglePort", "backSwitch"]


def gif(name, w=480, h=300, frames=8):
    """A looping GIF: a light block walking across a dark field, its
    colour and row set by the name. Codes stay 8 bits wide: a clear code
    goes out before the table would grow."""
    seed = sum(ord(c) for c in name)
    palette = bytearray(128 * 3)
    palette[0:3] = bytes((36, 38, 40))
    palette[3:6] = bytes((82, 91, 98))
    palette[6:9] = bytes((230, 112, 7))
    palette[9:12] = bytes((47, 195, 123))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", w, h, 0xF6, 0, 0)
    out += palette
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    row = (seed * 7) % max(1, h - 60)
    for f in range(frames):
        x0 = (f * (w - 80)) // max(1, frames - 1)
        pixels = bytearray(w * h)
        for y in range(h):
            for x in range(w):
                if row <= y < row + 60 and x0 <= x < x0 + 80:
                    pixels[y * w + x] = 2 + (seed + f) % 2
                elif (x // 40 + y // 40) % 2 == 0:
                    pixels[y * w + x] = 1
        out += b"\x21\xF9\x04\x04" + struct.pack("<H", 25) + b"\x00\x00"
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, w, h, 0)
        out += bytes((7,))
        out += art.sub_blocks(art.lzw(pixels, 7))
    out += b"\x3B"
    return bytes(out)


def main():
    files = []
    for folder, images in (("graphicsBackup", GRAPHICS), ("backup", BACKUP), ("backUpgif", GUIDE)):
        target = os.path.join(AREA, "Resource", "Image", folder)
        os.makedirs(target, exist_ok=True)
        for name in sorted(images):
            w, h, shape = images[name]
            with open(os.path.join(target, name + ".png"), "wb") as out:
                out.write(png(name, w, h, shape))
            files.append("Resource/Image/%s/%s.png" % (folder, name))
    for name in ANIMATIONS:
        with open(os.path.join(AREA, "Resource", "Image", "backUpgif", name + ".gif"), "wb") as out:
            out.write(gif(name))
        files.append("Resource/Image/backUpgif/%s.gif" % name)
    files.append("qss/hotbackup.css")
    with open(os.path.join(AREA, "hotbackup.qrc"), "w") as qrc:
        qrc.write("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
        for f in files:
            qrc.write("    <file>%s</file>\n" % f)
        qrc.write("</qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
