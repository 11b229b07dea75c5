"""The parking set of the demo city: one start zone on the main street and one map marker in front
of three parking missions played like levels (a plain course, a trailer course, a course with a
fixed yellow car), and the parking screen: the mission screen's panels with the place counter,
the hits left and the hit popup, and the enter dialog's difficulty, category and level rows.

A mission loads its course (MissionContent/Parking/*) at its own place and turn: the courses stand
on the open ground south of the south street, turned so that they open towards the main street."""
import copy

SCREEN = "ParkingCanvas"
UI = SCREEN + ":ParkingMissionUI"
OBSTACLE_MASK = 1 << 0     # the courses' obstacles are on the default layer
TRIGGER_AT = [0, 0, -100]  # on the main street, south of the garages
PARKING = 17               # MapDesignation.Parking

# name, id, course, position, yaw, difficulty (1..4), fixed car, reward
MISSIONS = [
    ("Mission1", "parking_1", "Parking/course_01", [14, 0, -226], 90, 1, None, 5000),
    ("Mission2", "parking_2", "Parking/course_trailer_01", [-20, 0, -225], -90, 2, None, 7000),
    ("Mission3", "parking_3", "Parking/course_fixed_01", [70, 0, -226], 90, 3, "car_sedan", 6000),
]
TEXTS = {"parking_1": "parking", "parking_2": "parking_trailer", "parking_3": "parking_fixed"}


def renamed(node, old, new):
    """A deep copy with every path that starts at old starting at new."""
    if isinstance(node, dict):
        return {k: renamed(v, old, new) for k, v in node.items()}
    if isinstance(node, list):
        return [renamed(v, old, new) for v in node]
    if isinstance(node, str) and (node == old or node.startswith(old + "/") or node.startswith(old + ":")):
        return new + node[len(old):]
    return node


def child(obj, name):
    return next(c for c in obj.get("children", []) if c.get("name") == name)


def row(name, label_id, label, mk):
    """A dialog row: its label and its value text."""
    return {"name": name, "components": [mk.rect(name)],
            "children": [mk.localized("Label", label, label_id), mk.text("Value")]}


def screen(objects, mk):
    """The mission screen made again for parking: its own panels, the counters and the popup in
    the running panel, and the parking rows in its enter dialog."""
    canvas = renamed(copy.deepcopy(mk.find(objects, "MissionCanvas")), "MissionCanvas", SCREEN)
    canvas["name"] = SCREEN
    # the panels' buttons call this screen
    def calls(node):
        if isinstance(node, dict):
            if node.get("target") == SCREEN and node.get("component") == "MissionUI":
                node["component"] = "ParkingMissionUI"
            for v in node.values():
                calls(v)
        elif isinstance(node, list):
            for v in node:
                calls(v)
    calls(canvas)
    # one text manager in the scene: the mission screen's
    canvas["components"] = [c for c in canvas["components"] if c["type"] != "TextLocalizationManager"]
    ui = next(c for c in canvas["components"] if c["type"] == "MissionUI")
    ui["type"] = "ParkingMissionUI"
    ui["enterConfig"]["nameID"] = "parking_name"
    ui["enterConfig"]["descriptionID"] = "parking_description"
    ui.update({"hitsText": SCREEN + "/Main/Hits/Value:Text", "hitPopup": SCREEN + "/Main/HitPopup:TimedPopup",
               "pointsText": SCREEN + "/Main/Points/Value:Text"})
    for c in canvas["components"]:
        if c["type"] == "Canvas":
            c["sortingOrder"] = 6
    main = child(canvas, "Main")
    popup = mk.panel("HitPopup", children=[mk.localized("Text", "Hit!", "parking_hit")])
    popup["components"] = [c if c["type"] != "GUIGroup" else {"type": "TimedPopup", "durationSeconds": 1.5}
                           for c in popup["components"]]
    main["children"] += [row("Points", "parking_places", "Places", mk), row("Hits", "parking_hits", "Hits left", mk),
                         popup]
    # the fail panel's button that closes it
    fail = child(canvas, "Fail")
    close = mk.localized("Close", "Close", "mission_cancel")
    close["components"] += [{"type": "Image", "fields": {}},
                            {"type": "Button", "onClick": [{"target": SCREEN, "component": "ParkingMissionUI",
                                                            "method": "ExitMission"}]}]
    fail["children"].append(close)
    d = SCREEN + "/EntryDialog/Panel/Parking/"
    panel = child(child(canvas, "EntryDialog"), "Panel")
    panel["children"].append({
        "name": "Parking",
        "components": [mk.rect("Parking"), {
            "type": "ParkingMissionUIEnterDialog",
            "difficultyUI": d + "Difficulty", "difficultyText": d + "Difficulty/Value:Text",
            "categoryUI": d + "Category", "categoryText": d + "Category/Value:Text",
            "levelUI": d + "Level", "levelText": d + "Level/Value:Text"}],
        "children": [row("Difficulty", "label_difficulty", "Difficulty", mk),
                     row("Category", "label_category", "Category", mk), row("Level", "label_level", "Level", mk)]})
    return canvas


def mission(name, mid, course, pos, yaw, difficulty, car, reward):
    texts = TEXTS[mid]
    fields = {"missionID": mid, "ui": UI, "uiConfig": {"nameID": texts + "_name", "descriptionID": texts + "_description"},
              "contentPrefab": course, "difficulty": difficulty, "reward": reward, "cityLifeEntitiesCount": 0,
              "maxHits": 3, "hitMask": OBSTACLE_MASK, "destinationTargetTextId": "parking_target",
              "targetPrefab": "prefabs/missions/target_marker", "thumbPrefab": "prefabs/missions/character_thumb",
              "moveMissionPlaceFirst": False, "timerType": 1, "missionTime": 300, "resultAtTimerEnd": 1,
              "failReasonAtTimerEnd": "mission_failed"}
    if car:
        fields.update({"customMissionCar": True, "missionCar": car})
    return {"name": name, "position": pos, "rotation": [0, yaw, 0],
            "components": [dict({"type": "ParkingMission"}, **fields)]}


def parking_set(mk):
    trigger = {"name": "StartTrigger", "position": TRIGGER_AT,
               "components": [{"type": "BoxCollider", "size": [8, 3, 8], "center": [0, 1.5, 0], "isTrigger": True},
                              {"type": "MissionTrigger", "mask": mk.CAR_MASK}]}
    marker = {"name": "Marker", "position": TRIGGER_AT,
              "components": [{"type": "MissionMapProjectable", "applyToAllMaps": True, "designation": PARKING}]}
    return {"name": "Parking", "components": [{"type": "ParkingMissionsController", "lockMinutes": 5}],
            "children": [mission(*m) for m in MISSIONS] + [trigger, marker]}


def amend(objects, mk):
    missions = mk.find(objects, "Missions")
    missions.setdefault("children", []).append(parking_set(mk))
    manager = missions["components"][0]
    manager.setdefault("missions", []).extend(
        "Missions/Parking/%s:ParkingMission" % m[0] for m in MISSIONS)
    objects.append(screen(objects, mk))
