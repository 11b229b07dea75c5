"""Crime jobs of the centre-north, west of the main street (x -50..-10, z 70..140), each taken in
the player's own car at its start zone on the kerb:
  - the bag transport: three loot bags stand on the ground; two in the trunk open the end zone,
    500 coins a bag; they ride in the trunk's two large (wheel) slots, as its one money-bag slot
    could never hold the two needed;
  - the jewellery store robbery: a store with its main glass facing the street, two glass cases
    inside over five jewels (three needed), an alarm with two lamps and two flares, the loot bag
    shown in the trunk from the first jewel on, an escape place in the west and the end zone on
    the kerb; the job has its own screen, the common one with the running loot;
  - the wheel theft: a parked car with four wheels and an alarm; two wheels in the trunk send
    the player to the escape place, then to the end zone.
Every car prefab's trunk already holds a money bag, a victim and two wheel slots. The scene's
popup gains the notice asking to open the trunk before loading it."""
import importlib.util
import json

OPEN_TRUNK = 0                          # PopupConfig.Type
START, FINISH = 0, 1                    # MissionTrigger.Type
DOWN = 1                                # TimedMission.TimerType
FAILURE = 1                             # MissionResult
MONEY_BAG, WHEEL = 1, 3                 # TrunkItem.Type
THUMB_LAYER = 12
SITE = (-50, -10, 70, 140)
KERB_X = -14                            # the start zones on the pavement west of the main street

TRANSPORT = "Missions/BagTransport"
ROBBERY = "Missions/JewelryRobbery"
WHEELS = "Missions/WheelTheft"
SCREEN = "JewelryCanvas"
COMMON_SCREEN = "MissionCanvas:MissionUI"
STORE = ROBBERY + "/Store"

GLASS = "Materials/car_glass"
PLASTIC = "Materials/kit_plastic"
GLOW = "Materials/lamp_glow"


def zone(name, at, kind, active=True):
    z = {"name": name, "position": list(at),
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 8]},
                        {"type": "MissionTrigger", "fields": {"type": kind, "mask": 1 << 8}}]}
    if not active:
        z["active"] = False
    return z


def place(name, at):
    return {"name": name, "position": list(at)}


def look(name, at, size, material, active=True):
    """A shape without a collider: what is carried, so it never pushes the car it rides in."""
    o = {"name": name, "position": list(at), "scale": list(size),
         "components": [{"type": "MeshFilter", "mesh": "Meshes/box"}, {"type": "MeshRenderer", "materials": [material]}]}
    if not active:
        o["active"] = False
    return o


def carried(name, path, at, model, thumb_active=True):
    """A transportable object: its model first (what goes into the trunk), then its tap button."""
    thumb = {"name": "Thumb", "position": [0, 0.6, 0], "layer": THUMB_LAYER,
             "components": [{"type": "ButtonThumb", "attachedObject": path + ":TransportableObject"}]}
    if not thumb_active:
        thumb["active"] = False
    return {"name": name, "position": list(at), "components": [{"type": "TransportableObject", "time": 0.2}],
            "children": [model, thumb]}


def common(fields):
    fields.update({"targetPrefab": "prefabs/missions/target_marker", "thumbPrefab": "prefabs/missions/character_thumb",
                   "instantiateCarForMission": False, "trunkRequired": True, "lockAfterComplete": 5,
                   "lockAfterFailure": 0, "timerType": DOWN, "resultAtTimerEnd": FAILURE, "logs": True,
                   "rewardPerObject": 500})
    return fields


# ---------------------------------------------------------------- the bag transport
def route():
    """Where the scripted play stops, facing west beside the bags, and its trunk (reached round the
    rear corner on the way back) and driver's door then."""
    return {"name": "Route", "children": [place("Park", [-25, 0, 134]), place("BehindCar", [-22.2, 0, 134]),
                                          place("RearCorner", [-21.6, 0, 132.2]),
                                          place("DriverSide", [-24.4, 0, 132.5])]}


def transport():
    bags = [(-30, 0.3, 130), (-33, 0.3, 134), (-36, 0.3, 138)]
    fields = common({
        "missionID": "bag_transport",
        "uiConfig": {"name": "mission_bag_transport", "description": "mission_bag_transport_description"},
        "ui": COMMON_SCREEN, "moveMissionPlaceFirst": False, "itemType": WHEEL,
        "missionTime": 300, "failReasonAtTimerEnd": "crime_time_is_up",
        "neededObjectsToCapture": 2, "endTrigger": TRANSPORT + "/EndZone",
        "objectTargetTextId": "target_take_bag", "destinationTargetTextId": "target_deliver_bags"})
    return {"name": "BagTransport",
            "components": [{"type": "ObjectTransportationMission", "fields": fields}],
            "children": [zone("StartZone", [KERB_X, 1.5, 134], START), route(),
                         zone("EndZone", [-48, 1.5, 112], FINISH, active=False)] +
                        [carried("Bag%d" % (i + 1), "%s/Bag%d" % (TRANSPORT, i + 1), at,
                                 look("Model", [0, 0, 0], [0.6, 0.5, 0.4], PLASTIC))
                         for i, at in enumerate(bags)]}


# ---------------------------------------------------------------- the jewellery store
def glass(name, at, size, extra=None):
    return {"name": name, "position": list(at),
            "components": [{"type": "BoxCollider", "size": list(size)},
                           {"type": "MeshFilter", "mesh": "Meshes/box"},
                           {"type": "MeshRenderer", "materials": [GLASS]}] + (extra or [])}


def alarm():
    gradient = {"colorKeys": [{"color": {"r": 0, "g": 0, "b": 0, "a": 1}, "time": 0},
                              {"color": {"r": 1, "g": 0.1, "b": 0.1, "a": 1}, "time": 1}],
                "alphaKeys": [{"alpha": 1, "time": 0}]}
    lamps = [look("Lamp%d" % i, [-21.8, 3.2, z], [0.3, 0.3, 0.3], GLOW) for i, z in ((1, 99.6), (2, 106.4))]
    for lamp in lamps:
        lamp["components"].append({"type": "AlarmRenderer", "emissionGradient": gradient})
    flares = [{"name": "Flare%d" % i, "position": [-21.6, 3.2, z], "rotation": [0, 90, 0],
               "components": [{"type": "LensFlare", "brightness": 0},
                              {"type": "DirectionalLensFlare", "maxDistance": 100, "brightness": 0},
                              {"type": "AlarmFlare", "maxBrightness": 1}]}
              for i, z in ((1, 99.6), (2, 106.4))]
    return {"name": "Alarm", "position": [0, 0, 0],
            "components": [{"type": "AlarmSystem", "alarmClip": "siren_wail", "volume": 1, "maxDistance": 100,
                            "maxTime": 0.2}],
            "children": lamps + flares}


def store(mk):
    """Open to the east through its main glass (x -22, z 100..106); the cases stand inside at x -26,
    at eye height, the jewels under them outside their hierarchy (a broken glass hides its own)."""
    cases = [("CaseA", 101.5, [1, 2]), ("CaseB", 104.5, [3, 4, 5])]
    kids = [
        mk.span_box("WallNorth", -30, -22, 0, 3.5, 106, 106.4),
        mk.span_box("WallSouth", -30, -22, 0, 3.5, 99.6, 100),
        mk.span_box("WallBack", -30.4, -30, 0, 3.5, 99.6, 106.4),
        mk.span_box("Lintel", -22.2, -21.8, 3, 3.5, 100, 106),
        glass("MainGlass", [-22, 1.5, 103], [0.1, 3, 6], [{"type": "Brokable", "clip": "glass_break"}]),
        alarm(),
        look("Bag", [0, 0, 0], [0.6, 0.5, 0.4], PLASTIC, active=False),
    ]
    for name, z, jewels in cases:
        kids.append(glass(name, [-26, 1.6, z], [0.8, 0.6, 1.2],
                          [{"type": "BrokableGlassGroup", "clip": "glass_break",
                            "group": "%s/%sJewels:TransportableObjectsGroup" % (STORE, name)}]))
        group = {"name": name + "Jewels",
                 "components": [{"type": "TransportableObjectsGroup",
                                 "objects": ["%s/%sJewels/Jewel%d:TransportableObject" % (STORE, name, j)
                                             for j in jewels]}],
                 "children": []}
        for k, j in enumerate(jewels):
            at = [-26, 1.45, z + (k - (len(jewels) - 1) / 2) * 0.35]
            group["children"].append(carried("Jewel%d" % j, "%s/%sJewels/Jewel%d" % (STORE, name, j), at,
                                             look("Model", [0, 0, 0], [0.12, 0.12, 0.12], GLOW), thumb_active=False))
        kids.append(group)
    kids.append(mk.span_box("CaseStands", -26.4, -25.6, 0, 1.3, 100.8, 105.2))
    # The store stands at its centre: its jewels' buttons are offered only within reach of it.
    centre = [-26, 0, 103]
    for kid in kids:
        kid["position"] = [a - b for a, b in zip(kid.get("position", [0, 0, 0]), centre)]
    return {"name": "Store", "position": centre,
            "components": [{"type": "Jewelry", "mainGlass": STORE + "/MainGlass:Brokable"}], "children": kids}


def robbery(mk):
    fields = {
        "missionID": "jewelry_robbery",
        "uiConfig": {"name": "mission_jewelry_robbery", "description": "mission_jewelry_robbery_description"},
        "ui": SCREEN + ":JewelryMissionUI", "itemType": MONEY_BAG, "weaponRequired": True,
        "applyTargetsAtStart": False,
        "missionTime": 180, "timerAtStart": False, "failReasonAtTimerEnd": "crime_time_is_up",
        "missionPlace": ROBBERY + "/MeetingPlace", "neededObjectsToCapture": 3,
        "endTrigger": ROBBERY + "/EndZone", "escapePlace": ROBBERY + "/EscapePlace",
        "jewelry": STORE + ":Jewelry", "mainGlassHitPosition": STORE + "/MainGlass",
        "bagTransform": STORE + "/Bag", "objectTargetTextId": "target_take_jewel",
        "smashTargetTextId": "target_smash_glass", "escapeTargetTextId": "target_escape",
        "destinationTargetTextId": "target_deliver_loot"}
    return {"name": "JewelryRobbery",
            "components": [{"type": "JewelryStoreRobbery", "fields": fields}],
            "children": [zone("StartZone", [KERB_X, 1.5, 120], START), place("MeetingPlace", [-18, 0, 100]),
                         # where the scripted play shoots from, stands at each case to take its jewels, and
                         # passes the front of its car parked north of the store on the way to the door
                         {"name": "Route", "children": [place("Aim", [-18.5, 0, 103]), place("CaseA", [-24.9, 0, 101.5]),
                                                        place("CaseB", [-24.9, 0, 104.5]),
                                                        place("PastCar", [-12.5, 0, 105.5])]},
                         place("EscapePlace", [-52, 0, 96]), zone("EndZone", [KERB_X, 1.5, 92], FINISH, active=False),
                         store(mk)]}


def robbery_canvas(mk):
    """The common mission screen as the robbery's, with the loot panel."""
    mod = mk.city_module("missions")
    canvas = json.loads(json.dumps(mod.mission_canvas(mk)).replace("MissionCanvas", SCREEN))
    canvas["name"] = SCREEN
    canvas["components"] = [c for c in canvas["components"] if c["type"] != "TextLocalizationManager"]
    screen = next(c for c in canvas["components"] if c["type"] == "MissionUI")
    screen["type"] = "JewelryMissionUI"
    screen["currentRewardUI"] = SCREEN + "/Loot:GUIGroup"
    screen["currentRewardText"] = SCREEN + "/Loot/Value:Text"
    label = mk.text("Title", "Loot")
    label["components"].append({"type": "TextLocalizableEntity", "ID": "jewelry_loot"})
    canvas["children"].append(mk.panel("Loot", children=[label, mk.text("Value", "0")]))
    return canvas


# ---------------------------------------------------------------- the wheel theft
def wheels(mk):
    car = [-32, 0, 80]
    spots = [(-33, 0.35, 78.6), (-31, 0.35, 78.6), (-33, 0.35, 81.4), (-31, 0.35, 81.4)]
    fields = common({
        "missionID": "wheel_theft",
        "uiConfig": {"name": "mission_wheel_theft", "description": "mission_wheel_theft_description"},
        "ui": COMMON_SCREEN, "itemType": WHEEL, "applyTargetsAtStart": False,
        "missionTime": 120, "timerAtStart": False, "failReasonAtTimerEnd": "crime_time_is_up",
        "missionPlace": WHEELS + "/MeetingPlace", "neededObjectsToCapture": 2,
        "endTrigger": WHEELS + "/EndZone", "escapePlace": WHEELS + "/EscapePlace",
        "objectTargetTextId": "target_take_wheel", "escapeTargetTextId": "target_escape",
        "destinationTargetTextId": "target_deliver_wheels"})
    body = mk.box("ParkedCar", [car[0], 0.9, car[2]], [1.8, 0.9, 4.2],
                  extra=[{"type": "MeshFilter", "mesh": "Meshes/box"}, {"type": "MeshRenderer", "materials": [PLASTIC]}],
                  children=[{"name": "Alarm", "position": [0, 0.6, 0],
                             "components": [{"type": "AlarmSystem", "alarmClip": "siren_wail"}]}])
    # The car's wheels lie apart from its body: the body's position would move them with it.
    kids = [zone("StartZone", [KERB_X, 1.5, 72], START), place("MeetingPlace", [-28, 0, 84]),
            place("EscapePlace", [-54, 0, 74]), zone("EndZone", [-40, 1.5, 128], FINISH, active=False), body]
    for i, at in enumerate(spots):
        wheel = look("Model", [0, 0, 0], [0.25, 0.7, 0.7], PLASTIC)
        kids.append(carried("Wheel%d" % (i + 1), "%s/Wheel%d" % (WHEELS, i + 1), at, wheel))
    return {"name": "WheelTheft", "components": [{"type": "StealingWheelsMission", "fields": fields}],
            "children": kids}


def objects(mk):
    return [robbery_canvas(mk)]


def amend(objects, mk):
    """The popup gains the open-the-trunk notice; the three jobs join the scene's missions on the
    cleared site."""
    popup = mk.find(objects, "PopupCanvas")["components"][2]
    popup["popups"].append({"type": OPEN_TRUNK, "title": "popup_open_trunk_title",
                            "message": "popup_open_trunk", "localized": True})
    mk.clear_site(objects, *SITE)
    missions = mk.find(objects, "Missions")
    rob = robbery(mk)
    rob_fields = rob["components"][0]["fields"]
    rob_fields.update(common({}))
    jobs = [(transport(), TRANSPORT + ":ObjectTransportationMission"),
            (rob, ROBBERY + ":JewelryStoreRobbery"),
            (wheels(mk), WHEELS + ":StealingWheelsMission")]
    manager = missions["components"][0]
    for job, ref in jobs:
        missions["children"].append(job)
        manager.setdefault("missions", []).append(ref)
