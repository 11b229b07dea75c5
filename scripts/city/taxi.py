"""Taxi rides in the demo city: the start zone on the main street south of the centre, the
pick-up and drop-off zones the rides move about, four taxi positions on the outer streets (every
pair 313 or 443 m apart, all within 500 m of the free garage), each with passenger spots on the
pavement beside it, and the taxi's own mission screen (the common screen with the two failure
texts)."""
import importlib.util
import json

TAXI = "Missions/Taxi"
CAR_MASK = 1 << 8
SIDE = 6.5                 # a spot's distance from the street's axis: on the pavement
ZONE = [10, 3, 10]         # a trip zone covers the street's width

# name, zone centre on the street (x, z), the kerb's side (unit x, z), spots along the street (unit)
POSITIONS = [
    ("West", (-200, -100), (1, 0), (0, 1), 3),
    ("East", (200, 100), (-1, 0), (0, 1), 2),
    ("North", (-100, 200), (0, -1), (1, 0), 2),
    ("South", (100, -200), (0, 1), (1, 0), 1),
]


def position(mk, name, centre, kerb, along, spots):
    x, z = centre
    kids = []
    for i in range(spots):
        t = (i - (spots - 1) / 2) * 2.0
        # (local to the position, which stands at the zone's height)
        kids.append({"name": "Spot%d" % (i + 1),
                     "position": mk.r2([kerb[0] * SIDE + along[0] * t, -1.5, kerb[1] * SIDE + along[1] * t])})
    path = "%s/Positions/%s" % (TAXI, name)
    return {"name": name, "position": mk.r2([x, 1.5, z]),
            "components": [{"type": "TaxiPosition", "trigger": path,
                            "clients": ["%s/Spot%d" % (path, i + 1) for i in range(spots)]}],
            "children": kids}


def taxi_canvas(mk):
    """The common mission screen under its own name, its screen the taxi's, with the failure texts."""
    canvas = mk.city_module("missions").mission_canvas(mk)
    canvas = json.loads(json.dumps(canvas).replace("MissionCanvas", "TaxiCanvas"))
    canvas["name"] = "TaxiCanvas"
    # one text manager per scene: the common screen's
    canvas["components"] = [c for c in canvas["components"] if c["type"] != "TextLocalizationManager"]
    screen = next(c for c in canvas["components"] if c["type"] == "MissionUI")
    screen["type"] = "TaxiMissionUI"
    screen["showEnterDialogDelay"] = 3
    screen["timeOverUI"] = "TaxiCanvas/Fail/TimeOver"
    screen["clientDeadUI"] = "TaxiCanvas/Fail/ClientDead"
    fail = next(k for k in canvas["children"] if k["name"] == "Fail")
    for name, text_id, value in (("TimeOver", "taxi_time_over", "Too late: the passengers left"),
                                 ("ClientDead", "taxi_client_dead", "A passenger was hurt")):
        label = mk.text(name, value)
        label["active"] = False
        label["components"].append({"type": "TextLocalizableEntity", "ID": text_id})
        fail["children"].append(label)
    return canvas


def trip_zone(mk, name, at, kind):
    """A zone the rides move about: START 0 picks up, FINISH 1 drops off; off until a ride opens it."""
    zone = mk.box(name, at, ZONE, trigger=True,
                  extra=[{"type": "TaxiMissionTrigger", "fields": {"type": kind, "mask": CAR_MASK}}])
    zone["active"] = False
    return zone


def taxi_mission(mk):
    # on the main street north of the centre (the parking set has its zone to the south)
    start = mk.box("StartTrigger", [0, 1.5, 100], [10, 3, 6], trigger=True,
                   extra=[{"type": "MissionTrigger", "fields": {"type": 0, "mask": CAR_MASK}}])
    return {
        "name": "Taxi",
        "components": [{"type": "TaxiMission", "fields": {
            "missionID": "taxi",
            "uiConfig": {"name": "mission_taxi_name", "description": "mission_taxi_description"},
            "ui": "TaxiCanvas:TaxiMissionUI",
            "targetPrefab": "prefabs/missions/target_marker", "thumbPrefab": "prefabs/missions/character_thumb",
            "type": 1,                       # SIDE
            # the next ride is offered with its start button right after a win
            "lockAfterComplete": 0, "lockAfterFailure": 0,
            "instantiateCarForMission": False,
            # the clock starts once every passenger sits; a ride out of time fails, and the
            # screen's time-over text says why
            "timerType": 1, "timerAtStart": False, "resultAtTimerEnd": 1,
            "costPerKM": 100, "timePerKM": 120,
            "tripStartTrigger": TAXI + "/PickUp", "tripEndTrigger": TAXI + "/DropOff",
            "takeClientsTargetTextId": "taxi_take_clients", "waitClientTargetTextId": "taxi_wait_client",
            "destinationTargetTextId": "taxi_destination"}}],
        # the trip zones first: the mission's start and finish triggers are the last of each kind
        "children": [trip_zone(mk, "PickUp", [-200, 1.5, -100], 0), trip_zone(mk, "DropOff", [200, 1.5, 100], 1),
                     start, {"name": "Positions", "children": [position(mk, *p) for p in POSITIONS]}],
    }


def objects(mk):
    return [taxi_canvas(mk)]


def amend(objects, mk):
    missions = mk.find(objects, "Missions")
    missions["children"].append(taxi_mission(mk))
    manager = missions["components"][0]
    manager.setdefault("missions", []).append(TAXI + ":TaxiMission")
