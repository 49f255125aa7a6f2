#!/usr/bin/env python3
"""Draws the stand-in pictures of the option menu and the volume panel and
writes their layouts, next to this script:

  OptionMenuIcons.png, OptionMenuIcons.sheet.json
                          the back arrow, the row cursor, the L/R key hint
                          and the slider knob
  OptionMenu.json         the layout "UI/OptionMenu": the panel sliding in
                          from the right with 13 row slots in a vertical
                          scroll view, the back button, the shade beside
                          the panel; landscape first
  Volume.json             the layout "UI/Volume": a dialog panel with the
                          music and effect sliders, their cursors and L/R
                          hints, the back and reset buttons; landscape first

The panels are flat colours, so a test can tell them apart by a pixel.
Run it again after a change; every file it writes is committed."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import (SELF, box, circle, clip, curve, label_table, obj, rect, resolve, scale_curve,  # noqa: E402
                    triangle, write_json)

# ---- colours (the tests know these) -----------------------------------------------------

MENU_PANEL = "#1c3048ff"     # the option menu's panel
MENU_ROW = "#2e4d70ff"       # a row's face
MENU_SHADE = "#000000"       # beside the panel, at half alpha once in
VOLUME_PANEL = "#f2efe6ff"   # the volume panel
VOLUME_TRACK = "#b8b2a4ff"   # a slider's track
VOLUME_FILL = "#2f7fd0ff"    # a slider's filled part
BUTTON_FACE = "#3b6ea8ff"
WHITE = (255, 255, 255, 255)
YELLOW = (255, 208, 64, 255)
DARK = (40, 40, 48, 255)

# ---- the picture sheet --------------------------------------------------------------------

ICONS = {  # name: (x, y, width, height) in the sheet
    "BackArrow": (0, 0, 96, 96),
    "Cursor": (96, 0, 64, 64),
    "LR": (160, 0, 176, 64),
    "Knob": (336, 0, 64, 64),
}
SHEET_SIZE = (400, 96)

LETTERS = {
    "L": ["1000", "1000", "1000", "1000", "1111"],
    "R": ["1110", "1001", "1110", "1010", "1001"],
}


def letter(ch, x0, y0, cell):
    return genlib.lettering_from(ch, x0, y0, cell, LETTERS)


def icon_layers(name):
    if name == "BackArrow":  # a left arrow: head and shaft
        return [(triangle([(14, 48), (46, 16), (46, 80)]), WHITE), (box(40, 38, 82, 58, 4), WHITE)]
    if name == "Cursor":  # a marker pointing at the row
        return [(triangle([(12, 10), (54, 32), (12, 54)]), YELLOW)]
    if name == "LR":  # two key caps, L and R
        layers = []
        for x0, ch in ((4, "L"), (100, "R")):
            layers.append((box(x0, 4, x0 + 72, 60, 10), DARK))
            layers.append((letter(ch, x0 + 20, 12, 8), WHITE))
        return layers
    if name == "Knob":
        return [(circle(32, 32, 28), DARK), (circle(32, 32, 22), WHITE)]
    raise ValueError(name)


def draw_sheet(png_path, sheet_path):
    genlib.draw_sheet(png_path, sheet_path, "UI/OptionMenuIconsPicture", *SHEET_SIZE,
                      [(name, *r, icon_layers(name)) for name, r in ICONS.items()], samples=4)


# ---- layout helpers ---------------------------------------------------------------------

ORIENTATIONS = [("Landscape", [1920, 1080]), ("Portrait", [1080, 1920])]


def canvas(name, reference, sorting, extra, children):
    match = 0 if name == "Landscape" else 1
    return obj(name, genlib.canvas_components(name, reference, match, sorting) + extra, children)


def menu_text(label, size, colour="#ffffffff", alignment="MiddleCenter", **rect_fields):
    """A menu message whose lines may run past the text's height."""
    return genlib.menu_text(label, size, colour, alignment, {"verticalOverflow": "Overflow"}, **rect_fields)


def bool_controller(parameter, on_state, on_clip, off_clip):
    return genlib.bool_controller(parameter, "Normal", on_state, off_clip, on_clip)


BUTTON_CLIPS = {
    "ButtonNormal": clip(0.1, scale_curve([[0, 1]])),
    "ButtonPress": clip(0.25, scale_curve([[0, 1], [0.1, 0.92], [0.25, 1]])),
}

CURSOR = {
    "kind": "AnimatorController",
    "parameters": [{"name": "Select", "type": "Bool"}, {"name": "Enter", "type": "Bool"}],
    "defaultState": "Off",
    "states": [{"name": "Off", "clip": "#CursorOff"}, {"name": "On", "clip": "#CursorOn"},
               {"name": "Enter", "clip": "#CursorEnter"}],
    "transitions": [
        {"from": "Off", "to": "On", "conditions": [{"parameter": "Select", "mode": "If"}]},
        {"from": "On", "to": "Off", "conditions": [{"parameter": "Select", "mode": "IfNot"}]},
        {"from": "On", "to": "Enter", "conditions": [{"parameter": "Enter", "mode": "If"}]},
        {"from": "Enter", "to": "On", "conditions": [{"parameter": "Enter", "mode": "IfNot"}]},
        {"from": "Enter", "to": "Off", "conditions": [{"parameter": "Select", "mode": "IfNot"}]},
    ],
}

CURSOR_CLIPS = {
    "CursorOff": clip(0.1, [curve("", "Graphic.color.a", [[0, 0]])]),
    "CursorOn": clip(0.1, [curve("", "Graphic.color.a", [[0, 0], [0.1, 1]])]),
    "CursorEnter": clip(0.25, [curve("", "Graphic.color.a", [[0, 1], [0.1, 0.3], [0.25, 1]])]),
}


# ---- UI/OptionMenu ----------------------------------------------------------------------

SLOTS = 13


def option_menu_layout():
    assets = dict(BUTTON_CLIPS)
    assets.update(CURSOR_CLIPS)
    assets["Cursor"] = CURSOR
    assets["RowSelect"] = bool_controller("Select", "Pressed", "#ButtonPress", "#ButtonNormal")
    assets["BackDecide"] = bool_controller("Decide", "Decide", "#ButtonPress", "#ButtonNormal")

    def slide(name, keys_x, keys_alpha, length):
        return {"kind": "AnimationClip", "length": length, "curves": [
            {"path": "Panel", "property": "RectTransform.anchoredPosition.x", "keys": keys_x},
            {"path": "BackButtonNoAnimation", "property": "Graphic.color.a", "keys": keys_alpha},
        ]}

    for name, width in (("Landscape", 760), ("Portrait", 900)):
        assets["MenuHidden" + name] = slide("Hidden", [[0, width]], [[0, 0]], 0.1)
        assets["MenuIn" + name] = slide("In", [[0, width], [0.25, 0]], [[0, 0], [0.25, 0.5]], 0.25)
        assets["MenuShown" + name] = slide("Shown", [[0, 0]], [[0, 0.5]], 0.1)
        assets["MenuOut" + name] = slide("Out", [[0, 0], [0.25, width]], [[0, 0.5], [0.25, 0]], 0.25)
        assets["MenuInOut" + name] = {
            "kind": "AnimatorController",
            "parameters": [{"name": "In", "type": "Trigger"}, {"name": "Out", "type": "Trigger"}],
            "defaultState": "Hidden",
            "states": [{"name": "Hidden", "clip": "#MenuHidden" + name}, {"name": "In", "clip": "#MenuIn" + name},
                       {"name": "Shown", "clip": "#MenuShown" + name}, {"name": "Out", "clip": "#MenuOut" + name}],
            "transitions": [
                {"from": "Hidden", "to": "In", "conditions": [{"parameter": "In", "mode": "If"}]},
                {"from": "In", "to": "Shown", "hasExitTime": True, "exitTime": 1},
                {"from": "Shown", "to": "Out", "conditions": [{"parameter": "Out", "mode": "If"}]},
                {"from": "In", "to": "Out", "conditions": [{"parameter": "Out", "mode": "If"}]},
                {"from": "Out", "to": "Hidden", "hasExitTime": True, "exitTime": 1},
                {"from": "Out", "to": "In", "conditions": [{"parameter": "In", "mode": "If"}]},
            ],
        }

    def row(i, height, text_size):
        return obj("Row%02d" % i, [
            rect(sizeDelta=[0, height]),
            {"type": "LayoutElement", "preferredHeight": height},
            {"type": "Image", "color": MENU_ROW},
            {"type": "Button", "transition": "ColorTint", "targetGraphic": SELF},
            {"type": "Animator", "controller": "#RowSelect"},
        ], [
            obj("Cursor", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], anchoredPosition=[14, 0],
                                sizeDelta=[48, 48]),
                           {"type": "Image", "sprite": "UI/OptionMenuIcons#Cursor", "raycastTarget": False},
                           {"type": "Animator", "controller": "#Cursor"}]),
            obj("Text", menu_text("OPTION_TOP_TITLE", text_size, alignment="MiddleLeft", anchorMin=[0, 0],
                                  anchorMax=[1, 1], anchoredPosition=[40, 0], sizeDelta=[-120, 0])),
        ])

    def orientation(name, reference):
        landscape = name == "Landscape"
        width = 760 if landscape else 900
        header = 150 if landscape else 170
        bottom = 110 if landscape else 150
        row_height = 88 if landscape else 118
        text_size = 44 if landscape else 52
        rows = [row(i, row_height, text_size) for i in range(SLOTS)]
        content = obj("Content", [
            rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 0]),
            {"type": "VerticalLayoutGroup", "spacing": 10, "childControlHeight": True,
             "padding": {"left": 0, "right": 0, "top": 4, "bottom": 4}},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
        ], rows)
        scroll = obj("ScrollRect", [
            rect(anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -header],
                 sizeDelta=[-48, -(header + bottom)]),
            {"type": "ScrollRect", "content": SELF + "/Viewport/Content", "viewport": SELF + "/Viewport",
             "horizontal": False, "movementType": "Clamped"},
        ], [obj("Viewport", [rect(stretch=True), {"type": "Image", "color": "#ffffff01"},
                             {"type": "Mask", "showMaskGraphic": False}], [content])])
        back = obj("BackButton", [
            rect(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[24, -24], sizeDelta=[104, 104]),
            {"type": "Image", "color": BUTTON_FACE},
            {"type": "Button", "transition": "ColorTint", "targetGraphic": SELF},
            {"type": "Animator", "controller": "#BackDecide"},
        ], [obj("Arrow", [rect(stretch=True, sizeDelta=[-16, -16]),
                          {"type": "Image", "sprite": "UI/OptionMenuIcons#BackArrow", "raycastTarget": False}])])
        title = obj("Title", menu_text("OPTION_TOP_TITLE", 56 if landscape else 64, anchorMin=[0, 1], anchorMax=[1, 1],
                                       pivot=[0.5, 1], anchoredPosition=[60, -24], sizeDelta=[-200, 104]))
        panel = obj("Panel", [
            rect(anchorMin=[1, 0], anchorMax=[1, 1], pivot=[1, 0.5], anchoredPosition=[width, 0], sizeDelta=[width, 0]),
            {"type": "Image", "color": MENU_PANEL},
        ], [title, back, scroll])
        shade = obj("BackButtonNoAnimation", [
            rect(stretch=True),
            {"type": "Image", "color": MENU_SHADE + "00"},
            {"type": "Button", "transition": "None"},
        ])
        return canvas(name, reference, 100, [{"type": "Animator", "controller": "#MenuInOut" + name}],
                      [shade, panel])

    def each(path, kind):
        return ["%s/%s:%s" % (o, path, kind) for o, _ in ORIENTATIONS]

    rows = "Panel/ScrollRect/Viewport/Content/Row%02d"
    labels = [
        ("MenuInOutAnimation", [o + ":Animator" for o, _ in ORIENTATIONS]),
        ("Button", [("%s/" + rows + ":Button") % (o, i) for o, _ in ORIENTATIONS for i in range(SLOTS)]),
        ("Text", [("%s/" + rows + "/Text:BindMenuMessage") % (o, i) for o, _ in ORIENTATIONS for i in range(SLOTS)]),
        ("Cursor", [("%s/" + rows + "/Cursor:Animator") % (o, i) for o, _ in ORIENTATIONS for i in range(SLOTS)]),
        ("BackButton", each("Panel/BackButton", "Button")),
        ("BackButtonNoAnimation", each("BackButtonNoAnimation", "Button")),
    ]
    root = obj("OptionMenu", [label_table("OptionMenu", labels)], [orientation(n, r) for n, r in ORIENTATIONS])
    return {"assets": assets, "root": resolve(root)}


# ---- UI/Volume ----------------------------------------------------------------------------

def volume_layout():
    assets = dict(BUTTON_CLIPS)
    assets.update(CURSOR_CLIPS)
    assets["Cursor"] = CURSOR
    assets["Decide"] = bool_controller("Decide", "Decide", "#ButtonPress", "#ButtonNormal")
    assets["DialogIn"] = {"kind": "AnimationClip", "length": 0.2, "curves": [
        {"path": "Panel", "property": "CanvasGroup.alpha", "keys": [[0, 0], [0.2, 1]]},
        {"path": "Dim", "property": "Graphic.color.a", "keys": [[0, 0], [0.2, 0.5]]},
    ] + scale_curve([[0, 0.9], [0.2, 1]], "Panel")}
    assets["DialogOut"] = {"kind": "AnimationClip", "length": 0.2, "curves": [
        {"path": "Panel", "property": "CanvasGroup.alpha", "keys": [[0, 1], [0.2, 0]]},
        {"path": "Dim", "property": "Graphic.color.a", "keys": [[0, 0.5], [0.2, 0]]},
    ]}

    def button(name, label, position, size, text_size, children=None):
        return obj(name, [
            rect(anchoredPosition=position, sizeDelta=size),
            {"type": "Image", "color": BUTTON_FACE},
            {"type": "Button", "transition": "ColorTint", "targetGraphic": SELF},
            {"type": "Animator", "controller": "#Decide"},
        ], [obj("Text", menu_text(label, text_size, stretch=True))] + (children or []))

    def item(name, caption, y, landscape):
        # Landscape: cursor, caption, slider and hint in one line; portrait:
        # the caption above the slider.
        slider_width = 620
        slider_x, slider_y = (110, 0) if landscape else (-30, -40)
        caption_pos = [-380, 0] if landscape else [-30, 55]
        cursor_x = -550 if landscape else -420
        slider = obj("Slider", [
            rect(anchoredPosition=[slider_x, slider_y], sizeDelta=[slider_width, 48]),
            {"type": "Slider", "transition": "None", "fillRect": SELF + "/FillArea/Fill",
             "handleRect": SELF + "/HandleArea/Handle", "direction": "LeftToRight", "minValue": 0, "maxValue": 1,
             "value": 0.5},
        ], [
            obj("Background", [rect(stretch=True, sizeDelta=[0, -24]), {"type": "Image", "color": VOLUME_TRACK}]),
            obj("FillArea", [rect(stretch=True, sizeDelta=[0, -24])], [
                obj("Fill", [rect(stretch=True), {"type": "Image", "color": VOLUME_FILL, "raycastTarget": False}]),
            ]),
            obj("HandleArea", [rect(stretch=True)], [
                obj("Handle", [rect(sizeDelta=[56, 56]),
                               {"type": "Image", "sprite": "UI/OptionMenuIcons#Knob"}]),
            ]),
        ])
        cursor = obj("Cursor", [
            rect(anchoredPosition=[cursor_x, 0], sizeDelta=[48, 48]),
            {"type": "Image", "sprite": "UI/OptionMenuIcons#Cursor", "raycastTarget": False},
            {"type": "Animator", "controller": "#Cursor"},
        ])
        lr = obj("LR", [
            rect(anchoredPosition=[slider_x + slider_width / 2 + 86, slider_y], sizeDelta=[132, 48]),
            {"type": "Image", "sprite": "UI/OptionMenuIcons#LR", "raycastTarget": False},
        ], active=False)
        text = obj("Caption", menu_text(caption, 44, colour="#303030ff",
                                        alignment="MiddleLeft" if landscape else "MiddleCenter",
                                        anchoredPosition=caption_pos, sizeDelta=[300 if landscape else 620, 80]))
        return obj(name, [rect(anchoredPosition=[0, y], sizeDelta=[0, 0])], [cursor, text, slider, lr])

    def orientation(name, reference):
        landscape = name == "Landscape"
        size = [1240, 680] if landscape else [960, 1000]
        items_y = (120, -60) if landscape else (200, -90)
        buttons_y = -240 if landscape else -380
        title_y = 270 if landscape else 420
        reset = button("ResetButton", "OPTION_VOLUME_RESET_BUTTON", [240, buttons_y], [380, 100], 40, [
            obj("ResetButtonDisable", [rect(stretch=True), {"type": "Image", "color": "#80808080",
                                                            "raycastTarget": False}], active=False),
        ])
        panel = obj("Panel", [rect(sizeDelta=size), {"type": "Image", "color": VOLUME_PANEL},
                              {"type": "CanvasGroup"}], [
            obj("TitleText", menu_text("OPTION_TOP_VOLUME", 56, colour="#202020ff", anchoredPosition=[0, title_y],
                                       sizeDelta=[800, 100])),
            item("BGM", "OPTION_VOLUME_TITLE_BGM", items_y[0], landscape),
            item("SE", "OPTION_VOLUME_TITLE_SE", items_y[1], landscape),
            button("BackButton", "COMMON_BACK", [-240, buttons_y], [380, 100], 40),
            reset,
        ])
        dim = obj("Dim", [rect(stretch=True), {"type": "Image", "color": "#00000080"}])
        return canvas(name, reference, 320, [{"type": "Animation", "clips": ["#DialogIn", "#DialogOut"]}],
                      [dim, panel])

    def each(path, kind):
        return ["%s/%s:%s" % (o, path, kind) for o, _ in ORIENTATIONS]

    def items(path, kind):
        return ["%s/Panel/%s/%s:%s" % (o, i, path, kind) for o, _ in ORIENTATIONS for i in ("BGM", "SE")]

    labels = [
        ("BackButton", each("Panel/BackButton", "Button")),
        ("ResetButton", each("Panel/ResetButton", "Button")),
        ("ResetButtonDisable", each("Panel/ResetButton/ResetButtonDisable", "RectTransform")),
        ("ItemTop", []),
        ("LR", items("LR", "RectTransform")),
        ("Slider", items("Slider", "Slider")),
        ("Cursor", items("Cursor", "Animator")),
        ("TitleText", each("Panel/TitleText", "BindMenuMessage")),
        ("InOutAnimation", [o + ":Animation" for o, _ in ORIENTATIONS]),
    ]
    root = obj("Volume", [label_table("Volume", labels)], [orientation(n, r) for n, r in ORIENTATIONS])
    return {"assets": assets, "root": resolve(root)}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    draw_sheet(os.path.join(here, "OptionMenuIconsPicture.png"), os.path.join(here, "OptionMenuIcons.sheet.json"))
    write_json(os.path.join(here, "OptionMenu.json"), option_menu_layout())
    write_json(os.path.join(here, "Volume.json"), volume_layout())


if __name__ == "__main__":
    main()
