#!/usr/bin/env python3
"""Draws the stand-in pictures of the key configuration and the operation
manual: the controller drawings with their button points, the pad of the two
presets and its halves, the point marker and the pictures of the pad rows.
Writes the picture (PicturesPicture.png) and the sheet that names its parts
(Pictures.sheet.json) next to this script. The button points of the drawings
(POINTS) are also read by make_layouts.py, which places the markers. Run it
again after a change; both files are committed."""

import json
import math
import os
import struct
import zlib

BODY = (196, 202, 214, 255)
BODY_EDGE = (120, 128, 144, 255)
DARK = (48, 48, 52, 255)
MID = (96, 100, 110, 255)
WHITE = (255, 255, 255, 255)
LIT = (255, 204, 0, 255)
TAG_A = (70, 140, 230, 255)
TAG_B = (230, 110, 70, 255)

# 3 x 5 letters, rows from the top.
FONT = {
    "A": ["010", "101", "111", "101", "101"],
    "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"],
    "E": ["111", "100", "110", "100", "111"],
    "L": ["100", "100", "100", "100", "111"],
    "R": ["110", "101", "110", "101", "101"],
    "S": ["011", "100", "010", "001", "110"],
    "T": ["111", "010", "010", "010", "010"],
    "X": ["101", "101", "010", "101", "101"],
    "Y": ["101", "101", "010", "010", "010"],
    "Z": ["111", "001", "010", "100", "111"],
    "+": ["000", "010", "111", "010", "000"],
    "-": ["000", "000", "111", "000", "000"],
}

# ---- shapes: (bounding box, inside(x, y)) in sprite pixels, y downwards ----


def circle(cx, cy, r):
    return ((cx - r, cy - r, cx + r, cy + r), lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r)


def ring(cx, cy, r0, r1):
    return ((cx - r1, cy - r1, cx + r1, cy + r1),
            lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1)


def box(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius
    return ((x0, y0, x1, y1), inside)


def triangle(points):
    (ax, ay), (bx, by), (cx, cy) = points

    def side(px, py, qx, qy, x, y):
        return (qx - px) * (y - py) - (qy - py) * (x - px)

    def inside(x, y):
        s = [side(ax, ay, bx, by, x, y), side(bx, by, cx, cy, x, y), side(cx, cy, ax, ay, x, y)]
        return all(v >= 0 for v in s) or all(v <= 0 for v in s)
    xs, ys = [ax, bx, cx], [ay, by, cy]
    return ((min(xs), min(ys), max(xs), max(ys)), inside)


def arrow(direction, cx, cy, size):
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
    return ((left, top, left + width, top + 5 * scale), inside)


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


def coverage(inside, px, py, samples=3):
    hits = 0
    for sy in range(samples):
        for sx in range(samples):
            if inside(px + (sx + 0.5) / samples, py + (sy + 0.5) / samples):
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


ORDER = ["VPad", "HandheldFront", "HandheldTop", "SingleFront", "SingleTop", "VPadPresetA", "VPadPresetB",
         "VPadLeft", "VPadRight", "Point", "A", "B", "START", "SELECT", "Up", "Down", "Left", "Right"]
SHEET_WIDTH = 1024


def place():
    """Shelves from the top-left, 4 pixels apart: name -> (x, y)."""
    at, x, y, shelf = {}, 0, 0, 0
    for name in ORDER:
        w, h = SIZES[name]
        if x + w > SHEET_WIDTH:
            x, y, shelf = 0, y + shelf + 4, 0
        at[name] = (x, y)
        x += w + 4
        shelf = max(shelf, h)
    return at, y + shelf


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    at, height = place()
    pixels = [[(0, 0, 0, 0)] * SHEET_WIDTH for _ in range(height)]
    sprites = []
    for name in ORDER:
        x0, y0 = at[name]
        w, h = SIZES[name]
        for shape, colour in picture(name):
            (bx0, by0, bx1, by1), inside = shape
            for y in range(max(0, math.floor(by0) - 1), min(h, math.ceil(by1) + 1)):
                for x in range(max(0, math.floor(bx0) - 1), min(w, math.ceil(bx1) + 1)):
                    a = coverage(inside, x, y)
                    if a > 0:
                        pixels[y0 + y][x0 + x] = over(pixels[y0 + y][x0 + x], colour, a)
        sprites.append({"name": name, "rect": [x0, y0, w, h]})
    write_png(os.path.join(here, "PicturesPicture.png"), SHEET_WIDTH, height, pixels)
    with open(os.path.join(here, "Pictures.sheet.json"), "w") as f:
        f.write("{\n  \"texture\": \"KeyConfig/PicturesPicture\",\n  \"filter\": \"Bilinear\",\n  \"sprites\": [\n")
        f.write(",\n".join("    " + json.dumps(s) for s in sprites))
        f.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
