# Writes the stand-in layouts of the debug scenes beside this script:
#   python3 assets/Debug/make_debug_scenes.py
# DebugBoot, RomSelect, Emu, Overlay, DebugCrashSaveData, AchievementsTest and
# SixAxisTest. Each has one arrangement on a canvas that shows at least an
# 800 x 800 square of layout units in either orientation (Expand), with the
# controls anchored to its middle or its edges. Every text a layout shows of
# its own is a menu message; the texts the scenes fill are empty here.
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import genlib  # noqa: E402
from genlib import image, stretch  # noqa: E402
from genlib import obj as node  # noqa: E402

WHITE = "#ffffffff"
TEXT = "#eef2f6ff"
BTN = "#3c5a8cff"
BTN_HI = "#4a6ca8ff"
BTN_DOWN = "#28406aff"
SELECTED = "#c8962cff"
DISABLED = "#4a4a4a80"

# The background of each scene: the window check tells the scenes apart by it.
BACKGROUND = {
    "DebugBoot": "#1c2a44ff",
    "RomSelect": "#1e3a24ff",
    "Emu": "#202024ff",
    "DebugCrashSaveData": "#4a1c1cff",
    "AchievementsTest": "#16383cff",
    "SixAxisTest": "#34204aff",
}
TOP_BUTTON = "#ff9a00ff"  # the overlay's top button


def rect(anchor=(0.5, 0.5), pivot=None, pos=(0, 0), size=(100, 100), **kw):
    """Anchored at `anchor` of the parent, by default with the pivot there too."""
    return genlib.anchored(anchor, pivot if pivot is not None else anchor, pos, size, **kw)


def text(size=30, align="MiddleCenter", color=TEXT, **kw):
    return genlib.text_component(size, align, color, **kw)


def bound(path, label):
    return {"type": "BindMenuMessage", "m_text": path, "m_label": label}


def colors():
    return {"normalColor": BTN, "highlightedColor": BTN_HI, "pressedColor": BTN_DOWN,
            "selectedColor": SELECTED, "disabledColor": DISABLED}


def canvas(name, sort, children, extra=None):
    comps = [{"type": "Canvas", "sortingOrder": sort},
             {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [800, 800],
              "screenMatchMode": "Expand"}]
    if extra:
        comps += extra
    return node(name, comps, children)


def label_text(path, name, label, r, size=30, align="MiddleCenter", color=TEXT):
    return node(name, [r, text(size, align, color), bound(path + "/" + name, label)])


def button(parent, name, r, label=None, size=28, face=WHITE, sign=""):
    """A button whose face is tinted by its state; its caption is the child
    "Caption": a menu message when `label` is given, a sign without letters
    when `sign` is, else the scene fills it."""
    p = parent + "/" + name
    caption = [stretch(sizeDelta=[-12, 0]), text(size, text=sign)]
    if label:
        caption.append(bound(p + "/Caption", label))
    return node(name, [r, image(face), {"type": "Button", "transition": "ColorTint", "targetGraphic": p,
                                        "colors": colors()}],
                [node("Caption", caption)])


def toggle(parent, name, r, label):
    p = parent + "/" + name
    return node(name, [r, image("#00000001"), {"type": "Toggle", "targetGraphic": p + "/Box", "graphic": p + "/Box/Check",
                                               "isOn": False}],
                [node("Box", [rect((0, 0.5), pos=(0, 0), size=(48, 48)), image(BTN)],
                      [node("Check", [rect(size=(28, 28)), image(SELECTED, False)])]),
                 node("Label", [stretch(anchoredPosition=[34, 0], sizeDelta=[-68, 0]), text(28, "MiddleLeft"),
                                bound(p + "/Label", label)])])


def dropdown(parent, name, r, size=26):
    p = parent + "/" + name
    item = node("Item", [rect((0.5, 1), pivot=(0.5, 1), size=(0, 40), anchorMin=[0, 1], anchorMax=[1, 1]),
                         image("#2e3e5cff"),
                         {"type": "Toggle", "targetGraphic": p + "/Template/Item", "graphic": p + "/Template/Item/Check",
                          "isOn": False}],
                [node("Check", [rect((0, 0.5), pos=(10, 0), size=(14, 14)), image(SELECTED, False)]),
                 node("ItemLabel", [stretch(anchoredPosition=[16, 0], sizeDelta=[-44, 0]), text(size, "MiddleLeft")])])
    template = node("Template", [rect((0.5, 0), pivot=(0.5, 1), size=(0, 0), anchorMin=[0, 0], anchorMax=[1, 0]),
                                 image("#1a2436ff"),
                                 {"type": "VerticalLayoutGroup", "padding": {"left": 2, "right": 2, "top": 2, "bottom": 2},
                                  "childControlWidth": True, "childControlHeight": False,
                                  "childForceExpandWidth": True, "childForceExpandHeight": False},
                                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                    [item], active=False)
    return node(name, [r, image(WHITE), {"type": "Dropdown", "transition": "ColorTint", "targetGraphic": p,
                                         "colors": colors(), "template": p + "/Template", "captionText": p + "/Caption",
                                         "itemText": p + "/Template/Item/ItemLabel"}],
                [node("Caption", [stretch(anchoredPosition=[-12, 0], sizeDelta=[-48, 0]), text(size, "MiddleLeft")]),
                 node("Arrow", [rect((1, 0.5), pos=(-14, 0), size=(14, 14)), image(TEXT, False)]),
                 template])


def background(scene, raycast=False):
    return node("Background", [stretch(), image(BACKGROUND[scene], raycast)])


def title(scene, label, y=372):
    return label_text("Canvas", "Title", label, rect(pos=(0, y), size=(760, 64)), size=36)


def write(name, root):
    genlib.write_json(os.path.join(HERE, name + ".json"), {"format": "gb-layout 1", "root": root})


# ---- DebugBoot -----------------------------------------------------------

def debug_boot():
    labels = ["DEBUG_BOOT_GAME_START", "DEBUG_BOOT_GAME_START_NO_EMU_DEBUG", "DEBUG_BOOT_ROM_SELECT",
              "DEBUG_BOOT_SIX_AXIS_TEST", "DEBUG_BOOT_DELETE_SYSTEM_SAVE", "DEBUG_BOOT_LOADING_VIEW",
              "DEBUG_BOOT_ACHIEVEMENTS_TEST", "DEBUG_BOOT_CRASH_SAVE_DATA"]
    menu = "Canvas/Menu"
    buttons = [button(menu, "Button%d" % i, rect(pos=(0, 294 - 84 * i), size=(600, 72)), label)
               for i, label in enumerate(labels)]
    table = {"type": "ViewComponentCollection", "components": {"shared": [
        {"enum": "Debug", "label": "Button", "components": [menu + "/Button%d:Button" % i for i in range(8)]},
        {"enum": "Debug", "label": "VersionText", "components": ["Canvas/Version:Text"]}]}}
    root = node("DebugBoot", [table], [
        canvas("Canvas", 0, [
            background("DebugBoot"),
            title("DebugBoot", "DEBUG_BOOT_TITLE", y=360),
            node("Version", [rect((0, 1), pos=(16, -12), size=(600, 40)), text(26, "UpperLeft")]),
            node("Menu", [rect(size=(600, 672), pos=(0, -20))], buttons)])])
    write("DebugBoot", root)


# ---- RomSelect -----------------------------------------------------------

def rom_select():
    roms = "Canvas/Roms"
    names = ["Qrn1", "Qrn2", "Qrn3", "Wtb1", "Wtb2", "Wtb3"]
    # Japanese editions on the left, English on the right.
    buttons = [button(roms, n, rect(pos=(-160 if i < 3 else 160, 120 - 96 * (i % 3)), size=(300, 80)))
               for i, n in enumerate(names)]
    root = node("RomSelect", None, [
        canvas("Canvas", 0, [
            background("RomSelect"),
            title("RomSelect", "DEBUG_ROM_TITLE", y=320),
            node("Roms", [rect(size=(620, 300), pos=(0, 60))], buttons),
            toggle("Canvas", "Bilinear", rect(pos=(0, -180), size=(560, 60)), "DEBUG_ROM_BILINEAR"),
            toggle("Canvas", "Continue", rect(pos=(0, -256), size=(560, 60)), "DEBUG_ROM_CONTINUE")])])
    write("RomSelect", root)


# ---- Emu -----------------------------------------------------------------

def emu():
    c = "Canvas"
    cross = c + "/Cross"

    def arm(name, kind, pos, size):
        return node(name, [rect(pos=pos, size=size), image(WHITE), {"type": "PadCrossBtn", "m_kind": kind}])

    def pad(name, btype, r, label, size=30):
        return node(name, [r, image("#8a2030ff" if btype in ("Button_A", "Button_B") else "#5a5a64ff"),
                           {"type": "PadBtn", "m_buttonType": btype}],
                    [label_text(c + "/" + name, "Caption", label, stretch(), size=size)])

    root = node("Emu", None, [
        canvas("Canvas", 0, [
            background("Emu"),
            # The floating stick takes every touch that lands on no other control.
            node("Stick", [stretch(), image("#00000000"),
                           {"type": "PadJoyStick", "m_pointerBase": c + "/Stick/Base", "m_pointerTgt": c + "/Stick/Knob"}],
                 [node("Base", [rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 240), size=(140, 140)), image("#ffffff30", False)]),
                  node("Knob", [rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 240), size=(64, 64)), image("#ffffff70", False)])]),
            # Three times the Game Boy's 160 x 144.
            node("Picture", [rect((0.5, 1), pos=(0, -16), size=(480, 432)), {"type": "RawImage", "raycastTarget": False}]),
            node("Prev", [rect((0.5, 1), pos=(0, -16), size=(480, 432)), {"type": "RawImage", "raycastTarget": False}],
                 active=False),
            # Beside the picture in either orientation.
            button(c, "Speed", rect((0, 1), pos=(12, -16), size=(140, 64)), "DEBUG_EMU_SPEED", 20),
            button(c, "Backup", rect((0, 1), pos=(12, -96), size=(140, 64)), "DEBUG_EMU_BACKUP", 20),
            button(c, "Exit", rect((1, 1), pos=(-12, -16), size=(140, 64)), "DEBUG_EMU_EXIT", 20),
            node("Cross", [rect((0, 0), pos=(32, 32), size=(280, 280)), image("#3a3a44ff"), {"type": "PadCrossGrp"}], [
                arm("Up", "PAD_U", (0, 95), (90, 90)),
                arm("Down", "PAD_D", (0, -95), (90, 90)),
                arm("Right", "PAD_R", (95, 0), (90, 90)),
                arm("Left", "PAD_L", (-95, 0), (90, 90))]),
            pad("A", "Button_A", rect((1, 0), pivot=(0.5, 0.5), pos=(-90, 160), size=(120, 120)), "DEBUG_PAD_A", 40),
            pad("B", "Button_B", rect((1, 0), pivot=(0.5, 0.5), pos=(-230, 90), size=(120, 120)), "DEBUG_PAD_B", 40),
            # Between the cross and the buttons, under the stick's resting place.
            pad("Select", "Button_Select", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 28), size=(120, 48)), "DEBUG_PAD_SELECT", 20),
            pad("Start", "Button_Start", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 88), size=(120, 48)), "DEBUG_PAD_START", 20)])])
    write("Emu", root)


# ---- Overlay -------------------------------------------------------------

def overlay():
    c = "Canvas"
    panel_bg = "#101828e0"

    def small(parent, name, x, y, w, label=None, caption_size=24):
        return button(parent, name, rect((0, 1), pos=(x, y), size=(w, 44)), label, size=caption_size)

    def field(parent, name, x, y, w=130):
        p = parent + "/" + name
        return node(name, [rect((0, 1), pos=(x, y), size=(w, 40)), image("#0c121cff"),
                           {"type": "InputField", "targetGraphic": p, "textComponent": p + "/Text",
                            "contentType": "IntegerNumber"}],
                    [node("Text", [stretch(sizeDelta=[-12, 0]), text(22, "MiddleLeft")])])

    def value(parent, name, x, y, w=130):
        return node(name, [rect((0, 1), pos=(x, y), size=(w, 40)), text(22, "MiddleLeft")])

    def panel(name, comps, children, size=(560, 460)):
        # The chooser's panels stand in the middle of the screen, hidden.
        return node(name, [rect(size=size), image(panel_bg)] + comps, children, active=False)

    # Item panel: a character and eight slots (item and count).
    ip = c + "/ItemPut"
    slots = []
    for i in range(8):
        slots.append(dropdown(ip, "Item%d" % i, rect((0, 1), pos=(16, -64 - 44 * i), size=(360, 40)), 22))
        slots.append(dropdown(ip, "Count%d" % i, rect((0, 1), pos=(392, -64 - 44 * i), size=(150, 40)), 22))
    item_put = panel("ItemPut", [{"type": "DbgItemPut", "m_selPlayerDropdown": ip + "/Player",
                                  "m_itemKindDropdowns": [ip + "/Item%d" % i for i in range(8)],
                                  "m_itemNumDropdowns": [ip + "/Count%d" % i for i in range(8)],
                                  "m_applyText": ip + "/ApplyText"}],
                     [dropdown(ip, "Player", rect((0, 1), pos=(16, -12), size=(360, 40)), 22)] + slots +
                     [small(ip, "Apply", 392, -12, 150, "DEBUG_OVERLAY_APPLY"),
                      value(ip, "ApplyText", 16, -420, 520)])

    # Ability panel of the third title.
    ap = c + "/Ability3"
    ability = panel("Ability3", [{"type": "DbgAbilityPut", "m_playerDropdown": ap + "/Player",
                                  "m_abilityKindDropdowns": [ap + "/Ability%d" % i for i in range(8)],
                                  "m_applyText": ap + "/ApplyText"}],
                    [dropdown(ap, "Player", rect((0, 1), pos=(16, -12), size=(360, 40)), 22)] +
                    [dropdown(ap, "Ability%d" % i, rect((0, 1), pos=(16, -64 - 44 * i), size=(526, 40)), 22)
                     for i in range(8)] +
                    [small(ap, "Apply", 392, -12, 150, "DEBUG_OVERLAY_APPLY"), value(ap, "ApplyText", 16, -420, 520)])

    # Status of the first and second titles: a value text and a field per line.
    sp = c + "/Status12"
    lines = ["kero", "hp", "maxhp", "power", "defense", "quick", "magic", "level", "exp", "mp", "maxmp", "avoid", "acc",
             "mgdef", "mgavoid"]
    texts = ["kero", "level", "power", "defense", "quick", "magic", "avoid", "acc", "mgdef", "mgavoid"]
    status_children = [dropdown(sp, "Player", rect((0, 1), pos=(16, -12), size=(260, 40)), 22),
                        dropdown(sp, "Condition", rect((0, 1), pos=(286, -12), size=(260, 40)), 22)]
    for i, n in enumerate(lines):
        x, y = (16 if i < 8 else 286), -60 - 44 * (i % 8)
        if n in texts:
            status_children.append(value(sp, n + "Text", x, y, 120))
        status_children.append(field(sp, n + "Field", x + 124, y, 130))
    status_children += [toggle(sp, "NoEncount", rect((0, 0), pivot=(0, 0), pos=(16, 12), size=(260, 48)),
                               "DEBUG_OVERLAY_NO_ENCOUNTER"),
                        value(sp, "EncountText", 286, -412, 120),
                        small(sp, "Apply", 410, -404, 136, "DEBUG_OVERLAY_APPLY"),
                        value(sp, "ApplyText", 286, -364, 260)]
    status_fields = {"type": "DbgStatus12", "m_playerDropdown": sp + "/Player", "m_jyoutaiDropdown": sp + "/Condition",
                     "m_noEncount": sp + "/NoEncount", "m_applyText": sp + "/ApplyText",
                     "m_encountText": sp + "/EncountText"}
    for n in lines:
        status_fields["m_%sInputField" % n] = sp + "/" + n + "Field"
    for n in texts:
        status_fields["m_%sText" % n] = sp + "/" + n + "Text"
    status12 = panel("Status12", [status_fields], status_children)

    # Battery RAM file swap.
    bp = c + "/BackupMemory"
    backup = panel("BackupMemory", [{"type": "DbgBackupMemory", "m_backupFileText": bp + "/File",
                                     "m_fileDropDown": bp + "/Files", "m_applyButton": bp + "/Apply",
                                     "m_exportSaveDataButton": bp + "/Export", "m_filenameText": bp + "/FilenameText",
                                     "m_applyText": bp + "/Apply/Caption", "m_exportSaveDataText": bp + "/Export/Caption",
                                     "m_selectText": bp + "/SelectText"}],
                   [value(bp, "SelectText", 16, -12, 520),
                    dropdown(bp, "Files", rect((0, 1), pos=(16, -60), size=(526, 40)), 22),
                    value(bp, "FilenameText", 16, -112, 520),
                    node("File", [rect((0, 1), pos=(16, -160), size=(526, 40)), image("#0c121cff"),
                                  {"type": "InputField", "targetGraphic": bp + "/File", "textComponent": bp + "/File/Text"}],
                         [node("Text", [stretch(sizeDelta=[-12, 0]), text(22, "MiddleLeft")])]),
                    small(bp, "Apply", 16, -220, 250, "DEBUG_OVERLAY_APPLY"),
                    small(bp, "Export", 292, -220, 250, "DEBUG_OVERLAY_EXPORT")], size=(560, 290))

    # Party names.
    np_ = c + "/NameSet"
    name_set = panel("NameSet", [{"type": "DbgNameSet", "m_applyButton": np_ + "/Apply"}],
                     [label_text(np_, "Title", "DEBUG_OVERLAY_NAMES", rect((0.5, 1), pos=(0, -12), size=(520, 40)), 26),
                      small(np_, "Apply", 16, -64, 526, "DEBUG_OVERLAY_APPLY")], size=(560, 130))

    status3 = panel("Status3", [], [label_text(c + "/Status3", "Title", "DEBUG_OVERLAY_STATUS",
                                               rect((0.5, 1), pos=(0, -12), size=(520, 40)), 26)], size=(560, 80))

    # Sound test: music and effect numbers, play, stop and record.
    st = c + "/SoundTest"

    def number_row(name, y, number):
        p = st + "/" + name
        return node(name, [rect((0, 1), pos=(12, y), size=(276, 44))], [
            node(number, [rect((0, 0.5), pos=(0, 0), size=(96, 44)), text(24, "MiddleLeft")]),
            button(p, "Left", rect((0, 0.5), pos=(98, 0), size=(44, 44)), None, 26, sign="<"),
            button(p, "Right", rect((0, 0.5), pos=(146, 0), size=(44, 44)), None, 26, sign=">"),
            button(p, "Play", rect((0, 0.5), pos=(194, 0), size=(82, 44)), "DEBUG_SOUND_PLAY", 20)])

    sound = node("SoundTest", [rect((1, 0.5), pivot=(1, 0), pos=(-16, 8), size=(300, 156)), image(panel_bg),
                               {"type": "DbgBgmSe", "m_bgmNoText": st + "/Bgm/BgmNo", "m_seNoText": st + "/Se/SeNo",
                                "m_bgmSeRecImg": st + "/Record"}], [
        number_row("Bgm", -6, "BgmNo"),
        number_row("Se", -56, "SeNo"),
        button(st, "Stop", rect((0, 1), pos=(12, -106), size=(134, 44)), "DEBUG_SOUND_STOP", 20),
        button(st, "Record", rect((0, 1), pos=(154, -106), size=(134, 44)), "DEBUG_SOUND_RECORD", 20)])

    # Captures: the name of the last file shows for a while.
    cp = c + "/Capture"
    capture = node("Capture", [rect((1, 0.5), pivot=(1, 1), pos=(-16, -8), size=(300, 156)), image(panel_bg),
                               {"type": "DbgOnMapCapture"}], [
        small(cp, "MapCapture", 12, -6, 134, "DEBUG_CAPTURE_MAP", 16),
        small(cp, "Pause", 154, -6, 134, "DEBUG_CAPTURE_PAUSE", 16),
        small(cp, "FrameAdvance", 12, -56, 134, "DEBUG_CAPTURE_FRAME_ADVANCE", 16),
        small(cp, "Capture", 154, -56, 134, "DEBUG_CAPTURE_SHOT", 16),
        node("Filename", [rect((0, 1), pos=(12, -106), size=(276, 44)), text(20, "MiddleLeft")])])

    tb = c + "/TopButton"
    top = node("TopButton", [rect((0, 0.5), pivot=(0, 0), pos=(16, 8), size=(180, 56)), image(TOP_BUTTON),
                             {"type": "Button", "targetGraphic": tb},
                             {"type": "DbgTopButton", "m_TopDropdownObj": c + "/TopDropdown",
                              "m_TopDropdown": c + "/TopDropdown", "m_ItemPutObj": c + "/ItemPut",
                              "m_Status12Obj": c + "/Status12", "m_Status3Obj": c + "/Status3",
                              "m_Ability3Obj": c + "/Ability3", "m_BackupMemoryObj": c + "/BackupMemory",
                              "m_NameSetObj": c + "/NameSet"}],
               [label_text(tb, "Caption", "DEBUG_OVERLAY_TOP", stretch(), size=28, color="#1a1a1aff")])
    top_dropdown = dropdown(c, "TopDropdown", rect((0, 0.5), pivot=(0, 1), pos=(16, -8), size=(260, 56)), 24)

    root = node("Overlay", None, [
        canvas("Canvas", 100, [top, top_dropdown, sound, capture, item_put, status12, status3, ability, backup,
                               name_set, node("ChangeBackupFile", [rect(size=(0, 0)), {"type": "DbgChangeBackupFile"}])],
               extra=[{"type": "DbgCanvasCtrl"}])])
    write("Overlay", root)


# ---- DebugCrashSaveData --------------------------------------------------

def crash_save_data():
    bs = "Canvas/Buttons"
    buttons = [button(bs, "System", rect(pos=(-150, 240), size=(280, 56))),
               button(bs, "Exit", rect(pos=(150, 240), size=(280, 56)), "COMMON_BACK")]
    for i, name in enumerate(["Qrn1", "Qrn2", "Qrn3", "Wtb1", "Wtb2", "Wtb3"]):
        y = 160 - 64 * i
        buttons.append(button(bs, name, rect(pos=(-150, y), size=(280, 56)), None, 26))
        buttons.append(button(bs, name + "_Quick", rect(pos=(150, y), size=(280, 56)), None, 26))
    root = node("DebugCrashSaveData", None, [
        canvas("Canvas", 0, [
            background("DebugCrashSaveData"),
            title("DebugCrashSaveData", "DEBUG_BOOT_CRASH_SAVE_DATA"),
            node("Buttons", [rect(size=(600, 560), pos=(0, 40))], buttons),
            node("Console", [rect(pos=(0, -310), size=(760, 120)), image("#00000060", False)], [
                node("Text", [stretch(sizeDelta=[-20, -10]), text(24, "UpperLeft")])])])])
    write("DebugCrashSaveData", root)


# ---- AchievementsTest ----------------------------------------------------

def achievements_test():
    c = "Canvas"
    root = node("AchievementsTest", None, [
        canvas("Canvas", 0, [
            background("AchievementsTest"),
            title("AchievementsTest", "DEBUG_BOOT_ACHIEVEMENTS_TEST", y=300),
            node("Result", [rect(pos=(0, 210), size=(600, 56)), text(30)]),
            button(c, "Authenticate", rect(pos=(-150, 120), size=(280, 72)), "DEBUG_ACHIEVEMENTS_AUTHENTICATE"),
            button(c, "ShowUI", rect(pos=(150, 120), size=(280, 72)), "DEBUG_ACHIEVEMENTS_SHOW"),
            button(c, "Load", rect(pos=(0, 30), size=(580, 72)), "DEBUG_ACHIEVEMENTS_LOAD"),
            dropdown(c, "Achievements", rect(pos=(0, -60), size=(580, 72)), 28),
            button(c, "Unlock", rect(pos=(-150, -150), size=(280, 72)), "DEBUG_ACHIEVEMENTS_UNLOCK"),
            button(c, "Reset", rect(pos=(150, -150), size=(280, 72)), "DEBUG_ACHIEVEMENTS_RESET")])])
    write("AchievementsTest", root)


# ---- SixAxisTest ---------------------------------------------------------

def six_axis_test():
    c = "Canvas"

    def sensor(name, x, label):
        p = c + "/" + name
        data = ["Data%d" % i for i in range(6)]
        return node(name, [rect(pos=(x, -10), size=(360, 520)), image("#00000050", False),
                           {"type": "SixAxisTestComponent", "TypeText": p + "/Type", "StyleText": p + "/Style",
                            "DataTexts": [p + "/" + d for d in data]}],
                    [label_text(p, "Header", label, rect((0.5, 1), pos=(0, -12), size=(340, 48)), 30),
                     node("Type", [rect((0.5, 1), pos=(0, -76), size=(340, 40)), text(26)]),
                     node("Style", [rect((0.5, 1), pos=(0, -124), size=(340, 40)), text(26)])] +
                    [node(d, [rect((0.5, 1), pos=(0, -188 - 52 * i), size=(340, 40)), text(24)])
                     for i, d in enumerate(data)])

    root = node("SixAxisTest", None, [
        canvas("Canvas", 0, [
            background("SixAxisTest"),
            title("SixAxisTest", "DEBUG_BOOT_SIX_AXIS_TEST"),
            sensor("Pad1", -190, "DEBUG_SIXAXIS_PAD1"),
            sensor("Handheld", 190, "DEBUG_SIXAXIS_HANDHELD"),
            button(c, "Back", rect(pos=(0, -320), size=(300, 64)), "COMMON_BACK")])])
    write("SixAxisTest", root)


if __name__ == "__main__":
    debug_boot()
    rom_select()
    emu()
    overlay()
    crash_save_data()
    achievements_test()
    six_axis_test()
