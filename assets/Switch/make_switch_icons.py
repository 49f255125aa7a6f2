#!/usr/bin/env python3
"""Draws the stand-in glyph sheet Switch/SwitchIcon: one simple glyph per pad
button name, in a grid of 48 x 48 pixel cells, and writes the picture
(SwitchIconPicture.png) and the sheet that names its cells
(SwitchIcon.sheet.json) next to this script. Run it again after a change;
both files are committed."""

import json
import math
import os
import struct
import zlib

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

# 3 x 5 letters, rows from the top.
FONT = {
    "A": ["010", "101", "111", "101", "101"],
    "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"],
    "H": ["101", "101", "111", "101", "101"],
    "L": ["100", "100", "100", "100", "111"],
    "R": ["110", "101", "110", "101", "101"],
    "S": ["011", "100", "010", "001", "110"],
    "X": ["101", "101", "010", "101", "101"],
    "Y": ["101", "101", "010", "010", "010"],
    "Z": ["111", "001", "010", "100", "111"],
}

# Shapes: functions of a point (x, y) in the cell, y downwards, centre 24, 24.


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def box(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius
    return inside


def triangle(points):
    (ax, ay), (bx, by), (cx, cy) = points

    def side(px, py, qx, qy, x, y):
        return (qx - px) * (y - py) - (qy - py) * (x - px)

    def inside(x, y):
        s = [side(ax, ay, bx, by, x, y), side(bx, by, cx, cy, x, y), side(cx, cy, ax, ay, x, y)]
        return all(v >= 0 for v in s) or all(v <= 0 for v in s)
    return inside


def arrow(direction, cx=24, cy=24, size=8):
    # A triangle pointing up, turned to the direction.
    turns = {"Up": 0, "Right": 1, "Down": 2, "Left": 3}[direction]
    pts = [(0, -size), (size, size * 0.6), (-size, size * 0.6)]
    for _ in range(turns):
        pts = [(-py, px) for px, py in pts]
    return triangle([(cx + px, cy + py) for px, py in pts])


def text(letters, cx, cy, scale):
    width = len(letters) * 3 * scale + (len(letters) - 1) * scale
    left = cx - width / 2
    top = cy - 5 * scale / 2

    def inside(x, y):
        col = math.floor((x - left) / scale)
        row = math.floor((y - top) / scale)
        if row < 0 or row >= 5 or col < 0:
            return False
        letter, within = divmod(col, 4)
        if letter >= len(letters) or within == 3:
            return False
        return FONT[letters[letter]][row][within] == "1"
    return inside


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


def coverage(shape, px, py, samples=4):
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
    rows = (len(NAMES) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL, rows * CELL
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    sprites = []
    for index, name in enumerate(NAMES):
        x0, y0 = (index % COLUMNS) * CELL, (index // COLUMNS) * CELL
        for shape, colour in glyph(name):
            for y in range(CELL):
                for x in range(CELL):
                    a = coverage(shape, x, y)
                    if a > 0:
                        pixels[y0 + y][x0 + x] = over(pixels[y0 + y][x0 + x], colour, a)
        sprites.append({"name": name, "rect": [x0, y0, CELL, CELL]})
    write_png(os.path.join(here, "SwitchIconPicture.png"), width, height, pixels)
    with open(os.path.join(here, "SwitchIcon.sheet.json"), "w") as f:
        f.write("{\n  \"texture\": \"Switch/SwitchIconPicture\",\n  \"filter\": \"Bilinear\",\n  \"sprites\": [\n")
        f.write(",\n".join("    " + json.dumps(s) for s in sprites))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
