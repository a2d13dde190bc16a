#!/usr/bin/env python3
"""Draws the placeholder pictures of the K-Relay centre view and its resource file.

Standard library only: the twelve tool-bar buttons of the PIP page in four
states (normal, hover, pressed, disable) and one model picture per row of the
overview table, written under Widgets/MainBrowseWidget/BrowseViewWidget/resource/
the seven splice arrangement pictures of the arrangement dialog, with
krelay_view.qrc listing them. "CorvaP-back.png" is named by the overview
table but deliberately not drawn: only a row's first picture is ever loaded.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE)))), "scripts"))
import placeholder_art as art  # noqa: E402

OUT = os.path.join(os.path.dirname(HERE), "Widgets", "MainBrowseWidget", "BrowseViewWidget")
STATES = {"normal": (200, 200, 200), "hover": (255, 255, 255), "pressed": (230, 112, 7), "disable": (90, 90, 96)}

# base name -> (size, shapes as functions of the state colour)
def undo(c):
    return [(c, art.ring(0.5, 0.55, 0.22, 0.32)), ((0, 0, 0, 0), art.box(0.5, 0.2, 1.0, 0.6)),
            (c, art.tri((0.15, 0.45), (0.5, 0.3), (0.45, 0.62)))]


def redo(c):
    return [(c, art.ring(0.5, 0.55, 0.22, 0.32)), ((0, 0, 0, 0), art.box(0.0, 0.2, 0.5, 0.6)),
            (c, art.tri((0.85, 0.45), (0.5, 0.3), (0.55, 0.62)))]


def zoom(c, plus):
    shapes = [(c, art.ring(0.42, 0.42, 0.22, 0.3)), (c, lambda x, y: abs((x - y)) < 0.07 and x > 0.6 and x < 0.9),
              (c, art.box(0.3, 0.39, 0.54, 0.45))]
    if plus:
        shapes.append((c, art.box(0.39, 0.3, 0.45, 0.54)))
    return shapes


def windows(main, second):
    def build(c):
        return [(c, art.box(*main)), ((60, 62, 70), art.box(main[0] + 0.05, main[1] + 0.05, main[2] - 0.05, main[3] - 0.05)),
                (c, art.box(*second))]
    return build


BUTTONS = {
    "Undo": (40, undo), "Redo": (40, redo),
    "ZoomIn": (40, lambda c: zoom(c, True)), "ZoomOut": (40, lambda c: zoom(c, False)),
    "ExchangViewData": (52, lambda c: [(c, art.box(0.15, 0.2, 0.55, 0.55)), (c, art.box(0.45, 0.45, 0.85, 0.8)),
                                       ((60, 62, 70), art.box(0.5, 0.5, 0.8, 0.75))]),
    "HorizontalLay": (52, windows((0.1, 0.25, 0.48, 0.75), (0.52, 0.25, 0.9, 0.75))),
    "VerticalLay": (52, windows((0.2, 0.1, 0.8, 0.48), (0.2, 0.52, 0.8, 0.9))),
    "CenterLay": (52, windows((0.1, 0.1, 0.9, 0.9), (0.35, 0.35, 0.65, 0.65))),
    "LeftTopLay": (52, windows((0.1, 0.1, 0.9, 0.9), (0.17, 0.17, 0.47, 0.47))),
    "LeftBottomLay": (52, windows((0.1, 0.1, 0.9, 0.9), (0.17, 0.53, 0.47, 0.83))),
    "RightTopLay": (52, windows((0.1, 0.1, 0.9, 0.9), (0.53, 0.17, 0.83, 0.47))),
    "RightBottomLay": (52, windows((0.1, 0.1, 0.9, 0.9), (0.53, 0.53, 0.83, 0.83))),
}

MODELS = ["Deep HD", "KelpA-front", "KelpB-front", "CorvaU", "CorvaL-back", "CorvaM-front", "CorvaP-front",
          "Velora HD-front", "TarnA", "TarnB", "TarnC", "PrylA", "PrylB", "PrylD", "PrylE", "PrylF", "KelpC",
          "KelpD", "CorvaPX", "CorvaPQ", "CorvaT", "CorvaW"]


def device(index):
    """A rack unit seen from the front: body, panel, a row of ports, a knob."""
    accent = [(230, 112, 7), (70, 140, 230), (64, 190, 110), (200, 80, 160)][index % 4]
    ports = 3 + index % 5
    shapes = [((40, 42, 48), art.box(0.02, 0.2, 0.98, 0.8)), ((70, 74, 82), art.box(0.05, 0.26, 0.95, 0.74)),
              ((20, 22, 26), art.box(0.08, 0.32, 0.4, 0.55)), (accent, art.box(0.08, 0.62, 0.4, 0.66)),
              (accent, art.disc(0.86, 0.5, 0.07)), ((30, 30, 34), art.disc(0.86, 0.5, 0.04))]
    for k in range(ports):
        x = 0.46 + k * 0.3 / ports
        shapes.append(((200, 200, 200), art.box(x, 0.4, x + 0.2 / ports, 0.6)))
    return shapes


# The splice arrangements: rows x columns of parts.
SPLICES = {"TwoTimesTwo": (2, 2), "FourTimesOne": (4, 1), "OneTimesFour": (1, 4), "TwoTimesOne": (2, 1),
           "OneTimesTwo": (1, 2), "OneTimesThree": (1, 3), "ThreeTimesOne": (3, 1)}


def splice(rows, cols):
    shapes = [((200, 200, 200), art.box(0.05, 0.05, 0.95, 0.95))]
    for r in range(rows):
        for c in range(cols):
            x0 = 0.1 + c * 0.8 / cols
            y0 = 0.1 + r * 0.8 / rows
            shapes.append(((70, 140, 230), art.box(x0 + 0.02, y0 + 0.02, x0 + 0.8 / cols - 0.02, y0 + 0.8 / rows - 0.02)))
    return shapes


def main():
    files = []
    for base, (size, build) in BUTTONS.items():
        for state, colour in STATES.items():
            rel = "resource/image/view/%s_%s.png" % (base, state)
            art.write_if_changed(os.path.join(OUT, rel), art.rgba_png(size, size, art.render(size, size, build(colour))))
            files.append(rel)
    for i, name in enumerate(MODELS):
        rel = "resource/image/pipView/%s.png" % name
        w, h = 240, 120
        art.write_if_changed(os.path.join(OUT, rel), art.rgba_png(w, h, art.render(w, h, device(i))))
        files.append(rel)
    for name, (rows, cols) in SPLICES.items():
        rel = "resource/image/spliceType/%s.png" % name
        art.write_if_changed(os.path.join(OUT, rel), art.rgba_png(32, 32, art.render(32, 32, splice(rows, cols))))
        files.append(rel)
    files.append("resource/style/styleSheet/QTabwidget.qss")
    qrc = "<RCC>\n    <qresource prefix=\"/\">\n" + "".join(
        "        <file>%s</file>\n" % f for f in sorted(files)) + "    </qresource>\n</RCC>\n"
    art.write_if_changed(os.path.join(OUT, "krelay_view.qrc"), qrc.encode())


if __name__ == "__main__":
    main()
