"""The drag race, the time trial and the race of the day in the demo city.

"drag_race_1": 400 m east down the north street, from the north-west junction to the north-east
one, two racers side by side on the eastbound and westbound lanes; its start zone and map marker
stand on the eastbound lane 40 m from the grid. "time_trial_city_1": one lap of the north-east
quadrant (north up the main street, east along the north street, south down the east street, west
along the cross street) against a clock that starts at 30 s; its zone is on the main street's
northbound lane. The race of the day ("mission_daily_random_event") stands over a circuit, a drag
race and a time trial on the same streets; its one start zone moves at each start of the play
scene to one of three spots on streets of the north-west quadrant.

The screens are the race screen made again (race_canvas of races.py when that module is there;
else the mission screen retyped) with the drag race's gear box, shift grades and shift hint (which
carries its own up-shift control, since the gear box hides while it is open), and the time trial's
added-time popup."""
import copy
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = "prefabs/missions/race_waypoint"
HAS_MARKER = os.path.exists(os.path.join(HERE, "..", "..", "data", MARKER + ".json"))
DRAG_SCREEN, TRIAL_SCREEN, RACE_SCREEN = "DragRaceCanvas", "TimeTrialCanvas", "RaceCanvas"
CIRCLE = 10                # MapDesignation.Circle
LANE = 2.5                 # a right lane's centre from the street's axis
Y = 0.5                    # waypoints and grid places stand just above the road
DAILY = "mission_daily_random_event"
# the localization ids of each race's name and description
TEXTS = {"drag_race_1": "mission_drag_race", "time_trial_city_1": "mission_time_trial", DAILY: DAILY}

# The strip: waypoint 0 just past the grid, the line at the north-east junction, 400 m from it.
DRAG_GRID = [(-200, 200 - LANE), (-200, 200 + LANE)]
DRAG_WAYPOINTS = [(-185, 200), (0, 200), (200, 200)]
DRAG_TRIGGER = [-160, 0, 200 - LANE]

# The quadrant clockwise on the right lanes; the last point is the line, between the grid and
# waypoint 0, so the lap counts once the whole square is driven.
TRIAL_GRID = [(LANE, 30)]
TRIAL_WAYPOINTS = [
    (LANE, 45), (LANE, 120), (4, 196),                    # north on the main street
    (100, 200 - LANE), (196, 196),                        # east on the north street
    (200 - LANE, 100), (196, 4),                          # south on the east street
    (100, LANE), (4, 4),                                  # west on the cross street
    (LANE, 38),                                           # the line
]
TRIAL_TRIGGER = [LANE, 0, 70]
# The daily circuit: the same square, four racers two by two on the main street's two lanes.
CIRCUIT_GRID = [(LANE, 30), (-LANE, 30), (LANE, 22), (-LANE, 22)]

# The race of the day's zone moves to one of these (position, yaw): the cross street's westbound
# lane, the main street's southbound lane, the west street's northbound lane.
DAILY_SPOTS = [((-30, 0, LANE), -90), ((-LANE, 0, 150), 180), ((-200 + LANE, 0, 120), 0)]
DAILY_TRIGGER_AT = [-30, 0, 8]


def _races_module():
    path = os.path.join(HERE, "races.py")
    if not os.path.exists(path):
        return None
    spec = importlib.util.spec_from_file_location("city_races_for_race_events", path)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def popup(name, text_id, value, mk, seconds=1.5):
    p = mk.panel(name, children=[mk.localized("Text", value, text_id)])
    p["components"] = [c if c["type"] != "GUIGroup" else {"type": "TimedPopup", "durationSeconds": seconds}
                       for c in p["components"]]
    return p


def _retyped(node, old_ui, new_ui, name):
    if isinstance(node, dict):
        out = {k: _retyped(v, old_ui, new_ui, name) for k, v in node.items()}
        if out.get("target") == name and out.get("component") == old_ui:
            out["component"] = new_ui
        return out
    if isinstance(node, list):
        return [_retyped(v, old_ui, new_ui, name) for v in node]
    if isinstance(node, str) and (node == "MissionCanvas" or node.startswith("MissionCanvas/")
                                  or node.startswith("MissionCanvas:")):
        return name + node[len("MissionCanvas"):]
    return node


def screen(objects, mk, name, ui_type):
    """A race screen named `name` with a `ui_type` panel."""
    races = _races_module()
    if races is not None:
        return races.race_canvas(objects, mk, name=name, ui_type=ui_type)
    canvas = _retyped(copy.deepcopy(mk.find(objects, "MissionCanvas")), "MissionUI", ui_type, name)
    canvas["name"] = name
    canvas["components"] = [c for c in canvas["components"] if c["type"] != "TextLocalizationManager"]
    next(c for c in canvas["components"] if c["type"] == "MissionUI")["type"] = ui_type
    return canvas


def child(obj, name):
    return next(c for c in obj.get("children", []) if c.get("name") == name)


def ui_of(canvas, ui_type):
    return next(c for c in canvas["components"] if c["type"] == ui_type)


def gear_box(name, path, mk, unscaled=False):
    """The gear lever's frame: up and down arrows and the lever that shifts when pushed past them."""
    image = lambda n: {"name": n, "components": [mk.rect(n), {"type": "Image", "fields": {}}]}
    return {"name": name, "components": [mk.rect(name, size=(120, 260)), {
        "type": "GearBoxUI", "up": path + "/Up:Image", "down": path + "/Down:Image", "hand": path + "/Hand:GearBoxHand",
        "unscaledTime": unscaled}],
        "children": [image("Up"), image("Down"),
                     {"name": "Hand", "components": [mk.rect("Hand", size=(100, 240)), {"type": "Image", "fields": {}},
                                                     {"type": "GearBoxHand", "touchRect": path + "/Hand:RectTransform"}],
                      "children": [image("Knob")]}]}


def drag_screen(objects, mk):
    canvas = screen(objects, mk, DRAG_SCREEN, "DragRaceUI")
    main = child(canvas, "Main")
    m = DRAG_SCREEN + "/Main/"
    hint = m + "ShiftTutorial"
    up = mk.localized("Up", "Shift up", "drag_tutorial_shift_up")
    up["components"] += [{"type": "Image", "fields": {}},
                         {"type": "Button", "onClick": [{"target": hint + "/UpShift", "component": "GearBoxUI",
                                                         "method": "GearUp"}]}]
    own_gear_box = gear_box("UpShift", hint + "/UpShift", mk, unscaled=True)
    own_gear_box["children"].append(up)
    tutorial = mk.panel("ShiftTutorial", fade=0.2,
                        extra=[{"type": "SimpleTutorialUI", "id": "drag_shift_tutorial"}],
                        children=[mk.localized("Message", "The engine is near its top: shift up now!",
                                            "drag_tutorial_message"), own_gear_box])
    main["children"] += [gear_box("GearBox", m + "GearBox", mk),
                         popup("PerfectShift", "drag_shift_perfect", "Perfect shift!", mk),
                         popup("GoodShift", "drag_shift_good", "Good shift", mk),
                         popup("BadShift", "drag_shift_bad", "Bad shift", mk),
                         tutorial]
    ui_of(canvas, "DragRaceUI").update({
        "gearBoxUI": m + "GearBox:GearBoxUI",
        "perfectSwitchingPopup": m + "PerfectShift:TimedPopup", "goodSwitchingPopup": m + "GoodShift:TimedPopup",
        "badSwitchingPopup": m + "BadShift:TimedPopup"})
    return canvas


def trial_screen(objects, mk):
    canvas = screen(objects, mk, TRIAL_SCREEN, "TimeTrialRaceUI")
    m = TRIAL_SCREEN + "/Main/"
    added = mk.panel("AddedTime", children=[mk.localized("Label", "Extra time", "time_trial_time_added"),
                                            mk.text("Value", "+ 0.0")])
    added["components"] = [c if c["type"] != "GUIGroup" else {"type": "TimedPopup", "durationSeconds": 1.5}
                           for c in added["components"]]
    child(canvas, "Main")["children"].append(added)
    ui_of(canvas, "TimeTrialRaceUI").update({"additionalTimePopup": m + "AddedTime:TimedPopup",
                                             "additionalTimeText": m + "AddedTime/Value:Text"})
    return canvas


def course(mk, path, points, closed, pass_distance):
    wps = []
    for i, (x, z) in enumerate(points):
        # each faces the way on to the next, so its gate stands across the road
        nx, nz = points[(i + 1) % len(points)] if (closed or i + 1 < len(points)) else (x + (x - points[i - 1][0]),
                                                                                       z + (z - points[i - 1][1]))
        yaw = round(math.degrees(math.atan2(nx - x, nz - z)), 1)
        wps.append({"name": "W%02d" % i, "position": mk.r2([x, Y, z]), "rotation": [0, yaw, 0]})
    return {"name": "Course", "components": [{"type": "Vexa_AIWaypointsContainer", "closeCircle": closed,
                                              "passDistance": pass_distance,
                                              "waypoints": [path + "/Course/" + w["name"] for w in wps]}],
            "children": wps}


def grid(mk, places, yaw):
    return {"name": "Grid", "components": [{"type": "SpawnPoints"}],
            "children": [{"name": "Place%d" % (i + 1), "position": mk.r2([x, Y, z]), "rotation": [0, yaw, 0]}
                         for i, (x, z) in enumerate(places)]}


def start_zone(mk, at, size=(8, 3, 8), yaw=0, active=True):
    zone = {"name": "StartTrigger", "position": list(at), "rotation": [0, yaw, 0],
            "components": [{"type": "BoxCollider", "size": list(size), "center": [0, 1.5, 0], "isTrigger": True},
                           {"type": "MissionTrigger", "mask": mk.CAR_MASK}]}
    if not active:
        zone["active"] = False
    return zone


def marker(at):
    return {"name": "Marker", "position": list(at),
            "components": [{"type": "MissionMapProjectable", "applyToAllMaps": True, "designation": CIRCLE}]}


def race(mk, name, path, kind, mission_id, ui, fields, grid_obj, course_obj, extra_children=()):
    f = {
        "missionID": mission_id, "logs": True,
        "uiConfig": {"name": TEXTS[mission_id] + "_name", "description": TEXTS[mission_id] + "_description"},
        "ui": ui,
        "targetPrefab": "prefabs/missions/target_marker", "thumbPrefab": "prefabs/missions/character_thumb",
        "moveMissionPlaceFirst": False, "cityLifeEnabled": False, "restartAvailable": True,
        "lockAfterComplete": 0, "lockAfterFailure": 0,
        "waypoints": path + "/Course:Vexa_AIWaypointsContainer", "spawn": path + "/Grid:SpawnPoints",
        "simpleAiNavigation": True, "aiType": 0, "usePlayerCarWeight": True, "aiWeightSpread": 30,
    }
    if HAS_MARKER:
        f["waypointPrefab"] = MARKER
    f.update(fields)
    return {"name": name, "components": [{"type": kind, "fields": f}],
            "children": [course_obj, grid_obj] + list(extra_children)}


def drag_race(mk, name, path, mission_id, zone=True):
    # the clock counts up; a run slower than a minute loses
    fields = {"timerType": 0, "missionTime": 60, "resultAtTimerEnd": 1,
              "reward": 1000, "racersCount": 2, "laps": 0, "maxPositionToWin": 1}
    extra = [start_zone(mk, DRAG_TRIGGER), marker(DRAG_TRIGGER)] if zone else []
    return race(mk, name, path, "DragRaceMission", mission_id, DRAG_SCREEN + ":DragRaceUI", fields,
                grid(mk, DRAG_GRID, 90), course(mk, path, DRAG_WAYPOINTS, False, 8), extra)


def time_trial(mk, name, path, mission_id, zone=True):
    # the clock counts down from 30 s; running out fails the run
    fields = {"timerType": 1, "missionTime": 30, "resultAtTimerEnd": 1, "failReasonAtTimerEnd": "time_trial_time_is_up",
              "reward": 800, "racersCount": 1, "laps": 0, "maxPositionToWin": 1, "timePer100m": 5}
    extra = [start_zone(mk, TRIAL_TRIGGER), marker(TRIAL_TRIGGER)] if zone else []
    return race(mk, name, path, "TimeTrialRaceMission", mission_id, TRIAL_SCREEN + ":TimeTrialRaceUI", fields,
                grid(mk, TRIAL_GRID, 0), course(mk, path, TRIAL_WAYPOINTS, True, 12), extra)


def daily_circuit(mk, name, path):
    fields = {"timerType": 0, "missionTime": 180, "resultAtTimerEnd": 1,
              "reward": 5000, "racersCount": 4, "laps": 1, "maxPositionToWin": 2}
    return race(mk, name, path, "RaceMission", DAILY, RACE_SCREEN + ":RaceUI", fields,
                grid(mk, CIRCUIT_GRID, 0), course(mk, path, TRIAL_WAYPOINTS, True, 15))


def daily_event(mk):
    path = "Missions/RandomRace"
    spots = {"name": "SpawnPoints", "components": [{"type": "SpawnPoints"}],
             "children": [{"name": "Spot%d" % (i + 1), "position": list(at), "rotation": [0, yaw, 0]}
                          for i, (at, yaw) in enumerate(DAILY_SPOTS)]}
    return {"name": "RandomRace",
            "components": [{"type": "RandomRaceMissionLauncher", "minReward": 5000, "maxReward": 20000}],
            "children": [daily_circuit(mk, "DailyCircuit", path + "/DailyCircuit"),
                         drag_race(mk, "DailyDrag", path + "/DailyDrag", DAILY, zone=False),
                         time_trial(mk, "DailyTimeTrial", path + "/DailyTimeTrial", DAILY, zone=False),
                         start_zone(mk, DAILY_TRIGGER_AT, size=(6, 3, 8), active=False), spots]}


def amend(objects, mk):
    missions = mk.find(objects, "Missions")
    missions.setdefault("children", []).extend([
        drag_race(mk, "DragRace1", "Missions/DragRace1", "drag_race_1"),
        time_trial(mk, "TimeTrialCity1", "Missions/TimeTrialCity1", "time_trial_city_1"),
        daily_event(mk)])
    manager = missions["components"][0]
    manager.setdefault("missions", []).extend([
        "Missions/DragRace1:DragRaceMission", "Missions/TimeTrialCity1:TimeTrialRaceMission",
        "Missions/RandomRace/DailyCircuit:RaceMission", "Missions/RandomRace/DailyDrag:DragRaceMission",
        "Missions/RandomRace/DailyTimeTrial:TimeTrialRaceMission"])
    objects.extend([drag_screen(objects, mk), trial_screen(objects, mk)])
    if _races_module() is None:
        # without the circuit's module, the daily circuit's screen is made here
        objects.append(screen(objects, mk, RACE_SCREEN, "RaceUI"))
