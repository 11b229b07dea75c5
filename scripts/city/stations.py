"""The service stations of the demo city and their shared screen.

  - "CarService", the common station west of the west street (site x -224..-206, z -68..-52): wheels,
    suspension, plate, doors, spoilers, police lights, the ten performance parts and repair;
  - "SoundService", the sound station south of it (site x -224..-206, z -94..-78): a subwoofer and
    its colour;
  - the one screen both share, "TutorialCanvas/CarService" (the guided tour clicks its exit), with
    every panel: default, plate, sliders, two colour pickers, the item grid, the performance grid,
    paint and repair, the stats, the enter prompt and the preloader.
Each station drives in through its entry zone on the player's car layer, parks the car on
"CarPlace" and lets it out on "ExitPlace", on the west street heading north.
"""

COMMON_SITE = (-224.0, -206.0, -68.0, -52.0)
SOUND_SITE = (-224.0, -206.0, -94.0, -78.0)
COMMON = [-215.0, 0.0, -60.0]
SOUND = [-215.0, 0.0, -86.0]
SCREEN = "TutorialCanvas/CarService"
MAIN = SCREEN + "/ServicePanel"

# ServiceUIType
DEFAULT, CAR_NUMBER, SLIDERS, BASIC_COLOR, ALPHA_COLOR, BASIC, PERFORMANCE, PAINT, REPAIR = range(9)
DOOR_FL, DOOR_FR, TRUNK, HOOD = 0, 1, 4, 5
GRID_ITEMS = 6

TEXTS = [
    ("label_unlock_previous_item", "Unlock the previous item first", "Сначала откройте предыдущую деталь"),
    ("service_apply", "Apply", "Применить"),
    ("service_back", "Back", "Назад"),
    ("service_free", "Free", "Бесплатно"),
    ("service_loading", "Loading...", "Загрузка..."),
]

# name: (category field, button of the holder, panel kind, camera pose offset and yaw/pitch, orbit, parts)
COMMON_CATEGORIES = [
    ("wheels", "wheelsButton", BASIC, ([3.0, 1.0, 2.0], [10, -120, 0]), False, []),
    ("clirrens", "clirrensButton", SLIDERS, ([4.0, 1.2, 0.0], [10, -90, 0]), False, []),
    ("camber", "camberButton", SLIDERS, ([0.0, 1.0, 4.0], [10, 180, 0]), False, []),
    ("number", "numberButton", CAR_NUMBER, ([0.0, 1.0, -4.0], [10, 0, 0]), False, []),
    ("door", "doorButton", BASIC, ([3.0, 1.4, 1.0], [15, -110, 0]), False, [DOOR_FL, DOOR_FR]),
    ("spoilers", "spoilersButton", BASIC, ([2.5, 2.0, -3.5], [20, -35, 0]), True, []),
    ("policeFlasher", "policeFlasherButton", BASIC, ([2.5, 3.0, 2.5], [35, -135, 0]), True, []),
    ("mainStroboscope", "mainStroboscopeButton", BASIC, ([0.0, 1.2, 4.0], [10, 180, 0]), False, []),
    ("secondaryStroboscope", "secondaryStroboscopeButton", BASIC, ([0.0, 1.2, 4.0], [10, 180, 0]), False, []),
    ("rearStroboscope", "rearStroboscopeButton", BASIC, ([0.0, 1.2, -4.0], [10, 0, 0]), False, []),
    ("repair", "repairButton", REPAIR, ([4.0, 2.0, 3.0], [20, -125, 0]), True, []),
]
PERFORMANCE_PARTS = ["pistons", "cylinders", "clutch", "gearBox", "exhaust", "fuelSystem", "airSystem", "turbo",
                     "brakes", "weightRediction"]
SOUND_CATEGORIES = [
    ("subwoofer", "subwooferButton", BASIC, ([1.5, 1.8, -4.0], [20, -20, 0]), False, [TRUNK]),
    ("subwooferColor", "subwooferColorButton", BASIC_COLOR, ([1.5, 1.8, -4.0], [20, -20, 0]), False, [TRUNK]),
]
CLIPS = {"defaultClip": "service_fit", "suspensionClip": "service_suspension", "paintClip": "service_paint",
         "perfornamseClip": "service_performance"}


def label(name, value, text_id, mk):
    t = mk.text(name, value)
    t["components"].append({"type": "TextLocalizableEntity", "ID": text_id})
    return t


def ui_call(method):
    return [{"target": SCREEN, "component": "CarServiceUI", "method": method}]


def mark(name, mk, with_text=True):
    children = [mk.text("Text")] if with_text else []
    return {"name": name, "components": [mk.rect(name)], "children": children}


def service_button(path, i, mk):
    name = "Item%d" % i
    p = path + "/" + name
    return {"name": name, "components": [
        mk.rect(name), {"type": "Image", "fields": {}},
        {"type": "Button", "targetGraphic": p + ":Image"},
        {"type": "ServiceButton", "button": p + ":Button", "image": p + "/Icon:Image",
         "money": {"ui": p + "/Money", "text": p + "/Money/Text:Text"},
         "blueprints": {"ui": p + "/Blueprint", "text": p + "/Blueprint/blueprints:Text"},
         "free": {"ui": p + "/Free"}, "ad": {"ui": p + "/Ad"},
         "locked": p + "/Locked:GUIGroup", "lockedText": p + "/Locked/Text:Text"}],
        "children": [{"name": "Icon", "components": [mk.rect("Icon"), {"type": "Image", "fields": {}}]},
                     mark("Money", mk),
                     {"name": "Blueprint", "components": [mk.rect("Blueprint")], "children": [mk.text("blueprints")]},
                     {"name": "Free", "components": [mk.rect("Free")],
                      "children": [label("Text", "Free", "service_free", mk)]},
                     mark("Ad", mk, False),
                     mk.panel("Locked", children=[mk.text("Text")])]}


def apply_button(path, mk):
    p = path + "/Apply"
    b = mk.button("Apply", [])
    b["components"].append({"type": "ServiceApplyButton", "price": p + "/Coin:GUIGroup", "textCoin": p + "/Coin/Text:Text",
                            "ad": p + "/Ad:GUIGroup", "blueprints": p + "/Blue:GUIGroup",
                            "textBlueprint": p + "/Blue/Text:Text"})
    b["children"] = [label("Label", "Apply", "service_apply", mk), mk.panel("Coin", children=[mk.text("Text")], active=True),
                     mk.panel("Ad", active=True), mk.panel("Blue", children=[mk.text("Text")], active=True)]
    return b


def back_button(mk):
    b = mk.button("Back", ui_call("OnExitCategoryPressed"))
    b["children"] = [label("Label", "Back", "service_back", mk)]
    return b


def grid(path, mk, slider=False):
    g = path + "/Grid"
    items = [service_button(g + "/Content", i, mk) for i in range(GRID_ITEMS)]
    children = [{"name": "Grid", "components": [mk.rect("Grid"), {"type": "ScrollRect", "content": g + "/Content:RectTransform",
                                                                   "vertical": False}],
                 "children": [{"name": "Content", "components": [mk.rect("Content")], "children": items}]}]
    if slider:
        children.append({"name": "RimSize", "components": [mk.rect("RimSize"), {"type": "Slider"}]})
    return children


def color_picker(path, mk):
    p = path + "/Picker"
    swatches = [mk.button(n, [{"target": p, "component": "ColorPicker", "method": "SetColorHex", "string": hexa}])
                for n, hexa in (("Red", "#E02020"), ("Blue", "#2050E0"), ("Green", "#20C040"), ("White", "#FFFFFF"))]
    return [{"name": "Picker", "components": [mk.rect("Picker"), {"type": "ColorPicker"}], "children": swatches}]


def category_panel(name, mk, content, apply=True):
    path = MAIN + "/" + name
    children = content(path) + ([apply_button(path, mk)] if apply else []) + [back_button(mk)]
    return mk.panel(name, children=children, fade=0.1)


def screen(mk):
    """The shared service screen with every panel and control."""
    buttons = ["Wheels", "Clirrens", "Camber", "Number", "Door", "Spoilers", "Repair", "Subwoofer", "SubwooferColor",
               "ChasisMaterial", "WheelsColor", "GlassColor", "Paint", "BasicCategoryPainting"]
    police = ["PoliceFlasher", "MainStroboscope", "SecondaryStroboscope", "RearStroboscope"]
    perf = [p[0].upper() + p[1:] for p in PERFORMANCE_PARTS]
    cats = MAIN + "/Categories"

    def perf_button(n):
        p = cats + "/Performance/" + n
        return {"name": n, "components": [mk.rect(n), {"type": "Image", "fields": {}}, {"type": "Button"},
                                          {"type": "PerformanceButtonHolder", "button": p + ":Button",
                                           "unlockedImage": p + "/Top:Image"}],
                "children": [{"name": "Top", "components": [mk.rect("Top"), {"type": "Image", "fields": {}}]}]}

    categories = {"name": "Categories", "components": [mk.rect("Categories")],
                  "children": [mk.button(n, []) for n in buttons] +
                  [{"name": "PoliceLights", "components": [mk.rect("PoliceLights")],
                    "children": [mk.button(n, []) for n in police]},
                   {"name": "Performance", "components": [mk.rect("Performance")],
                    "children": [perf_button(n) for n in perf]}]}

    def stat(name):
        p = MAIN + "/Stats/" + name
        return {"name": name, "components": [mk.rect(name), {"type": "Slider"}],
                "children": [mk.text("Value"), {"name": "Diff", "components": [mk.rect("Diff"), {"type": "Slider"}]},
                             mk.text("DiffText")]}, {"slider": p + ":Slider", "sliderText": p + "/Value:Text",
                                                      "diffSlider": p + "/Diff:Slider", "diffText": p + "/DiffText:Text"}
    stats_children, stats_fields = [], {}
    for field, name in (("maxSpeed", "Speed"), ("acceleration", "Acceleration"), ("handling", "Handling"),
                        ("braking", "Braking")):
        child, config = stat(name)
        stats_children.append(child)
        stats_fields[field] = config
    stats = {"name": "Stats", "components": [mk.rect("Stats"), {"type": "CanvasGroup"}, {"type": "GUIGroup"},
                                             dict({"type": "CarStatsUI", "ratingText": MAIN + "/Stats/Rating:Text"},
                                                  **stats_fields)],
             "children": stats_children + [mk.text("Rating")]}

    repair = lambda p: [{"name": "Fix", "components": [mk.rect("Fix"), {"type": "Image", "fields": {}}, {"type": "Button"},
                                                       {"type": "RepairServiceUI", "applyButton": p + "/Fix:Button"}]}]
    panels = [
        category_panel("DefaultCategory", mk, lambda p: [], apply=False),
        category_panel("CarNumber", mk, lambda p: [{"name": "Plate", "components": [
            mk.rect("Plate"), {"type": "InputField", "characterLimit": 20}]}]),
        category_panel("Sliders", mk, lambda p: [{"name": n, "components": [mk.rect(n), {"type": "Slider"}]}
                                                 for n in ("Front", "Rear")]),
        category_panel("BasicColor", mk, lambda p: color_picker(p, mk)),
        category_panel("AlphaColor", mk, lambda p: color_picker(p, mk)),
        category_panel("BasicCategory", mk, lambda p: grid(p, mk, slider=True)),
        category_panel("PerformanceCategory", mk, lambda p: grid(p, mk)),
        category_panel("Paint", mk, lambda p: []),
        category_panel("Repair", mk, repair, apply=False),
    ]
    leave = mk.button("Exit", ui_call("OnExitPressed"))
    leave["children"] = [label("Label", "Leave the service", "car_service_exit", mk)]
    main = mk.panel("ServicePanel", children=[leave, categories, stats] + panels)

    enter = mk.button("Enter", [])
    enter["children"] = [label("Label", "Enter the service", "car_service_enter", mk)]
    holder = {"type": "CarServiceUIHolder", "enterButton": SCREEN + "/EnterPanel/Enter:Button",
              "perfomance": cats + "/Performance", "policeLights": cats + "/PoliceLights",
              "carStatsUI": MAIN + "/Stats:GUIGroup"}
    for n in ("DefaultCategory", "CarNumber", "Sliders", "BasicColor", "AlphaColor", "BasicCategory",
              "PerformanceCategory", "Paint", "Repair"):
        holder[n[0].lower() + n[1:] + "UI"] = MAIN + "/" + n + ":GUIGroup"
    for n in buttons:
        holder[n[0].lower() + n[1:] + "Button"] = cats + "/" + n + ":Button"
    for n in police:
        holder[n[0].lower() + n[1:] + "Button"] = cats + "/PoliceLights/" + n + ":Button"
    for n in perf:
        holder[n[0].lower() + n[1:] + "Button"] = cats + "/Performance/" + n + ":PerformanceButtonHolder"
    return {"name": "CarService", "components": [
        mk.rect("CarService"),
        {"type": "CarServiceUI", "enterServiceUI": SCREEN + "/EnterPanel:GUIGroup", "mainUI": MAIN + ":GUIGroup",
         "preloader": SCREEN + "/Preloader:GUIGroup"},
        holder],
        "children": [mk.panel("EnterPanel", children=[enter]),
                     mk.panel("Preloader", children=[label("Text", "Loading...", "service_loading", mk)]),
                     main]}


def category(name, ui_type, pose, orbit, parts, mk):
    (offset, euler) = pose
    c = {"type": "CarServiceCategory", "uiType": ui_type, "cameraPos": None, "useRotation": orbit,
         "partsToInteract": parts}
    return {"name": name, "components": [c], "children": [{"name": "Pose", "position": offset, "rotation": euler}]}


def station(name, kind, holder, actions, categories, at, site, mk):
    x0, x1, z0, z1 = site
    sx, _, sz = at
    rel = lambda w: [round(w[0] - sx, 2), w[1], round(w[2] - sz, 2)]
    walls = [mk.span_box("BackWall", x0, x0 + 0.4, 0, 4, z0, z1),
             mk.span_box("NorthWall", x0, x1 - 4, 0, 4, z1 - 0.4, z1),
             mk.span_box("SouthWall", x0, x1 - 4, 0, 4, z0, z0 + 0.4)]
    for w in walls:
        w["position"] = rel(w["position"])
    cats = []
    fields = {"type": holder, "defaultCategory": name + "/Categories/default:CarServiceCategory"}
    for cat, _, ui_type, pose, orbit, parts in [("default", None, DEFAULT, ([4.0, 2.0, 4.0], [20, -135, 0]), True, [])] + categories:
        node = category(cat, ui_type, pose, orbit, parts, mk)
        node["components"][0]["cameraPos"] = name + "/CarPlace/" + cat
        cats.append(node)
        if cat != "default":
            fields[cat] = name + "/Categories/" + cat + ":CarServiceCategory"
    # The category poses hang under the car's place, so they look at the parked car.
    poses = [{"name": c["name"], "position": c["children"][0]["position"], "rotation": c["children"][0]["rotation"]}
             for c in cats]
    for c in cats:
        del c["children"]
    entry = {"name": "Entry", "position": rel([-209.0, 1.5, at[2]]), "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [6, 3, 8]},
        {"type": "CarServiceTriggerEvents", "mask": mk.CAR_MASK,
         "enter": [{"target": name, "component": kind, "method": "SetPlayerInServiceTrigger", "bool": True}],
         "exit": [{"target": name, "component": kind, "method": "SetPlayerInServiceTrigger", "bool": False}]}]}
    service = dict({"type": kind, "carPlace": name + "/CarPlace", "carOutPlace": name + "/ExitPlace",
                    "ui": SCREEN + ":CarServiceUI", "uiActions": name + ":" + actions,
                    "serviceCamera": name + "/Camera:CarServiceCamera", "carServiceCategories": name + ":" + holder,
                    "inner": [name + "/Inner"], "serviceReflection": name + "/Probe:ReflectionProbe"}, **CLIPS)
    acts = {"type": actions, "serviceUI": SCREEN + ":CarServiceUI", "service": name + ":" + kind,
            "uiHolder": SCREEN + ":CarServiceUIHolder"}
    if actions == "CarServiceUIActionsCommon":
        acts["statsUI"] = MAIN + "/Stats:CarStatsUI"
    return {"name": name, "position": at, "components": [service, acts, fields], "children": walls + [
        entry,
        {"name": "CarPlace", "position": rel([-216.0, 0.6, at[2]]), "rotation": [0, -90, 0], "children": poses},
        {"name": "ExitPlace", "position": rel([-197.5, 0.6, at[2] + 8]), "rotation": [0, 0, 0]},
        {"name": "Camera", "position": rel([-212.0, 2.0, at[2] + 4]), "active": False, "components": [
            {"type": "Camera"}, {"type": "CarServiceCamera", "target": name + "/CarPlace", "distance": 5}]},
        {"name": "Probe", "position": rel([-216.0, 2.0, at[2]]), "active": False,
         "components": [{"type": "ReflectionProbe", "size": [10, 4, 10]}]},
        {"name": "Inner", "position": rel([-216.0, 3.5, at[2]]), "active": False,
         "components": [{"type": "Light", "intensity": 1.5, "range": 12}]},
        {"name": "Categories", "children": cats}]}


def objects(mk):
    common = [c for c in COMMON_CATEGORIES] + [(p, p + "Button", PERFORMANCE, ([3.5, 1.5, 3.0], [15, -130, 0]), False, [HOOD])
                                                 for p in PERFORMANCE_PARTS]
    mk.SERVICE_SCREEN = screen(mk)
    return [station("CarService", "CarServiceCommon", "CarServiceCategoriesHolderCommon", "CarServiceUIActionsCommon",
                    common, COMMON, COMMON_SITE, mk),
            station("SoundService", "CarServiceSound", "CarServiceCategoriesHolderSound", "CarServiceUIActionsSound",
                    SOUND_CATEGORIES, SOUND, SOUND_SITE, mk)]


def amend(objects, mk):
    mk.clear_site(objects, *COMMON_SITE)
    mk.clear_site(objects, *SOUND_SITE)
    # The driver withdraws every station's offer when it swaps the player's car.
    driver = mk.find(objects, "GameController")["components"][0]
    driver["carServices"] = ["CarService:CarServiceCommon", "SoundService:CarServiceSound"]
