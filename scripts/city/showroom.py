"""The show-room "showroom" east of the west street: a hall with five display places, a hostess at
its doorway, a zone that shows the display around it and an entrance that marks its cars seen;
its car place on the street (where a test-drive car and a bought car appear); its map marker with
the new-cars badge; the car card with every row, the after-purchase panels and a garage map; and
the maps' cars window with ten slots. The catalogue of the show-room is "Settings/showroom"."""

ROOM = [-172.0, 0.0, -120.0]            # centre of the hall
HALL = (-190.0, -154.0, -140.0, -100.0)  # x0, x1, z0, z1
DOOR = (-124.0, -116.0)                 # the doorway in the west wall, along z
CAR_PLACE = [-200.0, 0.6, -120.0]       # on the west street
PLACES_Z = [-136.0, -128.0, -120.0, -112.0, -104.0]
PLACES_X = -164.0
GIRL = [-186.0, 0.0, -112.0]
HOSTESS_TEMPLATES = ["City/hostess_01"]
WALL_HEIGHT = 5.0
CARS_WINDOW_SLOTS = 10
ROOT = "ShowRoom"
CANVAS = "ShowRoomCanvas"


def local(world):
    return [round(world[i] - ROOM[i], 2) for i in range(3)]


def walls(mk):
    x0, x1, z0, z1 = HALL
    h = WALL_HEIGHT
    out = [mk.span_box("WallNorth", x0, x1, 0, h, z1, z1 + 0.4),
           mk.span_box("WallSouth", x0, x1, 0, h, z0 - 0.4, z0),
           mk.span_box("WallEast", x1, x1 + 0.4, 0, h, z0, z1),
           mk.span_box("WallWestSouth", x0 - 0.4, x0, 0, h, z0, DOOR[0]),
           mk.span_box("WallWestNorth", x0 - 0.4, x0, 0, h, DOOR[1], z1)]
    for w in out:
        w["position"] = local(w["position"])
    return out


def place(i, z, mk):
    return {"name": "Place%d" % (i + 1), "position": local([PLACES_X, 0.05, z]), "rotation": [0, -90, 0],
            "components": [{"type": "BoxCollider", "size": [3, 2, 5], "isTrigger": True},
                           {"type": "ShowRoomPlace", "mask": mk.PLAYER_MASK}]}


def trigger(name, center, size):
    return {"name": name, "position": local(center),
            "components": [{"type": "BoxCollider", "size": size, "isTrigger": True}, {"type": "ColliderTrigger"}]}


def show_room(mk):
    both = mk.PLAYER_MASK | mk.CAR_MASK
    return {
        "name": ROOT, "position": ROOM,
        "components": [{"type": "CarShowRoom", "id": "showroom", "carSpawnPlace": ROOT + "/CarPlace",
                        "trigger": ROOT + "/Zone:ColliderTrigger", "triggerMask": both,
                        "enterTrigger": ROOT + "/Entrance:ColliderTrigger", "enterTriggerMask": both,
                        "girlSpawn": ROOT + "/GirlSpawn", "girlTemplateNames": HOSTESS_TEMPLATES}],
        "children": walls(mk) + [
            # heading south: a bought car leaves toward the south street
            {"name": "CarPlace", "position": local(CAR_PLACE), "rotation": [0, 180, 0]},
            # the street beside the hall and the hall itself
            trigger("Zone", [-182.0, 3.0, -120.0], [60, 6, 70]),
            trigger("Entrance", [-189.0, 1.5, -120.0], [2, 3, DOOR[1] - DOOR[0]]),
            {"name": "GirlSpawn", "position": local(GIRL), "rotation": [0, -90, 0]},
            {"name": "Marker", "components": [
                {"type": "CarShowRoomMapProjectable", "applyToAllMaps": True,
                 "customTemplate": CANVAS + "/Templates/ShowRoomMarker"}]},
        ] + [place(i, z, mk) for i, z in enumerate(PLACES_Z)],
    }


def rect(size, anchored=(0, 0)):
    return {"type": "RectTransform", "anchoredPosition": list(anchored), "sizeDelta": list(size)}


def image():
    return {"type": "Image", "fields": {}}


def call(method, target=CANVAS, component="CarManagementV2UI"):
    return {"target": target, "component": component, "method": method}


def row(mk, name, label, calls=None, anchored=(0, 0)):
    """A row of the card: a label and its text (a price, a reason); a button when it has calls."""
    components = [rect((360, 48), anchored), image()]
    if calls:
        components.append({"type": "Button", "onClick": calls})
    return {"name": name, "active": False, "components": components,
            "children": [mk.text("Label", label), mk.text("Text")]}


def ui_config(name):
    path = "%s/Card/%s" % (CANVAS, name)
    return {"ui": path, "text": path + "/Text:Text"}


def close_button(mk, panel):
    return mk.button("Close", [{"target": panel, "component": "GUIGroup", "method": "Hide"}])


def garage_map(mk):
    prefix = CANVAS + "/MapUI/GarageMap"
    h = 250.0
    return {"name": "GarageMap", "components": [
        rect((500, 500)),
        {"type": "InteractiveMap", "fields": {
            "type": 0,
            "bottomLeft": {"pos3dTransform": "MapPoints/SouthWest", "pos2dTransform": prefix + "/Mask/Picture/BottomLeft"},
            "topRight": {"pos3dTransform": "MapPoints/NorthEast", "pos2dTransform": prefix + "/Mask/Picture/TopRight"},
            "maskRect": prefix + "/Mask:RectTransform",
            "minimapRect": prefix + "/Mask/Picture:RectTransform",
            "positionRect": prefix + "/Mask/Player:RectTransform",
            "container": prefix + "/Mask/Picture/Markers:RectTransform",
            "objectTemplate": CANVAS + "/Templates/GarageToggle"}}],
        "children": [{"name": "Mask", "components": [rect((500, 500))], "children": [
            {"name": "Picture", "components": [rect((500, 500)), image()], "children": [
                {"name": "Markers", "components": [rect((500, 500))]},
                {"name": "BottomLeft", "components": [rect((1, 1), (-h, -h))]},
                {"name": "TopRight", "components": [rect((1, 1), (h, h))]}]},
            {"name": "Player", "components": [rect((20, 20)), image()]}]}]}


def card(mk):
    rows = [row(mk, "Locked", ""),
            row(mk, "UnlockMoney", "showroom_buy", [call("UnlockCar")], (0, -60)),
            row(mk, "UnlockBlueprints", "showroom_buy_blueprints", [call("UnlockCar")], (0, -60)),
            row(mk, "UnlockAds", "showroom_watch_ad", [call("UnlockCar")], (0, -60)),
            row(mk, "Unlocked", "showroom_owned"),
            row(mk, "NoFreeGaragePlace", "showroom_no_free_place"),
            row(mk, "TestDrive", "showroom_test_drive", [call("OnTestDriveButtonPressed")], (0, -120))]
    card_panel = mk.panel("Card", children=[
        {"name": "Image", "components": [rect((360, 200), (0, 160)), image()]},
        mk.text("Name"),
        {"name": "Stats", "components": [rect((360, 160), (0, -200)), {"type": "CarStatsUI"}]},
    ] + rows + [mk.button("Close", [call("Hide")])])
    bought = mk.panel("Bought", children=[
        mk.text("Title", "showroom_bought"),
        mk.button("DriveNow", [call("DriveNow")]),
        mk.button("ToGarage", [call("PlaceToGarage")])])
    delivered = mk.panel("Delivered", children=[mk.text("Title", "showroom_delivered"),
                                                close_button(mk, CANVAS + "/Delivered")])
    error = mk.panel("Error", children=[mk.text("Title", "showroom_delivery_error"),
                                        close_button(mk, CANVAS + "/Error")])
    map_ui = mk.panel("MapUI", children=[mk.text("Title", "showroom_choose_garage"), garage_map(mk),
                                         mk.button("Apply", []), close_button(mk, CANVAS + "/MapUI")])
    templates = {"name": "Templates", "active": False, "children": [
        {"name": "ShowRoomMarker", "components": [
            rect((40, 40)), image(),
            {"type": "Button", "targetGraphic": CANVAS + "/Templates/ShowRoomMarker:Image"},
            {"type": "CarShowRoomMarkerHolder", "newUI": CANVAS + "/Templates/ShowRoomMarker/New"}],
         "children": [{"name": "New", "active": False, "components": [rect((20, 20), (16, 16)), image()],
                       "children": [mk.text("Count", "0")]}]},
        {"name": "GarageToggle", "components": [
            rect((60, 40)), image(),
            {"type": "Toggle", "targetGraphic": CANVAS + "/Templates/GarageToggle:Image",
             "graphic": CANVAS + "/Templates/GarageToggle/Check:Image"},
            {"type": "GarageMapToggle", "text": CANVAS + "/Templates/GarageToggle/Count:Text"}],
         "children": [{"name": "Check", "components": [rect((60, 40)), image()]}, mk.text("Count")]},
    ]}
    fields = {"type": "CarManagementV2UI", "ui": CANVAS + "/Card:GUIGroup",
              "image": CANVAS + "/Card/Image:Image", "nameText": CANVAS + "/Card/Name:Text",
              "statsUI": CANVAS + "/Card/Stats:CarStatsUI",
              "bought": CANVAS + "/Bought:GUIGroup", "preloader": CANVAS + "/Preloader:GUIGroup",
              "error": CANVAS + "/Error:GUIGroup", "delivered": CANVAS + "/Delivered:GUIGroup",
              "mapUI": CANVAS + "/MapUI:GUIGroup", "applyButton": CANVAS + "/MapUI/Apply:Button"}
    for name in ("Locked", "UnlockMoney", "UnlockBlueprints", "UnlockAds", "Unlocked", "NoFreeGaragePlace",
                 "TestDrive"):
        fields[name[0].lower() + name[1:]] = ui_config(name)
    return {"name": CANVAS,
            "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}, fields],
            "children": [templates, card_panel, bought, mk.panel("Preloader", children=[mk.text("Loading", "...")]),
                         delivered, error, map_ui]}


def cars_window(mk, prefix):
    slots = []
    for i in range(CARS_WINDOW_SLOTS):
        path = "%s/Content/Slot%d" % (prefix, i + 1)
        col, line = i % 3, i // 3
        slots.append({"name": "Slot%d" % (i + 1),
                      "components": [rect((180, 110), (-190 + 190 * col, 100 - 120 * line)),
                                     {"type": "GarageCarImage", "icon": path + "/Icon:Image",
                                      "carName": path + "/Name:Text"}],
                      "children": [{"name": "Icon", "components": [rect((180, 80)), image()]},
                                   mk.text("Name")]})
    numbers = {"name": "Numbers", "components": [rect((600, 300)), {"type": "NumerateText"}],
               "children": [mk.text("N%d" % (i + 1)) for i in range(CARS_WINDOW_SLOTS)]}
    return {"name": "CarsWindow", "active": False,
            "components": [rect((600, 300)),
                           {"type": "CarsWindowUI",
                            "images": ["%s/Content/Slot%d:GarageCarImage" % (prefix, i + 1)
                                       for i in range(CARS_WINDOW_SLOTS)],
                            "content": prefix + "/Content:RectTransform"}],
            "children": [{"name": "Content", "components": [rect((0, 300))], "children": slots + [numbers]},
                         mk.button("Close", [{"target": prefix, "component": "CarsWindowUI", "method": "Hide"}])]}


def objects(mk):
    return [show_room(mk), card(mk)]


def amend(objects, mk):
    """The hall's ground is cleared; the maps' cars window gets ten slots; every garage gets a
    toggle on the card's garage map."""
    x0, x1, z0, z1 = HALL
    mk.clear_site(objects, x0 - 1, x1 + 1, z0 - 1, z1 + 1)
    map_panel = mk.find(objects, "MapCanvas/Map")
    window = "MapCanvas/Map/CarsWindow"
    for i, child in enumerate(map_panel["children"]):
        if child.get("name") == "CarsWindow":
            map_panel["children"][i] = cars_window(mk, window)
    for o in objects:
        if any(c.get("type") == "Garage" for c in o.get("components", [])):
            o["components"].append({"type": "GarageShowRoomMapProjectable",
                                    "mainMap": CANVAS + "/MapUI/GarageMap:InteractiveMap",
                                    "customTemplate": CANVAS + "/Templates/GarageToggle"})
