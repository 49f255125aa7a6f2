#!/usr/bin/env python3
"""Draws the stand-in pictures of the key configuration and the operation
manual: the controller drawings with their button points, the pad of the two
presets and its halves, the point marker and the pictures of the pad rows.
Writes the picture (PicturesPicture.png) and the sheet that names its parts
(Pictures.sheet.json) next to this script. The button points of the drawings
(POINTS) are also read by make_layouts.py, which places the markers. Run it
again after a change; both files are committed."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import box, circle, ring  # noqa: E402

BODY = (196, 202, 214, 255)
BODY_EDGE = (120, 128, 144, 255)
DARK = (48, 48, 52, 255)
MID = (96, 100, 110, 255)
WHITE = (255, 255, 255, 255)
LIT = (255, 204, 0, 255)
TAG_A = (70, 140, 230, 255)
TAG_B = (230, 110, 70, 255)

# ---- shapes (genlib's, with their bounds) in sprite pixels, y downwards ----


def arrow(direction, cx, cy, size):
    return genlib.arrow(direction, cx, cy, size)


def text(letters, cx, cy, scale):
    return genlib.lettering(letters, cx, cy, scale, genlib.SMALL_FONT)


def dpad(cx, cy, arm, length, lit=None):
    """A cross of two bars; `lit` names the arm drawn lit."""
    half, reach = arm / 2, length / 2
    layers = [(box(cx - half, cy - reach, cx + half, cy + reach, 4), DARK),
              (box(cx - reach, cy - half, cx + reach, cy + half, 4), DARK)]
    if lit:
        d = {"Up": (0, -1), "Down": (0, 1), "Left": (-1, 0), "Right": (1, 0)}[lit]
        mx, my = cx + d[0] * (reach + half) / 2, cy + d[1] * (reach + half) / 2
        w = half if d[0] == 0 else (reach - half) / 2
        h = half if d[1] == 0 else (reach - half) / 2
        layers.append((box(mx - w + 2, my - h + 2, mx + w - 2, my + h - 2, 3), LIT))
    for direction, (dx, dy) in {"Up": (0, -1), "Down": (0, 1), "Left": (-1, 0), "Right": (1, 0)}.items():
        layers.append((arrow(direction, cx + dx * reach * 0.62, cy + dy * reach * 0.62, arm * 0.22), WHITE))
    return layers


def face(cx, cy, r, letter, scale=3):
    return [(circle(cx, cy, r), DARK), (text(letter, cx, cy, scale), WHITE)]


def pill(cx, cy, w, h, label, scale=2):
    return [(box(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, h / 2), DARK), (text(label, cx, cy, scale), WHITE)]


def stick(cx, cy, r, letter):
    return [(circle(cx, cy, r), DARK), (circle(cx, cy, r * 0.66), MID), (text(letter, cx, cy, 3), WHITE)]


def shoulder(cx, cy, w, h, label):
    return [(box(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 10), DARK), (text(label, cx, cy, 4), WHITE)]


def body(w, h, radius):
    return [(box(0, 0, w - 1, h - 1, radius), BODY_EDGE), (box(5, 5, w - 6, h - 6, radius - 5), BODY)]


# ---- the pictures ----------------------------------------------------------------

# The centre of every button point of the controller drawings, in the
# drawing's pixels from its top-left corner, by glyph name.
POINTS = {
    "VPad": {
        "Up": (110, 72), "Down": (110, 148), "Left": (72, 110), "Right": (148, 110),
        "A": (402, 88), "B": (330, 146), "Minus": (196, 206), "Plus": (284, 206),
    },
    "HandheldFront": {
        "StickLPress": (96, 84), "Up": (150, 136), "Down": (150, 196), "Left": (120, 166), "Right": (180, 166),
        "Minus": (204, 44), "Plus": (276, 44),
        "X": (384, 48), "A": (420, 84), "B": (384, 120), "Y": (348, 84), "StickRPress": (330, 176),
    },
    "HandheldTop": {"ZL": (110, 70), "L": (110, 150), "ZR": (370, 70), "R": (370, 150)},
    "SingleFront": {
        "StickLPress": (80, 110), "StickRPress": (80, 110),
        "Up": (250, 70), "Down": (250, 150), "Left": (210, 110), "Right": (290, 110),
        "X": (250, 70), "B": (250, 150), "Y": (210, 110), "A": (290, 110),
        "SL": (130, 24), "SR": (230, 24), "Minus": (36, 36), "Plus": (36, 36),
    },
    "SingleTop": {"L": (120, 100), "ZL": (240, 100), "R": (120, 100), "ZR": (240, 100)},
}

SIZES = {
    "VPad": (480, 240), "HandheldFront": (480, 240), "HandheldTop": (480, 240),
    "SingleFront": (360, 220), "SingleTop": (360, 220),
    "Point": (64, 64), "VPadPresetA": (640, 280), "VPadPresetB": (640, 280),
    "VPadLeft": (200, 200), "VPadRight": (200, 200),
    "A": (96, 96), "B": (96, 96), "START": (96, 96), "SELECT": (96, 96),
    "Up": (96, 96), "Down": (96, 96), "Left": (96, 96), "Right": (96, 96),
}


def picture(name):
    """The layers of one picture: (shape, colour), painted in order."""
    w, h = SIZES[name]
    p = POINTS.get(name, {})
    if name == "VPad":
        return (body(w, h, 40) + dpad(110, 110, 40, 112) + face(*p["A"], 30, "A", 4) + face(*p["B"], 30, "B", 4)
                + pill(*p["Minus"], 76, 24, "SELECT") + pill(*p["Plus"], 76, 24, "START"))
    if name == "HandheldFront":
        layers = body(w, h, 60) + stick(*p["StickLPress"], 34, "L") + dpad(150, 166, 28, 88)
        layers += [(box(190, 38, 218, 50, 6), DARK), (box(262, 30, 290, 58, 6), DARK)]  # minus, plus
        layers += [(box(268, 41, 284, 47), WHITE), (box(273, 36, 279, 52), WHITE), (box(196, 41, 212, 47), WHITE)]
        for letter in "XAYB":
            layers += face(*p[letter], 18, letter)
        return layers + stick(*p["StickRPress"], 30, "R")
    if name == "HandheldTop":
        return ([(box(20, 100, w - 21, h - 30, 40), BODY_EDGE), (box(26, 106, w - 27, h - 36, 34), BODY)]
                + shoulder(*p["ZL"], 150, 56, "ZL") + shoulder(*p["L"], 150, 56, "L")
                + shoulder(*p["ZR"], 150, 56, "ZR") + shoulder(*p["R"], 150, 56, "R"))
    if name == "SingleFront":
        layers = body(w, h, 50) + stick(80, 110, 34, "L")
        for letter, at in (("X", (250, 70)), ("B", (250, 150)), ("Y", (210, 110)), ("A", (290, 110))):
            layers += face(*at, 18, letter)
        return layers + shoulder(130, 24, 70, 30, "SL") + shoulder(230, 24, 70, 30, "SR")
    if name == "SingleTop":
        return ([(box(20, 70, w - 21, 130, 24), BODY_EDGE), (box(26, 76, w - 27, 124, 18), BODY)]
                + shoulder(120, 100, 100, 50, "L") + shoulder(240, 100, 100, 50, "ZL"))
    if name == "Point":
        return [(ring(32, 32, 22, 30), LIT), (ring(32, 32, 19, 22), DARK)]
    if name in ("VPadPresetA", "VPadPresetB"):
        tag, letter = (TAG_A, "A") if name == "VPadPresetA" else (TAG_B, "B")
        return (body(w, h, 60) + [(box(w / 2 - 28, 16, w / 2 + 28, 64, 12), tag), (text(letter, w / 2, 40, 5), WHITE)]
                + pill(w / 2 - 50, h - 40, 84, 26, "SELECT") + pill(w / 2 + 50, h - 40, 84, 26, "START"))
    if name == "VPadLeft":
        return [(circle(100, 100, 96), MID)] + dpad(100, 100, 46, 150)
    if name == "VPadRight":
        return [(circle(100, 100, 96), MID)] + face(140, 70, 38, "A", 5) + face(62, 132, 38, "B", 5)
    if name in ("A", "B"):
        return face(48, 48, 42, name, 6)
    if name in ("START", "SELECT"):
        return pill(48, 48, 92, 40, name, 3 if name == "START" else 2)
    if name in ("Up", "Down", "Left", "Right"):
        return dpad(48, 48, 30, 92, name)
    raise ValueError(name)


ORDER = ["VPad", "HandheldFront", "HandheldTop", "SingleFront", "SingleTop", "VPadPresetA", "VPadPresetB",
         "VPadLeft", "VPadRight", "Point", "A", "B", "START", "SELECT", "Up", "Down", "Left", "Right"]
SHEET_WIDTH = 1024


def place():
    """Shelves from the top-left, 4 pixels apart: name -> (x, y), height."""
    places, height = genlib.shelves([SIZES[name] for name in ORDER], SHEET_WIDTH, gap=4)
    return dict(zip(ORDER, places)), height


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    at, height = place()
    cells = [(name, *at[name], *SIZES[name], picture(name)) for name in ORDER]
    genlib.draw_sheet(os.path.join(here, "PicturesPicture.png"), os.path.join(here, "Pictures.sheet.json"),
                      "KeyConfig/PicturesPicture", SHEET_WIDTH, height, cells, samples=3, bounded=True)


if __name__ == "__main__":
    main()
