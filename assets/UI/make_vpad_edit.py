#!/usr/bin/env python3
"""Writes the stand-in layout of the virtual pad editor, UI/VPadEdit.json,
next to this script: per orientation a canvas of the game screen's reference
size (1920 x 1080 landscape, 1080 x 1920 portrait, each with the game
screen's scaler and AutoMatchWidthOrHeight) holding a mock-up of the game
screen: a backdrop, the editing area (centred; the editor sizes it to the
visible region every frame and puts the editable pad parts in it) with the
game screen's button captions, a guide line, the game picture's placeholders
(landscape: x1 and x2), and a centre point; the return, reset and save
buttons with their captions, the caption of the pad preset being edited, a
console glyph (Switch only) and the pop-up with its five texts (hidden). The
picture and button places are the game screen's (make_game_main.py), so a
part stands over the same spot of the mock-up as over the game. The root
carries the control table and the picking parameters (VPadParam). Run it
again after a change; the layout is committed."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
import make_game_main as game  # noqa: E402  the game screen's places
from genlib import obj, rect, stretch, text_component  # noqa: E402
from make_game_main import glyph  # noqa: E402

SORTING_ORDER = 200  # above the option menu, below the help line and dialogs
PLACEHOLDER = "#8bac0fff"  # the game picture's stand-in colour
FRAME = "#101014ff"
BACKDROP = "#262a33ff"
MOCK_BUTTON = "#1e1e28d8"
BUTTON_COLOURS = {"Return": "#4a4f5cff", "Reset": "#8a5220ff", "Save": "#1f5fa8ff"}

# Landscape: the editor's buttons in a row above the picture, the preset's
# caption below the size button.
L_EDIT_BUTTONS = {"Return": (-330, 482), "Reset": (0, 482), "Save": (330, 482)}
L_EDIT_BUTTON = (300, 88)
L_PRESET = (-760, 230)
L_POPUP = (0, 120)
# Portrait: the row above the picture, the caption between the game's
# buttons and the pad.
P_EDIT_BUTTONS = {"Return": (-330, 886), "Reset": (0, 886), "Save": (330, 886)}
P_EDIT_BUTTON = (300, 100)
P_PRESET = (0, -250)
P_POPUP = (0, -300)
POPUP = (560, 330)
POPUP_TEXTS = ("PopupBigText", "PopupSmallText", "PopupDecisionText", "PopupMoveText", "PopupCancelText")


def plain(colour):
    return genlib.image(colour, raycast=False)


def text(size=40, align="MiddleCenter"):
    return text_component(size, align)


def caption_box(name, pos, size):
    """A mock-up of one of the game screen's buttons: its face and caption."""
    return obj(name, [rect(pos, size), plain(MOCK_BUTTON)], [obj("Text", [stretch(), text()])])


def edit_button(path, name, pos, size):
    return obj(name, [rect(pos, size), {"type": "Image", "color": BUTTON_COLOURS[name]},
                      {"type": "Button", "targetGraphic": path + "/" + name, "transition": "ColorTint"},
                      {"type": "Animator", "controller": "#Decide"}],
               [obj("Text", [stretch(), text()])])


def popup(pos):
    rows = [obj(t, [rect((0, 120 - 60 * i), (POPUP[0] - 40, 56)), text(34)]) for i, t in enumerate(POPUP_TEXTS)]
    return obj("Popup", [rect(pos, POPUP), plain("#000000c8")], rows, active=False)


def canvas(reference, mode, match):
    return genlib.canvas_components(mode, reference, match, SORTING_ORDER)


def editor_buttons(path, places, size):
    return obj("Buttons", [stretch()], [edit_button(path, name, pos, size) for name, pos in places.items()])


def landscape():
    root = "Landscape/LandscapeRoot"
    mask = obj("Mask", [rect((0, 0), (1920, 1080)), {"type": "Mask", "showMaskGraphic": False}], [
        obj("GameScreen", [stretch()], [caption_box("Speed", game.L_SPEED, game.L_BUTTON),
                                        caption_box("Size", game.L_SIZE, game.L_BUTTON),
                                        caption_box("Option", game.L_OPTION, game.L_BUTTON)]),
        obj("Line", [rect((0, 0), (1920, 4)), plain("#ffffff40")], active=False),
        obj("GbScreen1", [rect((0, 0), game.L_X1), plain(PLACEHOLDER)]),
        obj("GbScreen2", [rect((0, 0), game.L_X2), plain(PLACEHOLDER)], active=False),
        obj("Point", [rect((0, 0), (16, 16)), plain("#ffffffc0")], active=False),
    ])
    return obj("Landscape", canvas((1920, 1080), "Landscape", 0), [obj("LandscapeRoot", [stretch()], [
        obj("Backdrop", [stretch(), plain(BACKDROP)]),
        mask,
        editor_buttons(root + "/Buttons", L_EDIT_BUTTONS, L_EDIT_BUTTON),
        obj("Preset", [rect(L_PRESET, (320, 60)), text(36)]),
        glyph(game.L_GLYPH),
        popup(L_POPUP),
    ])])


def portrait():
    root = "Portrait/PortraitRoot"
    frame = (game.P_PICTURE[0] + 2 * game.P_FRAME, game.P_PICTURE[1] + 2 * game.P_FRAME)
    mask = obj("Mask", [rect((0, 0), (1080, 1920)), {"type": "Mask", "showMaskGraphic": False}], [
        obj("GameScreen", [stretch()], [caption_box("Speed", game.P_SPEED, game.P_BUTTON),
                                        caption_box("Option", game.P_OPTION, game.P_BUTTON)]),
        obj("Line", [rect((0, 0), (4, 1920)), plain("#ffffff40")], active=False),
        obj("GbScreen", [rect(game.P_SCREEN_CENTRE, frame), plain(FRAME)],
            [obj("Picture", [rect((0, 0), game.P_PICTURE), plain(PLACEHOLDER)])]),
        obj("Point", [rect((0, 0), (16, 16)), plain("#ffffffc0")], active=False),
    ])
    return obj("Portrait", canvas((1080, 1920), "Portrait", 1), [obj("PortraitRoot", [stretch()], [
        obj("Backdrop", [stretch(), plain(BACKDROP)]),
        mask,
        editor_buttons(root + "/Buttons", P_EDIT_BUTTONS, P_EDIT_BUTTON),
        obj("Preset", [rect(P_PRESET, (480, 60)), text(36)]),
        glyph(game.P_GLYPH),
        popup(P_POPUP),
    ])])


def table():
    """Every label of the view: the shared list holds every copy (landscape
    first), each orientation's list its own copies."""
    L, P = "Landscape/LandscapeRoot", "Portrait/PortraitRoot"
    both = {  # label: (landscape path, portrait path)
        "ReturnButton": ("/Buttons/Return:Button",) * 2,
        "ResetButton": ("/Buttons/Reset:Button",) * 2,
        "SaveButton": ("/Buttons/Save:Button",) * 2,
        "BtnReturnText": ("/Buttons/Return/Text:Text",) * 2,
        "BtnResetText": ("/Buttons/Reset/Text:Text",) * 2,
        "BtnSaveText": ("/Buttons/Save/Text:Text",) * 2,
        "GameSpdBtnText": ("/Mask/GameScreen/Speed/Text:Text",) * 2,
        "GameOptionBtnText": ("/Mask/GameScreen/Option/Text:Text",) * 2,
        "PresetText": ("/Preset:Text",) * 2,
        "SwitchOnly": ("/SwitchGlyph:RectTransform",) * 2,
        "NonSwitchOnly": ("/Buttons:RectTransform",) * 2,
    }
    for t in POPUP_TEXTS:
        both[t] = ("/Popup/" + t + ":Text",) * 2
    landscape_only = {
        "GameSizeBtnText": "/Mask/GameScreen/Size/Text:Text",
        "LandscapeRoot": ":RectTransform",
        "LandscapeMask": "/Mask:RectTransform",
        "LandscapeGbScreen1": "/Mask/GbScreen1:RectTransform",
        "LandscapeGbScreen2": "/Mask/GbScreen2:RectTransform",
        "LandscapePopup": "/Popup:RectTransform",
        "LandscapeGameScreen": "/Mask/GameScreen:RectTransform",
        "LandscapeLine": "/Mask/Line:RectTransform",
        "LandscapePoint": "/Mask/Point:RectTransform",
    }
    portrait_only = {
        "PortraitRoot": ":RectTransform",
        "PortraitMask": "/Mask:RectTransform",
        "PortraitGbScreen": "/Mask/GbScreen:RectTransform",
        "PortraitPopup": "/Popup:RectTransform",
        "PortraitGameScreen": "/Mask/GameScreen:RectTransform",
        "PortraitLine": "/Mask/Line:RectTransform",
        "PortraitPoint": "/Mask/Point:RectTransform",
    }

    def record(label, components):
        return {"enum": "VPadEdit", "label": label, "components": components}

    shared, land, port = [], [], []
    for label, (lp, pp) in both.items():
        shared.append(record(label, [L + lp, P + pp]))
        land.append(record(label, [L + lp]))
        port.append(record(label, [P + pp]))
    for label, lp in landscape_only.items():
        shared.append(record(label, [L + lp]))
        land.append(record(label, [L + lp]))
    for label, pp in portrait_only.items():
        shared.append(record(label, [P + pp]))
        port.append(record(label, [P + pp]))
    shared.append(record("Param", ["Param:VPadParam"]))
    return {"shared": shared, "landscape": land, "portrait": port}


def main():
    param = obj("Param", [{"type": "VPadParam", "m_buttonSelectMaxParam": 2.0, "m_buttonSelectMinParam": 1.0,
                           "m_buttonLoopMaxParam": 1.5, "m_buttonLoopMinParam": 0.5}])
    layout = {
        "assets": game.button_assets(),
        "root": obj("VPadEdit", [{"type": "ViewComponentCollection", "components": table(),
                                  "landscapeRoot": "Landscape", "portraitRoot": "Portrait"}],
                    [landscape(), portrait(), param]),
    }
    genlib.write_json(os.path.join(os.path.dirname(os.path.abspath(__file__)), "VPadEdit.json"), layout)


if __name__ == "__main__":
    main()
