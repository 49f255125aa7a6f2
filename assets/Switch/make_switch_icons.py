#!/usr/bin/env python3
"""Draws the stand-in glyph sheet Switch/SwitchIcon: one simple glyph per pad
button name, in a grid of 48 x 48 pixel cells, and writes the picture
(SwitchIconPicture.png) and the sheet that names its cells
(SwitchIcon.sheet.json) next to this script. Run it again after a change;
both files are committed."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import box, circle, triangle  # noqa: E402

CELL = 48
COLUMNS = 8
NAMES = [
    "A", "B", "X", "Y", "L", "R", "ZL", "SL", "SR", "ZR", "Home", "Capture", "Up", "Right",
    "Down", "Left", "Plus", "Minus", "Cross", "CrossUp", "CrossRight", "CrossDown", "CrossLeft",
    "CrossV", "CrossH", "Stick", "StickPress", "StickUp", "StickRight", "StickDown", "StickLeft",
    "StickL", "StickLPress", "StickLUp", "StickLRight", "StickLDown", "StickLLeft", "StickR",
    "StickRPress", "StickRUp", "StickRRight", "StickRDown", "StickRLeft",
]

DARK = (48, 48, 48, 255)
MID = (110, 110, 110, 255)
WHITE = (255, 255, 255, 255)
LIT = (255, 204, 0, 255)

# Shapes are genlib's, in the cell's pixels, y downwards, centre 24, 24.


def arrow(direction, cx=24, cy=24, size=8):
    return genlib.arrow(direction, cx, cy, size)


def text(letters, cx, cy, scale):
    return genlib.lettering(letters, cx, cy, scale, genlib.SMALL_FONT)


def dpad_arm(direction):
    return {
        "Up": box(18, 4, 30, 20, 2), "Down": box(18, 28, 30, 44, 2),
        "Left": box(4, 18, 20, 30, 2), "Right": box(28, 18, 44, 30, 2),
    }[direction]


def glyph(name):
    """The layers of one glyph: (shape, colour), painted in order."""
    if name in ("A", "B", "X", "Y"):
        return [(circle(24, 24, 20), DARK), (text(name, 24, 24, 4), WHITE)]
    if name in ("L", "R", "ZL", "ZR", "SL", "SR"):
        return [(box(4, 12, 44, 36, 8), DARK), (text(name, 24, 24, 3), WHITE)]
    if name == "Home":
        return [(circle(24, 24, 20), DARK), (triangle([(24, 11), (36, 23), (12, 23)]), WHITE),
                (box(16, 23, 32, 35), WHITE), (box(21, 28, 27, 35), DARK)]
    if name == "Capture":
        return [(box(6, 6, 42, 42, 6), DARK), (circle(24, 24, 9), WHITE)]
    if name in ("Up", "Right", "Down", "Left"):
        return [(circle(24, 24, 20), DARK), (arrow(name), WHITE)]
    if name == "Plus":
        return [(circle(24, 24, 20), DARK), (box(21, 12, 27, 36), WHITE), (box(12, 21, 36, 27), WHITE)]
    if name == "Minus":
        return [(circle(24, 24, 20), DARK), (box(12, 21, 36, 27), WHITE)]
    if name.startswith("Cross"):
        layers = [(box(18, 4, 30, 44, 2), DARK), (box(4, 18, 44, 30, 2), DARK)]
        lit = {"Cross": [], "CrossV": ["Up", "Down"], "CrossH": ["Left", "Right"]}.get(name, [name[5:]])
        return layers + [(dpad_arm(d), LIT) for d in lit]
    if name.startswith("Stick"):
        rest = name[5:]
        side = ""
        if rest[:1] in ("L", "R") and rest[:4] not in ("Left", "Righ"):
            side, rest = rest[0], rest[1:]
        layers = [(circle(24, 24, 21), DARK), (circle(24, 24, 14), MID)]
        if rest == "Press":
            layers.append((circle(24, 24, 14), LIT))
        elif rest:
            offset = {"Up": (0, -16), "Right": (16, 0), "Down": (0, 16), "Left": (-16, 0)}[rest]
            layers.append((arrow(rest, 24 + offset[0], 24 + offset[1], 5), LIT))
        if side:
            layers.append((text(side, 24, 24, 3), WHITE))
        return layers
    raise ValueError(name)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    places, width, height = genlib.grid(len(NAMES), COLUMNS, CELL, CELL)
    cells = [(name, x, y, CELL, CELL, glyph(name)) for name, (x, y) in zip(NAMES, places)]
    genlib.draw_sheet(os.path.join(here, "SwitchIconPicture.png"), os.path.join(here, "SwitchIcon.sheet.json"),
                      "Switch/SwitchIconPicture", width, height, cells, samples=4)


if __name__ == "__main__":
    main()
