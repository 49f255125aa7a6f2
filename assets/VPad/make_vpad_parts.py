#!/usr/bin/env python3
"""Writes the five stand-in virtual pad part templates next to this script:
VPadUDRL.json (the cross: its picture, four highlight images and the cursor
ring that keeps its size), VPadA.json and VPadB.json (buttons with a released
and a pressed picture), VPadStart.json and VPadSelect.json (buttons with one
picture). The pictures are sprites of VPad/VPadSheet (make_vpad_sheet.py).
Sizes are layout units of the game screen's canvases; the game screen places
each part's centre. Run it again after a change; the layouts are committed."""

import json
import os

SHEET = "VPad/VPadSheet#"
CROSS = 300
BUTTON = 160
PILL = (160, 60)


def rect(size):
    return {"type": "RectTransform", "sizeDelta": list(size)}


def image(sprite, raycast=True, enabled=True):
    c = {"type": "Image", "sprite": SHEET + sprite}
    if not raycast:
        c["raycastTarget"] = False
    if not enabled:
        c["enabled"] = False
    return c


def cross():
    arms = [{"name": d, "components": [{"type": "RectTransform", "stretch": True},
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


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parts = {
        "VPadUDRL": cross(),
        "VPadA": picture_button("VPadA", "Button_A", "A"),
        "VPadB": picture_button("VPadB", "Button_B", "B"),
        "VPadStart": plain_button("VPadStart", "Button_Start", "Start"),
        "VPadSelect": plain_button("VPadSelect", "Button_Select", "Select"),
    }
    for name, root in parts.items():
        with open(os.path.join(here, name + ".json"), "w", encoding="utf-8") as f:
            json.dump({"root": root}, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
