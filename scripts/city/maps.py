"""Both maps of the city and their markers.

- "MapCanvas/Map": the full-screen map (static), opened paused from the pause screen's "Map"
  button, zoomed by its buttons and by pinching, dragged through its drag area; the garage
  markers' cars window sits in it.
- "HudMapCanvas/Minimap": the minimap (dynamic) of the car and on-foot displays, zooming out with
  the car's speed.
Both pictures are 500 x 500 map units for the city's 500 x 500 m, tied to it by two reference
points at its south-west and north-east corners; the map service draws the plan on them.
Markers: the garages (buttons showing their cars), the player's cars (on the car templates) and a
few places of the city.
"""

PICTURE = 500.0          # map units of a picture, one per metre
CITY_HALF = 250.0        # the city spans x and z from -250 to 250
GARAGE = 2               # MapDesignation.Garage
NONE = 0

PLACES = [
    # name, position, category (MapDesignation)
    ("CentralCrossing", [0, 0, 0], NONE),
    ("NorthCrossing", [0, 0, 200], NONE),
    ("Lake", [40, 0, -27.5], NONE),
]


def _rect(size, anchored=(0, 0)):
    return {"type": "RectTransform", "anchoredPosition": list(anchored), "sizeDelta": list(size)}


def _image():
    return {"type": "Image", "fields": {}}


def _picture():
    """A map picture with its marker container and the two reference points on it."""
    h = PICTURE / 2
    return {"name": "Picture", "components": [_rect((PICTURE, PICTURE)), _image()],
            "children": [
                {"name": "Markers", "components": [_rect((PICTURE, PICTURE))]},
                {"name": "BottomLeft", "components": [_rect((1, 1), (-h, -h))]},
                {"name": "TopRight", "components": [_rect((1, 1), (h, h))]},
            ]}


def _map_fields(prefix, kind):
    return {
        "type": "InteractiveMap", "fields": {
            "type": kind,
            "bottomLeft": {"pos3dTransform": "MapPoints/SouthWest", "pos2dTransform": prefix + "/Mask/Picture/BottomLeft"},
            "topRight": {"pos3dTransform": "MapPoints/NorthEast", "pos2dTransform": prefix + "/Mask/Picture/TopRight"},
            "maskRect": prefix + "/Mask:RectTransform",
            "minimapRect": prefix + "/Mask/Picture:RectTransform",
            "positionRect": prefix + "/Mask/Player:RectTransform",
            "container": prefix + "/Mask/Picture/Markers:RectTransform",
            "objectTemplate": "MapCanvas/Templates/Marker",
        }}


def full_map(mk):
    prefix = "MapCanvas/Map"
    m = _map_fields(prefix, 0)
    m["fields"].update({"maxZoomFactor": 4, "defaultZoomFactor": 0, "legendIcons": [prefix + "/Legend/Garage:RectTransform"]})
    return {
        "name": "MapCanvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
        "children": [
            {"name": "Templates", "active": False, "children": [
                {"name": "Marker", "components": [_rect((24, 24)), _image()]},
                {"name": "GarageMarker", "components": [
                    _rect((40, 40)), _image(),
                    {"type": "Button", "targetGraphic": "MapCanvas/Templates/GarageMarker:Image"}],
                 "children": [mk.text("Label", "Garage")]},
            ]},
            mk.panel("Map", extra=[
                m,
                {"type": "MapTouchHandler", "map": prefix + ":InteractiveMap",
                 "trigger": prefix + "/DragArea:EventTrigger"}],
                children=[
                    {"name": "Mask", "components": [_rect((1000, 1000))], "children": [
                        _picture(),
                        {"name": "Player", "components": [_rect((32, 32)), _image()]},
                    ]},
                    {"name": "DragArea", "components": [
                        _rect((1000, 1000)), _image(),
                        {"type": "EventTrigger",
                         "onDrag": [{"target": prefix, "component": "InteractiveMap", "method": "OnDrag"}]}]},
                    mk.button("ZoomIn", [{"target": prefix, "component": "InteractiveMap", "method": "ZoomIn"}]),
                    mk.button("ZoomOut", [{"target": prefix, "component": "InteractiveMap", "method": "ZoomOut"}]),
                    mk.button("Close", [{"target": prefix, "component": "GUIGroup", "method": "Hide"}]),
                    {"name": "Zoom", "components": [_rect((120, 40)), {"type": "Text", "text": ""},
                                                    {"type": "MapText", "format": "x{0}"}]},
                    {"name": "Legend", "components": [_rect((200, 60))], "children": [
                        {"name": "Garage", "components": [_rect((40, 40)), _image()]}]},
                    {"name": "CarsWindow", "active": False,
                     "components": [_rect((600, 300)),
                                    {"type": "CarsWindowUI",
                                     "slots": [prefix + "/CarsWindow/Slot%d:Image" % i for i in (1, 2)]}],
                     "children": [
                         {"name": "Slot1", "components": [_rect((200, 120), (-110, 0)), _image()]},
                         {"name": "Slot2", "components": [_rect((200, 120), (110, 0)), _image()]},
                         mk.button("Close", [{"target": prefix + "/CarsWindow", "method": "SetActive", "bool": False}]),
                     ]},
                ]),
        ],
    }


def minimap(mk):
    prefix = "HudMapCanvas/Minimap"
    m = _map_fields(prefix, 1)
    m["fields"].update({"dynamicZoomFactor": True, "maxZoomFactor": 3, "defaultZoomFactor": 1,
                        "markerScaleFactor": 0.8})
    return {
        "name": "HudMapCanvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [
            {"name": "Minimap", "components": [_rect((300, 300), (-780, -360)), m], "children": [
                {"name": "Mask", "components": [_rect((300, 300))], "children": [
                    _picture(),
                    {"name": "Player", "components": [_rect((24, 24)), _image()]},
                ]},
            ]},
        ],
    }


def objects(mk):
    places = []
    for name, pos, category in PLACES:
        places.append({"name": name, "position": pos,
                       "components": [{"type": "PlaceMapProjectable", "applyToAllMaps": True, "designation": category}]})
    return [
        {"name": "MapPoints", "children": [
            {"name": "SouthWest", "position": [-CITY_HALF, 0, -CITY_HALF]},
            {"name": "NorthEast", "position": [CITY_HALF, 0, CITY_HALF]},
        ]},
        {"name": "MapPlaces", "children": places},
        full_map(mk),
        minimap(mk),
    ]


def amend(objects, mk):
    # the garages' plain markers become buttons that show their cars, on both maps
    for name in ("GarageFree", "GarageShop"):
        garage = mk.find(objects, name)
        comps = [c for c in garage["components"] if c.get("type") != "MapProjectable"]
        comps.append({"type": "GarageMapProjectable", "applyToAllMaps": True, "designation": GARAGE,
                      "holdInMap": name == "GarageFree", "customTemplate": "MapCanvas/Templates/GarageMarker"})
        garage["components"] = comps
    pause = mk.find(objects, "PauseCanvas")
    pause["children"].append(mk.button("Map", [{"target": "MapCanvas/Map", "component": "InteractiveMap",
                                                 "method": "ShowPaused"}]))
