"""The two outlaw pursuits of the demo city, in the north-west quarter and the open rim beyond it:
  - the destination pursuit: from the west street's pavement at z -30 the player flees north up the
    west street, east along the north street and onto the rim to the hideout at x -70 (about 400 m,
    what the quarter holds without doubling back); five spawn points along the way bring one
    police car each when passed within 100 m, at most two chase at once;
  - the checkpoint pursuit: five checkpoints south down the west street and back north over the
    west rim, two police cars chasing from the start.
Both use their own screen: the common mission screen with the health bar and a fail-screen exit
that leaves the own car at the pursuit's teleport place."""
import importlib.util
import json
import math

AI_LAYER = 10                        # the AI-car (traffic) layer: police cars hurt the player's car
START, FINISH = 0, 1                 # MissionTrigger.Type
DOWN = 1                             # TimedMission.TimerType
FAILURE = 1                          # MissionResult
DESTINATION = "Missions/OutlawDestination"
CHECKPOINT = "Missions/OutlawCheckpoint"
SCREEN = "OutlawCanvas"
MISSION_CAR = "car_2107"
SMOKE = "prefabs/effects/smoke"
SPARKS = "prefabs/effects/sparks"
Y = 0.1                              # car places stand at about the cars' resting height
LANE = 2.5

# The destination run: from the west street's pavement south of the cross street, north up the
# west street, east along the north street, and north onto the rim to the hideout. The police wait
# on the open rim west and north of the run, 45 m off it or more and none near the hideout, so each
# comes into play beside or behind the passing car and chases it from behind.
DESTINATION_START = (-200 + LANE, -24)
DESTINATION_SPAWNS = [(-245, 80, 0), (-245, 150, 0), (-245, 215, 45), (-215, 250, 90), (-170, 250, 90)]
HIDEOUT = (-70, 230)
# The checkpoint course: W0 the start at the north-west corner, W4 the finish on the west rim.
COURSE = [(-200 - LANE, 185), (-200 - LANE, 125), (-200 - LANE, 60), (-228, 75), (-230, 170)]
CHECKPOINT_SPAWNS = [(-200 + LANE, 205, 180), (-200 - LANE, 215, 180)]


def place(name, at, yaw=0):
    return {"name": name, "position": list(at), "rotation": [0, yaw, 0]}


def spawn(name, places):
    return {"name": name, "components": [{"type": "SpawnPoints"}],
            "children": [place("Point%d" % (i + 1), [x, Y, z], yaw) for i, (x, z, yaw) in enumerate(places)]}


def cameras():
    return [{"name": "PursuitCamera", "active": False,
             "components": [{"type": "Camera", "fieldOfView": 60}, {"type": "OutlawPursuitCamera", "speed": 30}]},
            {"name": "MotionCamera", "active": False,
             "components": [{"type": "Camera", "fieldOfView": 60}, {"type": "MotionCamera"}]}]


def outlaw_canvas(mk):
    """The common mission screen with the health bar and the fail screen's exit."""
    mod = mk.city_module("missions")
    canvas = json.loads(json.dumps(mod.mission_canvas(mk)).replace("MissionCanvas", SCREEN))
    canvas["name"] = SCREEN
    canvas["components"] = [c for c in canvas["components"] if c["type"] != "TextLocalizationManager"]
    screen = next(c for c in canvas["components"] if c["type"] == "MissionUI")
    screen["type"] = "OutlawPursuitUI"
    screen["healthBar"] = SCREEN + "/Main/HealthBar"
    screen["health"] = SCREEN + "/Main/HealthBar/Fill:Image"
    # red when nearly wrecked, green when whole
    screen["healthColor"] = {"colorKeys": [{"color": {"r": 1, "g": 0.1, "b": 0.1, "a": 1}, "time": 0},
                                           {"color": {"r": 0.2, "g": 0.9, "b": 0.2, "a": 1}, "time": 1}],
                             "alphaKeys": [{"alpha": 1, "time": 0}]}
    main = next(c for c in canvas["children"] if c["name"] == "Main")
    main["children"].append({"name": "HealthBar", "active": False, "components": [mk.rect("HealthBar")],
                             "children": [mk.localized("Label", "Health", "outlaw_health"),
                                          {"name": "Fill", "components": [mk.rect("Fill"),
                                                                          {"type": "Image", "fillAmount": 1}]}]})
    fail = next(c for c in canvas["children"] if c["name"] == "Fail")
    leave = mk.localized("Exit", "Exit", "outlaw_exit")
    leave["components"] += [{"type": "Image", "fields": {}},
                            {"type": "Button", "onClick": [{"target": SCREEN, "component": "OutlawPursuitUI",
                                                            "method": "ExitMission"}]}]
    fail["children"].append(leave)
    return canvas


def common(fields, test_drive, path, kind):
    for key in ("targetPrefab", "thumbPrefab"):
        fields[key] = test_drive[key]
    own = dict(fields)
    fields.update({"instantiateCarForMission": True, "customMissionCar": True, "missionCar": MISSION_CAR,
                   "lockAfterComplete": 5, "lockAfterFailure": 0, "timerType": DOWN, "resultAtTimerEnd": FAILURE,
                   "timerAtStart": False, "cityLifeEnabled": True, "logs": True,
                   "ui": SCREEN + ":OutlawPursuitUI", "moveMissionPlaceFirst": False,
                   "playerHealth": 100, "damageLayers": 1 << AI_LAYER, "aiCar": "car_police",
                   "opponentMaxSpeed": 250, "opponentMaxTorque": 3500,
                   "playerCarSpawn": path + "/CarSpawn", "teleportPlace": path + "/TeleportPlace",
                   "pursuitCamera": path + "/PursuitCamera:OutlawPursuitCamera",
                   "motionCamera": path + "/MotionCamera:MotionCamera", "cameraStart": path + "/CameraStart",
                   "cameraSpeed": 10, "aiSpawnPoints": path + "/Spawn:SpawnPoints",
                   "smokePrefab": SMOKE, "sparkPrefab": SPARKS})
    fields.update(own)
    return {"type": kind, "fields": fields}


def destination(test_drive, mk):
    sx, sz = DESTINATION_START
    fields = {"missionID": "outlaw_destination",
              "uiConfig": {"name": "outlaw_destination_name", "description": "outlaw_destination_description"},
              "missionTime": 150, "reward": 800, "destinationTargetTextId": "outlaw_destination_target",
              # slower than the fleeing car: a chaser that falls behind stays behind
              "opponentMaxSpeed": 35, "pursuitDistance": 100, "maxOpponents": 2}
    return {"name": "OutlawDestination",
            "components": [common(fields, test_drive, DESTINATION, "DestinationPursuitMission")],
            "children": [
                mk.mission_zone("StartTrigger", [-190, 1.5, sz - 6], START),
                place("CarSpawn", [sx, Y, sz], 0),
                place("TeleportPlace", [-190, Y, sz - 14], 180),
                place("CameraStart", [sx + 15, 12, sz - 15]),
                mk.mission_zone("EndTrigger", [HIDEOUT[0], 1.5, HIDEOUT[1]], FINISH, size=(12, 3, 12)),
                spawn("Spawn", DESTINATION_SPAWNS),
            ] + cameras()}


def course(name, points, path, mk):
    wps = []
    for i, (x, z) in enumerate(points):
        nx, nz = points[(i + 1) % len(points)]
        yaw = round(math.degrees(math.atan2(nx - x, nz - z)), 1)
        wps.append(place("W%d" % i, mk.r2([x, Y, z]), yaw))
    return {"name": name, "components": [{"type": "Vexa_AIWaypointsContainer", "closeCircle": False,
                                          "passDistance": 12, "waypoints": ["%s/%s/%s" % (path, name, w["name"])
                                                                            for w in wps]}],
            "children": wps}


def checkpoint(test_drive, mk):
    sx, sz = COURSE[0]
    fields = {"missionID": "outlaw_checkpoint",
              "uiConfig": {"name": "outlaw_checkpoint_name", "description": "outlaw_checkpoint_description"},
              "missionTime": 150, "reward": 900,
              "waypoints": CHECKPOINT + "/Course:Vexa_AIWaypointsContainer",
              "waypointPrefab": "prefabs/missions/race_waypoint"}
    return {"name": "OutlawCheckpoint",
            "components": [common(fields, test_drive, CHECKPOINT, "CheckpointPursuitMission")],
            "children": [
                mk.mission_zone("StartTrigger", [-190, 1.5, 170], START),
                place("CarSpawn", [sx, Y, sz], 180),
                place("TeleportPlace", [-190, Y, 165], 180),
                place("CameraStart", [sx - 15, 12, sz + 20]),
                spawn("Spawn", CHECKPOINT_SPAWNS),
                course("Course", COURSE, CHECKPOINT, mk),
            ] + cameras()}


def objects(mk):
    return [outlaw_canvas(mk)]


def amend(objects, mk):
    missions = mk.find(objects, "Missions")
    test_drive = mk.find(objects, "Missions/TestDrive")["components"][0]
    manager = missions["components"][0]
    for job, ref in [(destination(test_drive, mk), DESTINATION + ":DestinationPursuitMission"),
                     (checkpoint(test_drive, mk), CHECKPOINT + ":CheckpointPursuitMission")]:
        missions["children"].append(job)
        manager.setdefault("missions", []).append(ref)
