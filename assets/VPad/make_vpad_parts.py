#!/usr/bin/env python3
"""Writes the five stand-in virtual pad part templates next to this script:
VPadUDRL.json (the cross: its picture, four highlight images and the cursor
ring that keeps its size), VPadA.json and VPadB.json (buttons with a released
and a pressed picture), VPadStart.json and VPadSelect.json (buttons with one
picture); and the pad editor's editable parts VPadUDRLEdit.json,
VPadAEdit.json, VPadBEdit.json, VPadStartEdit.json and VPadSelectEdit.json
(a body button with the game part's size and picture, a back image and a
selection frame, and four corner handles on the body's corners; the frame,
the back image and the handles show only while the part is selected). The
pictures are sprites of VPad/VPadSheet (make_vpad_sheet.py). Sizes are
layout units of the game screen's canvases; the game screen and the editor
place each part's centre. Run it again after a change; the layouts are
committed."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import stretch  # noqa: E402

SHEET = "VPad/VPadSheet#"
CROSS = 300
BUTTON = 160
PILL = (160, 60)
HANDLE = 64      # the editor's corner handles, at their size on screen
FRAME_MARGIN = 20  # the selection frame around an editable part's body
BACK_MARGIN = 12   # the back image around it


def rect(size):
    return genlib.rect(size=size)


def image(sprite, raycast=True, enabled=True):
    c = {"type": "Image", "sprite": SHEET + sprite}
    if not raycast:
        c["raycastTarget"] = False
    if not enabled:
        c["enabled"] = False
    return c


def cross():
    arms = [{"name": d, "components": [stretch(),
                                        image("Cross" + d, raycast=False, enabled=False)]}
            for d in ("Up", "Right", "Down", "Left")]
    cursor = {"name": "Cursor", "components": [rect((48, 48)), image("Cursor", raycast=False), {"type": "VPadCursor"}]}
    return {"name": "VPadUDRL",
            "components": [rect((CROSS, CROSS)), image("CrossBase"),
                           {"type": "VPadUDRLGrp", "m_upImg": "Up", "m_downImg": "Down", "m_rightImg": "Right",
                            "m_leftImg": "Left"}],
            "children": arms + [cursor]}


def picture_button(name, kind, letter):
    return {"name": name,
            "components": [rect((BUTTON, BUTTON)), image(letter + "Up"),
                           {"type": "VPadButton", "m_buttonType": kind, "m_upSprite": SHEET + letter + "Up",
                            "m_downSprite": SHEET + letter + "Down"}]}


def plain_button(name, kind, sprite):
    return {"name": name, "components": [rect(PILL), image(sprite), {"type": "VPadBtn", "m_buttonType": kind}]}


def editable(name, size, sprite):
    """An editable part of the pad editor: the body (the game part's size and
    picture) that is dragged to move it, the handles on its corners that are
    dragged to scale it, the frame and the back image of the selected part."""
    w, h = size
    margin = lambda m: stretch(sizeDelta=[2 * m, 2 * m])
    handles = []
    for key, (sx, sy) in (("LD", (-1, -1)), ("RD", (1, -1)), ("LU", (-1, 1)), ("RU", (1, 1))):
        handle = "Scale" + key
        handles.append({"name": handle, "active": False,
                        "components": [{"type": "RectTransform", "sizeDelta": [HANDLE, HANDLE],
                                        "anchoredPosition": [sx * w / 2, sy * h / 2]},
                                       image("EditHandle"),
                                       {"type": "Button", "targetGraphic": handle, "transition": "None"}]})
    children = [
        {"name": "Back", "active": False,
         "components": [margin(BACK_MARGIN), {"type": "Image", "color": "#ffffff38", "raycastTarget": False}]},
        {"name": "Body", "components": [rect(size), image(sprite),
                                        {"type": "Button", "targetGraphic": "Body", "transition": "None"}]},
        {"name": "Cursor", "active": False, "components": [margin(FRAME_MARGIN), image("EditCursor", raycast=False)]},
    ] + handles
    return {"name": name,
            "components": [rect(size), {"type": "VPadEdit", "m_select": "Body", "m_scaleLD": "ScaleLD",
                                        "m_scaleRD": "ScaleRD", "m_scaleLU": "ScaleLU", "m_scaleRU": "ScaleRU",
                                        "m_cursor": "Cursor", "m_backImage": "Back"}],
            "children": children}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parts = {
        "VPadUDRL": cross(),
        "VPadA": picture_button("VPadA", "Button_A", "A"),
        "VPadB": picture_button("VPadB", "Button_B", "B"),
        "VPadStart": plain_button("VPadStart", "Button_Start", "Start"),
        "VPadSelect": plain_button("VPadSelect", "Button_Select", "Select"),
        "VPadUDRLEdit": editable("VPadUDRLEdit", (CROSS, CROSS), "CrossBase"),
        "VPadAEdit": editable("VPadAEdit", (BUTTON, BUTTON), "AUp"),
        "VPadBEdit": editable("VPadBEdit", (BUTTON, BUTTON), "BUp"),
        "VPadStartEdit": editable("VPadStartEdit", PILL, "Start"),
        "VPadSelectEdit": editable("VPadSelectEdit", PILL, "Select"),
    }
    for name, root in parts.items():
        genlib.write_json(os.path.join(here, name + ".json"), {"root": root})


if __name__ == "__main__":
    main()
