#!/usr/bin/env python3
"""Writes the stand-in game screen layout UI/GameMain.json next to this
script: a landscape canvas (1920 x 1080 reference) with the picture at size
x1 and x2, the speed, size and option buttons, a wallpaper root and the pad
attach point; a portrait canvas (1080 x 1920) with the picture in the upper
half, the speed and option buttons, its wallpaper root and attach point; the
host's parent "Root"; and the control table with every label of the view.
The pictures carry the filter component with a material each. Wallpapers
(Wallpaper/make_wallpapers.py) and pad parts (VPad/make_vpad_parts.py) are
placed by these rectangles; keep the numbers there in step. Run it again
after a change; the layout is committed."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import obj, rect, stretch, text_component  # noqa: E402

# Landscape, layout units from the canvas centre.
L_X1 = (960, 864)      # picture at size x1 (6 times 160 x 144)
L_X2 = (1120, 1008)    # picture at size x2 (7 times)
L_SPEED = (-760, 440)
L_SIZE = (-760, 330)
L_OPTION = (760, 440)
L_GLYPH = (760, 330)
L_BUTTON = (320, 96)
# Portrait.
P_SCREEN_CENTRE = (0, 380)
P_PICTURE = (960, 864)
P_FRAME = 4            # the dark frame around the portrait picture
P_SPEED = (-270, -130)
P_OPTION = (270, -130)
P_GLYPH = (0, -130)
P_BUTTON = (360, 90)


def picture(name, size, material, active=True):
    return obj(name, [rect((0, 0), size), {"type": "RawImage", "color": "#ffffffff", "raycastTarget": False,
                                           "material": "#" + material},
                      {"type": "SharpFilter"}], active=active)


def button(path, name, pos, size):
    return obj(name, [rect(pos, size), {"type": "Image", "color": "#1e1e28d8"},
                      {"type": "Button", "targetGraphic": path + "/" + name, "transition": "ColorTint"},
                      {"type": "Animator", "controller": "#Decide"}, {"type": "OnMouseOver"}],
               [obj("Text", [stretch(), text_component(40)])])


def glyph(pos):
    return obj("SwitchGlyph", [rect(pos, (64, 64)), {"type": "SwitchButtonImage", "raycastTarget": False}])


def landscape():
    buttons = "Landscape/LandscapeRoot/Buttons"
    root = obj("LandscapeRoot", [stretch()], [
        obj("WallpaperRoot", [stretch()]),
        obj("Screens", [stretch()], [picture("GbScreen1", L_X1, "SharpL1"), picture("GbScreen2", L_X2, "SharpL2", active=False)]),
        obj("Buttons", [stretch()], [button(buttons, "Speed", L_SPEED, L_BUTTON), button(buttons, "Size", L_SIZE, L_BUTTON),
                                     button(buttons, "Option", L_OPTION, L_BUTTON)]),
        glyph(L_GLYPH),
        obj("PrevGbScreen", [rect((-880, -500), (160, 144)), {"type": "RawImage", "raycastTarget": False}], active=False),
        obj("ObjAttach", [stretch()]),
    ])
    return obj("Landscape", genlib.canvas_components("Landscape", (1920, 1080), 0), [root])


def portrait():
    buttons = "Portrait/PortraitRoot/Buttons"
    frame = (P_PICTURE[0] + 2 * P_FRAME, P_PICTURE[1] + 2 * P_FRAME)
    root = obj("PortraitRoot", [stretch()], [
        obj("WallpaperRoot", [stretch()]),
        obj("Screen", [rect(P_SCREEN_CENTRE, frame)], [
            obj("Frame", [rect((0, 0), frame), {"type": "Image", "color": "#101014ff", "raycastTarget": False},
                          {"type": "SwitchPortrait"}]),
            picture("GbScreen", P_PICTURE, "SharpP"),
        ]),
        obj("Buttons", [stretch()], [button(buttons, "Speed", P_SPEED, P_BUTTON), button(buttons, "Option", P_OPTION, P_BUTTON)]),
        glyph(P_GLYPH),
        obj("ObjAttach", [stretch()]),
    ])
    return obj("Portrait", genlib.canvas_components("Portrait", (1080, 1920), 1), [root])


def record(label, *components):
    return {"enum": "GameMain", "label": label, "components": list(components)}


def table():
    L, P = "Landscape/LandscapeRoot", "Portrait/PortraitRoot"
    return [
        record("LandscapeGbScreen1", L + "/Screens/GbScreen1:RawImage"),
        record("LandscapeGbScreen2", L + "/Screens/GbScreen2:RawImage"),
        record("PortraitGbScreen1", P + "/Screen/GbScreen:RawImage"),
        record("PrevGbScreen", L + "/PrevGbScreen:RawImage"),
        record("Root", "Root:RectTransform"),
        record("LandscapeRoot", L + ":RectTransform"),
        record("PortraitRoot", P + ":RectTransform"),
        record("LandscapeWallpaperRoot", L + "/WallpaperRoot:RectTransform"),
        record("PortraitWallpaperRoot", P + "/WallpaperRoot:RectTransform"),
        record("LandscapeObjAttach", L + "/ObjAttach:RectTransform"),
        record("PortraitObjAttach", P + "/ObjAttach:RectTransform"),
        record("GameSpeedButton", L + "/Buttons/Speed:Button", P + "/Buttons/Speed:Button"),
        record("GameSpeedButtonText", L + "/Buttons/Speed/Text:Text", P + "/Buttons/Speed/Text:Text"),
        record("OptionMenuButton", L + "/Buttons/Option:Button", P + "/Buttons/Option:Button"),
        record("OptionMenuButtonText", L + "/Buttons/Option/Text:Text", P + "/Buttons/Option/Text:Text"),
        record("ScreenSizeButton", L + "/Buttons/Size:Button"),
        record("ScreenSizeButtonText", L + "/Buttons/Size/Text:Text"),
        record("SwitchOnly", L + "/SwitchGlyph:RectTransform", P + "/SwitchGlyph:RectTransform"),
        record("NonSwitchOnly", L + "/Buttons:RectTransform", P + "/Buttons:RectTransform"),
        record("MouseOverLandscape", L + "/Buttons/Speed:OnMouseOver", L + "/Buttons/Size:OnMouseOver",
               L + "/Buttons/Option:OnMouseOver"),
        record("MouseOverPortrait", P + "/Buttons/Speed:OnMouseOver", P + "/Buttons/Option:OnMouseOver"),
        record("BackTitleSelect"),
    ]


def button_assets():
    """The buttons' press animation (the trigger "Decide"); the pad editor's
    buttons use it too."""
    return {
        "ButtonNormal": genlib.clip(0.05, genlib.scale_curve([[0, 1]])),
        "ButtonPress": genlib.clip(0.2, genlib.scale_curve([[0, 1], [0.08, 0.9], [0.2, 1]])),
        "Decide": {"kind": "AnimatorController", "parameters": [{"name": "Decide", "type": "Trigger"}],
                   "defaultState": "Normal",
                   "states": [{"name": "Normal", "clip": "#ButtonNormal"}, {"name": "Press", "clip": "#ButtonPress"}],
                   "transitions": [{"from": "Any", "to": "Press", "conditions": [{"parameter": "Decide", "mode": "If"}]},
                                   {"from": "Press", "to": "Normal", "hasExitTime": True, "exitTime": 1}]},
    }


def assets():
    sharp = {"kind": "Material", "shader": "Sharp", "floats": {"_SceenInvWidth": 0, "_SceenInvHeight": 0}}
    out = button_assets()
    out.update({"SharpL1": dict(sharp), "SharpL2": dict(sharp), "SharpP": dict(sharp)})
    return out


def main():
    layout = {
        "assets": assets(),
        "root": obj("GameMain", [{"type": "ViewComponentCollection", "components": {"shared": table()},
                                  "landscapeRoot": "Landscape", "portraitRoot": "Portrait"}],
                    [landscape(), portrait(), obj("Root")]),
    }
    genlib.write_json(os.path.join(os.path.dirname(os.path.abspath(__file__)), "GameMain.json"), layout)


if __name__ == "__main__":
    main()
