#!/usr/bin/env python3
"""Writes the sixteen stand-in wallpapers next to this script:
WallpaperL001.json .. WallpaperL008.json (landscape) and WallpaperP001.json ..
WallpaperP008.json (portrait). Each is a wallpaper root (WallpaperBundle)
filling its wallpaper root in the game screen, with a background and a frame
around the picture in the colour of its number, the number itself, a caption
shown in English and one shown in Japanese (the menu message
WALLPAPER_CAPTION), a band per edition (red for the Japanese edition, blue
for the English one) and a badge listed for both screen size x1 and English.
The landscape wallpapers have one frame per picture size. The rectangles
follow UI/GameMain (UI/make_game_main.py). Run it again after a change; the
wallpapers are committed."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import image, rect, stretch, text_component  # noqa: E402

COLOURS = ["#3a7bd5", "#2fa36b", "#d98c2b", "#b8405e", "#7b5cc4", "#2ba3b5", "#9aa33a", "#8c8c8c"]
FRAME = 24
QRN_BAND, WTB_BAND = "#c83c3cff", "#3c5ac8ff"
BADGE = "#f0d040ff"

# As authored, each object shows the variant of the bundle's initial flags
# (screen 1, Japanese, Japanese edition).

# From UI/make_game_main.py (layout units from the canvas centre).
L_X1 = (960, 864)
L_X2 = (1120, 1008)
P_CENTRE = (0, 380)
P_PICTURE = (968, 872)   # the picture with the layout's own dark frame


def shade(colour, factor):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02xff" % (round(r * factor), round(g * factor), round(b * factor))


def plain(name, rect_component, colour, active=True):
    o = {"name": name, "components": [rect_component, image(colour, raycast=False)]}
    if not active:
        o["active"] = False
    return o


def framed(name, centre, picture, colour, active=True):
    return plain(name, rect(centre, (picture[0] + 2 * FRAME, picture[1] + 2 * FRAME)), colour, active)


def label(name, pos, size, text, font_size, colour, message=None, active=True):
    components = [rect(pos, size), text_component(font_size, colour=colour, text=text)]
    if message:
        components.append({"type": "BindMenuMessage", "m_text": name, "m_label": message})
    o = {"name": name, "components": components}
    if not active:
        o["active"] = False
    return o


def band(name, colour, active):
    return plain(name, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                        "sizeDelta": [0, 20]}, colour, active)


def wallpaper(name, n, landscape):
    colour = COLOURS[n - 1]
    children = [plain("Background", stretch(), shade(colour, 0.3))]
    if landscape:
        children += [framed("Frame1", (0, 0), L_X1, colour + "ff"), framed("Frame2", (0, 0), L_X2, colour + "ff", False)]
        number, caption, badge = (760, 240), (-760, -470), (760, -470)
    else:
        children += [framed("Frame", P_CENTRE, P_PICTURE, colour + "ff")]
        number, caption, badge = (470, 880), (0, -860), (440, -860)
    children += [
        label("Number", number, (200, 200), str(n), 100, colour + "ff"),
        label("CaptionEnglish", caption, (340, 60), "", 36, "#ffffffff", "WALLPAPER_CAPTION", False),
        label("CaptionJapanese", caption, (340, 60), "", 36, "#fff0c0ff", "WALLPAPER_CAPTION"),
        band("BandQrn", QRN_BAND, True),
        band("BandWtb", WTB_BAND, False),
        plain("Badge", rect(badge, (60, 60)), BADGE, False),
    ]
    bundle = {
        "type": "WallpaperBundle",
        "m_screen1VisibleObjs": (["Frame1"] if landscape else []) + ["Badge"],
        "m_screen2VisibleObjs": ["Frame2"] if landscape else [],
        "m_japanVisibleObjs": ["CaptionJapanese"],
        "m_englishVisibleObjs": ["CaptionEnglish", "Badge"],
        "m_qrnVisibleObjs": ["BandQrn"],
        "m_wtbVisibleObjs": ["BandWtb"],
    }
    return {"root": {"name": name, "components": [stretch(), bundle],
                     "children": children}}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for n in range(1, 9):
        for side, landscape in (("L", True), ("P", False)):
            name = "Wallpaper%s%03d" % (side, n)
            genlib.write_json(os.path.join(here, name + ".json"), wallpaper(name, n, landscape))


if __name__ == "__main__":
    main()
