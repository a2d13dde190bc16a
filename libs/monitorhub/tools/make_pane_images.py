#!/usr/bin/env python3
"""Draws the placeholder pictures of the sending-device pane and the version
page: the control PC, the connector line, the port kinds (serial, USB,
network), the pane's shrink, lock and back buttons, the refresh button and
the fold buttons. Uses the shape helpers of make_device_images.py.

Run from anywhere:  python3 libs/monitorhub/tools/make_pane_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_device_images import save, rect, frame, tri  # noqa: E402

GREY = (120, 124, 130)
LIGHT = (200, 204, 210)
BLUE = (61, 157, 246)
ORANGE = (230, 112, 7)
DARK = (40, 42, 46)
PANEL = (61, 66, 70)
STATES = (("normal", GREY), ("hover", LIGHT), ("pressed", ORANGE))


def main_pictures():
    # A monitor on a stand: screen, bezel, neck, foot.
    save("main", "icon_PC@2x", 160, 140, [
        (LIGHT, rect(0.08, 0.06, 0.92, 0.68)),
        ((30, 60, 100), rect(0.12, 0.1, 0.88, 0.63)),
        (BLUE, rect(0.16, 0.14, 0.5, 0.3)),
        (LIGHT, rect(0.44, 0.68, 0.56, 0.82)),
        (LIGHT, rect(0.28, 0.82, 0.72, 0.9)),
    ])
    save("main", "line", 37, 7, [(BLUE, rect(0.0, 0.35, 1.0, 0.65))])
    # Serial: a trapezoid plug with pins; USB: a flat plug; network: RJ45.
    save("main", "icon_COM@2x", 30, 16, [
        (LIGHT, tri(0.0, 0.0, 1.0, 0.0, 0.85, 1.0)), (LIGHT, tri(0.0, 0.0, 0.15, 1.0, 0.85, 1.0)),
        (DARK, rect(0.2, 0.3, 0.3, 0.5)), (DARK, rect(0.45, 0.3, 0.55, 0.5)), (DARK, rect(0.7, 0.3, 0.8, 0.5)),
        (DARK, rect(0.32, 0.6, 0.42, 0.8)), (DARK, rect(0.58, 0.6, 0.68, 0.8))])
    save("main", "icon_USB@2x", 29, 12, [
        (LIGHT, rect(0.0, 0.0, 1.0, 1.0)), (DARK, rect(0.1, 0.2, 0.9, 0.8)),
        (LIGHT, rect(0.25, 0.35, 0.4, 0.6)), (LIGHT, rect(0.6, 0.35, 0.75, 0.6))])
    save("main", "icon_port@2x", 28, 22, [
        (LIGHT, rect(0.05, 0.05, 0.95, 0.95)), (DARK, rect(0.2, 0.3, 0.8, 0.85)),
        (DARK, rect(0.38, 0.15, 0.62, 0.3))])
    for state, colour in STATES + (("disable", (80, 82, 86)),):
        save("main", "btn_back_%s@2x" % state, 24, 24, [
            (colour, frame(0.05, 0.05, 0.95, 0.95, 0.08)),
            (colour, tri(0.25, 0.5, 0.55, 0.25, 0.55, 0.75)), (colour, rect(0.5, 0.43, 0.78, 0.57))])
    # The refresh arrow and its hover and pressed rings.
    ring = lambda x, y: 0.09 < (x - 0.5) ** 2 + (y - 0.5) ** 2 < 0.14 and not (x > 0.5 and y < 0.5)
    save("main", "icon_refesh@2x", 30, 30, [(LIGHT, ring), (LIGHT, tri(0.5, 0.05, 0.5, 0.35, 0.75, 0.2))])
    save("main", "btn__hover@2x", 30, 30, [((255, 255, 255), ring), ((255, 255, 255), tri(0.5, 0.05, 0.5, 0.35, 0.75, 0.2))])
    save("main", "btn__pressed@2x", 30, 30, [(ORANGE, ring), (ORANGE, tri(0.5, 0.05, 0.5, 0.35, 0.75, 0.2))])


def shrink_pictures():
    for state, colour in STATES:
        save("shrink", "arrow_down_%s" % state, 16, 29, [(PANEL, rect(0.0, 0.0, 1.0, 1.0)), (colour, tri(0.2, 0.4, 0.8, 0.4, 0.5, 0.6))])
        save("shrink", "arrow_up_%s" % state, 16, 29, [(PANEL, rect(0.0, 0.0, 1.0, 1.0)), (colour, tri(0.2, 0.6, 0.8, 0.6, 0.5, 0.4))])
        save("shrink", "lock_%s" % state, 16, 30, [
            (colour, frame(0.25, 0.2, 0.75, 0.5, 0.1)), (colour, rect(0.15, 0.45, 0.85, 0.8))])
        save("shrink", "free_%s" % state, 16, 30, [
            (colour, frame(0.25, 0.1, 0.75, 0.4, 0.1)), (PANEL, rect(0.6, 0.3, 0.8, 0.45)),
            (colour, rect(0.15, 0.45, 0.85, 0.8))])


def spread_pictures():
    for state, colour in (("normal", GREY), ("hover", LIGHT), ("Pressed", ORANGE)):
        save("spread", "btn_open_%s" % state, 30, 30, [(colour, tri(0.25, 0.35, 0.75, 0.35, 0.5, 0.7))])
        save("spread", "btn_close_%s" % state, 30, 30, [(colour, tri(0.35, 0.25, 0.35, 0.75, 0.7, 0.5))])


if __name__ == "__main__":
    main_pictures()
    shrink_pictures()
    spread_pictures()
