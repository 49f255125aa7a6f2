#!/usr/bin/env python3
"""Draws the stand-in pictures of the title selection and writes its
layout, next to this script:

  TitleSelectArt.png, TitleSelectArt.sheet.json
                        the six title images and the six logos (Zolt 1..3 of
                        the Japanese edition, then of the English one), the
                        six logo effects in the same order, the two edition
                        pictures (English, Japanese) and the clear icon
  TitleSelect.json      the layout "UI/TitleSelect", landscape first

Every picture is one flat colour with its name written along its top, so a
test can tell them apart by the pixel at the centre. The lettering, the
canvases and the orientation paths are make_logo_and_title.py's, the rest
genlib's. Run it again after a change; every
file it writes is committed."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import genlib  # noqa: E402
from genlib import SELF, box, clip, curve, label_table, menu_text, obj, rect, resolve, write_json  # noqa: E402
from make_logo_and_title import SAMPLES, both, canvas, words  # noqa: E402

WHITE = (255, 255, 255, 255)
INK = (24, 24, 32, 255)

# ---- the pictures (the tests know these colours) ---------------------------------------------

TITLES = ["Zolt1J", "Zolt2J", "Zolt3J", "Zolt1E", "Zolt2E", "Zolt3E"]  # title + 3 for the English edition
TITLE_COLOURS = [(200, 60, 60), (60, 160, 70), (70, 90, 200), (230, 150, 40), (40, 170, 170), (160, 70, 180)]
LOGO_COLOURS = [(240, 196, 196), (196, 236, 196), (196, 204, 244), (250, 228, 170), (172, 240, 240), (228, 190, 244)]
EFFECT_COLOURS = [(120, 24, 24), (24, 92, 32), (24, 32, 112), (132, 80, 12), (12, 92, 92), (84, 24, 104)]
EDITION_COLOURS = {"EditionEnglish": (30, 100, 220), "EditionJapanese": (220, 40, 60)}
CLEAR_COLOUR = (250, 220, 40)

IMAGE_SIZE = (320, 180)
LOGO_SIZE = (320, 96)
EDITION_SIZE = (220, 130)
CLEAR_SIZE = (90, 90)


def caption(title):
    """'Zolt2E' -> 'ZOLT2 E'."""
    return title[:-1].upper() + " " + title[-1]


def sheet_cells():
    cells = {}  # name: (x, y, w, h, colour, text)
    for i, t in enumerate(TITLES):
        cells["Title" + t] = (i * 320, 0, *IMAGE_SIZE, TITLE_COLOURS[i], caption(t))
        cells["Logo" + t] = (i * 320, 180, *LOGO_SIZE, LOGO_COLOURS[i], "LOGO " + caption(t)[4:])
        cells["Effect" + t] = (i * 320, 276, *LOGO_SIZE, EFFECT_COLOURS[i], "EFFECT " + caption(t)[4:])
    cells["EditionEnglish"] = (0, 372, *EDITION_SIZE, EDITION_COLOURS["EditionEnglish"], "ENGLISH")
    cells["EditionJapanese"] = (220, 372, *EDITION_SIZE, EDITION_COLOURS["EditionJapanese"], "JAPANESE")
    cells["Clear"] = (440, 372, *CLEAR_SIZE, CLEAR_COLOUR, "CLEAR")
    return cells


def title_select_art(cells):
    """The cells (name, x, y, w, h, layers) of UI/TitleSelectArt."""
    out = []
    for name, (x, y, w, h, colour, text) in cells.items():
        # The name stands along the top; the middle stays one colour.
        scale = 3 if h >= 130 else 2
        ink = INK if sum(colour) > 500 else WHITE
        out.append((name, x, y, w, h, [(box(0, 0, w, h), colour + (255,)),
                                       (words(text, w / 2, 7 * scale / 2 + 6, scale), ink)]))
    return out


def art(name):
    return "UI/TitleSelectArt#" + name


# ---- animations -----------------------------------------------------------------------------------


def scale_keys(keys):
    return genlib.scale_curve(keys)


def colour_keys(path, rgb):
    return [curve(path, "Graphic.color." + c, [[0, v]]) for c, v in zip("rgb", rgb)]


def event(time, name):
    return {"time": time, "function": "AnimationEvent", "argument": name}


def animation_assets():
    normal_bg, selected_bg = (0.16, 0.24, 0.42), (0.30, 0.50, 0.86)
    change_curves = [curve("Prev", "Graphic.color.a", [[0, 1], [0.3, 0]]),
                     curve("Next", "Graphic.color.a", [[0, 0], [0.3, 0], [0.6, 1]])]
    idle_edition = [curve("Prev", "Graphic.color.a", [[0, 0]]), curve("Next", "Graphic.color.a", [[0, 1]])]

    def change_controller(events):
        change = {"name": "Change", "clip": "#EditionChange"}
        if events:
            change["events"] = events
        return {"kind": "AnimatorController",
                "parameters": [{"name": "Index", "type": "Int"}, {"name": "Change", "type": "Trigger"}],
                "defaultState": "Idle",
                "states": [{"name": "Idle", "clip": "#EditionIdle"}, change],
                "transitions": [{"from": "Any", "to": "Change", "conditions": [{"parameter": "Change", "mode": "If"}]},
                                {"from": "Change", "to": "Idle", "hasExitTime": True, "exitTime": 1}]}

    def bool_controller(param, off, on):
        return genlib.bool_controller(param, "Off", "On", off, on)

    logo_idle = [curve("LogoPrev", "Graphic.color.a", [[0, 0]]), curve("LogoNow", "Graphic.color.a", [[0, 1]]),
                 curve("LogoEffect", "Graphic.color.a", [[0, 0]])]
    return {
        "TitleNormal": clip(0.1, colour_keys("", normal_bg)),
        "TitleSelected": clip(0.1, colour_keys("", selected_bg)),
        "Select": bool_controller("Select", "#TitleNormal", "#TitleSelected"),
        "CursorHidden": clip(0.1, [curve("", "Graphic.color.a", [[0, 0]])]),
        "CursorShown": clip(0.8, [curve("", "Graphic.color.a", [[0, 1], [0.4, 0.45], [0.8, 1]])], loop=True),
        "CursorSelect": bool_controller("Select", "#CursorHidden", "#CursorShown"),
        "ButtonNormal": clip(0.1, scale_keys([[0, 1]])),
        "ButtonDecide": clip(0.2, scale_keys([[0, 1], [0.1, 0.92], [0.2, 0.95]])),
        "Decide": bool_controller("Decide", "#ButtonNormal", "#ButtonDecide"),
        "StartPressed": clip(0.3, scale_keys([[0, 1], [0.1, 0.9], [0.2, 1.06], [0.3, 1]])),
        "StartEntered": clip(0.5, [curve("", "Graphic.color.a", [[0, 0.6]])] + scale_keys([[0, 1]]), loop=True),
        "StartNormal": clip(0.1, [curve("", "Graphic.color.a", [[0, 1]])] + scale_keys([[0, 1]])),
        "Start": {"kind": "AnimatorController",
                  "parameters": [{"name": "Enter", "type": "Trigger"}, {"name": "Reset", "type": "Trigger"}],
                  "defaultState": "Normal",
                  "states": [{"name": "Normal", "clip": "#StartNormal"}, {"name": "Pressed", "clip": "#StartPressed"},
                             {"name": "Entered", "clip": "#StartEntered"}],
                  "transitions": [
                      {"from": "Any", "to": "Normal", "conditions": [{"parameter": "Reset", "mode": "If"}]},
                      {"from": "Normal", "to": "Pressed", "conditions": [{"parameter": "Enter", "mode": "If"}]},
                      {"from": "Pressed", "to": "Entered", "hasExitTime": True, "exitTime": 1}]},
        "EditionIdle": clip(0.1, idle_edition),
        "EditionChange": clip(0.6, change_curves),
        # The first title's animator tells the view when the old edition is
        # gone and when the change has ended; the others only play.
        "TitleChangeFirst": change_controller([event(0.3, "LanguageOutEnd"), event(0.6, "LanguageChangeEnd")]),
        "TitleChange": change_controller(None),
        "LogoIdle": clip(0.1, logo_idle),
        "LogoChange": clip(0.3, [curve("LogoPrev", "Graphic.color.a", [[0, 1], [0.3, 0]]),
                                 curve("LogoNow", "Graphic.color.a", [[0, 0], [0.3, 1]]),
                                 curve("LogoEffect", "Graphic.color.a", [[0, 0]])]),
        "LogoLanguageChange": clip(0.6, [curve("LogoPrev", "Graphic.color.a", [[0, 1], [0.3, 0]]),
                                         curve("LogoNow", "Graphic.color.a", [[0, 0], [0.3, 0], [0.6, 1]]),
                                         curve("LogoEffect", "Graphic.color.a", [[0, 0], [0.3, 1], [0.6, 0]])]),
        "Logo": {"kind": "AnimatorController",
                 "parameters": [{"name": "Change", "type": "Trigger"}, {"name": "LanguageChange", "type": "Trigger"}],
                 "defaultState": "Idle",
                 "states": [{"name": "Idle", "clip": "#LogoIdle"}, {"name": "Change", "clip": "#LogoChange"},
                            {"name": "LanguageChange", "clip": "#LogoLanguageChange"}],
                 "transitions": [
                     {"from": "Any", "to": "Change", "conditions": [{"parameter": "Change", "mode": "If"}]},
                     {"from": "Any", "to": "LanguageChange",
                      "conditions": [{"parameter": "LanguageChange", "mode": "If"}]},
                     {"from": "Change", "to": "Idle", "hasExitTime": True, "exitTime": 1},
                     {"from": "LanguageChange", "to": "Idle", "hasExitTime": True, "exitTime": 1}]},
        "FlashIdle": clip(0.1, [curve("", "Graphic.color.a", [[0, 0]])]),
        "FlashPlay": clip(0.6, [curve("", "Graphic.color.a", [[0, 0], [0.3, 1], [0.6, 0]])],
                          events=[event(0.3, "FlashIn"), event(0.6, "FlashOut")]),
        "Flash": {"kind": "AnimatorController", "parameters": [{"name": "Flash", "type": "Trigger"}],
                  "defaultState": "Idle",
                  "states": [{"name": "Idle", "clip": "#FlashIdle"}, {"name": "Flash", "clip": "#FlashPlay"}],
                  "transitions": [{"from": "Any", "to": "Flash", "conditions": [{"parameter": "Flash", "mode": "If"}]},
                                  {"from": "Flash", "to": "Idle", "hasExitTime": True, "exitTime": 1}]},
        "LanguageIdle": {"kind": "AnimatorController", "states": [{"name": "Idle", "length": 1, "loop": True}]},
    }


# ---- the layout --------------------------------------------------------------------------------------

TITLE_TEXTS = ["TITLE_SELECT_TITLE_EN_01", "TITLE_SELECT_TITLE_EN_02", "TITLE_SELECT_TITLE_EN_03"]
EDITIONS = [art("EditionEnglish"), art("EditionJapanese")]  # by LanguageImageIndex


def image(colour="#ffffffff", sprite=None, raycast=False):
    return genlib.image(colour, raycast, sprite)


def button_components(colour, animator=None):
    c = [image(colour, raycast=True), {"type": "Button", "transition": "None", "targetGraphic": SELF}]
    if animator:
        c.append({"type": "Animator", "controller": animator})
    return c


def arrow(name, glyph, size, position, animator=None):
    return obj(name, [rect(anchoredPosition=position, sizeDelta=size)] + button_components("#ffffff30", animator), [
        obj("Text", [rect(stretch=True), genlib.text_component(64, text=glyph)])])


def text_button(name, label, size, position, colour, animator, text_size):
    return obj(name, [rect(anchoredPosition=position, sizeDelta=size)] + button_components(colour, animator), [
        obj("Text", menu_text(label, text_size, stretch=True))])


def title_button(i, size, position):
    w, h = size
    first = "#TitleChangeFirst" if i == 0 else "#TitleChange"
    edition = obj("Edition", [rect(sizeDelta=list(EDITION_SIZE)), {"type": "Animator", "controller": first}], [
        obj("Prev", [rect(stretch=True), image("#ffffff00", EDITIONS[0]), {"type": "SpriteList", "m_sprites": EDITIONS}]),
        obj("Next", [rect(stretch=True), image("#ffffffff", EDITIONS[0]), {"type": "SpriteList", "m_sprites": EDITIONS}]),
    ])
    children = [
        obj("Text", menu_text(TITLE_TEXTS[i], 44, anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                              anchoredPosition=[24, 0], sizeDelta=[(w - EDITION_SIZE[0]) / 2 - 30, h - 20])),
        edition,
        obj("ClearIcon", [rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], anchoredPosition=[-24, 0],
                               sizeDelta=list(CLEAR_SIZE)), image(sprite=art("Clear"))]),
        obj("Cursor", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[1, 0.5], anchoredPosition=[-14, 0],
                            sizeDelta=[44, 60]), image("#ffd84aff"),
                       {"type": "Animator", "controller": "#CursorSelect"}]),
    ]
    return obj("TitleButton%d" % (i + 1),
               [rect(anchoredPosition=position, sizeDelta=size)] + button_components("#293d6bff", "#Select"), children)


def carousel(size, position):
    w, h = size
    panels = [obj("Panel%d" % (i + 1), [rect(stretch=True), image(sprite=art("Title" + TITLES[i]), raycast=True),
                                        {"type": "Button", "transition": "None", "targetGraphic": SELF}])
              for i in range(3)]
    return obj("SwipePanel", [
        rect(anchoredPosition=position, sizeDelta=size), image("#0b1426ff"), {"type": "Mask", "showMaskGraphic": True},
        {"type": "SwipeSlidePanel", "m_imageList": [SELF + "/Hide/" + p["name"] for p in panels],
         "m_panelHide": SELF + "/Hide", "m_panelL": SELF + "/SlotL", "m_panelR": SELF + "/SlotR",
         "m_waitTimeSecond": 2, "m_moveTimeSecond": 0.5, "m_isAutoUpdate": True},
    ], [
        obj("SlotL", [rect(anchoredPosition=[0, 0], sizeDelta=size)]),
        obj("SlotR", [rect(anchoredPosition=[w, 0], sizeDelta=size)]),
        obj("Hide", [rect(sizeDelta=size)], panels, active=False),
    ])


def logo(size, position):
    effects = [art("Effect" + t) for t in TITLES]
    return obj("TitleLogoButton", [rect(anchoredPosition=position, sizeDelta=size)] +
               button_components("#ffffff00") + [{"type": "JudgeFlick"}], [
        obj("Logos", [rect(stretch=True), {"type": "Animator", "controller": "#Logo"}], [
            obj("LogoPrev", [rect(stretch=True), image("#ffffff00", art("Logo" + TITLES[0]))]),
            obj("LogoNow", [rect(stretch=True), image("#ffffffff", art("Logo" + TITLES[0]))]),
            obj("LogoEffect", [rect(stretch=True), image("#ffffff00", effects[0]),
                               {"type": "SpriteList", "m_sprites": effects}]),
        ]),
    ])


def language_row(y, x=0):
    button = obj("LanguageButton", [rect(anchoredPosition=[x, y], sizeDelta=[480, 100])] +
                 button_components("#3a2f5cff", "#Decide"), [
        obj("LanguageImage", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], anchoredPosition=[14, 0],
                                   sizeDelta=[121, 72]), image(sprite=EDITIONS[0]),
                              {"type": "SpriteList", "m_sprites": EDITIONS},
                              {"type": "Animator", "controller": "#LanguageIdle"}]),
        obj("Text", menu_text("TITLE_SELECT_LANGUAGE_EN", 34, anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                              anchoredPosition=[70, 0], sizeDelta=[-150, 0])),
    ])
    return [button,
            arrow("LanguageLButton", "<", [80, 100], [x - 300, y]),
            arrow("LanguageRButton", ">", [80, 100], [x + 300, y])]


def groups(x, y):
    marks = [("HideOnSwitch", "#8fa3c8ff"), ("ShowOnlyOnSwitch", "#e03030ff"), ("ShowOnlyOnSteam", "#1b2838ff"),
             ("JapaneseOnly", "#c8283cff"), ("EnglishOnly", "#1e64dcff")]
    return [obj(name, [rect(anchoredPosition=[x + 50 * i, y], sizeDelta=[36, 36]), image(colour)])
            for i, (name, colour) in enumerate(marks)]


def sprites_holder():
    return obj("Sprites", [rect()], [
        obj("ImageList", [rect(), {"type": "SpriteList", "m_sprites": [art("Title" + t) for t in TITLES]}]),
        obj("LogoList", [rect(), {"type": "SpriteList", "m_sprites": [art("Logo" + t) for t in TITLES]}]),
    ], active=False)


def orientation(name, reference, match):
    landscape = name == "Landscape"
    if landscape:
        logo_at, logo_size = [-460, 335], [800, 220]
        panel_at, panel_size = [-460, -30], [800, 450]
        arrows = ([-900, -30], [-20, -30], [70, 200])
        start_at = [-460, -350]
        title_size, title_ys, title_x = [640, 180], [270, 60, -150], 500
        language = language_row(-340, 500)
        option_at = [790, 470]
        marks = (-920, 500)
    else:
        logo_at, logo_size = [0, 700], [800, 240]
        panel_at, panel_size = [0, 300], [900, 506]
        arrows = ([-500, 300], [500, 300], [70, 200])
        start_at = [0, -60]
        title_size, title_ys, title_x = [800, 170], [-240, -430, -620], 0
        language = language_row(-790)
        option_at = [380, 900]
        marks = (-500, 920)
    children = [
        obj("Background", [rect(stretch=True), image("#14233fff")]),
        sprites_holder(),
        logo(logo_size, logo_at),
        carousel(panel_size, panel_at),
        arrow("TitleSelectButton_L", "<", arrows[2], arrows[0]),
        arrow("TitleSelectButton_R", ">", arrows[2], arrows[1]),
        text_button("PushStartButton", "TITLE_SELECT_START", [420, 100], start_at, "#c0392bff", "#Start", 52),
        text_button("OptionMenuButton", "TITLE_SELECT_OPTION_MENU", [280, 80], option_at, "#ffffff30", "#Decide", 36),
    ] + [title_button(i, title_size, [title_x, y]) for i, y in enumerate(title_ys)] + language + groups(*marks) + [
        obj("Flash", [rect(stretch=True), image("#ffffff00"), {"type": "Animator", "controller": "#Flash"}]),
    ]
    return canvas(name, reference, match, 0, children)


def title_select_layout():
    def each(path, kind=None):
        return [p + (":" + kind if kind else "") for p in both(path)]

    def per_title(path, kind=None):
        return [o + "/TitleButton%d" % (i + 1) + ("/" + path if path else "") + (":" + kind if kind else "")
                for o in ("Landscape", "Portrait") for i in range(3)]

    def per_panel(kind=None):
        return [o + "/SwipePanel/Hide/Panel%d" % (i + 1) + (":" + kind if kind else "")
                for o in ("Landscape", "Portrait") for i in range(3)]

    labels = [
        ("TitleSelectButton", per_title("", "Button")),
        ("TitleSelectButtonText", per_title("Text", "BindMenuMessage")),
        ("TitleSelectButtonCursor", per_title("Cursor")),
        ("PushStartButton", each("PushStartButton", "Button")),
        ("LanguageButton", each("LanguageButton", "Button")),
        ("LanguageButtonText", each("LanguageButton/Text", "BindMenuMessage")),
        ("LanguageButtonAnimation", each("LanguageButton/LanguageImage", "Animator")),
        ("OptionMenuButton", each("OptionMenuButton", "Button")),
        ("ClearIcon", per_title("ClearIcon")),
        ("TitleImage", per_panel("Image")),
        ("LogoImage", [o + "/TitleLogoButton/Logos/" + n + ":Image" for o in ("Landscape", "Portrait")
                       for n in ("LogoPrev", "LogoNow")]),
        ("LogoImageEffect", each("TitleLogoButton/Logos/LogoEffect", "SpriteList")),
        ("LanguageLButton", each("LanguageLButton", "Button")),
        ("LanguageRButton", each("LanguageRButton", "Button")),
        ("ImageList", each("Sprites/ImageList", "SpriteList")),
        ("LogoList", each("Sprites/LogoList", "SpriteList")),
        ("LogoAnimator", each("TitleLogoButton/Logos", "Animator")),
        ("HideOnSwitch", each("HideOnSwitch")),
        ("ShowOnlyOnSwitch", each("ShowOnlyOnSwitch")),
        ("LanguageImage", each("LanguageButton/LanguageImage", "SpriteList")),
        ("TitleChangeAnim", per_title("Edition", "Animator")),
        ("ButtonImageNext", per_title("Edition/Next", "SpriteList")),
        ("ButtonImagePrev", per_title("Edition/Prev", "SpriteList")),
        ("FlashAnimation", each("Flash", "Animator")),
        ("TitleSelectButton_L", each("TitleSelectButton_L", "Button")),
        ("TitleSelectButton_R", each("TitleSelectButton_R", "Button")),
        ("JapaneseOnly", each("JapaneseOnly")),
        ("EnglishOnly", each("EnglishOnly")),
        ("SwipePanel", each("SwipePanel")),
        ("BackMainTitle", []),
        ("TitleImageButton", per_panel("Button")),
        ("TitleLogoButton", each("TitleLogoButton", "Button")),
        ("ShowOnlyOnSteam", each("ShowOnlyOnSteam")),
    ]
    root = obj("TitleSelect", [label_table("TitleSelect", labels)],
               [orientation(n, r, m) for n, r, m in [("Landscape", [1920, 1080], 0), ("Portrait", [1080, 1920], 1)]])
    return {"assets": animation_assets(), "root": resolve(root)}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    cells = sheet_cells()
    genlib.draw_sheet(os.path.join(here, "TitleSelectArt.png"), os.path.join(here, "TitleSelectArt.sheet.json"),
                      "UI/TitleSelectArt", 1920, 502, title_select_art(cells), SAMPLES)
    write_json(os.path.join(here, "TitleSelect.json"), title_select_layout())


if __name__ == "__main__":
    main()
