#!/usr/bin/env python3
"""Draws the stand-in key glyphs of the extended key configuration and the key
guide: a key cap per keyboard key the key configuration accepts, the two mouse
buttons, the ten game pad buttons, and one glyph per logical pad key (the pad
button or direction that produces it in the window). Writes the picture
(KeyIconPicture.png) and the sheet that names its parts (KeyIcon.sheet.json)
next to this script; make_glyph_layouts.py reads GLYPHS to fill the glyph
tables of the layouts. The lettering and the d-pad are those of
../KeyConfig/make_pictures.py, the shapes and the painting genlib's. Run it
again after a change; both files are committed."""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "KeyConfig"))
import genlib  # noqa: E402
import make_pictures as mp  # noqa: E402
from genlib import box, circle  # noqa: E402

CELL_W, CELL_H = 96, 64
COLUMNS = 10
CAP = (228, 232, 240, 255)
CAP_EDGE = (96, 104, 120, 255)
INK = (36, 40, 52, 255)
PAD = (48, 48, 52, 255)
PAD_RING = (150, 156, 170, 255)

def keyboard_glyphs():
    """(sprite name, key code, label) of every keyboard key the key configuration accepts."""
    out = []
    for digit in "1234567890":
        out.append((digit, ord(digit), digit))
    for code in range(97, 123):
        out.append((chr(code - 32), code, chr(code - 32)))
    out += [("Tab", 9, "TAB"), ("Backspace", 8, "BKSP"), ("Space", 32, "SPACE")]
    for n in list(range(1, 10)) + [0]:
        out.append(("Num%d" % n, 256 + n, "N%d" % n))
    out += [("LShift", 304, "LSHIFT"), ("RShift", 303, "RSHIFT"), ("LCtrl", 306, "LCTRL"), ("RCtrl", 305, "RCTRL"),
            ("CapsLock", 301, "CAPS"), ("LAlt", 308, "LALT"), ("RAlt", 307, "RALT"), ("AltGr", 313, "ALTGR")]
    return out


# Pad button n (330 + n): its sprite name and the letters on it.
PAD_BUTTONS = [("Pad0", "A"), ("Pad1", "B"), ("Pad2", "X"), ("Pad3", "Y"), ("Pad4", "LB"), ("Pad5", "RB"),
               ("Pad6", "BACK"), ("Pad7", "START"), ("Pad8", "LS"), ("Pad9", "RS")]

# Logical pad keys: the sprite name and what is drawn (a d-pad arm or a pad
# button's letters), as the window's pad produces them.
PAD_KEYS = [("Up", "KeyUp", "dpad"), ("Down", "KeyDown", "dpad"), ("Left", "KeyLeft", "dpad"),
            ("Right", "KeyRight", "dpad"), ("Decide", "KeyDecide", "A"), ("Cancel", "KeyCancel", "B"),
            ("X", "KeyX", "X"), ("Y", "KeyY", "Y"), ("L", "KeyL", "LB"), ("R", "KeyR", "RB"),
            ("ZL", "KeyZL", "LT"), ("ZR", "KeyZR", "RT"), ("Start", "KeyStart", "START"),
            ("Select", "KeySelect", "BACK"), ("L3", "KeyL3", "LS"), ("R3", "KeyR3", "RS")]

# What the layouts' glyph tables map: key code -> sprite, logical key name -> sprite.
GLYPHS = {
    "codes": [(code, name) for name, code, _ in keyboard_glyphs()]
    + [(323, "Mouse0"), (324, "Mouse1")] + [(330 + n, name) for n, (name, _) in enumerate(PAD_BUTTONS)],
    "keys": [(key, name) for key, name, _ in PAD_KEYS],
}


def scale_for(label):
    return 5 if len(label) == 1 else 4 if len(label) == 2 else 3 if len(label) <= 3 else 2


def key_cap(label):
    w, h = CELL_W, CELL_H
    return [(box(2, 2, w - 3, h - 3, 10), CAP_EDGE), (box(5, 5, w - 6, h - 9, 8), CAP),
            (mp.text(label, w / 2, h / 2 - 2, scale_for(label)), INK)]


def pad_button(label):
    cx, cy, r = CELL_W / 2, CELL_H / 2, CELL_H / 2 - 3
    if len(label) <= 2:
        body = [(circle(cx, cy, r), PAD_RING), (circle(cx, cy, r - 3), PAD)]
    else:
        body = [(box(4, 10, CELL_W - 5, CELL_H - 11, 20), PAD_RING), (box(7, 13, CELL_W - 8, CELL_H - 14, 17), PAD)]
    return body + [(mp.text(label, cx, cy, scale_for(label)), mp.WHITE)]


def mouse(button):
    cx = CELL_W / 2
    layers = [(box(cx - 18, 4, cx + 18, CELL_H - 5, 17), CAP_EDGE), (box(cx - 15, 7, cx + 15, CELL_H - 8, 14), CAP)]
    x0, x1 = (cx - 15, cx - 1) if button == 0 else (cx + 1, cx + 15)
    layers.append((box(x0, 7, x1, 28, 4), mp.LIT))
    layers.append((box(cx - 1, 7, cx + 1, 28), CAP_EDGE))
    return layers


def dpad_arm(direction):
    return [(circle(CELL_W / 2, CELL_H / 2, CELL_H / 2 - 2), PAD_RING)] + mp.dpad(CELL_W / 2, CELL_H / 2, 18, 56, direction)


def sprites():
    """(name, layers) of every cell, in sheet order."""
    out = [(name, key_cap(label)) for name, _, label in keyboard_glyphs()]
    out += [("Mouse0", mouse(0)), ("Mouse1", mouse(1))]
    out += [(name, pad_button(label)) for name, label in PAD_BUTTONS]
    for key, name, drawn in PAD_KEYS:
        out.append((name, dpad_arm(key) if drawn == "dpad" else pad_button(drawn)))
    return out


def main():
    cells = sprites()
    places, width, height = genlib.grid(len(cells), COLUMNS, CELL_W, CELL_H)
    cells = [(name, x, y, CELL_W, CELL_H, layers) for (name, layers), (x, y) in zip(cells, places)]
    genlib.draw_sheet(os.path.join(HERE, "KeyIconPicture.png"), os.path.join(HERE, "KeyIcon.sheet.json"),
                      "KeyGlyph/KeyIconPicture", width, height, cells, samples=3, bounded=True)


if __name__ == "__main__":
    main()
