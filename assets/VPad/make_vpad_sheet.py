#!/usr/bin/env python3
"""Draws the stand-in picture sheet of the virtual pad parts, VPad/VPadSheet:
the cross with a highlight per arm, the A and B buttons released and pressed,
the Start and Select buttons and the small cursor ring, and for the pad
editor's parts the corner handle and the selection frame, and writes the
picture (VPadSheetPicture.png) and the sheet that names its sprites
(VPadSheet.sheet.json) next to this script. Run it again after a change;
both files are committed."""

import json
import math
import os
import struct
import zlib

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

# 5 x 7 letters, rows from the top.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
}

# Shapes: (test of a point, bounding box x0, y0, x1, y1) in sprite pixels, y downwards.


def circle(cx, cy, r):
    return (lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r))


def ring(cx, cy, r0, r1):
    return (lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1, (cx - r1, cy - r1, cx + r1, cy + r1))


def box(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius
    return (inside, (x0, y0, x1, y1))


def triangle(points):
    (ax, ay), (bx, by), (cx, cy) = points

    def side(px, py, qx, qy, x, y):
        return (qx - px) * (y - py) - (qy - py) * (x - px)

    def inside(x, y):
        s = [side(ax, ay, bx, by, x, y), side(bx, by, cx, cy, x, y), side(cx, cy, ax, ay, x, y)]
        return all(v >= 0 for v in s) or all(v <= 0 for v in s)
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (inside, (min(xs), min(ys), max(xs), max(ys)))


def text(letters, cx, cy, scale):
    width = (len(letters) * 6 - 1) * scale
    left, top = cx - width / 2, cy - 7 * scale / 2

    def inside(x, y):
        col = math.floor((x - left) / scale)
        row = math.floor((y - top) / scale)
        if row < 0 or row >= 7 or col < 0:
            return False
        letter, within = divmod(col, 6)
        if letter >= len(letters) or within == 5:
            return False
        return FONT[letters[letter]][row][within] == "1"
    return (inside, (left, top, left + width, top + 7 * scale))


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
    pts = [(0, -s), (s, s * 0.7), (-s, s * 0.7)]
    turns = {"Up": 0, "Right": 1, "Down": 2, "Left": 3}[direction]
    for _ in range(turns):
        pts = [(-py, px) for px, py in pts]
    off = {"Up": (0, -d), "Right": (d, 0), "Down": (0, d), "Left": (-d, 0)}[direction]
    return triangle([(c + off[0] + px, c + off[1] + py) for px, py in pts])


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
    return [(((lambda x, y: outer[0](x, y) and not inner[0](x, y)), outer[1]), FRAME)]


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


def coverage(shape, px, py, samples=3):
    hits = 0
    for sy in range(samples):
        for sx in range(samples):
            if shape(px + (sx + 0.5) / samples, py + (sy + 0.5) / samples):
                hits += 1
    return hits / (samples * samples)


def over(dst, colour, a):
    a *= colour[3] / 255
    out_a = a + dst[3] / 255 * (1 - a)
    if out_a <= 0:
        return (0, 0, 0, 0)
    mix = [(colour[i] * a + dst[i] * dst[3] / 255 * (1 - a)) / out_a for i in range(3)]
    return (round(mix[0]), round(mix[1]), round(mix[2]), round(out_a * 255))


def write_png(path, width, height, pixels):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    # Rows of sprites from the top-left, each row as tall as its tallest.
    width, places, x, y, row_height = 1280, [], 0, 0, 0
    for name, w, h, _ in SPRITES:
        if x + w > width:
            x, y, row_height = 0, y + row_height, 0
        places.append((x, y))
        x += w
        row_height = max(row_height, h)
    height = y + row_height
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    sheet = []
    for (name, w, h, layers), (x0, y0) in zip(SPRITES, places):
        for (shape, bounds), colour in layers:
            bx0, by0 = max(0, math.floor(bounds[0]) - 1), max(0, math.floor(bounds[1]) - 1)
            bx1, by1 = min(w, math.ceil(bounds[2]) + 1), min(h, math.ceil(bounds[3]) + 1)
            for py in range(by0, by1):
                for px in range(bx0, bx1):
                    a = coverage(shape, px, py)
                    if a > 0:
                        pixels[y0 + py][x0 + px] = over(pixels[y0 + py][x0 + px], colour, a)
        sheet.append({"name": name, "rect": [x0, y0, w, h]})
    write_png(os.path.join(here, "VPadSheetPicture.png"), width, height, pixels)
    with open(os.path.join(here, "VPadSheet.sheet.json"), "w") as f:
        f.write("{\n  \"texture\": \"VPad/VPadSheetPicture\",\n  \"filter\": \"Bilinear\",\n  \"sprites\": [\n")
        f.write(",\n".join("    " + json.dumps(s) for s in sheet))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
