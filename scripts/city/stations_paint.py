"""The paint station of the demo city and its decal editor.

  - "PaintService", south of the sound station (site x -224..-206, z -120..-104): body material
    (its colour opens from the grid's painting button), wheel colour, glass colour and decals;
    its camera orbits a target of its own at the car's centre, which the editor moves onto the
    decal being edited;
  - the decal editor in the shared screen's "Paint" panel: the editor, its decal list and the
    paint adapter with its screen hit on the panel itself; the touch surface over the car; the
    category menu (three buttons, the counters); the editing view (three picture buttons for the
    largest category, their outline, colour picker, mirror, the text tools); the gizmo with its
    position, size and rotation handles and two lines; the list of applied decals (30 items, a
    gap template, the selection frame, the delete button).
The text renderer "DynamicDecal" is paint.py's.
"""
import importlib.util
import os

_stations = importlib.util.spec_from_file_location("city_stations", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                               "stations.py"))
st = importlib.util.module_from_spec(_stations)
_stations.loader.exec_module(st)

PAINT_SITE = (-224.0, -206.0, -120.0, -104.0)
PAINT = [-215.0, 0.0, -112.0]
NAME = "PaintService"
PANEL = st.MAIN + "/Paint"
PAINTABLE_MASK = 1 << 8      # the car prefabs' "Paintable" body
LIST_ITEMS = 30
BRUSH_BUTTONS = 3            # the catalogue's largest category
CATEGORY_BUTTONS = 3

# name: (category field, button of the holder, panel kind, camera pose offset and pitch/yaw, orbit, parts)
PAINT_CATEGORIES = [
    ("chasisMaterial", "chasisMaterialButton", st.BASIC, ([4.0, 1.6, 3.0], [15, -125, 0]), False, []),
    ("chasisColor", None, st.BASIC_COLOR, ([4.0, 1.6, 3.0], [15, -125, 0]), False, []),
    ("wheelsColor", "wheelsColorButton", st.BASIC_COLOR, ([3.0, 0.8, 2.5], [8, -130, 0]), False, []),
    ("paint", "paintButton", st.PAINT, ([0.0, 2.4, 4.5], [25, 180, 0]), True, []),
    ("glassColor", "glassColorButton", st.ALPHA_COLOR, ([3.5, 1.6, -2.0], [15, -60, 0]), False, []),
]

TEXTS = [
    ("paint_categories", "Decals", "Наклейки"),
    ("paint_text_hint", "Your text", "Ваш текст"),
    ("paint_mirror", "Mirror", "Зеркально"),
    ("paint_bold", "B", "Ж"),
    ("paint_italic", "I", "К"),
    ("paint_delete", "Delete", "Удалить"),
]


def call(method, component="PaintUI"):
    return {"target": PANEL, "component": component, "method": method}


def stretched(name):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def touch_screen(mk):
    return {"name": "TouchScreen", "components": [stretched("TouchScreen"), {"type": "Image", "fields": {}},
                                                  {"type": "PaintTouchScreen"}]}


def category_menu(mk):
    path = PANEL + "/CategoriesView"
    buttons = []
    for i in range(CATEGORY_BUTTONS):
        n = "Category%d" % i
        p = path + "/Categories/" + n
        b = mk.button(n, [])
        b["components"][0] = mk.rect(n, (-200 + 200 * i, 0), (160, 160))
        b["components"].append({"type": "DecalCategoryButton", "button": p + ":Button", "image": p + ":Image"})
        buttons.append(b)
    return {"name": "CategoriesView", "components": [mk.rect("CategoriesView", (0, -380), (900, 240))], "children": [
        st.label("Title", "Decals", "paint_categories", mk),
        {"name": "Categories", "components": [mk.rect("Categories")], "children": buttons},
        mk.text("AmountImage", "0/25"), mk.text("AmountText", "0/5"),
        mk.button("CategoriesBack", [])]}


def paint_view(mk):
    path = PANEL + "/PaintView"
    brushes = []
    for i in range(BRUSH_BUTTONS):
        n = "Brush%d" % i
        p = path + "/Brushes/" + n
        brushes.append({"name": n, "components": [
            mk.rect(n, (-150 + 150 * i, 0), (120, 120)), {"type": "RawImage"},
            {"type": "Button", "targetGraphic": p + ":RawImage"},
            {"type": "BrushButton", "button": p + ":Button", "image": p + ":RawImage"}]})
    swatches = [mk.button(n, [{"target": path + "/Picker", "component": "ColorPicker", "method": "SetColorHex",
                               "string": hexa}])
                for n, hexa in (("Black", "#000000"), ("Red", "#E02020"), ("Yellow", "#F0D020"), ("White", "#FFFFFF"))]
    mirror = mk.button("Mirror", [call("MirrorMod")])
    mirror["children"] = [st.label("Label", "Mirror", "paint_mirror", mk)]
    bold = mk.button("Bold", [call("BoldMod")])
    bold["children"] = [st.label("Label", "B", "paint_bold", mk)]
    italic = mk.button("Italic", [call("ItalicMod")])
    italic["children"] = [st.label("Label", "I", "paint_italic", mk)]
    field = {"name": "Input", "components": [
        mk.rect("Input"), {"type": "InputField", "characterLimit": 20,
                           "textComponent": path + "/TextPanel/Input/Text:Text",
                           "placeholder": path + "/TextPanel/Input/Hint:Text",
                           "onValueChanged": [call("SetText")]}],
        "children": [mk.text("Text"), st.label("Hint", "Your text", "paint_text_hint", mk)]}
    back = mk.button("EditBack", [call("OnBackPressed")])
    back["children"] = [st.label("Label", "Back", "service_back", mk)]
    return {"name": "PaintView", "active": False, "components": [mk.rect("PaintView", (0, -380), (900, 240))],
            "children": [
                {"name": "Brushes", "components": [mk.rect("Brushes")], "children": brushes},
                {"name": "Outline", "active": False, "components": [mk.rect("Outline", (0, 0), (130, 130))]},
                {"name": "Picker", "components": [mk.rect("Picker"), {"type": "ColorPicker"}], "children": swatches},
                mirror,
                {"name": "TextPanel", "active": False, "components": [mk.rect("TextPanel")],
                 "children": [field, bold, italic]},
                back]}


def handle(name, kind, at, mk):
    return {"name": name, "components": [mk.rect(name, at, (60, 60)), {"type": "Image", "fields": {}},
                                         {"type": "DragObj", "paintTouchScreen": PANEL + "/TouchScreen:PaintTouchScreen",
                                          "drags": kind}]}


def gizmo(mk):
    path = PANEL + "/Gizmo"
    line = lambda n, size: {"name": n, "components": [dict(mk.rect(n, (0, 0), size), pivot=[1, 0.5]),
                                                      {"type": "Image", "fields": {}}]}
    rot = {"name": "LineRot", "components": [mk.rect("LineRot", (0, 0), (240, 8)), {"type": "Image", "fields": {}},
                                             {"type": "DragObj", "paintTouchScreen": PANEL + "/TouchScreen:PaintTouchScreen",
                                              "drags": 4}]}
    return {"name": "Gizmo", "active": False, "components": [
        stretched("Gizmo"),
        {"type": "DragManager", "center": path + "/Center:RectTransform", "dragSize": path + "/Size:RectTransform",
         "dragPos": path + "/Position:RectTransform", "lineSize": path + "/LineSize:RectTransform",
         "lineRot": path + "/LineRot:RectTransform", "adapter": PANEL + ":PaintAdapter",
         "canvas": "TutorialCanvas:Canvas", "paintTouchScreen": PANEL + "/TouchScreen:PaintTouchScreen",
         "paintUI": PANEL + ":PaintUI", "carLayer": PAINTABLE_MASK}],
        "children": [line("LineSize", (80, 6)), rot,
                     {"name": "Center", "components": [mk.rect("Center", (0, 0), (30, 30)), {"type": "Image", "fields": {}}]},
                     handle("Position", 2, (0, -90), mk), handle("Size", 3, (80, 80), mk)]}


def decal_list(mk):
    path = PANEL + "/DecalList"
    content = path + "/Scroll/Viewport/Content"
    items = []
    for i in range(LIST_ITEMS):
        n = "Decal%d" % i
        items.append({"name": n, "components": [
            mk.rect(n, (0, -60 - 110 * i), (100, 100)), {"type": "CanvasGroup"}, {"type": "Image", "fields": {}},
            {"type": "DraggableDecal", "placeholderTemplate": path + "/Placeholder"}]})
    delete = mk.button("Delete", [])
    delete["children"] = [st.label("Label", "Delete", "paint_delete", mk)]
    return {"name": "DecalList", "components": [
        mk.rect("DecalList", (380, 100), (120, 560)),
        {"type": "ScrollDecalsManager", "scrollDelete": path + "/Delete:Button",
         "scrollRects": [path + "/Scroll:ScrollRect"], "frame": path + "/Frame", "paintUI": PANEL + ":PaintUI"}],
        "children": [
            {"name": "Scroll", "components": [mk.rect("Scroll", (0, 0), (120, 500)),
                                              {"type": "ScrollRect", "content": content + ":RectTransform",
                                               "horizontal": False, "vertical": True}],
             "children": [{"name": "Viewport", "components": [mk.rect("Viewport", (0, 250), (120, 500))],
                           "children": [{"name": "Content", "components": [mk.rect("Content")], "children": items}]}]},
            {"name": "Placeholder", "active": False, "components": [mk.rect("Placeholder", (0, 0), (100, 100))]},
            {"name": "Frame", "active": False, "components": [mk.rect("Frame", (0, 0), (110, 110)),
                                                              {"type": "Image", "fields": {}}]},
            delete]}


def editor_components():
    view = PANEL + "/PaintView"
    cats = PANEL + "/CategoriesView"
    return [
        {"type": "PaintUI", "paintView": view, "categoriesView": cats,
         "paintTouchScreen": PANEL + "/TouchScreen:PaintTouchScreen", "pointSave": PANEL + ":HitPointSave",
         "scrollManager": PANEL + "/DecalList:ScrollDecalsManager", "picker": view + "/Picker:ColorPicker",
         "raycastLayers": PAINTABLE_MASK, "categoriesContainer": cats + "/Categories",
         "categoriesBackButton": cats + "/CategoriesBack", "buttonsContainer": view + "/Brushes",
         "amountImageText": cats + "/AmountImage:Text", "amountTextText": cats + "/AmountText:Text",
         "dragManager": PANEL + "/Gizmo:DragManager", "mirrorBtn": view + "/Mirror:Image",
         "currentBrushOutline": view + "/Outline", "adapter": PANEL + ":PaintAdapter",
         "panelTextDecal": view + "/TextPanel", "boldBtn": view + "/TextPanel/Bold:Image",
         "italicBtn": view + "/TextPanel/Italic:Image", "applyButton": PANEL + "/Apply",
         "backButton": view + "/EditBack", "inputField": view + "/TextPanel/Input:InputField"},
        {"type": "HitPointSave"},
        {"type": "PaintScreenHit", "camera": NAME + "/Camera:Camera", "layers": PAINTABLE_MASK, "maxDistance": 10},
        {"type": "PaintAdapter", "hitScreen": PANEL + ":PaintScreenHit", "dragPanel": PANEL + "/Gizmo",
         "paintView": view},
    ]


def fill_panel(screen, mk):
    main = next(c for c in screen["children"] if c["name"] == "ServicePanel")
    panel = next(c for c in main["children"] if c["name"] == "Paint")
    panel["components"].extend(editor_components())
    # The touch surface lies under every control of the panel.
    panel["children"] = [touch_screen(mk), category_menu(mk), paint_view(mk), gizmo(mk), decal_list(mk)] + \
        panel.get("children", [])


def objects(mk):
    fill_panel(mk.SERVICE_SCREEN, mk)
    station = st.station(NAME, "CarServicePaint", "CarServiceCategoriesHolderPaint", "CarServiceUIActionsPaint",
                         PAINT_CATEGORIES, PAINT, PAINT_SITE, mk)
    camera = next(c for c in station["children"] if c["name"] == "Camera")
    sx, _, sz = PAINT
    # The editor moves the target onto the edited decal, so it is the camera's own point at the
    # car's centre, not the car's place.
    camera["components"][1] = {"type": "PaintCarServiceCamera", "target": NAME + "/CameraTarget", "distance": 5,
                               "paintDistance": 1.6, "maxPaintDistance": 3.0, "minThrashhold": 0.64,
                               "maxThrashhold": 2.25, "step": 0.1, "distanceChangeSpeed": 2}
    service = station["components"][0]
    service["serviceCamera"] = NAME + "/Camera:PaintCarServiceCamera"
    station["children"].append({"name": "CameraTarget", "position": [round(-216.0 - sx, 2), 0.9, round(PAINT[2] - sz, 2)]})
    return [station]


def amend(objects, mk):
    mk.clear_site(objects, *PAINT_SITE)
    driver = mk.find(objects, "GameController")["components"][0]
    driver["carServices"] = driver.get("carServices", []) + [NAME + ":CarServicePaint"]
