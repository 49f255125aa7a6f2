"""Helpers the asset generator scripts share: drawing flat-colour pictures
into RGBA PNG sheets (shapes, lettering, coverage painting, the sheet files
that name a picture's sprites) and building layout documents (objects and
their components, canvases, control tables, animation clips and
controllers, JSON files).

A script in a folder below assets/ finds this module through its own
directory, so it runs from any working folder:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    import genlib
"""

import json
import math
import struct
import zlib

CLEAR = (0, 0, 0, 0)

# ---- block fonts (for lettering) ---------------------------------------------------------

# 3 x 5 letters, digits and signs, rows from the top.
SMALL_FONT = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"], "D": ["110", "101", "101", "101", "110"],
    "E": ["111", "100", "110", "100", "111"], "F": ["111", "100", "110", "100", "100"],
    "G": ["011", "100", "101", "101", "011"], "H": ["101", "101", "111", "101", "101"],
    "I": ["111", "010", "010", "010", "111"], "J": ["001", "001", "001", "101", "010"],
    "K": ["101", "101", "110", "101", "101"], "L": ["100", "100", "100", "100", "111"],
    "M": ["101", "111", "111", "101", "101"], "N": ["110", "101", "101", "101", "101"],
    "O": ["010", "101", "101", "101", "010"], "P": ["110", "101", "110", "100", "100"],
    "Q": ["010", "101", "101", "011", "001"], "R": ["110", "101", "110", "101", "101"],
    "S": ["011", "100", "010", "001", "110"], "T": ["111", "010", "010", "010", "010"],
    "U": ["101", "101", "101", "101", "111"], "V": ["101", "101", "101", "101", "010"],
    "W": ["101", "101", "111", "111", "101"], "X": ["101", "101", "010", "101", "101"],
    "Y": ["101", "101", "010", "010", "010"], "Z": ["111", "001", "010", "100", "111"],
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["110", "001", "010", "100", "111"], "3": ["110", "001", "010", "001", "110"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "110", "001", "110"],
    "6": ["011", "100", "110", "101", "010"], "7": ["111", "001", "010", "010", "010"],
    "8": ["010", "101", "010", "101", "010"], "9": ["010", "101", "011", "001", "110"],
    "+": ["000", "010", "111", "010", "000"], "-": ["000", "000", "111", "000", "000"],
}

# 5 x 7 letters, digits and signs, rows from the top.
LARGE_FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    " ": ["00000", "00000", "00000", "00000", "00000", "00000", "00000"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
}

# ---- shapes ------------------------------------------------------------------------------
#
# A shape is a test of a point (x, y) in the cell's pixels, y downwards,
# carrying its bounding box (x0, y0, x1, y1) as `bounds`.


def shape(inside, bounds):
    inside.bounds = bounds
    return inside


def circle(cx, cy, r):
    return shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r))


def ring(cx, cy, r0, r1):
    return shape(lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1,
                 (cx - r1, cy - r1, cx + r1, cy + r1))


def box(x0, y0, x1, y1, radius=0.0):
    """A rectangle, its corners rounded by `radius`."""
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius
    return shape(inside, (x0, y0, x1, y1))


def triangle(points):
    (ax, ay), (bx, by), (cx, cy) = points

    def side(px, py, qx, qy, x, y):
        return (qx - px) * (y - py) - (qy - py) * (x - px)

    def inside(x, y):
        s = [side(ax, ay, bx, by, x, y), side(bx, by, cx, cy, x, y), side(cx, cy, ax, ay, x, y)]
        return all(v >= 0 for v in s) or all(v <= 0 for v in s)
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return shape(inside, (min(xs), min(ys), max(xs), max(ys)))


def arrow(direction, cx, cy, size, spread=0.6):
    """A triangle pointing up ("Up", "Right", "Down", "Left" turn it), its
    tip `size` above the centre and its base `size * spread` below."""
    turns = {"Up": 0, "Right": 1, "Down": 2, "Left": 3}[direction]
    pts = [(0, -size), (size, size * spread), (-size, size * spread)]
    for _ in range(turns):
        pts = [(-py, px) for px, py in pts]
    return triangle([(cx + px, cy + py) for px, py in pts])


def _glyph_size(font):
    rows = next(iter(font.values()))
    return len(rows[0]), len(rows)


def lettering_from(letters, left, top, scale, font):
    """`letters` of a block font (letter -> rows of "0"/"1", from the top;
    SMALL_FONT, LARGE_FONT or one of the same kind),
    one empty column between two, each font cell `scale` pixels square,
    from the top-left corner (left, top)."""
    columns, rows = _glyph_size(font)
    width = (len(letters) * (columns + 1) - 1) * scale

    def inside(x, y):
        col = math.floor((x - left) / scale)
        row = math.floor((y - top) / scale)
        if row < 0 or row >= rows or col < 0:
            return False
        letter, within = divmod(col, columns + 1)
        if letter >= len(letters) or within == columns:
            return False
        return font[letters[letter]][row][within] == "1"
    return shape(inside, (left, top, left + width, top + rows * scale))


def lettering(letters, cx, cy, scale, font):
    """The same, centred on (cx, cy)."""
    columns, rows = _glyph_size(font)
    width = (len(letters) * (columns + 1) - 1) * scale
    return lettering_from(letters, cx - width / 2, cy - rows * scale / 2, scale, font)


# ---- painting ----------------------------------------------------------------------------


def coverage(inside, px, py, samples):
    """The part of pixel (px, py) inside the shape, from samples x samples points."""
    hits = 0
    for sy in range(samples):
        for sx in range(samples):
            if inside(px + (sx + 0.5) / samples, py + (sy + 0.5) / samples):
                hits += 1
    return hits / (samples * samples)


def over(dst, colour, a):
    """`colour` laid over `dst` at coverage `a` (straight alpha)."""
    a *= colour[3] / 255
    out_a = a + dst[3] / 255 * (1 - a)
    if out_a <= 0:
        return CLEAR
    mix = [(colour[i] * a + dst[i] * dst[3] / 255 * (1 - a)) / out_a for i in range(3)]
    return (round(mix[0]), round(mix[1]), round(mix[2]), round(out_a * 255))


def write_png(path, width, height, pixels):
    """An 8-bit RGBA PNG of rows of (r, g, b, a)."""
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[CLEAR] * width for _ in range(height)]

    def paint(self, x0, y0, w, h, layers, samples, bounded=False):
        """Paints the layers (shape, colour) in order into the cell at x0, y0
        of size w x h (shape coordinates are the cell's own), samples x
        samples points a pixel; `bounded` paints only around each shape's
        bounds instead of the whole cell."""
        for inside, colour in layers:
            if bounded:
                bx0, by0, bx1, by1 = inside.bounds
                ys = range(max(0, math.floor(by0) - 1), min(h, math.ceil(by1) + 1))
                xs = range(max(0, math.floor(bx0) - 1), min(w, math.ceil(bx1) + 1))
            else:
                ys, xs = range(h), range(w)
            for y in ys:
                row = self.pixels[y0 + y]
                for x in xs:
                    a = coverage(inside, x, y, samples)
                    if a > 0:
                        row[x0 + x] = over(row[x0 + x], colour, a)

    def write(self, path):
        write_png(path, self.width, self.height, self.pixels)


def grid(count, columns, cell_w, cell_h):
    """Cells in rows of `columns` from the top-left: [(x, y)], width, height."""
    rows = (count + columns - 1) // columns
    places = [((i % columns) * cell_w, (i // columns) * cell_h) for i in range(count)]
    return places, columns * cell_w, rows * cell_h


def shelves(sizes, width, gap=0):
    """Rectangles of `sizes` in rows from the top-left, `gap` pixels apart,
    each row as tall as its tallest: [(x, y)], height."""
    places, x, y, shelf = [], 0, 0, 0
    for w, h in sizes:
        if x + w > width:
            x, y, shelf = 0, y + shelf + gap, 0
        places.append((x, y))
        x += w + gap
        shelf = max(shelf, h)
    return places, y + shelf


def write_sheet(path, texture, sprites):
    """The sheet naming the sprites (name, [x, y, w, h]) of a picture."""
    with open(path, "w") as f:
        f.write("{\n  \"texture\": \"%s\",\n  \"filter\": \"Bilinear\",\n  \"sprites\": [\n" % texture)
        f.write(",\n".join("    " + json.dumps({"name": n, "rect": r}) for n, r in sprites))
        f.write("\n  ]\n}\n")


def draw_sheet(png_path, sheet_path, texture, width, height, cells, samples, bounded=False):
    """Paints the cells (name, x, y, w, h, layers) into one picture and
    writes it and its sheet."""
    picture = Picture(width, height)
    for _, x, y, w, h, layers in cells:
        picture.paint(x, y, w, h, layers, samples, bounded)
    picture.write(png_path)
    write_sheet(sheet_path, texture, [(name, [x, y, w, h]) for name, x, y, w, h, _ in cells])


# ---- layout objects ----------------------------------------------------------------------


def write_json(path, value):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")


def obj(name, components=None, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def rect(pos=None, size=None, **fields):
    """A RectTransform: its anchored position and size, then any other fields."""
    c = {"type": "RectTransform"}
    if pos is not None:
        c["anchoredPosition"] = list(pos)
    if size is not None:
        c["sizeDelta"] = list(size)
    c.update(fields)
    return c


def stretch(**fields):
    c = {"type": "RectTransform", "stretch": True}
    c.update(fields)
    return c


def anchored(anchor, pivot, pos, size, **fields):
    """A RectTransform anchored at one point of its parent."""
    c = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    c.update(fields)
    return c


def image(colour, raycast=True, sprite=None):
    c = {"type": "Image", "color": colour, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    return c


def text_component(size, alignment="MiddleCenter", colour="#ffffffff", text="", raycast=False, **fields):
    c = {"type": "Text", "text": text, "fontSize": size, "alignment": alignment, "color": colour,
         "raycastTarget": raycast}
    c.update(fields)
    return c


def canvas_components(mode, reference, match, sorting=0):
    """A canvas scaled with the screen from its reference size, and the
    matching that follows the orientation `mode`."""
    return [{"type": "Canvas", "sortingOrder": sorting},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": list(reference),
             "matchWidthOrHeight": match},
            {"type": "AutoMatchWidthOrHeight", "m_mode": mode}]


# Stands for the path of the object a component is on (filled in by resolve);
# "@self/A/B" is an object below it.
SELF = "@self"


def resolve(o, path=""):
    """Puts the object's path for SELF in the components below the root, also
    where SELF begins a path and in lists."""
    def fill(value, own):
        if isinstance(value, list):
            return [fill(v, own) for v in value]
        if isinstance(value, str) and (value == SELF or value.startswith(SELF + "/")):
            return own + value[len(SELF):]
        return value

    for child in o.get("children", []):
        child_path = path + "/" + child["name"] if path else child["name"]
        for c in child.get("components", []):
            for k in list(c):
                c[k] = fill(c[k], child_path)
        resolve(child, child_path)
    return o


def label_table(enum, labels):
    """The control table of a layout with a landscape and a portrait canvas:
    labels are (label, [path:Type, ...]) with every copy listed under its
    canvas's name, landscape first."""
    shared, landscape, portrait = [], [], []
    for label, paths in labels:
        shared.append({"enum": enum, "label": label, "components": paths})
        landscape.append({"enum": enum, "label": label, "components": [p for p in paths if p.startswith("Landscape")]})
        portrait.append({"enum": enum, "label": label, "components": [p for p in paths if p.startswith("Portrait")]})
    return {"type": "ViewComponentCollection", "components": {"shared": shared, "landscape": landscape,
                                                              "portrait": portrait},
            "landscapeRoot": "Landscape", "portraitRoot": "Portrait"}


def menu_text(label, size, colour="#ffffffff", alignment="MiddleCenter", text_fields=None, **rect_fields):
    """The components of a text showing the menu message `label`."""
    return [rect(**rect_fields), text_component(size, alignment, colour, **(text_fields or {})),
            {"type": "BindMenuMessage", "m_text": SELF, "m_label": label}]


# ---- animation ---------------------------------------------------------------------------


def clip(length, curves, loop=False, events=None):
    c = {"kind": "AnimationClip", "length": length, "curves": curves}
    if loop:
        c["loop"] = True
    if events:
        c["events"] = events
    return c


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def scale_curve(keys, path=""):
    """The same keys for the x and y scale."""
    return [curve(path, "RectTransform.localScale." + axis, keys) for axis in ("x", "y")]


def bool_controller(parameter, off, on, off_clip, on_clip):
    """Two states: `on` while the Bool `parameter` is set, else `off`."""
    return {"kind": "AnimatorController", "parameters": [{"name": parameter, "type": "Bool"}], "defaultState": off,
            "states": [{"name": off, "clip": off_clip}, {"name": on, "clip": on_clip}],
            "transitions": [{"from": off, "to": on, "conditions": [{"parameter": parameter, "mode": "If"}]},
                            {"from": on, "to": off, "conditions": [{"parameter": parameter, "mode": "IfNot"}]}]}
