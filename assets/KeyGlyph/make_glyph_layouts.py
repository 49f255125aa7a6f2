#!/usr/bin/env python3
"""Writes the stand-in layouts of the extended key configuration
("UI/KeyConfigSteam") and of the key guide ("UI/OpManualMenu"), both
arrangements, into ../UI/. Their key glyphs show the sprites of the sheet
"KeyGlyph/KeyIcon" (make_key_icons.py, whose GLYPHS fill the glyph tables);
the virtual pad page reuses the pad picture of "KeyConfig/Pictures" with its
markers. The building blocks (objects, buttons, captions, animators, the
pad row, the control table) are those of ../KeyConfig/make_layouts.py. Run
it again after a change; the layouts are committed."""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "KeyConfig"))
import make_key_icons as icons  # noqa: E402
import make_layouts as kc  # noqa: E402

from make_layouts import (ACCENT, BACK, BUTTON, COVER, CURSOR, SAVE, WHITE, at, button, canvas, caption,  # noqa: E402
                          clip, common_assets, curve, finish, image, node, row_table, stretch, text_component)

KEYS = "KeyGlyph/KeyIcon#"


def glyph_tables():
    """The two glyph tables of a SteamKeyImage: key codes and logical keys to sprites."""
    return {
        "m_keyImageList": {"keys": [code for code, _ in icons.GLYPHS["codes"]],
                           "values": [KEYS + name for _, name in icons.GLYPHS["codes"]]},
        "m_gameKeyImageList": {"keys": [key for key, _ in icons.GLYPHS["keys"]],
                               "values": [KEYS + name for _, name in icons.GLYPHS["keys"]]},
    }


def key_image(name, x, first_sprite, label, index):
    """One key glyph, right-aligned in its row at `x` from the row's right edge."""
    components = [{"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
                   "anchoredPosition": [x, 0], "sizeDelta": [96, 64]},
                  image(WHITE, KEYS + first_sprite, raycast=False, preserve=True),
                  dict({"type": "SteamKeyImage", "m_image": "@"}, **glyph_tables())]
    return node(name, components, rowlabels=[(label, "SteamKeyImage", index)])


def row_text(label, size, width):
    return node("Text", [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                          "anchoredPosition": [24, 0], "sizeDelta": [width, 150]},
                         text_component(size, "MiddleLeft"),
                         {"type": "BindMenuMessage", "m_text": "@", "m_label": "KEYCONFIG_CONTROL_NONE"}],
                rowlabels=[(label, "BindMenuMessage", 0)])


def key_row(height, text_width, font):
    """The row template of the keyboard and controller pages (and of the key
    guide): cursor, button, the name and two key glyphs (main, mouse)."""
    return node("MenuItemTop", [{"type": "RectTransform", "sizeDelta": [0, height]},
                                {"type": "LayoutElement", "preferredHeight": height}, row_table()], [
        node("Cursor", [stretch(), image(CURSOR, raycast=False), {"type": "Animator", "controller": "#Cursor"}],
             rowlabels=[("MenuItemCursor", "Animator", 0)]),
        node("Button", [stretch(6, 6), image(BUTTON), {"type": "Button", "transition": "None"},
                        {"type": "Animator", "controller": "#ButtonSelect"}],
             [row_text("MenuItemText", font, text_width), key_image("KeyImage", -124, "W", "MenuItemKeyImage", 0),
              key_image("MouseImage", -16, "Mouse0", "MenuItemKeyImage", 1)],
             rowlabels=[("MenuItemButton", "Button", 0)]),
    ], labels=[("MenuItemTop", "ViewComponentCollectionDontCSOutput", 0)])


def column(name, x, y, width, height, label, index):
    return node(name, [at(x, y, width, height),
                       {"type": "VerticalLayoutGroup", "spacing": 8, "childControlHeight": True,
                        "childForceExpandHeight": False}],
                labels=[(label, "RectTransform", index)])


# ---- UI/KeyConfigSteam -----------------------------------------------------------------------------

def steam_assets():
    assets = common_assets()
    assets["DialogIn"] = clip(0.2, [curve("CanvasGroup.alpha", [[0, 0], [0.2, 1]]),
                                    curve("RectTransform.localScale.x", [[0, 0.9], [0.2, 1]]),
                                    curve("RectTransform.localScale.y", [[0, 0.9], [0.2, 1]])])
    assets["DialogOut"] = clip(0.2, [curve("CanvasGroup.alpha", [[0, 1], [0.2, 0]]),
                                     curve("RectTransform.localScale.x", [[0, 1], [0.2, 0.9]]),
                                     curve("RectTransform.localScale.y", [[0, 1], [0.2, 0.9]])])
    return assets


def vpad_row(width):
    """The virtual pad page's row template (row 0 itself): cursor, button with
    the pad picture, a console glyph and the key name."""
    return kc.pad_row("MenuVPadTop", width,
                      ("MenuVPadText", "MenuVPadIcon", "MenuVPadSwitchIcon", "MenuVPadCursor", "MenuVPadButton"))


def vpad_page(pad_at, list_at, list_size):
    rows = kc.row_list(*list_at, list_size, [vpad_row(list_size[0])])
    return node("RootVPad", [stretch()], [kc.vpad_picture(*pad_at), rows], active=False,
                labels=[("RootVPad", "RectTransform", 0)])


def key_page(name, root_label, column_label, columns):
    """A keyboard or controller page: its column parents."""
    return node(name, [stretch()], [column("Column%d" % i, x, y, w, h, column_label, i)
                                    for i, (x, y, w, h) in enumerate(columns)],
                active=False, labels=[(root_label, "RectTransform", 0)])


def capture_panel(x, y, w, h):
    """The capture panel ("press a key"): a clip player with DialogIn and
    DialogOut, its text and the cancel button, which knows the pointer over it."""
    return node("Dialog", [at(x, y, w, h), image("#101828f2"), {"type": "CanvasGroup"},
                           {"type": "Animation", "clips": ["#DialogIn", "#DialogOut"]}], [
        node("Frame", [stretch(), image(ACCENT, raycast=False)], [node("Inner", [stretch(4, 4), image("#101828ff", raycast=False)])]),
        node("Text", [at(-150, 0, w - 400, h - 20), text_component(44, "MiddleLeft"),
                      {"type": "BindMenuMessage", "m_text": "@", "m_label": "KEYCONFIGSTEAM_DIALOG_TEXT_KEYBOARD"}],
             labels=[("DialogText", "BindMenuMessage", 0)]),
        button("CancelButton", w / 2 - 160, 0, 260, h - 50, BACK, "#ButtonSelect", "COMMON_CANCEL",
               labels=[("DialogButton", "Button", 0)], extra=[{"type": "OnMouseOver"}]),
    ], active=False, labels=[("DialogTop", "RectTransform", 0), ("DialogAnim", "Animation", 0)])


def steam_side(orientation):
    portrait = orientation == "Portrait"
    if portrait:
        tabs_y, tab_x = 760, (-340, 0, 340)
        columns = [(0, 60, 760, 10 * 120 + 9 * 8)]
        pad_at, list_at, list_size = (0, 430), (0, -250), (960, 700)
        buttons_y, buttons_x, button_size = -720, (-330, 0, 330), (300, 100)
        panel = (0, -720, 1040, 200)
    else:
        tabs_y, tab_x = 470, (150, 470, 790)
        columns = [(-420, 30, 760, 5 * 120 + 4 * 8), (420, 30, 760, 5 * 120 + 4 * 8)]
        pad_at, list_at, list_size = (-480, 20), (480, 30), (860, 640)
        buttons_y, buttons_x, button_size = -370, (200, 480, 760), (250, 90)
        panel = (0, -370, 1840, 170)
    bw, bh = button_size
    cover = lambda label, active=True: node("Cover", [stretch(), image(COVER, raycast=False)], active=active,
                                            labels=[(label, "RectTransform", 0)])
    return canvas(orientation, 210, [
        node("Title", [at(40, -30, 900, 100, (0, 1), (0, 1))], [caption("Text", "KEYCONFIG_MENU_TITLE", 56, "MiddleLeft")]),
        button("TabKeyboard", tab_x[0], tabs_y, 300, 84, BUTTON, "#TabSelect", "OPMANUALMENU_TAB_KEYBOARD",
               labels=[("TabButton", "Button", 0)]),
        button("TabController", tab_x[1], tabs_y, 300, 84, BUTTON, "#TabSelect", "OPMANUALMENU_TAB_CONTROLLER",
               labels=[("TabButton", "Button", 1)]),
        button("TabVPad", tab_x[2], tabs_y, 300, 84, BUTTON, "#TabSelect", "KEYCONFIG_TITLE_VPAD",
               labels=[("TabButton", "Button", 2)]),
        key_page("RootKeyboard", "RootKeyboard", "MenuItemRootKeyboard", columns),
        key_page("RootController", "RootController", "MenuItemRootController", columns),
        vpad_page(pad_at, list_at, list_size),
        node("Templates", [at(0, 0, 760, 120)], [key_row(120, 450, 40)], active=False),
        button("SaveButton", buttons_x[0], buttons_y, bw, bh, SAVE, "#ButtonDecide", "KEYCONFIG_BUTTON_SAVE",
               labels=[("SaveButton", "Button", 0)], children=[cover("SaveButtonDisable")]),
        button("ResetButton", buttons_x[1], buttons_y, bw, bh, BUTTON, "#ButtonDecide", "KEYCONFIG_BUTTON_RESET",
               labels=[("ResetButton", "Button", 0)], children=[cover("ResetButtonDisable")]),
        button("BackButton", buttons_x[2], buttons_y, bw, bh, BACK, "#ButtonDecide", "KEYCONFIG_BUTTON_BACK",
               labels=[("BackButton", "Button", 0)]),
        capture_panel(*panel),
    ])


# ---- UI/OpManualMenu ---------------------------------------------------------------------------------

def guide_page(name, root_label, column_label, title_label, columns, title_at):
    kids = [node("PageTitle", [at(*title_at, 900, 80)], [caption("Text", title_label, 44)])]
    kids += [column("Column%d" % i, x, y, w, h, column_label, i) for i, (x, y, w, h) in enumerate(columns)]
    return node(name, [stretch()], kids, active=False, labels=[(root_label, "RectTransform", 0)])


def guide_side(orientation):
    portrait = orientation == "Portrait"
    if portrait:
        tabs_y, tab_x = 760, (-170, 170)
        columns = [(0, 0, 760, 8 * 120 + 7 * 8)]
        title_at = (0, 600)
        back_at = (0, -720, 300, 100)
    else:
        tabs_y, tab_x = 470, (470, 790)
        columns = [(-420, -20, 760, 4 * 120 + 3 * 8), (420, -20, 760, 4 * 120 + 3 * 8)]
        title_at = (0, 330)
        back_at = (760, -370, 250, 90)
    return canvas(orientation, 200, [
        node("Title", [at(40, -30, 900, 100, (0, 1), (0, 1))], [caption("Text", "OPTION_TOP_OPMANUAL_MENU", 56, "MiddleLeft")]),
        button("TabKeyboard", tab_x[0], tabs_y, 300, 84, BUTTON, "#TabSelect", "OPMANUALMENU_TAB_KEYBOARD",
               labels=[("TabButton", "Button", 0)]),
        button("TabController", tab_x[1], tabs_y, 300, 84, BUTTON, "#TabSelect", "OPMANUALMENU_TAB_CONTROLLER",
               labels=[("TabButton", "Button", 1)]),
        guide_page("RootKeyboard", "RootKeyboard", "MenuButtonRootKeyboard", "OPMANUALMENU_TAB_TITLE_KEYBOARD",
                   columns, title_at),
        guide_page("RootController", "RootController", "MenuButtonRootController", "OPMANUALMENU_TAB_TITLE_CONTROLLER",
                   columns, title_at),
        node("Templates", [at(0, 0, 760, 120)], [key_row(120, 500, 40)], active=False),
        button("BackButton", *back_at, BACK, "#ButtonDecide", "KEYCONFIG_BUTTON_BACK", labels=[("BackButton", "Button", 0)]),
    ])


def main():
    ui = os.path.join(HERE, "..", "UI")
    layouts = {
        "KeyConfigSteam": finish("KeyConfigSteam", "KeyConfigSteam", steam_assets(), steam_side("Landscape"),
                                 steam_side("Portrait")),
        "OpManualMenu": finish("OpManualMenu", "OpManualMenu", common_assets(), guide_side("Landscape"),
                               guide_side("Portrait")),
    }
    for name, document in layouts.items():
        with open(os.path.join(ui, name + ".json"), "w") as f:
            f.write(kc.dump(document) + "\n")


if __name__ == "__main__":
    main()
