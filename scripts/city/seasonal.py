"""The New Year season of the demo city, on open ground north-east of the crossing (x 12..27,
z 42..56, between two buildings, so nothing is cleared): a sleigh carrying the day's present round a
loop 4 m up (it drops the present at its second point), the
Santa zone with its sleigh movers, bells and fade, four blue and four red flares, a tree and the
present's popup. The season's controller shows it all only before 2022-01-08 by the internet time.
"""

LOOP = [(14, 48), (26, 48), (26, 53.5), (14, 53.5)]   # the carrier drops at its second point (26, 48)
HEIGHT = 4
ROOT = "Seasonal"
SANTA = (20, 53)          # off the drive to the drop point (north along x = 2.5, then east on z = 48)
SANTA_TARGET = (14, 44)   # where the car stands for the night


def route(name, points, y):
    return {"name": name, "components": [{"type": "Waypoints"}],
            "children": [{"name": "P%d" % i, "position": [x, y, z]} for i, (x, z) in enumerate(points)]}


def look(size, material):
    return {"name": "Look", "scale": size,
            "components": [{"type": "MeshFilter", "mesh": "Meshes/box"}, {"type": "MeshRenderer", "materials": [material]}]}


def carrier(mk):
    path = ROOT + "/Carrier"
    present = {"name": "NewYearPresent", "position": [0, -0.8, 0],
               "components": [{"type": "Rigidbody", "isKinematic": True, "mass": 40, "drag": 2, "angularDrag": 2},
                              {"type": "BoxCollider", "size": [0.6, 0.6, 0.6]},
                              {"type": "Present", "mask": mk.PLAYER_MASK | mk.CAR_MASK,
                               "moveObject": path + ":SimpleWaypointsMoveObject",
                               "trigger": path + "/NewYearPresent/Pickup:BoxCollider",
                               "cameraTargetPosition": path + "/NewYearPresent", "dropPoint": 2,
                               "coins": 300, "blueprints": 3}],
               "children": [{"name": "Pickup", "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2.5, 2, 2.5]}]},
                            look([0.6, 0.6, 0.6], "Materials/kit_plastic")]}
    x, z = LOOP[0]
    return {"name": "Carrier", "position": [x, HEIGHT, z],
            "components": [{"type": "SimpleWaypointsMoveObject", "waypoints": ROOT + "/CarrierLoop:Waypoints",
                            "speed": 4, "angularSpeed": 180, "isLoop": True}],
            "children": [look([1.2, 0.6, 2.4], "Materials/kit_plastic"), present]}


def santa(mk):
    """The zone, and the sleigh whose two movers it switches."""
    path = ROOT + "/Santa"
    sleigh = {"name": "Sleigh", "position": [SANTA[0], 12, SANTA[1] + 4],
              "components": [{"type": "Rigidbody", "isKinematic": True},
                             {"type": "WaypointsMoveObject", "waypoints": path + "/SkyLoop:Waypoints", "speed": 5, "angularSpeed": 30},
                             {"type": "SimpleWaypointsMoveObject", "enabled": False, "waypoints": path + "/SkyLoop:Waypoints",
                              "speed": 8, "angularSpeed": 60},
                             {"type": "WaypointsSwitcher", "main": path + "/Sleigh:WaypointsMoveObject",
                              "additional": path + "/Sleigh:SimpleWaypointsMoveObject"},
                             {"type": "AudioSource", "clip": "harbour_bell", "playOnAwake": False, "spatialBlend": 1},
                             {"type": "DelayedLoopSound", "source": path + "/Sleigh:AudioSource", "delay": 6}],
              "children": [look([1.5, 1, 3], "Materials/kit_plastic")]}
    zone = {"name": "Zone", "position": [SANTA[0], 1, SANTA[1]],
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [4, 2, 4]},
                           {"type": "SantaTrigger", "mask": mk.PLAYER_MASK | mk.CAR_MASK,
                            "switcher": path + "/Sleigh:WaypointsSwitcher",
                            "santaSound": path + "/Sleigh:DelayedLoopSound",
                            "preloader": "PresentCanvas/Fade:GUIGroup", "target": path + "/Target"}]}
    sky = [(SANTA[0] - 6, SANTA[1] + 4), (SANTA[0] + 20, SANTA[1] + 4), (SANTA[0] + 20, SANTA[1] - 14)]
    return {"name": "Santa", "children": [route("SkyLoop", sky, 12), sleigh, zone,
                                          {"name": "Target", "position": [SANTA_TARGET[0], 0.6, SANTA_TARGET[1]]}]}


def flares():
    """Two strings along the loop's north side, blue above red."""
    path = ROOT + "/Flares"
    strings = []
    for colour, y, rgb in (("Blue", 3.2, [0.2, 0.4, 1, 1]), ("Red", 2.6, [1, 0.15, 0.1, 1])):
        strings += [{"name": "%s%d" % (colour, i), "position": [14 + 4 * i, y, 55.5], "active": False,
                     "components": [{"type": "Light", "color": rgb, "intensity": 1, "range": 3}]} for i in range(4)]
    return {"name": "Flares", "components": [
        {"type": "NewYearFlaresController", "flareAnimation": 0,
         "blueFlares": ["%s/Blue%d" % (path, i) for i in range(4)],
         "redFlares": ["%s/Red%d" % (path, i) for i in range(4)]}], "children": strings}


def decorations():
    tree = {"name": "Tree", "position": [22, 0, 44], "children": [
        dict(look([3, 2, 3], "Materials/kit_plastic"), name="Low", position=[0, 1, 0]),
        dict(look([2, 2, 2], "Materials/kit_plastic"), name="Middle", position=[0, 3, 0]),
        dict(look([1, 2, 1], "Materials/kit_plastic"), name="Top", position=[0, 5, 0])]}
    return [tree, flares()]


def popup(mk):
    panel = {"name": "Panel", "active": False,
             "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "TimedPopup", "durationSeconds": 4}],
             "children": [mk.text("Money"), mk.text("Blueprints")]}
    fade = mk.panel("Fade", fade=0.5)
    return {"name": "PresentCanvas",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 25},
                           {"type": "GetPresentUI", "popup": "PresentCanvas/Panel:TimedPopup",
                            "money": "PresentCanvas/Panel/Money:Text", "blueprints": "PresentCanvas/Panel/Blueprints:Text"}],
            "children": [panel, fade]}


def objects(mk):
    season = {"name": ROOT,
              "components": [{"type": "NewYearPresentController", "presentObject": ROOT + "/Carrier/NewYearPresent:Present",
                              "triggerObject": ROOT + "/Santa/Zone",
                              "newYearContent": [ROOT + "/Tree", ROOT + "/Flares", ROOT + "/Carrier"]}],
              "children": [route("CarrierLoop", LOOP, HEIGHT), carrier(mk), santa(mk)] + decorations()}
    return [season, popup(mk)]

