"""The three police jobs of the demo city, all in the north half (off the default play's runs and
east of the road post), each started in "car_police" at its start zone:
  - the pursuit on the main street north of the centre: two suspects flee clockwise round the
    north-east square of streets (6 waypoints); after a win its randomizer draws one of two places
    and circuits and two or three suspects;
  - the car accident, taken on the main street at z 60: an accident of one car and two people on
    the north street, or of one person on the east street; the station is the zone at z 40;
  - the hostage release on the north street at x 40: three bandits and their car hold a hostage
    on the east street; the end zone is on the north street.
The pursuit has its own screen (the common one with the wreck popup, the closing panel and the
tutorial); the other two use the common screen."""
import importlib.util
import json
import math

CAR_MASK = 1 << 8
START, FINISH = 0, 1                 # MissionTrigger.Type
DOWN = 1                             # TimedMission.TimerType
FAILURE = 1                          # MissionResult
POLICE_CAR = "car_police"
SUSPECT_CAR = "car_2107"
PURSUIT = "Missions/PolicePursuit"
ACCIDENT = "Missions/CarAccident"
HOSTAGE = "Missions/HostageRelease"
SCREEN = "PursuitCanvas"
Y = 0.5                              # car places stand just above the road
LANE = 2.5
# The jobs' zones stand on the pavement beside the street, clear of the lanes: a zone on a lane
# changes how the traffic runs.
KERB = 10

# clockwise round the north-east square on the right lanes, from the north street eastwards
CIRCUIT_A = [(100, 200 - LANE), (200 - LANE, 196), (200 - LANE, 4), (4, LANE), (LANE, 100), (4, 196)]
# the same square anticlockwise on the other lanes, from the east street northwards
CIRCUIT_B = [(200 + LANE, 100), (196, 200 + LANE), (100, 200 + LANE), (-LANE, 196), (-LANE, 4), (196, -LANE)]


def place(name, at, yaw=0):
    return {"name": name, "position": list(at), "rotation": [0, yaw, 0]}


def circuit(name, points, path, mk):
    wps = []
    for i, (x, z) in enumerate(points):
        nx, nz = points[(i + 1) % len(points)]
        yaw = round(math.degrees(math.atan2(nx - x, nz - z)), 1)
        wps.append(place("W%d" % i, mk.r2([x, Y, z]), yaw))
    return {"name": name, "components": [{"type": "Vexa_AIWaypointsContainer", "closeCircle": True,
                                          "passDistance": 15, "waypoints": ["%s/%s/%s" % (path, name, w["name"])
                                                                            for w in wps]}],
            "children": wps}


def spawn(name, places):
    return {"name": name, "components": [{"type": "SpawnPoints"}],
            "children": [place("Place%d" % (i + 1), [x, Y, z], yaw) for i, (x, z, yaw) in enumerate(places)]}


def common(fields, test_drive):
    for key in ("targetPrefab", "thumbPrefab"):
        fields[key] = test_drive[key]
    fields.update({"instantiateCarForMission": True, "customMissionCar": True, "missionCar": POLICE_CAR,
                   "lockAfterComplete": 5, "lockAfterFailure": 0, "timerType": DOWN, "resultAtTimerEnd": FAILURE,
                   "logs": True, "reward": 1000})
    return fields


def pursuit_canvas(mk):
    """The common mission screen as the pursuit's: the wreck popup, the closing panel, the tutorial."""
    mod = mk.city_module("missions")
    canvas = json.loads(json.dumps(mod.mission_canvas(mk)).replace("MissionCanvas", SCREEN))
    canvas["name"] = SCREEN
    canvas["components"] = [c for c in canvas["components"] if c["type"] != "TextLocalizationManager"]
    screen = next(c for c in canvas["components"] if c["type"] == "MissionUI")
    screen["type"] = "PursuitMissionUI"
    screen["destroyedPopup"] = SCREEN + "/Wrecked:TimedPopup"
    screen["finalPursuitUI"] = SCREEN + "/FinalPursuit:GUIGroup"
    wrecked = mod.timed_popup("Wrecked", [mk.localized("Text", "Suspect stopped!", "pursuit_suspect_stopped")], mk)
    wrecked["components"][2]["durationSeconds"] = 2
    final = mk.panel("FinalPursuit", children=[mk.localized("Title", "All suspects stopped", "pursuit_final")])
    close = mk.button("Close", [{"target": SCREEN + "/Tutorial", "component": "SimpleTutorialUI", "method": "Hide"}])
    tutorial = mk.panel("Tutorial", extra=[{"type": "SimpleTutorialUI", "id": "pursuit_tutorial"}],
                        children=[mk.localized("Message", "Ram the suspects' cars until they stop",
                                                         "pursuit_tutorial_text"), close])
    canvas["children"] += [wrecked, final, tutorial]
    return canvas


def pursuit(test_drive, mk):
    start = (KERB, 0, 110)
    fields = common({
        "missionID": "police_pursuit",
        "uiConfig": {"name": "police_pursuit_name", "description": "police_pursuit_description"},
        "ui": SCREEN + ":PursuitMissionUI",
        "missionTime": 180, "timerAtStart": False,
        "playerCarSpawn": PURSUIT + "/CarSpawn", "missionPlace": PURSUIT + "/MeetingPlace",
        "startTriggerPosAfterComplete": PURSUIT + "/AfterComplete",
        "destinationTargetTextId": "pursuit_meeting_place", "suspectTargetTextId": "pursuit_suspect",
        "tutorial": SCREEN + "/Tutorial:SimpleTutorialUI",
        "aiSpawn": PURSUIT + "/Spawn:SpawnPoints", "waypoints": PURSUIT + "/CircuitA:Vexa_AIWaypointsContainer",
        "simpleAiNavigation": True,
        "aiCars": [{"car": SUSPECT_CAR, "tear": 0, "health": 1000}, {"car": SUSPECT_CAR, "tear": 1, "health": 1000}],
        "pursuitCamera": PURSUIT + "/PursuitCamera:PursuitCamera"}, test_drive)
    randomizer = {"type": "PursuitMissionRandomizer", "mission": PURSUIT + ":PursuitMission",
                  "minCount": 2, "maxCount": 3,
                  "configs": [{"waypoints": PURSUIT + "/CircuitA:Vexa_AIWaypointsContainer",
                               "spawn": PURSUIT + "/Spawn:SpawnPoints", "missionPlace": PURSUIT + "/MeetingPlace"},
                              {"waypoints": PURSUIT + "/CircuitB:Vexa_AIWaypointsContainer",
                               "spawn": PURSUIT + "/SpawnB:SpawnPoints", "missionPlace": PURSUIT + "/MeetingPlaceB"}],
                  # health as CalculateHealth gives it for the mass
                  "randomAI": [{"car": SUSPECT_CAR, "tear": 0, "mass": 1100, "health": 1000, "healthBonus": 0},
                               {"car": SUSPECT_CAR, "tear": 1, "mass": 1300, "health": 846, "healthBonus": 200}]}
    return {"name": "PolicePursuit",
            "components": [{"type": "PursuitMission", "fields": fields}, randomizer],
            "children": [
                mk.mission_zone("StartTrigger", [start[0], 1.5, start[2]], START),
                place("CarSpawn", start, 0), place("MeetingPlace", [LANE, 0, 170]),
                place("AfterComplete", [100, 0, 200 + KERB], -90), place("MeetingPlaceB", [200 + LANE, 0, 60]),
                spawn("Spawn", [(LANE, 190, 0), (-LANE, 186, 0), (LANE, 182, 0)]),
                spawn("SpawnB", [(200 + LANE, 80, 0), (200 - LANE, 76, 0), (200 + LANE, 72, 0)]),
                circuit("CircuitA", CIRCUIT_A, PURSUIT, mk), circuit("CircuitB", CIRCUIT_B, PURSUIT, mk),
                {"name": "PursuitCamera", "components": [{"type": "Camera", "fieldOfView": 60},
                                                         {"type": "PursuitCamera"}]},
            ]}


def accident_scene(name, time, cars, people, meeting, trigger):
    path = "%s/%s/" % (ACCIDENT, name)
    kids = ([place("Car%d" % (i + 1), c[:3], c[3]) for i, c in enumerate(cars)]
            + [place("Person%d" % (i + 1), p[:3], p[3]) for i, p in enumerate(people)]
            + [place("MeetingPlace", meeting), place("Trigger", trigger, 0)])
    return {"name": name,
            "components": [{"type": "CarAccident", "missionTime": time,
                            "cars": [path + "Car%d" % (i + 1) for i in range(len(cars))],
                            "peoples": [path + "Person%d" % (i + 1) for i in range(len(people))],
                            "missionPlace": path + "MeetingPlace", "trigger": path + "Trigger"}],
            "children": kids}


def accident(test_drive, mk):
    start = (-KERB, 0, 60)
    fields = common({
        "missionID": "police_car_accident",
        "uiConfig": {"name": "police_accident_name", "description": "police_accident_description"},
        "ui": test_drive["ui"], "missionTime": 120, "timerAtStart": False,
        # the hand-over sends the player to the drawn accident; the start must not reach it at once
        "moveMissionPlaceFirst": False,
        "playerCarSpawn": ACCIDENT + "/CarSpawn",
        "suspectFinalDestination": ACCIDENT + "/SuspectAway", "humanKilledFailReason": "accident_human_killed",
        "destinationTargetTextId": "accident_destination", "waitTargetTextId": "accident_wait_suspect",
        "detainTargetTextId": "accident_detain"}, test_drive)
    return {"name": "CarAccident",
            "components": [{"type": "CarAccidentMission", "fields": fields}],
            "children": [
                mk.mission_zone("StartTrigger", [start[0], 1.5, start[2]], START),
                # on the near lane beside the start: the kiosk on the pavement there would stand in the car
                place("CarSpawn", (LANE, 0, 48), 0),
                # the station, south of the start
                mk.mission_zone("Station", [-KERB, 1.5, 40], FINISH),
                place("SuspectAway", [-8, 0, 36]),
                accident_scene("NorthStreet", 120, [(60, Y, 200 - LANE, 75)], [(58, 0, 192.5, 0), (62, 0, 192.5, 0)],
                               [60, 0, 200 - LANE], [80, 0, 200 + KERB]),
                accident_scene("EastStreet", 120, [], [(207.5, 0, 120, -90)], [200 + LANE, 0, 120],
                               [200 - KERB, 0, 140]),
            ]}


def hostage(test_drive, mk):
    start = (40, 0, 200 + KERB)
    fields = common({
        "missionID": "police_hostage",
        "uiConfig": {"name": "police_hostage_name", "description": "police_hostage_description"},
        "ui": test_drive["ui"], "missionTime": 180, "timerAtStart": False,
        "playerCarSpawn": HOSTAGE + "/CarSpawn", "startTriggerPosAfterComplete": HOSTAGE + "/AfterComplete",
        "hostageEndDestination": HOSTAGE + "/HostageAway",
        "banditPrefabs": ["prefabs/missions/bandit"], "banditCarPrefab": "City/traffic_car_02",
        "neutralizeTargetTextId": "hostage_arrest", "releaseTargetTextId": "hostage_release",
        "waitTargetTextId": "hostage_wait", "destinationTargetTextId": "hostage_destination"}, test_drive)
    path = HOSTAGE + "/EastStreetPlace/"
    held = {"name": "EastStreetPlace", "position": [200 + LANE, 0, 170],
            "components": [{"type": "CapturedHostagePlace", "hostage": path + "Hostage",
                            "bandits": [path + "Bandit%d" % i for i in (1, 2, 3)], "cars": [path + "Car1"]}],
            "children": [place("Hostage", [5, 0, 2], -90), place("Bandit1", [4, 0, -1], -90),
                         place("Bandit2", [5.5, 0, -2], -90), place("Bandit3", [4.5, 0, 4], -90),
                         place("Car1", [0, Y, -6], 0)]}
    return {"name": "HostageRelease",
            "components": [{"type": "ReleaseHostageMission", "fields": fields}],
            "children": [
                mk.mission_zone("StartTrigger", [start[0], 1.5, start[2]], START),
                place("CarSpawn", start, 90), place("AfterComplete", [150, 0, 200 + KERB], 90),
                mk.mission_zone("EndTrigger", [100, 1.5, 200 - KERB], FINISH, active=False),
                place("HostageAway", [208, 0, 185]),
                held,
            ]}


def objects(mk):
    return [pursuit_canvas(mk)]


def amend(objects, mk):
    missions = mk.find(objects, "Missions")
    test_drive = mk.find(objects, "Missions/TestDrive")["components"][0]
    jobs = [(pursuit(test_drive, mk), PURSUIT + ":PursuitMission"),
            (accident(test_drive, mk), ACCIDENT + ":CarAccidentMission"),
            (hostage(test_drive, mk), HOSTAGE + ":ReleaseHostageMission")]
    manager = missions["components"][0]
    for job, ref in jobs:
        missions["children"].append(job)
        manager.setdefault("missions", []).append(ref)
