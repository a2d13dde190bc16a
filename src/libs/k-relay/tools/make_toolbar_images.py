#!/usr/bin/env python3
"""Draws the tool-bar pictures of the K-Relay window that the main program has no picture for.

Standard library only: firmware update, mirror/flip, backup and restore, 60 x 60
(shown at 30 x 30), written under resource/image/toolbarImage/. The other tool-bar
pictures are the main program's own, listed by alias in resource/krelay.qrc.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE)))), "scripts"))
import placeholder_art as art  # noqa: E402

OUT = os.path.join(os.path.dirname(HERE), "resource", "image", "toolbarImage")
LIGHT = (220, 220, 220)
ACCENT = (230, 112, 7)
HOLE = (0, 0, 0, 0)


def firmware():
    # A chip with an arrow up into it.
    return [(LIGHT, art.box(0.22, 0.45, 0.78, 0.88)), (HOLE, art.box(0.3, 0.53, 0.7, 0.8)),
            (LIGHT, art.box(0.32, 0.55, 0.68, 0.78)),
            (ACCENT, art.box(0.44, 0.2, 0.56, 0.5)), (ACCENT, art.tri((0.3, 0.25), (0.7, 0.25), (0.5, 0.05)))]


def mirror():
    # Two triangles facing each other across an axis.
    return [(LIGHT, art.tri((0.44, 0.2), (0.44, 0.8), (0.1, 0.8))),
            (ACCENT, art.tri((0.56, 0.2), (0.56, 0.8), (0.9, 0.8))),
            (LIGHT, art.box(0.485, 0.08, 0.515, 0.92))]


def backup():
    # A drum with an arrow going in.
    return [(LIGHT, art.box(0.2, 0.4, 0.8, 0.88)), (HOLE, art.box(0.26, 0.46, 0.74, 0.82)),
            (LIGHT, art.box(0.2, 0.6, 0.8, 0.64)),
            (ACCENT, art.box(0.44, 0.06, 0.56, 0.36)), (ACCENT, art.tri((0.3, 0.3), (0.7, 0.3), (0.5, 0.52)))]


def restore():
    # A drum with an arrow coming out.
    return [(LIGHT, art.box(0.2, 0.4, 0.8, 0.88)), (HOLE, art.box(0.26, 0.46, 0.74, 0.82)),
            (LIGHT, art.box(0.2, 0.6, 0.8, 0.64)),
            (ACCENT, art.box(0.44, 0.2, 0.56, 0.5)), (ACCENT, art.tri((0.3, 0.26), (0.7, 0.26), (0.5, 0.04)))]


PICTURES = {"btn_solidfyUpdate_normalDouble.png": firmware, "btn_mirrorFlip_normalDouble.png": mirror,
            "btn_backup_normalDouble.png": backup, "btn_restore_normalDouble.png": restore}


def main():
    for name, build in PICTURES.items():
        art.write_if_changed(os.path.join(OUT, name), art.rgba_png(60, 60, art.render(60, 60, build())))


if __name__ == "__main__":
    main()
