#!/usr/bin/env python3
"""Writes the stand-in layouts of the key configuration ("UI/KeyConfig") and
the operation manual ("UI/OpManual"), both arrangements, into ../UI/. The
markers of the controller pictures sit on the button points that
make_pictures.py draws (its POINTS). Run it again after a change; the layouts
are committed."""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import clip  # noqa: E402
from make_pictures import POINTS, SIZES  # noqa: E402

SHEET = "KeyConfig/Pictures#"
GLYPHS = "Switch/SwitchIcon#"

BG = "#1b2230ff"
PANEL = "#263044ff"
BUTTON = "#34405aff"
ACCENT = "#3d7be0ff"
CURSOR = "#ffd040ff"
SAVE = "#2f9e62ff"
BACK = "#c04040ff"
COVER = "#0a0e16b8"
WHITE = "#ffffffff"


def rgba(hex_colour):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 4) for i in (0, 2, 4, 6)]


# ---- objects ------------------------------------------------------------------------
#
# A node is a layout object with two extra keys, removed on output:
# "_labels": [(enum label, component type, index)] for the layout's control
# table, and "_rowlabels": the same for the nearest row table above it.
# Strings starting with "@" in component fields are paths relative to the
# node: "@" is the node itself, "@/A/B" an object below it.


def node(name, components=(), children=(), active=True, labels=(), rowlabels=()):
    n = {"name": name, "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    if labels:
        n["_labels"] = list(labels)
    if rowlabels:
        n["_rowlabels"] = list(rowlabels)
    return n


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    return genlib.anchored(anchor, pivot or (0.5, 0.5), (x, y), (w, h))


def stretch(inset_x=0, inset_y=0):
    if inset_x or inset_y:
        return genlib.stretch(sizeDelta=[-2 * inset_x, -2 * inset_y])
    return genlib.stretch()


def image(colour=WHITE, sprite=None, raycast=True, preserve=False):
    c = {"type": "Image", "color": colour}
    if sprite:
        c["sprite"] = sprite
    if not raycast:
        c["raycastTarget"] = False
    if preserve:
        c["preserveAspect"] = True
    return c


def text_component(size, align="MiddleCenter", colour=WHITE, overflow=False):
    if overflow:
        return genlib.text_component(size, align, colour, horizontalOverflow="Overflow")
    return genlib.text_component(size, align, colour)


def caption(name, label, size, align="MiddleCenter", colour=WHITE, inset=0, labels=()):
    """A text showing one menu message."""
    return node(name, [stretch(inset, 0), text_component(size, align, colour),
                       {"type": "BindMenuMessage", "m_text": "@", "m_label": label}], labels=labels)


def button(name, x, y, w, h, colour, controller, label=None, labels=(), children=(), active=True, extra=()):
    kids = list(children)
    if label:
        kids.insert(0, caption("Text", label, 40))
    return node(name, [at(x, y, w, h), image(colour), {"type": "Button", "transition": "None"},
                       {"type": "Animator", "controller": controller}] + list(extra), kids, active, labels)


def glyph_icon(name, x, y, glyph, labels=()):
    """A shoulder glyph: the animator on the object, the glyph widget (hidden
    on the phone) below it."""
    return node(name, [at(x, y, 72, 72), {"type": "Animator", "controller": "#IconEnter"}],
                [node("Glyph", [stretch(), {"type": "SwitchButtonImage", "sprite": GLYPHS + glyph,
                                            "raycastTarget": False}])], labels=labels)


def marker(glyph, x, y, size):
    return node("Point" + glyph, [at(x, y, size, size), image(WHITE, SHEET + "Point", raycast=False)], active=False)


def markers(picture, scale, glyphs=None, size=84):
    """The markers of a picture drawn `scale` times its sprite size, centred on its points."""
    w, h = SIZES[picture]
    out = []
    for glyph, (px, py) in POINTS[picture].items():
        if glyphs is not None and glyph not in glyphs:
            continue
        out.append((glyph, marker(glyph, round(px * scale - w * scale / 2), round(h * scale / 2 - py * scale), size)))
    return out


def point_list(found, prefix):
    return [{"iconType": glyph, "obj": prefix + "/" + m["name"]} for glyph, m in found]


def canvas(orientation, sorting, children):
    portrait = orientation == "Portrait"
    return node(orientation, genlib.canvas_components(orientation, [1080, 1920] if portrait else [1920, 1080],
                                                      1 if portrait else 0, sorting),
                [node("Background", [stretch(), image(BG)])] + children)


def row_table():
    """The table of a row template (filled by finish)."""
    return {"type": "ViewComponentCollectionDontCSOutput", "components": {"shared": [], "landscape": [], "portrait": []}}


def pad_row(top, width, labels, press_time=False):
    """A row template (row 0 itself) showing a pad key: cursor, button with the
    pad picture, the console glyph and the key name. `labels` are the row
    labels of the name, the picture, the glyph, the cursor and the button;
    `press_time` makes the button tell a long press."""
    text_label, icon_label, glyph_label, cursor_label, button_label = labels
    name = node("Name", [at(60, 0, width - 200, 80), text_component(40, "MiddleLeft", overflow=True),
                         {"type": "BindMenuMessage", "m_text": "@", "m_label": "KEYCONFIG_CONTROL_NONE"},
                         {"type": "ScrollText", "m_enableMask": True, "m_inType": "HighSpeed_FirstDirect"}],
                rowlabels=[(text_label, "BindMenuMessage", 0)])
    icon = node("Icon", [at(-width / 2 + 70, 0, 76, 76), image(WHITE, ROW_SPRITES[0], raycast=False),
                         {"type": "SpriteList", "m_sprites": ROW_SPRITES}], rowlabels=[(icon_label, "SpriteList", 0)])
    glyph = node("Glyph", [at(-width / 2 + 70, 0, 64, 64), {"type": "SwitchButtonImage", "sprite": GLYPHS + "A",
                                                            "raycastTarget": False}],
                 rowlabels=[(glyph_label, "SwitchButtonImage", 0)])
    press = [{"type": "CheckPressTime"}] if press_time else []
    return node(top, [{"type": "RectTransform", "sizeDelta": [0, 100]},
                      {"type": "LayoutElement", "preferredHeight": 100}, row_table()], [
        node("Cursor", [stretch(), image(CURSOR, raycast=False), {"type": "Animator", "controller": "#Cursor"}],
             rowlabels=[(cursor_label, "Animator", 0)]),
        node("Button", [stretch(8, 8), image(BUTTON), {"type": "Button", "transition": "None"}] + press +
             [{"type": "Animator", "controller": "#ButtonSelect"}],
             [icon, glyph, name], rowlabels=[(button_label, "Button", 0)]),
    ], labels=[(top, "ViewComponentCollectionDontCSOutput", 0)])


def row_list(x, y, size, rows, labels=()):
    """A vertical scroll list at (x, y) whose content holds `rows`."""
    content = node("Content", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                "sizeDelta": [0, 0]},
                               {"type": "VerticalLayoutGroup", "spacing": 8, "childControlHeight": True},
                               {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                   rows, labels=labels)
    return node("List", [at(x, y, *size),
                         {"type": "ScrollRect", "content": "@/Viewport/Content", "viewport": "@/Viewport",
                          "horizontal": False, "movementType": "Clamped"}],
                [node("Viewport", [stretch(), image("#ffffff01"), {"type": "Mask", "showMaskGraphic": False}], [content])])


def vpad_picture(x, y):
    """The pad picture, 1.6 times its sprite, with the markers on its points."""
    pad_scale = 1.6
    pad_markers = markers("VPad", pad_scale)
    w, h = SIZES["VPad"]
    return node("Picture", [at(x, y, w * pad_scale, h * pad_scale), image(WHITE, SHEET + "VPad", raycast=False),
                            {"type": "KeyConfigImageVPad", "m_pointImage": point_list(pad_markers, "@")}],
                [m for _, m in pad_markers], labels=[("ImageVPad", "KeyConfigImageVPad", 0)])


# ---- animation assets -------------------------------------------------------------------------

def curve(prop, keys, path=""):
    return genlib.curve(path, prop, keys)


def colour_clip(hex_colour):
    r, g, b, a = rgba(hex_colour)
    return clip(0.1, [curve("Graphic.color.r", [[0, r]]), curve("Graphic.color.g", [[0, g]]),
                      curve("Graphic.color.b", [[0, b]]), curve("Graphic.color.a", [[0, a]])])


def press_clip():
    keys = [[0, 1], [0.1, 0.92], [0.25, 1]]
    return clip(0.25, [curve("RectTransform.localScale.x", keys), curve("RectTransform.localScale.y", keys)])


def still_clip():
    return clip(0.1, [curve("RectTransform.localScale.x", [[0, 1]]), curve("RectTransform.localScale.y", [[0, 1]])])


def if_(parameter, mode="If"):
    return {"parameter": parameter, "mode": mode}


bool_controller = genlib.bool_controller


def common_assets():
    return {
        "Still": still_clip(),
        "Press": press_clip(),
        "ButtonSelect": bool_controller("Select", "Normal", "Selected", "#Still", "#Press"),
        "ButtonDecide": bool_controller("Decide", "Normal", "Decided", "#Still", "#Press"),
        "TabNormal": colour_clip(BUTTON),
        "TabSelected": colour_clip(ACCENT),
        "TabSelect": bool_controller("Select", "Normal", "Selected", "#TabNormal", "#TabSelected"),
        "CursorOff": clip(0.1, [curve("Graphic.color.a", [[0, 0]])]),
        "CursorOn": clip(0.1, [curve("Graphic.color.a", [[0, 0], [0.1, 1]])]),
        "CursorEnter": clip(0.25, [curve("Graphic.color.a", [[0, 1], [0.1, 0.3], [0.25, 1]])]),
        "Cursor": {
            "kind": "AnimatorController",
            "parameters": [{"name": "Select", "type": "Bool"}, {"name": "Enter", "type": "Bool"}],
            "defaultState": "Off",
            "states": [{"name": "Off", "clip": "#CursorOff"}, {"name": "On", "clip": "#CursorOn"},
                       {"name": "Enter", "clip": "#CursorEnter"}],
            "transitions": [{"from": "Off", "to": "On", "conditions": [if_("Select")]},
                            {"from": "On", "to": "Off", "conditions": [if_("Select", "IfNot")]},
                            {"from": "On", "to": "Enter", "conditions": [if_("Enter")]},
                            {"from": "Enter", "to": "On", "conditions": [if_("Enter", "IfNot")]}],
        },
        "IconEnter": {
            "kind": "AnimatorController", "parameters": [{"name": "Enter", "type": "Trigger"}], "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": "#Still"}, {"name": "Enter", "clip": "#Press"}],
            "transitions": [{"from": "Idle", "to": "Enter", "conditions": [if_("Enter")]},
                            {"from": "Enter", "to": "Idle", "hasExitTime": True, "exitTime": 1}],
        },
    }


# ---- the control table ------------------------------------------------------------------------

def finish(enum, root_name, assets, landscape, portrait):
    """The layout document: "@" paths resolved, the control table and the row
    tables filled. Labels are (label, component type, index); several
    controls of one row may share a label (a row's two key glyphs)."""
    root = node(root_name, [], [landscape, portrait])
    entries = {}  # label -> {orientation: {index: ref}}

    def resolve(value, path):
        if isinstance(value, str) and value.startswith("@"):
            return path + value[1:]
        if isinstance(value, list):
            return [resolve(v, path) for v in value]
        if isinstance(value, dict):
            return {k: resolve(v, path) for k, v in value.items()}
        return value

    def walk(n, path, orientation, row):
        n["components"] = [resolve(c, path) for c in n["components"]]
        for label, kind, index in n.pop("_labels", []):
            entries.setdefault(label, {}).setdefault(orientation, {})[index] = path + ":" + kind
        if row is not None:
            for label, kind, index in n.pop("_rowlabels", []):
                row.setdefault(label, {})[index] = path + ":" + kind
                # The layout's own lookups of a row control reach the template.
                entries.setdefault(label, {}).setdefault(orientation, {})[index] = path + ":" + kind
        own = None
        for c in n["components"]:
            if c["type"] == "ViewComponentCollectionDontCSOutput":
                own = {}
        for child in n["children"]:
            walk(child, path + "/" + child["name"], orientation, own if own is not None else row)
        if own is not None:
            table = next(c for c in n["components"] if c["type"] == "ViewComponentCollectionDontCSOutput")
            table["components"]["shared"] = [
                {"enum": enum, "label": label, "components": [found[i] for i in range(max(found) + 1)]}
                for label, found in own.items()]
        if not n["children"]:
            del n["children"]

    for top in (landscape, portrait):
        walk(top, top["name"], top["name"], None)

    def records(orientations):
        out = []
        for label, per in entries.items():
            refs = []
            for o in orientations:
                if o in per:
                    found = per[o]
                    refs += [found.get(i) for i in range(max(found) + 1)]
            if refs:
                out.append({"enum": enum, "label": label, "components": refs})
        return out

    root["components"] = [{
        "type": "ViewComponentCollection",
        "components": {"shared": records(["Landscape", "Portrait"]), "landscape": records(["Landscape"]),
                       "portrait": records(["Portrait"])},
        "landscapeRoot": "Landscape",
        "portraitRoot": "Portrait",
    }]
    return {"assets": assets, "root": root}


# ---- UI/KeyConfig ----------------------------------------------------------------------------

ROW_SPRITES = [SHEET + n for n in ("A", "B", "START", "SELECT", "Up", "Down", "Left", "Right")]


def key_config_row(width):
    """The row template: cursor, button with the pad picture, the glyph and the key name."""
    return pad_row("MenuItemTop", width, ("MenuText", "MenuIcon", "MenuIconSwitch", "MenuCursor", "MenuButton"),
                   press_time=True)


def key_config_pictures(pad_at, handheld_at, single_at):
    """The two tab pages: the pad picture, and the controller drawings."""
    top_vpad = node("TopVPad", [at(*pad_at, 900, 700)], [vpad_picture(0, 0)], labels=[("TopVPad", "RectTransform", 0)])

    hs = 1.4
    w, h = SIZES["HandheldFront"]
    front_markers = markers("HandheldFront", hs, size=64)
    top_markers = markers("HandheldTop", hs, size=64)
    front = node("Front", [stretch(), image(WHITE, SHEET + "HandheldFront", raycast=False)], [m for _, m in front_markers])
    top = node("Top", [stretch(), image(WHITE, SHEET + "HandheldTop", raycast=False)], [m for _, m in top_markers])
    controller = node("Controller", [at(*handheld_at, w * hs, h * hs), {
        "type": "KeyConfigImageHandheld",
        "m_pointImage": point_list(front_markers, "@/Front") + point_list(top_markers, "@/Top"),
        "m_imageFront": "@/Front", "m_imageTop": "@/Top"}], [front, top], labels=[("ImageHandheld", "KeyConfigImageHandheld", 0)])
    w, h = SIZES["SingleFront"]
    left_glyphs = {"StickLPress", "Up", "Down", "Left", "Right", "SL", "SR", "Minus"}
    right_glyphs = {"StickRPress", "A", "B", "X", "Y", "SL", "SR", "Plus"}
    single_front = markers("SingleFront", 1.0, left_glyphs, 56)
    single_front_r = markers("SingleFront", 1.0, right_glyphs, 56)
    single_top_l = markers("SingleTop", 1.0, {"L", "ZL"}, 56)
    single_top_r = markers("SingleTop", 1.0, {"R", "ZR"}, 56)
    # The right half's markers share the drawing; their objects get names of their own.
    for glyph, m in single_front_r + single_top_r:
        m["name"] = "Right" + m["name"]
    sfront = node("Front", [stretch(), image(WHITE, SHEET + "SingleFront", raycast=False)],
                  [m for _, m in single_front + single_front_r])
    stop = node("Top", [stretch(), image(WHITE, SHEET + "SingleTop", raycast=False)],
                [m for _, m in single_top_l + single_top_r])
    single = node("Single", [at(*single_at, w, h), {
        "type": "KeyConfigImageSingle",
        "m_pointImageLeft": point_list(single_front, "@/Front") + point_list(single_top_l, "@/Top"),
        "m_pointImageRight": point_list(single_front_r, "@/Front") + point_list(single_top_r, "@/Top"),
        "m_imageFront": "@/Front", "m_imageTop": "@/Top"}], [sfront, stop])
    top_handheld = node("TopHandheld", [stretch()], [controller, single], active=False,
                        labels=[("TopHandheld", "RectTransform", 0)])
    return top_vpad, top_handheld


def key_config_side(orientation):
    portrait = orientation == "Portrait"
    if portrait:
        tabs_y, tab_x = 760, (-170, 170)
        icons_x = (-380, 380)
        pad_at, handheld_at, single_at = (0, 430), (0, 500), (0, 220)
        list_at, list_size = (0, -250), (960, 700)
        buttons_y, buttons_x, button_size = -720, (-330, 0, 330), (300, 100)
    else:
        tabs_y, tab_x = 470, (330, 650)
        icons_x = (150, 830)
        pad_at, handheld_at, single_at = (-480, 20), (-480, 140), (-480, -230)
        list_at, list_size = (480, 60), (860, 700)
        buttons_y, buttons_x, button_size = -370, (200, 480, 760), (250, 90)
    top_vpad, top_handheld = key_config_pictures(pad_at, handheld_at, single_at)
    scroll = row_list(*list_at, list_size, [key_config_row(list_size[0])], labels=[("MenuItem", "RectTransform", 0)])
    bw, bh = button_size
    cover = lambda label: node("Cover", [stretch(), image(COVER, raycast=False)], labels=[(label, "RectTransform", 0)])
    reset_cover = node("Cover", [stretch(), image(COVER, raycast=False)], active=False,
                       labels=[("ResetButtonDisable", "RectTransform", 0)])
    return canvas(orientation, 210, [
        node("Title", [at(40, -30, 900, 100, (0, 1), (0, 1))], [caption("Text", "KEYCONFIG_MENU_TITLE", 56, "MiddleLeft")]),
        glyph_icon("SwitchIconL", icons_x[0], tabs_y, "L", labels=[("SwitchIconL", "Animator", 0)]),
        button("TabHandheld", tab_x[0], tabs_y, 300, 84, BUTTON, "#TabSelect", "KEYCONFIG_TITLE_HANDHELD",
               labels=[("TabButton", "Button", 0)]),
        button("TabVPad", tab_x[1], tabs_y, 300, 84, BUTTON, "#TabSelect", "KEYCONFIG_TITLE_VPAD",
               labels=[("TabButton", "Button", 1)]),
        glyph_icon("SwitchIconR", icons_x[1], tabs_y, "R", labels=[("SwitchIconR", "Animator", 0)]),
        top_vpad,
        top_handheld,
        scroll,
        button("SaveButton", buttons_x[0], buttons_y, bw, bh, SAVE, "#ButtonDecide", "KEYCONFIG_BUTTON_SAVE",
               labels=[("SaveButton", "Button", 0)], children=[cover("SaveButtonDisable")]),
        button("ResetButton", buttons_x[1], buttons_y, bw, bh, BUTTON, "#ButtonDecide", "KEYCONFIG_BUTTON_RESET",
               labels=[("ResetButton", "Button", 0)], children=[reset_cover]),
        button("BackButton", buttons_x[2], buttons_y, bw, bh, BACK, "#ButtonDecide", "KEYCONFIG_BUTTON_BACK",
               labels=[("BackButton", "Button", 0)]),
    ])


# ---- UI/OpManual --------------------------------------------------------------------------------

HANDHELD_ROWS = [  # MenuItemType order: glyph of the row
    "ZL", "L", "Minus", "StickL", "StickLPress", "Up", "Down", "Right", "Left",
    "ZR", "R", "Plus", "A", "B", "X", "Y", "StickR", "StickRPress",
]
PAD_ROW_SPRITES = ROW_SPRITES  # VPadIconSpriteList order: A, B, Start, Select, Up, Down, Left, Right
PAD_ROW_FIRST = ["Up", "Down", "Right", "Left", "A", "B", "START", "SELECT"]


def manual_row(index, x, y, width, height, sprites, first_sprite, font, with_glyph):
    icon = node("Icon", [at(-width / 2 + height / 2 + 10, 0, height - 14, height - 14),
                         image(WHITE, first_sprite, raycast=False), {"type": "SpriteList", "m_sprites": sprites}],
                labels=[("MenuIcon", "SpriteList", index)])
    kids = [icon]
    if with_glyph:
        kids.append(node("Glyph", [at(-width / 2 + height / 2 + 10, 0, height - 20, height - 20),
                                   {"type": "SwitchButtonImage", "sprite": first_sprite, "raycastTarget": False}],
                         labels=[("MenuIconSwitch", "SwitchButtonImage", index)]))
    kids.append(node("Text", [at(height / 2 + 10, 0, width - height - 40, height - 10),
                              text_component(font, "MiddleLeft", overflow=True),
                              {"type": "BindMenuMessage", "m_text": "@", "m_label": "KEYCONFIG_CONTROL_NONE"},
                              {"type": "ScrollText", "m_enableMask": True, "m_inType": "HighSpeed_FirstDirect"}],
                     labels=[("MenuText", "BindMenuMessage", index)]))
    return node("Row%02d" % index, [at(x, y, width, height), image(PANEL, raycast=False)], kids)


def manual_assets():
    assets = common_assets()
    assets["PresetNormal"] = colour_clip(BUTTON)
    assets["PresetSelected"] = colour_clip(ACCENT)
    assets["PresetLook"] = {
        "kind": "AnimatorController",
        "parameters": [{"name": "Normal", "type": "Trigger"}, {"name": "Selected", "type": "Trigger"}],
        "defaultState": "Normal",
        "states": [{"name": "Normal", "clip": "#PresetNormal"}, {"name": "Selected", "clip": "#PresetSelected"}],
        "transitions": [{"from": "Any", "to": "Normal", "conditions": [if_("Normal")]},
                        {"from": "Any", "to": "Selected", "conditions": [if_("Selected")]}],
    }
    assets["PresetCursor"] = bool_controller("Select", "Off", "On", "#CursorOff", "#CursorOn")
    assets["AnnounceHidden"] = clip(0.1, [curve("CanvasGroup.alpha", [[0, 0]])])
    assets["AnnounceShow"] = clip(2.0, [curve("CanvasGroup.alpha", [[0, 0], [0.2, 1], [1.6, 1], [2.0, 0]])])
    assets["Announce"] = {
        "kind": "AnimatorController", "parameters": [{"name": "Announce", "type": "Trigger"}],
        "defaultState": "Hidden",
        "states": [{"name": "Hidden", "clip": "#AnnounceHidden"}, {"name": "Show", "clip": "#AnnounceShow"}],
        "transitions": [{"from": "Any", "to": "Show", "conditions": [if_("Announce")]},
                        {"from": "Show", "to": "Hidden", "hasExitTime": True, "exitTime": 1}],
    }
    return assets


def manual_side(orientation):
    portrait = orientation == "Portrait"
    if portrait:
        tabs_y, tab_x = 760, (-170, 0, 0, 170)
        picture_at, picture_scale, half_x = (0, 470), 1.3, 250
        rows_at, row_w, row_h, rows_top = (0, -130), 960, 84, 315
        hh_at, hh_cols, hh_top, hh_w = (0, 520), (-250, 250), 250, 480
        presets_y, presets_x, preset_size = -560, (-330, 0, 330), (280, 96)
        icons_x = (-510, 510)
        keyconfig_at, back_at = (-190, -720, 480, 96), (330, -720, 300, 96)
    else:
        tabs_y, tab_x = 470, (200, 360, 360, 520)
        picture_at, picture_scale, half_x = (-460, 110), 1.2, 230
        rows_at, row_w, row_h, rows_top = (480, 50), 860, 80, 301
        hh_at, hh_cols, hh_top, hh_w = (-460, 110), (270, 690), 360, 400
        presets_y, presets_x, preset_size = -270, (-760, -460, -160), (260, 90)
        icons_x = (-930, 10)
        keyconfig_at, back_at = (300, -380, 440, 90), (760, -380, 260, 90)

    # The pad page: the picture (preset frame and the two halves) and eight rows.
    w, h = SIZES["VPadPresetA"]
    hw = SIZES["VPadLeft"][0] * picture_scale
    picture = node("Picture", [at(*picture_at, w * picture_scale, h * picture_scale)], [
        node("PresetA", [stretch(), image(WHITE, SHEET + "VPadPresetA", raycast=False)],
             labels=[("VPadImagePreset_A", "RectTransform", 0)]),
        node("PresetB", [stretch(), image(WHITE, SHEET + "VPadPresetB", raycast=False)], active=False,
             labels=[("VPadImagePreset_B", "RectTransform", 0)]),
        node("Left", [at(-half_x, 0, hw, hw), image(WHITE, SHEET + "VPadLeft", raycast=False)],
             labels=[("VPadLeft", "RectTransform", 0)]),
        node("Right", [at(half_x, 0, hw, hw), image(WHITE, SHEET + "VPadRight", raycast=False)],
             labels=[("VPadRight", "RectTransform", 0)]),
    ], labels=[("ImageVPad", "RectTransform", 0)])
    pad_rows = [manual_row(18 + i, 0, rows_top - i * (row_h + 6), row_w, row_h, PAD_ROW_SPRITES, SHEET + first, 38, False)
                for i, first in enumerate(PAD_ROW_FIRST)]
    top_vpad = node("TopVPad", [stretch()], [
        picture, node("Rows", [at(*rows_at, row_w, 8 * (row_h + 6))], pad_rows, labels=[("MenuItem", "RectTransform", 1)]),
    ], labels=[("TopVPad", "RectTransform", 0)])

    # The handheld page: the controller and eighteen rows in two columns.
    hs = 1.4
    cw, ch = SIZES["HandheldFront"]
    hh_rows = []
    for i, glyph in enumerate(HANDHELD_ROWS):
        col, line = divmod(i, 9)
        hh_rows.append(manual_row(i, hh_cols[col], hh_top - line * 80, hh_w, 72, [], GLYPHS + glyph, 28, True))
    top_handheld = node("TopHandheld", [stretch()], [
        node("Controller", [at(*hh_at, cw * hs, ch * hs), image(WHITE, SHEET + "HandheldFront", raycast=False)],
             labels=[("ImageHandheld", "RectTransform", 0)]),
        node("Rows", [at(0, 0, 10, 10)], hh_rows, labels=[("MenuItem", "RectTransform", 0)]),
    ], active=False, labels=[("TopHandheld", "RectTransform", 0)])

    tabs = [
        button("TabHandheld", tab_x[0], tabs_y, 300, 84, BUTTON, "#TabSelect", "KEYCONFIG_TITLE_HANDHELD",
               labels=[("TabButton", "Button", 0)]),
        button("TabSingleL", tab_x[1], tabs_y, 300, 84, BUTTON, "#TabSelect", "KEYCONFIG_TITLE_SINGLE",
               labels=[("TabButton", "Button", 1)], active=False),
        button("TabSingleR", tab_x[2], tabs_y, 300, 84, BUTTON, "#TabSelect", "KEYCONFIG_TITLE_SINGLE",
               labels=[("TabButton", "Button", 2)], active=False),
        button("TabVPad", tab_x[3], tabs_y, 300, 84, BUTTON, "#TabSelect", "KEYCONFIG_TITLE_VPAD",
               labels=[("TabButton", "Button", 3)]),
    ]

    pw, ph = preset_size
    presets = []
    for (name, label, caption_label), x in zip(
            [("PresetA", "PresetAButton", "OPMANUAL_BUTTON_PRESET_1"), ("PresetB", "PresetBButton", "OPMANUAL_BUTTON_PRESET_2"),
             ("PresetUser", "PresetUserButton", "OPMANUAL_BUTTON_PRESET_USER")], presets_x):
        cursor_label = label.replace("Button", "Cursor")
        presets.append(node(name + "Cursor", [at(x, presets_y, pw + 24, ph + 24), image(CURSOR, raycast=False),
                                              {"type": "Animator", "controller": "#PresetCursor"}],
                            labels=[(cursor_label, "Animator", 0)]))
        presets.append(button(name + "Button", x, presets_y, pw, ph, BUTTON, "#PresetLook", caption_label,
                              labels=[(label, "Button", 0)]))

    announce = node("Announce", [at(*picture_at, 900, 120), image("#000000c8", raycast=False),
                                 {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
                                 {"type": "Animator", "controller": "#Announce"}], [
        node("Text", [stretch(30, 0), text_component(44)], labels=[("AnnounceText", "Text", 0)]),
    ], active=False, labels=[("AnnounceAnimation", "Animator", 0)])

    return canvas(orientation, 200, [
        node("Title", [at(40, -30, 900, 100, (0, 1), (0, 1))],
             [caption("Text", "OPTION_TOP_OPERATION_HELP", 56, "MiddleLeft")]),
    ] + tabs + [
        top_vpad,
        top_handheld,
        glyph_icon("SwitchIconL", icons_x[0], presets_y, "L", labels=[("SwitchIconL", "Animator", 0)]),
    ] + presets + [
        glyph_icon("SwitchIconR", icons_x[1], presets_y, "R", labels=[("SwitchIconR", "Animator", 0)]),
        button("KeyConfigButton", *keyconfig_at, ACCENT, "#ButtonDecide", "OPMANUAL_BUTTON_KEYCONFIG",
               labels=[("KeyConfigButton", "Button", 0)]),
        button("BackButton", *back_at, BACK, "#ButtonDecide", "OPMANUAL_BUTTON_BACK",
               labels=[("BackButton", "Button", 0)]),
        announce,
    ])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ui = os.path.join(here, "..", "UI")
    layouts = {
        "KeyConfig": finish("KeyConfig", "KeyConfig", common_assets(), key_config_side("Landscape"),
                            key_config_side("Portrait")),
        "OpManual": finish("OpManual", "OpManual", manual_assets(), manual_side("Landscape"), manual_side("Portrait")),
    }
    for name, document in layouts.items():
        with open(os.path.join(ui, name + ".json"), "w") as f:
            f.write(dump(document) + "\n")


def dump(value, indent=0):
    """JSON with one member per line and short lists of plain values on one line."""
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [pad + json.dumps(k) + ": " + dump(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value) and len(json.dumps(value)) <= 100:
            return json.dumps(value, ensure_ascii=False)
        if not value:
            return "[]"
        return "[\n" + ",\n".join(pad + dump(v, indent + 1) for v in value) + "\n" + " " * indent + "]"
    return json.dumps(value, ensure_ascii=False)


if __name__ == "__main__":
    main()
