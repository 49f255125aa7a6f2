# Writes DebugWindow.json, the stand-in layout of the debug window, beside this
# script: python3 assets/make_debug_window_layout.py
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genlib  # noqa: E402
from genlib import image, rect, stretch  # noqa: E402
from genlib import obj as node  # noqa: E402

WHITE = "#e8ecf0ff"
BTN = "#4a5260ff"
ACCENT = "#ffc83cff"

def text(size=18, align="MiddleLeft", color=WHITE, raycast=False, **kw):
    return genlib.text_component(size, align, color, raycast=raycast, **kw)

P = "Window/Templates/"

def button_template():
    p = P + "Button"
    # The face is a little inside the button, so that buttons side by side stay apart.
    return node("Button", [rect(sizeDelta=[400, 40]),
                           {"type": "Button", "targetGraphic": p + "/Face"},
                           {"type": "DebugWindowButton", "button": p, "text": p + "/Text"}],
                [node("Face", [stretch(sizeDelta=[-2, -2]), image(BTN)]),
                 node("Text", [stretch(sizeDelta=[-12, 0]), text(align="MiddleCenter")])])

def label_template():
    p = P + "Label"
    return node("Label", [rect(sizeDelta=[400, 30]), {"type": "DebugWindowLabel", "text": p + "/Text"}],
                [node("Text", [stretch(sizeDelta=[-16, 0]), text(horizontalOverflow="Overflow")])])

def dropdown_template():
    p = P + "Dropdown"
    item = node("Item", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 34]),
                         image("#3a4250ff"),
                         {"type": "Toggle", "targetGraphic": p + "/Template/Item", "graphic": p + "/Template/Item/Check",
                          "isOn": False}],
                [node("Check", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], anchoredPosition=[8, 0],
                                     sizeDelta=[14, 14]), image(ACCENT, False)]),
                 node("ItemLabel", [stretch(anchoredPosition=[14, 0], sizeDelta=[-40, 0]), text()])])
    template = node("Template", [rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 1], sizeDelta=[0, 0]),
                                 image("#2a303aff"),
                                 {"type": "VerticalLayoutGroup", "padding": {"left": 2, "right": 2, "top": 2, "bottom": 2},
                                  "childControlWidth": True, "childControlHeight": False,
                                  "childForceExpandWidth": True, "childForceExpandHeight": False},
                                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                    [item], active=False)
    return node("Dropdown", [rect(sizeDelta=[400, 40]), image(BTN),
                             {"type": "Dropdown", "targetGraphic": p, "template": p + "/Template",
                              "captionText": p + "/Caption", "itemText": p + "/Template/Item/ItemLabel"},
                             {"type": "DebugWindowDropdown", "dropdown": p}],
                [node("Caption", [stretch(anchoredPosition=[-10, 0], sizeDelta=[-40, 0]), text()]),
                 node("Arrow", [rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], anchoredPosition=[-10, 0],
                                     sizeDelta=[12, 12]), image(WHITE, False)]),
                 template])

def input_template():
    p = P + "InputField"
    return node("InputField", [rect(sizeDelta=[400, 40]), image("#12161cff"),
                               {"type": "InputField", "targetGraphic": p, "textComponent": p + "/Text",
                                "placeholder": p + "/Placeholder"},
                               {"type": "DebugWindowInputField", "button": p + "/Button", "inputField": p}],
                [node("Placeholder", [stretch(sizeDelta=[-16, 0]), text(color="#7c8590ff", fontStyle="Italic")]),
                 node("Text", [stretch(sizeDelta=[-16, 0]), text()]),
                 node("Button", [stretch(), image("#ffffff10"), {"type": "Button", "targetGraphic": p + "/Button"}])])

def slider_template():
    p = P + "Slider"
    bar = p + "/Bar"
    return node("Slider", [rect(sizeDelta=[400, 40]), {"type": "DebugWindowSlider", "slider": bar, "valueText": p + "/Value"}],
                [node("Bar", [rect(anchorMin=[0, 0], anchorMax=[0.75, 1], pivot=[0, 0.5], anchoredPosition=[0, 0],
                                   sizeDelta=[0, 0]), image("#00000001"),
                              {"type": "Slider", "targetGraphic": bar + "/Handle Area/Handle",
                               "fillRect": bar + "/Fill Area/Fill", "handleRect": bar + "/Handle Area/Handle"}],
                      [node("Background", [stretch(sizeDelta=[-16, -28]), image("#3a4250ff", False)]),
                       node("Fill Area", [stretch(sizeDelta=[-16, -28])],
                            [node("Fill", [stretch(), image("#3f73b8ff", False)])]),
                       node("Handle Area", [stretch(sizeDelta=[-16, 0])],
                            [node("Handle", [rect(sizeDelta=[14, -8]), image(WHITE)])])]),
                 node("Value", [rect(anchorMin=[0.75, 0], anchorMax=[1, 1], pivot=[0, 0.5], anchoredPosition=[8, 0],
                                     sizeDelta=[-8, 0]), text()])])

def toggle_template():
    p = P + "Toggle"
    return node("Toggle", [rect(sizeDelta=[400, 40]), image("#00000001"),
                           {"type": "Toggle", "targetGraphic": p + "/Box", "graphic": p + "/Box/Check", "isOn": False},
                           {"type": "DebugWindowToggle", "toggle": p}],
                [node("Box", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], anchoredPosition=[6, 0],
                                   sizeDelta=[28, 28]), image(BTN)],
                      [node("Check", [rect(sizeDelta=[16, 16]), image(ACCENT, False)])])])

def foldout_template():
    p = P + "Foldout"
    return node("Foldout", [rect(sizeDelta=[400, 40]),
                            {"type": "DebugWindowFoldout", "toggleText": p + "/Header/Button/Toggle",
                             "titleText": p + "/Header/Button/Title", "button": p + "/Header/Button",
                             "header": p + "/Header", "content": p + "/Content"}],
                [node("Header", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 40])],
                      [node("Button", [stretch(), image("#35404eff"), {"type": "Button", "targetGraphic": p + "/Header/Button"}],
                            [node("Toggle", [rect(anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5], anchoredPosition=[6, 0],
                                                  sizeDelta=[24, 0]), text(size=16, align="MiddleCenter")]),
                             node("Title", [stretch(anchoredPosition=[18, 0], sizeDelta=[-44, 0]), text()])])]),
                 node("Content", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -40],
                                       sizeDelta=[0, 0]),
                                  {"type": "VerticalLayoutGroup", "padding": {"left": 20, "right": 0, "top": 0, "bottom": 0},
                                   "childControlWidth": False, "childControlHeight": False,
                                   "childForceExpandWidth": False, "childForceExpandHeight": False},
                                  {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])])

def row_template():
    return node("HorizontalGroup", [rect(sizeDelta=[400, 40]),
                                    {"type": "HorizontalLayoutGroup", "childAlignment": 3,
                                     "childControlWidth": False, "childControlHeight": False,
                                     "childForceExpandWidth": False, "childForceExpandHeight": False},
                                    {"type": "DebugWindowHorizontalGroup"}])

def page_template():
    p = P + "Page"
    def arrow(name, side, glyph):
        a = 0 if side == "left" else 1
        return node(name, [rect(anchorMin=[a, 0.5], anchorMax=[a, 0.5], pivot=[a, 0.5],
                                anchoredPosition=[4 if a == 0 else -4, 0], sizeDelta=[56, 32]),
                           image(BTN), {"type": "Button", "targetGraphic": p + "/" + name}],
                    [node("Text", [stretch(), text(align="MiddleCenter", text=glyph)])])
    return node("Page", [rect(sizeDelta=[400, 40]), image("#2a303aff"),
                         {"type": "DebugWindowPage", "pageCount": p + "/Count", "left": p + "/Left", "right": p + "/Right"}],
                [node("Count", [stretch(), text(align="MiddleCenter")]),
                 arrow("Left", "left", "<"), arrow("Right", "right", ">")])

def cursor():
    def bar(name, amin, amax, pivot, size):
        return node(name, [rect(anchorMin=amin, anchorMax=amax, pivot=pivot, sizeDelta=size), image(ACCENT, False)])
    return node("Cursor", [stretch(sizeDelta=[6, 6]), {"type": "LayoutElement", "ignoreLayout": True}],
                [bar("Top", [0, 1], [1, 1], [0.5, 1], [0, 3]), bar("Bottom", [0, 0], [1, 0], [0.5, 0], [0, 3]),
                 bar("Left", [0, 0], [0, 1], [0, 0.5], [3, 0]), bar("Right", [1, 0], [1, 1], [1, 0.5], [3, 0])])

HEADER = 32

def handles(prefix, kinds):
    out = []
    grip = "#00000000"
    for kind in kinds:
        if kind == "Move":
            r = rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[-18, 0], sizeDelta=[-116, HEADER])
        elif kind == "ResizeTop":
            r = rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[-24, 4])
        elif kind == "ResizeBottom":
            r = rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[-24, 6])
        elif kind == "ResizeLeft":
            r = rect(anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5], sizeDelta=[6, -24] if prefix == "open" else [4, -8])
        elif kind == "ResizeRight":
            r = rect(anchorMin=[1, 0], anchorMax=[1, 1], pivot=[1, 0.5], sizeDelta=[6, -24] if prefix == "open" else [4, -8])
        else:
            x = 0 if "Left" in kind else 1
            y = 1 if "Top" in kind else 0
            r = rect(anchorMin=[x, y], anchorMax=[x, y], pivot=[x, y], sizeDelta=[12, 12])
        color = "#8a94a0cc" if kind == "ResizeBottomRight" else grip
        out.append(node(kind, [r, image(color), {"type": "DebugWindowDrag", "dragType": kind}]))
    return out

ALL = ["Move", "ResizeTop", "ResizeBottom", "ResizeLeft", "ResizeRight",
       "ResizeTopLeft", "ResizeTopRight", "ResizeBottomLeft", "ResizeBottomRight"]

F = "Window/Frame/"
frame = node("Frame", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 400])], [
    node("Fade", [stretch(sizeDelta=[8, 8]), image(ACCENT, False)]),
    node("Background", [stretch(), image("#1c2026f4")]),
    node("Body", [rect(anchorMin=[0, 0], anchorMax=[1, 1], anchoredPosition=[0, -HEADER / 2], sizeDelta=[0, -HEADER])], [
        node("Scroll", [stretch(sizeDelta=[-8, -8]),
                        {"type": "ScrollRect", "content": F + "Body/Scroll/Viewport/Items", "viewport": F + "Body/Scroll/Viewport",
                         "horizontal": False, "vertical": True, "movementType": "Clamped", "inertia": False,
                         "scrollSensitivity": 0, "verticalScrollbar": F + "Body/Scroll/Scrollbar"}], [
            node("Viewport", [stretch(anchoredPosition=[-10, 0], sizeDelta=[-20, 0]), image("#14171bff"),
                              {"type": "Mask", "showMaskGraphic": True}], [
                node("Items", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 0]),
                               {"type": "VerticalLayoutGroup", "padding": {"left": 1, "right": 0, "top": 0, "bottom": 0},
                                "childControlWidth": False, "childControlHeight": False,
                                "childForceExpandWidth": False, "childForceExpandHeight": False},
                               {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])]),
            node("Scrollbar", [rect(anchorMin=[1, 0], anchorMax=[1, 1], pivot=[1, 0.5], sizeDelta=[16, 0]), image("#2a2f36ff"),
                               {"type": "Scrollbar", "direction": "BottomToTop", "targetGraphic": F + "Body/Scroll/Scrollbar/Area/Handle",
                                "handleRect": F + "Body/Scroll/Scrollbar/Area/Handle"}], [
                node("Area", [stretch(sizeDelta=[-4, -4])], [
                    node("Handle", [rect(sizeDelta=[0, 0]), image("#6c7682ff")])])])])]),
    node("Header", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, HEADER]), image("#2e5c98ff")], [
        node("Title", [stretch(anchoredPosition=[-18, 0], sizeDelta=[-116, 0]), text()]),
        node("OpenButton", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], anchoredPosition=[4, 0], sizeDelta=[30, 24]),
                            image("#4178c0ff"), {"type": "Button", "targetGraphic": F + "Header/OpenButton"}], [
            node("Glyph", [stretch(), text(size=14, align="MiddleCenter")])]),
        node("CloseButton", [rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], anchoredPosition=[-4, 0], sizeDelta=[70, 24]),
                             image("#a8403cff"), {"type": "Button", "targetGraphic": F + "Header/CloseButton"}], [
            node("Text", [stretch(), text(size=15, align="MiddleCenter"),
                          {"type": "BindMenuMessage", "m_text": F + "Header/CloseButton/Text", "m_label": "COMMON_CLOSE"}])])]),
    node("DragOpen", [stretch()], handles("open", ALL)),
    node("DragClose", [stretch()], handles("close", ["Move", "ResizeLeft", "ResizeRight"])),
])

templates = node("Templates", [rect(sizeDelta=[0, 0])], [
    button_template(), label_template(), dropdown_template(), foldout_template(), input_template(),
    slider_template(), toggle_template(), row_template(), page_template()])

window = node("Window", [
    rect(sizeDelta=[431, 400]),
    {"type": "DebugWindow",
     "windowRect": F[:-1], "headerRect": F + "Header", "headerText": F + "Header/Title",
     "headerButtonText": F + "Header/OpenButton/Glyph", "dragOpenTop": F + "DragOpen", "dragCloseTop": F + "DragClose",
     "windowContentTop": F + "Body", "contentTop": F + "Body/Scroll/Viewport/Items", "cursor": "Window/Cursor",
     "openButton": F + "Header/OpenButton", "scroll": F + "Body/Scroll", "fade": F + "Fade",
     "canvasGroup": "Window", "closeWindowButton": F + "Header/CloseButton", "viewportImage": F + "Body/Scroll/Viewport",
     "behaviours": {k: P + v for k, v in [("button", "Button"), ("label", "Label"), ("dropdown", "Dropdown"),
                                          ("foldout", "Foldout"), ("inputField", "InputField"), ("slider", "Slider"),
                                          ("toggle", "Toggle"), ("horizontalGroup", "HorizontalGroup"), ("page", "Page")]}},
    {"type": "CanvasGroup"},
], [frame, templates, cursor()])

root = node("DebugWindow", [
    {"type": "Canvas", "sortingOrder": 20000},
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [960, 540], "matchWidthOrHeight": 0.5},
    {"type": "ViewComponentCollection", "components": {"shared": [
        {"enum": "DebugWindow", "label": "Cursor", "components": ["Window/Cursor:RectTransform"]},
        {"enum": "DebugWindow", "label": "Window", "components": ["Window:DebugWindow"]},
    ]}},
], [window])

genlib.write_json(os.path.join(os.path.dirname(os.path.abspath(__file__)), "DebugWindow.json"), {"root": root})
