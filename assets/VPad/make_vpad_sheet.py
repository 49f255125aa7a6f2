#!/usr/bin/env python3
"""Draws the stand-in picture sheet of the virtual pad parts, VPad/VPadSheet:
the cross with a highlight per arm, the A and B buttons released and pressed,
the Start and Select buttons and the small cursor ring, and for the pad
editor's parts the corner handle and the selection frame, and writes the
picture (VPadSheetPicture.png) and the sheet that names its sprites
(VPadSheet.sheet.json) next to this script. Run it again after a change;
both files are committed."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import box, circle, ring  # noqa: E402

BASE = (64, 64, 72, 255)
EDGE = (120, 120, 132, 255)
ARROW = (190, 190, 200, 255)
LIT = (255, 204, 0, 255)
WHITE = (255, 255, 255, 255)
A_UP, A_DOWN = (200, 50, 75, 255), (120, 26, 44, 255)
B_UP, B_DOWN = (160, 60, 120, 255), (96, 32, 70, 255)
PILL, PILL_EDGE = (80, 80, 88, 255), (140, 140, 150, 255)
RING = (255, 255, 255, 230)
HANDLE, HANDLE_EDGE = (255, 170, 0, 255), (70, 40, 0, 255)
FRAME = (0, 210, 255, 255)

# Shapes are genlib's, in sprite pixels, y downwards.


def text(letters, cx, cy, scale):
    return genlib.lettering(letters, cx, cy, scale, genlib.LARGE_FONT)


CROSS = 256      # the cross sprites: one square each
ARM = 84         # width of an arm
BUTTON = 160     # the A and B sprites
PILL_W, PILL_H = 192, 72
CURSOR = 48
EDIT_HANDLE = 64   # the pad editor's corner handle
EDIT_FRAME = 96    # the pad editor's selection frame (drawn stretched over a part)


def arm(direction, inset=0):
    lo, hi = (CROSS - ARM) / 2 + inset, (CROSS + ARM) / 2 - inset
    near, far = CROSS / 2 - ARM / 2 + 6, 4 + inset
    return {
        "Up": box(lo, far, hi, near, 10), "Down": box(lo, CROSS - near, hi, CROSS - far, 10),
        "Left": box(far, lo, near, hi, 10), "Right": box(CROSS - near, lo, CROSS - far, hi, 10),
    }[direction]


def arrow(direction):
    c, d, s = CROSS / 2, CROSS / 2 - 46, 16
    off = {"Up": (0, -d), "Right": (d, 0), "Down": (0, d), "Left": (-d, 0)}[direction]
    return genlib.arrow(direction, c + off[0], c + off[1], s, 0.7)


def cross_base():
    lo, hi = (CROSS - ARM) / 2, (CROSS + ARM) / 2
    layers = [(box(lo - 4, 0, hi + 4, CROSS, 14), EDGE), (box(0, lo - 4, CROSS, hi + 4, 14), EDGE),
              (box(lo, 4, hi, CROSS - 4, 10), BASE), (box(4, lo, CROSS - 4, hi, 10), BASE),
              (circle(CROSS / 2, CROSS / 2, 22), EDGE)]
    return layers + [(arrow(d), ARROW) for d in ("Up", "Right", "Down", "Left")]


def button(letter, colour, pressed):
    c, r = BUTTON / 2, BUTTON / 2 - 4
    layers = [(circle(c, c, r), EDGE if not pressed else colour), (circle(c, c, r - 8), colour)]
    return layers + [(text(letter, c, c + (6 if pressed else 0), 9 if not pressed else 8), WHITE)]


def pill(word):
    return [(box(2, 2, PILL_W - 2, PILL_H - 2, PILL_H / 2 - 2), PILL_EDGE),
            (box(8, 8, PILL_W - 8, PILL_H - 8, PILL_H / 2 - 8), PILL),
            (text(word, PILL_W / 2, PILL_H / 2, 4), WHITE)]


def edit_frame():
    """A frame 6 pixels wide, open in the middle."""
    outer = box(1, 1, EDIT_FRAME - 1, EDIT_FRAME - 1, 10)
    inner = box(7, 7, EDIT_FRAME - 7, EDIT_FRAME - 7, 5)
    return [(genlib.shape(lambda x, y: outer(x, y) and not inner(x, y), outer.bounds), FRAME)]


# name, width, height, layers
SPRITES = [
    ("CrossBase", CROSS, CROSS, cross_base()),
    ("CrossUp", CROSS, CROSS, [(arm("Up", 8), LIT)]),
    ("CrossRight", CROSS, CROSS, [(arm("Right", 8), LIT)]),
    ("CrossDown", CROSS, CROSS, [(arm("Down", 8), LIT)]),
    ("CrossLeft", CROSS, CROSS, [(arm("Left", 8), LIT)]),
    ("AUp", BUTTON, BUTTON, button("A", A_UP, False)),
    ("ADown", BUTTON, BUTTON, button("A", A_DOWN, True)),
    ("BUp", BUTTON, BUTTON, button("B", B_UP, False)),
    ("BDown", BUTTON, BUTTON, button("B", B_DOWN, True)),
    ("Start", PILL_W, PILL_H, pill("START")),
    ("Select", PILL_W, PILL_H, pill("SELECT")),
    ("Cursor", CURSOR, CURSOR, [(ring(CURSOR / 2, CURSOR / 2, 14, 21), RING)]),
    ("EditHandle", EDIT_HANDLE, EDIT_HANDLE,
     [(circle(EDIT_HANDLE / 2, EDIT_HANDLE / 2, 28), HANDLE_EDGE), (circle(EDIT_HANDLE / 2, EDIT_HANDLE / 2, 23), HANDLE),
      (circle(EDIT_HANDLE / 2, EDIT_HANDLE / 2, 8), WHITE)]),
    ("EditCursor", EDIT_FRAME, EDIT_FRAME, edit_frame()),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    # Rows of sprites from the top-left, each row as tall as its tallest.
    width = 1280
    places, height = genlib.shelves([(w, h) for _, w, h, _ in SPRITES], width)
    cells = [(name, x, y, w, h, layers) for (name, w, h, layers), (x, y) in zip(SPRITES, places)]
    genlib.draw_sheet(os.path.join(here, "VPadSheetPicture.png"), os.path.join(here, "VPadSheet.sheet.json"),
                      "VPad/VPadSheetPicture", width, height, cells, samples=3, bounded=True)


if __name__ == "__main__":
    main()
