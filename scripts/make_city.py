#!/usr/bin/env python3
"""Writes the demo city: data/scenes/play.json (build scene 2), its additive extra district
data/scenes/play_extra.json (4), the empty online placeholder data/scenes/online.json (3) and the
build list data/scenes/scenes.json.

Usage: scripts/make_city.py [DATA_DIR]   (default: the repo's data/)

The output is a function of this file alone (no clock, no randomness beyond a fixed LCG), so
running it twice gives the same bytes and the committed scenes are what it writes.

Layout (metres; x east, z north, y up; the city spans x and z from -100 to 100):
  - ground in four slabs around the lake pit, roads on it (asphalt, 2 cm proud of the grass);
  - the free garage "GarageFree" at x -24..-16, z -66..-54, door facing east; two places with
    the cars facing east and the player's spawn place between them;
  - the 20000-coin garage "GarageShop" at x -24..-16, z 54..66, one place;
  - "Wall" across the free garage's drive-out, 24 m east of the places (x 8), on the wall layer;
  - the lake: a pit at x 20..60, z -45..-10, 4 m deep, with an under-water volume up to 1.5 m
    below the ground and a surface volume above it;
  - the extra district's load zone on the way from the wall to the lake, its unload zone on the
    main road north of the crossing;
  - blocks of buildings on a grid, clear of roads, garages, the wall and the lake.
"""
import json
import os
import sys

PLAYER_LAYER = 9
CAR_LAYER = 8
PLAYER_MASK = 1 << PLAYER_LAYER
CAR_MASK = 1 << CAR_LAYER
ASPHALT = "VexaAssets/PhysicMaterials/Asphalt"
GRASS = "VexaAssets/PhysicMaterials/Grass"

HALF = 100.0          # half the city's width
LAKE = (20.0, 60.0, -45.0, -10.0)   # x0, x1, z0, z1
LAKE_DEPTH = 4.0
WATER_TOP = -1.5      # top of the under-water volume
SLAB = 5.0            # ground thickness, so the pit has walls


class Lcg:
    """A fixed linear congruential stream: the same numbers on every Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def range(self, lo, hi):
        return lo + (hi - lo) * self.next()


def r2(v):
    """Positions rounded to centimetres, written as ints when whole."""
    out = []
    for x in v:
        x = round(x, 2)
        out.append(int(x) if x == int(x) else x)
    return out


def box(name, center, size, material=None, trigger=False, layer=None, extra=None, children=None):
    collider = {"type": "BoxCollider", "size": r2(size)}
    if material:
        collider["sharedMaterial"] = material
    if trigger:
        collider["isTrigger"] = True
    o = {"name": name, "position": r2(center), "components": [collider] + (extra or [])}
    if layer is not None:
        o["layer"] = layer
    if children:
        o["children"] = children
    return o


def span_box(name, x0, x1, y0, y1, z0, z1, **kw):
    return box(name, [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2], [x1 - x0, y1 - y0, z1 - z0], **kw)


def rect(name, anchored=(0, 0), size=(200, 80)):
    return {"type": "RectTransform", "anchoredPosition": list(anchored), "sizeDelta": list(size)}


def panel(name, extra=None, children=None, active=True, tag=None, fade=0.0):
    group = {"type": "GUIGroup"}
    if fade:
        group["fade"] = True
        group["fadeDuration"] = fade
    o = {"name": name, "components": [rect(name), {"type": "CanvasGroup"}, group] + (extra or [])}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    if children:
        o["children"] = children
    return o


def button(name, calls):
    return {"name": name, "components": [rect(name), {"type": "Image", "fields": {}},
                                         {"type": "Button", "onClick": calls}]}


def text(name, value=""):
    return {"name": name, "components": [rect(name), {"type": "Text", "text": value}]}


# ---------------------------------------------------------------- the ground and the roads
def ground():
    x0, x1, z0, z1 = LAKE
    slabs = [
        span_box("South", -HALF, HALF, -SLAB, 0, -HALF, z0, material=GRASS),
        span_box("North", -HALF, HALF, -SLAB, 0, z1, HALF, material=GRASS),
        span_box("West", -HALF, x0, -SLAB, 0, z0, z1, material=GRASS),
        span_box("East", x1, HALF, -SLAB, 0, z0, z1, material=GRASS),
        span_box("LakeBed", x0, x1, -LAKE_DEPTH - 1, -LAKE_DEPTH, z0, z1, material=GRASS),
    ]
    # the surface makes the scene's load bake the navigation mesh of everything static
    return {"name": "Ground", "components": [{"type": "NavMeshSurface"}], "children": slabs}


ROADS = [
    # name, x0, x1, z0, z1
    ("MainStreet", -5, 5, -HALF, HALF),
    ("CrossStreet", -HALF, HALF, -5, 5),
    ("GarageLane", -16, -5, -66, -54),
    ("ShopLane", -16, -5, 54, 66),
    ("LakeRoad", 5, LAKE[0], -30, -20),
]


def roads():
    kids = []
    for name, x0, x1, z0, z1 in ROADS:
        # the cross street passes the lake pit on its north side only
        kids.append(span_box(name, x0, x1, -0.02, 0.02, z0, z1, material=ASPHALT))
    return {"name": "Roads", "children": kids}


# ---------------------------------------------------------------- garages
def garage(name, gid, price, z_center, places, spawn):
    """A garage 8 m deep (x -24..-16) and 12 m wide around z_center, door facing east."""
    gx0, gx1 = -24.0, -16.0
    gz0, gz1 = z_center - 6, z_center + 6
    height = 4.0
    walls = [
        span_box("BackWall", gx0 - 0.4, gx0, 0, height, gz0 - 0.4, gz1 + 0.4),
        span_box("SouthWall", gx0, gx1, 0, height, gz0 - 0.4, gz0),
        span_box("NorthWall", gx0, gx1, 0, height, gz1, gz1 + 0.4),
        span_box("Roof", gx0 - 0.4, gx1, height, height + 0.3, gz0 - 0.4, gz1 + 0.4),
    ]
    for w in walls:
        w["position"] = r2([w["position"][0] + 20, w["position"][1], w["position"][2] - z_center])
    door = box("Door", [gx1 + 20 + 0.15, height / 2, 0], [0.3, height, 12],
               extra=[{"type": "GarageDoor", "moveOnInteract": True,
                       "targetLocalPosition": r2([gx1 + 20 + 0.15, height + height / 2 - 0.2, 0]),
                       "time": 1.5}])
    place_objs = []
    for i, pz in enumerate(places):
        place_objs.append({
            "name": "Place%d" % (i + 1), "position": r2([0, 0.6, pz - z_center]), "rotation": [0, 90, 0],
            "components": [{"type": "BoxCollider", "size": [2.6, 2, 5], "center": [0, 0.4, 0], "isTrigger": True},
                           {"type": "GaragePlace", "placeId": str(i), "carLayer": CAR_MASK}],
            # where the walking player stands to open the driver's door (the car's left, north)
            "children": [{"name": "DriverSide", "position": [-1.9, 0.4, 0.3]}]})
    spawn_obj = {"name": "PlayerSpawn", "position": r2([spawn[0] + 20, 1.0, spawn[1] - z_center]),
                 "rotation": [0, 90, 0]}
    return {
        "name": name, "position": [-20, 0, z_center],
        "components": [
            {"type": "BoxCollider", "size": [8, height, 12], "center": [0, height / 2, 0], "isTrigger": True},
            {"type": "Garage", "id": gid, "price": price, "lockType": 0,
             "nameTextId": gid + "_name",
             "Places": ["%s/Place%d:GaragePlace" % (name, i + 1) for i in range(len(places))],
             "playerSpawnPlace": name + "/PlayerSpawn", "door": name + "/Door:GarageDoor",
             "mask": PLAYER_MASK | CAR_MASK, "freePlaceTextId": "free_place"},
            {"type": "MapProjectable"}],
        "children": walls + [door] + place_objs + [spawn_obj],
    }


# ---------------------------------------------------------------- buildings
def blocked(x0, x1, z0, z1):
    keep_out = [(-7, 7, -HALF, HALF), (-HALF, HALF, -7, 7), (-27, -3, -70, -50), (-27, -3, 50, 70),
                (3, 12, -72, -52), (LAKE[0] - 4, LAKE[1] + 4, LAKE[2] - 4, LAKE[3] + 4),
                (3, LAKE[0], -34, -16), (-HALF, -55, 55, HALF)]
    for a0, a1, b0, b1 in keep_out:
        if x0 < a1 and x1 > a0 and z0 < b1 and z1 > b0:
            return True
    return False


def buildings():
    rng = Lcg(2026)
    kids = []
    n = 0
    for gx in range(-4, 4):
        for gz in range(-4, 4):
            cx = gx * 24 + 12
            cz = gz * 24 + 12
            w = rng.range(10, 16)
            d = rng.range(10, 16)
            h = rng.range(8, 30)
            x0, x1, z0, z1 = cx - w / 2, cx + w / 2, cz - d / 2, cz + d / 2
            if blocked(x0, x1, z0, z1) or abs(x0) > HALF or abs(x1) > HALF or abs(z0) > HALF or abs(z1) > HALF:
                continue
            n += 1
            kids.append(span_box("Building%02d" % n, x0, x1, 0, h, z0, z1, layer=0))
    return {"name": "Buildings", "children": kids}


# ---------------------------------------------------------------- the lake
def lake():
    x0, x1, z0, z1 = LAKE
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    under = box("UnderWater", [0, (-LAKE_DEPTH + WATER_TOP) / 2, 0], [x1 - x0, LAKE_DEPTH + WATER_TOP, z1 - z0],
                trigger=True, layer=4)
    surface = box("Surface", [0, WATER_TOP / 2 + 0.5, 0], [x1 - x0, -WATER_TOP + 1, z1 - z0],
                  trigger=True, layer=4)
    # DrowningTrigger's "type" setting shares its name with the component's type key
    for o, t in ((under, 0), (surface, 1)):
        o["components"].append({"type": "DrowningTrigger", "fields": {"type": t}})
    return {"name": "Lake", "position": r2([cx, 0, cz]),
            "components": [{"type": "DrowningController", "playerLayer": PLAYER_MASK, "carLayer": CAR_MASK,
                            "drownedUI": "PauseCanvas/DeathScreen:GUIGroup", "drowningTime": 5}],
            "children": [under, surface]}


# ---------------------------------------------------------------- canvases
def pause_canvas():
    switch_to_menu = {"target": "GlobalEvents", "component": "GlobalEventsBehaviour", "method": "SwitchScene", "int": 1}
    return {
        "name": "PauseCanvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
                       {"type": "PauseUI"}],
        "children": [
            button("Menu", [switch_to_menu]),
            panel("DeathScreen", children=[
                text("Title", "Drowned"),
                button("Continue", [{"target": "PauseCanvas", "component": "PauseUI", "method": "OnContinueGamePressed"}]),
                button("Restart", [{"target": "PauseCanvas", "component": "PauseUI", "method": "OnDeadRestartPressed"}]),
            ]),
            panel("DrowningWarning", children=[text("Message", "Get out of the water")]),
            panel("Preloader", fade=0.5),
            panel("DamagePopup", tag="damage_popup_tag", active=False,
                  extra=[{"type": "CarDamagePopup", "group": "PauseCanvas/DamagePopup:GUIGroup"}],
                  children=[
                      text("Message", "Car damage"),
                      button("On", [{"target": "PauseCanvas/DamagePopup", "component": "CarDamagePopup",
                                     "method": "EnableCarDamage", "bool": True}]),
                      button("Off", [{"target": "PauseCanvas/DamagePopup", "component": "CarDamagePopup",
                                      "method": "EnableCarDamage", "bool": False}]),
                  ]),
        ],
    }


def garage_canvas():
    return {
        "name": "GarageCanvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
                       {"type": "GarageUI", "locked": "GarageCanvas/Locked:GUIGroup",
                        "openGarageUI": "GarageCanvas/Open:GUIGroup",
                        "garageNameText": "GarageCanvas/Locked/Name:Text",
                        "priceText": "GarageCanvas/Locked/Price:Text",
                        "placeCountText": "GarageCanvas/Open/Places:Text",
                        "acceptCurrency": "GarageCanvas/Locked/Buy",
                        "garageUnlocked": "GarageCanvas/Unlocked:GUIGroup"}],
        "children": [
            panel("Locked", children=[text("Name"), text("Price"),
                                      button("Buy", [{"target": "GarageCanvas", "component": "GarageUI", "method": "OnUnlockPressed"}])]),
            panel("Open", children=[text("Places"),
                                    button("OpenDoor", [{"target": "GarageCanvas", "component": "GarageUI", "method": "OnOpenPressed"}])]),
            panel("Unlocked", children=[text("Message", "Garage unlocked")]),
        ],
    }


def zone(name, center, size, kind):
    """An extra-district zone: LOAD 0 or UNLOAD 1 of build scene 4 for the player or a car."""
    return box(name, center, size, trigger=True,
               extra=[{"type": "AdditionalSceneZone",
                       "fields": {"mask": PLAYER_MASK | CAR_MASK, "type": kind, "sceneIndex": 4}}])


# ---------------------------------------------------------------- the scene
def play_scene():
    objects = [
        {"name": "SceneLoader", "components": [{"type": "SceneLoader"}]},
        {"name": "GlobalEvents", "components": [{"type": "GlobalEventsBehaviour"}]},
        {"name": "Settings", "components": [{"type": "GameSettings"}]},
        {"name": "Build", "components": [{"type": "Build", "maxFrameRate": 60}]},
        ground(),
        roads(),
        buildings(),
        span_box("Wall", 8, 8.6, 0, 3, -68, -58, layer=0),
        lake(),
        garage("GarageFree", "garage_free", 0, -60.0, [-63.0, -57.0], (-19.0, -60.0)),
        garage("GarageShop", "garage_shop", 20000, 60.0, [60.0], (-18.0, 57.0)),
        {"name": "Highlight", "components": [{"type": "HighlightController", "highlightPlace": "Highlight/Marker"}],
         "children": [{"name": "Marker", "active": False}]},
        zone("ExtraLoadZone", [12, 1.5, -25], [4, 3, 10], 0),
        zone("ExtraUnloadZone", [0, 1.5, 40], [10, 3, 4], 1),
        {"name": "CarManager", "components": [
            {"type": "CarManagerV2", "garages": ["GarageFree:Garage", "GarageShop:Garage"],
             "testDriveMission": "Missions/TestDrive:TestDriveMission"}]},
        {"name": "Missions", "components": [{"type": "MissionManager"}],
         "children": [
             {"name": "FirstLaunch", "components": [{"type": "FirstLaunchMission", "missionID": "first_launch"}]},
             {"name": "GameTutorial", "components": [{"type": "GameTutorialMission", "missionID": "game_tutorial"}]},
             {"name": "TestDrive", "components": [{"type": "TestDriveMission", "missionID": "test_drive"}]},
         ]},
        {"name": "DeathManager", "components": [
            {"type": "DeathManager", "preloader": "PauseCanvas/Preloader:GUIGroup", "drowningController": "Lake",
             "restartBtn": "PauseCanvas/DeathScreen/Restart"},
            {"type": "DrowningUI", "ui": "PauseCanvas/DrowningWarning:GUIGroup"}]},
        {"prefab": "prefabs/camera/car_camera_rig", "name": "CameraRig", "position": [-20, 2, -69]},
        {"prefab": "prefabs/thumbs/thumb_canvas", "name": "ThumbCanvas"},
        {"name": "ThumbController", "components": [{"type": "InteractiveThumbController", "wallLayer": 1}]},
        {"prefab": "prefabs/player/fps_player", "name": "Player", "position": [-19, 1.0, -60]},
        {"prefab": "prefabs/ui/fps_canvas", "name": "FPSCanvas"},
        {"prefab": "prefabs/ui/car_canvas", "name": "CarCanvas"},
        pause_canvas(),
        garage_canvas(),
        {"name": "GameController", "components": [{
            "type": "GameController",
            "carManager": "CarManager:CarManagerV2",
            "carCamera": "CameraRig:Vexa_Camera",
            "player": "Player:CharacterController",
            "fpsCanvas": "FPSCanvas:FPSCanvas",
            "carCanvas": "CarCanvas:CarCanvas",
            "gasolineUI": "CarCanvas/Gasoline:GasolineUI",
            "settings": "Settings:GameSettings",
            "alwaysStartTutorial": False,
            "gameTutorialMission": "Missions/GameTutorial:GameTutorialMission"}]},
    ]
    return {"objects": objects}


def extra_scene():
    """The additive district north-west of the crossing: a few blocks and a plaza."""
    rng = Lcg(4)
    kids = []
    for i in range(6):
        cx = -90 + (i % 3) * 14
        cz = 66 + (i // 3) * 16
        h = rng.range(6, 20)
        kids.append(span_box("Block%d" % (i + 1), cx - 5, cx + 5, 0, h, cz - 5, cz + 5, layer=0))
    kids.append(span_box("Plaza", -98, -58, -0.02, 0.02, 58, 98, material=ASPHALT))
    return {"objects": [{"name": "ExtraDistrict", "components": [{"type": "NavMeshSurface"}], "children": kids}]}


def write(path, scene):
    text = json.dumps(scene, indent=1) + "\n"
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    scenes = os.path.join(data, "scenes")
    write(os.path.join(scenes, "play.json"), play_scene())
    write(os.path.join(scenes, "play_extra.json"), extra_scene())
    write(os.path.join(scenes, "online.json"), {"objects": []})
    with open(os.path.join(scenes, "scenes.json"), "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps({"scenes": ["startup", "main_menu", "play", "online", "play_extra", "loading"]}) + "\n")


if __name__ == "__main__":
    main()
