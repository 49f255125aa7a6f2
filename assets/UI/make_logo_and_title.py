#!/usr/bin/env python3
"""Draws the stand-in pictures of the boot logos and the main title and
writes their layouts, next to this script:

  LogoArt.png, LogoArt.sheet.json        the publisher's logo (Tarm), the
                                         developer's logo (Velkin), the
                                         caution panels (landscape, portrait)
                                         and the heads-up picture
  MainTitleArt.png, MainTitleArt.sheet.json
                                         the normal and the all-cleared
                                         backgrounds, the Japanese and the
                                         English logo, the language markers
  Logo.json, MainTitle.json              the layouts "UI/Logo" and
                                         "UI/MainTitle", landscape first

Every picture is flat colours, so a test can tell them apart by a pixel.
Run it again after a change; every file it writes is committed."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import SELF, box, circle, label_table, menu_text, obj, rect, resolve, triangle, write_json  # noqa: E402

# ---- colours (the tests know these) --------------------------------------------------

TARM_RED = (208, 40, 40, 255)          # the publisher's emblem
VELKIN_BLUE = (32, 80, 200, 255)       # the developer's emblem
CAUTION_ORANGE = (232, 138, 26, 255)   # the caution panel's band and frame
CAUTION_CREAM = (255, 246, 224, 255)
HEADS_UP_GREEN = (40, 150, 80, 255)
BG_NORMAL = (29, 63, 114, 255)         # the main title's background
BG_CLEAR = (200, 154, 30, 255)         # ... once every title is cleared
WHITE = (255, 255, 255, 255)
INK = (48, 40, 32, 255)

# ---- shapes (genlib's and these), y downwards --------------------------------------------


def diamond(cx, cy, r):
    return lambda x, y: abs(x - cx) + abs(y - cy) <= r


def words(letters, cx, cy, scale):
    return genlib.lettering(letters, cx, cy, scale, genlib.LARGE_FONT)


SAMPLES = 2  # two by two samples a pixel


# ---- the pictures ------------------------------------------------------------------------

# name: (x, y, width, height) in the sheet
LOGO_ART = {
    "Tarm": (0, 0, 400, 400),
    "Velkin": (400, 0, 400, 400),
    "HeadsUp": (800, 0, 300, 200),
    "CautionLandscape": (0, 400, 800, 400),
    "CautionPortrait": (800, 400, 400, 700),
}
# The emblems' centres are 50 pixels above the pictures' centres (the name
# stands below), so the layout moves the pictures down by that.
EMBLEM_RAISE = 50


def caution_panel(w, h):
    band = 60 if w > h else 70
    return [
        (box(0, 0, w, h, 24), CAUTION_ORANGE),
        (box(12, band, w - 12, h - 12, 14), CAUTION_CREAM),
        (triangle([(w / 2, 8), (w / 2 + 30, band - 8), (w / 2 - 30, band - 8)]), WHITE),
        (words("!", w / 2, band / 2 + 6, 4), CAUTION_ORANGE),
    ]


def logo_art():
    """The cells (name, x, y, w, h, layers) of UI/LogoArt."""
    layers = {
        "Tarm": [(circle(200, 150, 130), TARM_RED), (circle(200, 150, 60), WHITE), (circle(200, 150, 40), TARM_RED),
                 (words("TARM", 200, 340, 8), INK)],
        "Velkin": [(diamond(200, 150, 140), VELKIN_BLUE), (diamond(200, 150, 60), WHITE),
                   (diamond(200, 150, 36), VELKIN_BLUE),
                   (words("VELKIN", 200, 340, 8), INK)],
        "HeadsUp": [(box(0, 0, 300, 200, 20), HEADS_UP_GREEN), (words("!", 150, 100, 12), WHITE)],
        "CautionLandscape": caution_panel(800, 400),
        "CautionPortrait": caution_panel(400, 700),
    }
    return [(name, *r, layers[name]) for name, r in LOGO_ART.items()]


MAIN_TITLE_ART = {
    "BG": (0, 0, 192, 108),
    "BGClear": (192, 0, 192, 108),
    "MarkerEnglish": (384, 0, 96, 64),
    "MarkerJapanese": (480, 0, 96, 64),
    "LogoJ": (0, 108, 500, 150),
    "LogoE": (0, 258, 500, 150),
}


def background(colour, stripe):
    return [(box(0, 0, 192, 108), colour), (box(0, 0, 192, 10), stripe), (box(0, 98, 192, 108), stripe)]


def main_title_art():
    """The cells of UI/MainTitleArt."""
    layers = {
        "BG": background(BG_NORMAL, (60, 110, 170, 255)),
        "BGClear": background(BG_CLEAR, (240, 210, 110, 255)),
        "MarkerEnglish": [(box(0, 0, 96, 64, 10), (30, 60, 150, 255)), (words("EN", 48, 32, 4), WHITE)],
        "MarkerJapanese": [(box(0, 0, 96, 64, 10), (200, 30, 40, 255)), (words("JP", 48, 32, 4), WHITE)],
        "LogoJ": [(circle(70, 75, 60), (200, 30, 40, 255)), (words("ZOLT", 300, 50, 9), (250, 210, 60, 255)),
                  (words("COLLECTION", 300, 120, 4), WHITE)],
        "LogoE": [(box(20, 130, 480, 140), (90, 210, 230, 255)), (words("ZOLT", 250, 50, 9), WHITE),
                  (words("COLLECTION", 250, 110, 4), (90, 210, 230, 255))],
    }
    return [(name, *r, layers[name]) for name, r in MAIN_TITLE_ART.items()]


# ---- layouts -------------------------------------------------------------------------------

ORIENTATIONS = [("Landscape", [1920, 1080], 0), ("Portrait", [1080, 1920], 1)]


def canvas(name, reference, match, sorting, children):
    return obj(name, genlib.canvas_components(name, reference, match, sorting), children)


def both(path):
    return ["Landscape/" + path if path else "Landscape", "Portrait/" + path if path else "Portrait"]


def logo_layout():
    def stage(name, sprite, backdrop, size, raise_by=0, extra=None):
        picture = obj("Picture", [rect(anchoredPosition=[0, -raise_by], sizeDelta=size),
                                  {"type": "Image", "sprite": "UI/LogoArt#" + sprite, "raycastTarget": False}],
                      extra)
        return obj(name, [rect(stretch=True), {"type": "Image", "color": backdrop, "raycastTarget": False}],
                   [picture])

    def orientation(name, reference, match):
        landscape = name == "Landscape"
        panel = [1600, 800] if landscape else [800, 1400]
        band = 120 if landscape else 140
        text = obj("CautionText", menu_text(
            "LOGO_CAUTION_EN_LANDSCAPE" if landscape else "LOGO_CAUTION_EN_PORTRAIT", 44 if landscape else 42,
            colour="#302010ff", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
            anchoredPosition=[0, -band / 2], sizeDelta=[-120, -band - 80]))
        children = [
            stage("HeadsUpImage", "HeadsUp", "#000000ff", [600, 400]),
            stage("CautionImage", "CautionLandscape" if landscape else "CautionPortrait", "#202020ff", panel,
                  extra=[text]),
            stage("LogoTarmImgae", "Tarm", "#ffffffff", [800, 800], EMBLEM_RAISE * 2),
            stage("LogoVelkinImage", "Velkin", "#ffffffff", [800, 800], EMBLEM_RAISE * 2),
            obj("SkipButton", [rect(stretch=True), {"type": "Image", "color": "#ffffff00"},
                               {"type": "Button", "transition": "None", "targetGraphic": SELF}]),
        ]
        return canvas(name, reference, match, 0, children)

    labels = [
        ("HeadsUpImage", [p + ":Image" for p in both("HeadsUpImage")]),
        ("CautionImage", [p + ":Image" for p in both("CautionImage")]),
        ("LogoTarmImgae", [p + ":Image" for p in both("LogoTarmImgae")]),
        ("LogoVelkinImage", [p + ":Image" for p in both("LogoVelkinImage")]),
        ("SkipButton", [p + ":Button" for p in both("SkipButton")]),
        ("CautionText", [p + ":BindMenuMessage" for p in both("CautionImage/Picture/CautionText")]),
    ]
    root = obj("Logo", [label_table("Logo", labels)], [orientation(n, r, m) for n, r, m in ORIENTATIONS])
    return {"root": resolve(root)}


def main_title_layout():
    decide = {
        "kind": "AnimatorController",
        "parameters": [{"name": "Decide", "type": "Trigger"}],
        "defaultState": "Normal",
        "states": [{"name": "Normal", "clip": "#ButtonNormal"}, {"name": "Decide", "clip": "#ButtonDecide"}],
        "transitions": [
            {"from": "Normal", "to": "Decide", "conditions": [{"parameter": "Decide", "mode": "If"}]},
            {"from": "Decide", "to": "Normal", "hasExitTime": True, "exitTime": 1},
        ],
    }

    assets = {
        "ButtonNormal": genlib.clip(0.1, genlib.scale_curve([[0, 1]])),
        "ButtonDecide": genlib.clip(0.3, genlib.scale_curve([[0, 1], [0.1, 0.9], [0.2, 1.06], [0.3, 1]])),
        "Decide": decide,
        "LogoIdle": {"kind": "AnimatorController", "states": [{"name": "Idle", "length": 1, "loop": True}]},
    }

    def button(name, label, size, position, text_size, extra=None):
        children = [obj("Text", menu_text(label, text_size, stretch=True))] + (extra or [])
        return obj(name, [rect(anchoredPosition=position, sizeDelta=size),
                          {"type": "Image", "color": "#ffffff30"},
                          {"type": "Button", "transition": "ColorTint", "targetGraphic": SELF},
                          {"type": "Animator", "controller": "#Decide"}], children)

    def orientation(name, reference, match):
        landscape = name == "Landscape"
        logo_y, start_y, row_y = (230, -170, -330) if landscape else (480, -250, -430)
        logo_size = [1000, 300] if landscape else [900, 270]
        side = 420 if landscape else 300
        small = [360, 90] if landscape else [280, 90]
        logos = obj("Logos", [rect(anchoredPosition=[0, logo_y], sizeDelta=logo_size),
                              {"type": "Animator", "controller": "#LogoIdle"}], [
            obj("Logo_J", [rect(stretch=True), {"type": "Image", "sprite": "UI/MainTitleArt#LogoJ",
                                                "raycastTarget": False}]),
            obj("Logo_E", [rect(stretch=True), {"type": "Image", "sprite": "UI/MainTitleArt#LogoE",
                                                "raycastTarget": False}]),
        ])
        cursor = obj("Cursor", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[1, 0.5],
                                     anchoredPosition=[-16, 0], sizeDelta=[36, 36]),
                                {"type": "Image", "color": "#ffd84aff", "raycastTarget": False}])
        start = button("GameStartButton", "MAIN_TITLE_START", [560, 120], [0, start_y], 56, [cursor])
        start["components"].append({"type": "OnMouseOver"})
        children = [
            obj("BG", [rect(stretch=True), {"type": "Image", "sprite": "UI/MainTitleArt#BG", "raycastTarget": False},
                       {"type": "SpriteList", "m_sprites": ["UI/MainTitleArt#BG", "UI/MainTitleArt#BGClear"]}]),
            logos,
            start,
            button("OptionMenuButton", "MAIN_TITLE_OPTION_MENU", small, [0, row_y], 40),
            button("GameCenterButton", "MAIN_TITLE_ACHIEVEMENT_IOS", small, [-side, row_y], 36),
            button("CloudSaveButton", "MAIN_TITLE_CLOUD_IOS", small, [side, row_y], 36),
            obj("VersionText", [rect(anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0], anchoredPosition=[30, 20],
                                     sizeDelta=[400, 44]),
                                {"type": "Text", "text": "", "fontSize": 30, "alignment": "LowerLeft",
                                 "color": "#ffffffcc", "raycastTarget": False}]),
            obj("LanguageSprite", [rect(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-30, -30],
                                        sizeDelta=[144, 96]),
                                   {"type": "Image", "sprite": "UI/MainTitleArt#MarkerEnglish", "raycastTarget": False},
                                   {"type": "SpriteList", "m_sprites": ["UI/MainTitleArt#MarkerEnglish",
                                                                        "UI/MainTitleArt#MarkerJapanese"]}]),
            obj("ShowOnlyOnSwitch", [rect(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[30, -30],
                                          sizeDelta=[96, 96]),
                                     {"type": "Image", "color": "#e03030ff", "raycastTarget": False}]),
            obj("HideOnSwitch", [rect(stretch=True)], [
                obj("Announce", [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 20],
                                      sizeDelta=[900, 50])], [
                    obj("CopyrightText", menu_text("MAIN_TITLE_COPYRIGHT_E", 30, colour="#ffffffcc", stretch=True)),
                    obj("Steam", [rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], anchoredPosition=[20, 0],
                                       sizeDelta=[40, 40]),
                                  {"type": "Image", "color": "#1b2838ff", "raycastTarget": False}]),
                ]),
            ]),
        ]
        return canvas(name, reference, match, 0, children)

    labels = [
        ("GameStartButton", [p + ":Button" for p in both("GameStartButton")]),
        ("GameStartButtonAnimation", [p + ":Animator" for p in both("GameStartButton")]),
        ("OptionMenuButton", [p + ":Button" for p in both("OptionMenuButton")]),
        ("GameCenterButton", [p + ":Button" for p in both("GameCenterButton")]),
        ("GameCenterButtonText", [p + ":BindMenuMessage" for p in both("GameCenterButton/Text")]),
        ("CloudSaveButton", [p + ":Button" for p in both("CloudSaveButton")]),
        ("CloudSaveButtonText", [p + ":BindMenuMessage" for p in both("CloudSaveButton/Text")]),
        ("Logo_J", [p + ":Image" for p in both("Logos/Logo_J")]),
        ("Logo_E", [p + ":Image" for p in both("Logos/Logo_E")]),
        ("BG", [p + ":SpriteList" for p in both("BG")]),
        ("VersionText", [p + ":Text" for p in both("VersionText")]),
        ("LanguageSprite", [p + ":SpriteList" for p in both("LanguageSprite")]),
        ("CopyrightText", [p + ":BindMenuMessage" for p in both("HideOnSwitch/Announce/CopyrightText")]),
        ("ShowOnlyOnSwitch", both("ShowOnlyOnSwitch")),
        ("HideOnSwitch", [p for o in ("Landscape", "Portrait") for p in
                          (o + "/HideOnSwitch", o + "/HideOnSwitch/Announce", o + "/HideOnSwitch/Announce/Steam")]),
        ("Quit", []),
        ("Cursor", [p + ":RectTransform" for p in both("GameStartButton/Cursor")]),
        ("LogoAnimator", [p + ":Animator" for p in both("Logos")]),
        ("MouseOver", [p + ":OnMouseOver" for p in both("GameStartButton")]),
    ]
    root = obj("MainTitle", [label_table("MainTitle", labels)], [orientation(n, r, m) for n, r, m in ORIENTATIONS])
    return {"assets": assets, "root": resolve(root)}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    genlib.draw_sheet(os.path.join(here, "LogoArt.png"), os.path.join(here, "LogoArt.sheet.json"), "UI/LogoArt",
                      1200, 1100, logo_art(), SAMPLES)
    genlib.draw_sheet(os.path.join(here, "MainTitleArt.png"), os.path.join(here, "MainTitleArt.sheet.json"),
                      "UI/MainTitleArt", 576, 408, main_title_art(), SAMPLES)
    write_json(os.path.join(here, "Logo.json"), logo_layout())
    write_json(os.path.join(here, "MainTitle.json"), main_title_layout())


if __name__ == "__main__":
    main()
