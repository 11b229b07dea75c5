"""The circuit race of the demo city and the race screen: "race_circuit_1" runs the 800 m street
square centre -> east -> south-east -> south -> centre clockwise on the right lanes, two laps,
four racers on a grid on the cross street east of the centre; its start zone and map marker stand
on the cross street at x 30. The race screen is the mission screen made again with the race
panels (lap timer and best lap, lap and place counters, progress, new-record and last-lap popups,
the race HUD, and the leaderboard entry after a win). Other race modules build their screens with
race_canvas()."""
import copy
import math

CIRCUIT = "Missions/RaceCircuit1"
RACE_SCREEN = "RaceCanvas"
CIRCLE = 10                # MapDesignation.Circle
LANE = 2.5                 # the right lane's centre from the street's axis
Y = 0.5                    # waypoints and grid places stand just above the road

# Clockwise on the right lanes. Waypoint 0 lies just past the grid; the last one is the line,
# just before the grid, so a racer covers the whole square before its lap counts.
WAYPOINTS = [
    (65, -LANE), (130, -LANE), (196, -4),                     # east on the cross street
    (200 - LANE, -65), (200 - LANE, -130), (196, -196),       # south on the east street
    (130, -200 + LANE), (65, -200 + LANE), (4, -196),         # west on the south street
    (LANE, -130), (LANE, -65), (4, -4),                       # north on the main street
    (22, -LANE),                                              # the line
]
# Four places facing east on a diagonal over the street's width (city life is off while the race
# runs): no racer starts behind another, so each drives straight out.
GRID = [(47, -3), (42, -0.5), (37, 2), (32, 4.5)]
TRIGGER_AT = [26, 0, -3]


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


def popup(name, text_id, value, mk):
    p = mk.panel(name, children=[mk.localized("Text", value, text_id)])
    p["components"] = [c if c["type"] != "GUIGroup" else {"type": "TimedPopup", "durationSeconds": 2}
                       for c in p["components"]]
    return p


def millis(name, mk):
    """A race clock: minutes and seconds on one label, milliseconds on another."""
    return {"name": name, "components": [mk.rect(name)],
            "children": [mk.text("Text"), mk.text("Millis")]}


def race_canvas(objects, mk, name=RACE_SCREEN, ui_type="RaceUI", sorting=7):
    """The mission screen made again as a race screen named `name` with a `ui_type` panel."""
    canvas = renamed(copy.deepcopy(mk.find(objects, "MissionCanvas")), "MissionCanvas", name)
    canvas["name"] = name

    def calls(node):
        if isinstance(node, dict):
            if node.get("target") == name and node.get("component") == "MissionUI":
                node["component"] = ui_type
            for v in node.values():
                calls(v)
        elif isinstance(node, list):
            for v in node:
                calls(v)
    calls(canvas)
    # one text manager in the scene: the mission screen's
    canvas["components"] = [c for c in canvas["components"] if c["type"] != "TextLocalizationManager"]
    for c in canvas["components"]:
        if c["type"] == "Canvas":
            c["sortingOrder"] = sorting
    ui = next(c for c in canvas["components"] if c["type"] == "MissionUI")
    ui["type"] = ui_type
    ui["enterConfig"]["nameID"] = "race_name"
    ui["enterConfig"]["descriptionID"] = "race_description"
    n = name + "/"
    ui.update({
        "gameUI": n + "Main/Game:GUIGroup",
        "timerText": n + "Main/Game/LapTime:MillisText", "bestLapText": n + "Main/Game/BestLap:MillisText",
        "lapText": n + "Main/Game/Lap/Value:Text", "totalLapsText": n + "Main/Game/Lap/Total:Text",
        "placeText": n + "Main/Game/Place/Value:Text", "totalPlacesText": n + "Main/Game/Place/Total:Text",
        "raceProgressText": n + "Main/Game/Progress/Value:Text", "restartButton": n + "Main/Restart:Button",
        "newRecordPopup": n + "Main/NewRecord:TimedPopup", "lastLapPopup": n + "Main/LastLap:TimedPopup",
        "socialPreloader": n + "Finish/Social/Preloader:GUIGroup", "socialUI": n + "Finish/Social/Entry:GUIGroup",
        "socialErrorUI": n + "Finish/Social/Error:GUIGroup",
        "socialAvatarText": n + "Finish/Social/Entry/Avatar:Image", "socialNameText": n + "Finish/Social/Entry/Name:Text",
        "socialTimeText": n + "Finish/Social/Entry/Time:Text", "socialPlaceText": n + "Finish/Social/Entry/Place:Text",
    })
    def counter(cname, label_id, label):
        return {"name": cname, "components": [mk.rect(cname)],
                "children": [mk.localized("Label", label, label_id), mk.text("Value", "1"), mk.text("Total")]}
    lap_time = millis("LapTime", mk)
    best = millis("BestLap", mk)
    for clock, cname in ((lap_time, "LapTime"), (best, "BestLap")):
        clock["components"].append({"type": "MillisText", "text": n + "Main/Game/%s/Text:Text" % cname,
                                    "millis": n + "Main/Game/%s/Millis:Text" % cname})
    best["children"].insert(0, mk.localized("Label", "Best lap", "race_best_lap"))
    progress = {"name": "Progress", "components": [mk.rect("Progress")],
                "children": [mk.localized("Label", "Progress", "race_progress"), mk.text("Value", "0%")]}
    game = mk.panel("Game", children=[lap_time, best, counter("Lap", "race_lap", "Lap"),
                                      counter("Place", "race_place", "Place"), progress])
    restart = mk.localized("Restart", "Restart", "mission_restart")
    restart["components"] += [{"type": "Image", "fields": {}},
                              {"type": "Button", "onClick": [{"target": name, "component": ui_type,
                                                              "method": "RestartMission"}]}]
    main = child(canvas, "Main")
    main["children"] += [game, restart, popup("NewRecord", "race_new_record", "New best lap!", mk),
                         popup("LastLap", "race_last_lap", "Last lap!", mk)]
    # after a win: the player's entry in the race's leaderboard, and the way out of the result
    entry = mk.panel("Entry", children=[{"name": "Avatar", "components": [mk.rect("Avatar"), {"type": "Image", "fields": {}}]},
                                        mk.text("Name"), mk.text("Time"), mk.text("Place")])
    board = mk.localized("Leaderboard", "Leaderboard", "race_leaderboard")
    board["components"] += [{"type": "Image", "fields": {}},
                            {"type": "Button", "onClick": [{"target": name, "component": ui_type,
                                                            "method": "OpenSocialLeaderboard"}]}]
    social = {"name": "Social", "components": [mk.rect("Social")], "children": [
        mk.panel("Preloader", children=[mk.localized("Text", "Loading the leaderboard", "race_leaderboard_loading")]),
        entry,
        mk.panel("Error", children=[mk.localized("Text", "The leaderboard is not available", "race_leaderboard_error")]),
        board]}
    for result in ("Finish", "Fail"):
        exit_button = mk.localized("Exit", "Exit", "race_exit")
        exit_button["components"] += [{"type": "Image", "fields": {}},
                                      {"type": "Button", "onClick": [{"target": name, "component": ui_type,
                                                                      "method": "ExitRace"}]}]
        child(canvas, result)["children"].append(exit_button)
    child(canvas, "Finish")["children"].append(social)
    return canvas


def circuit(mk):
    wps = []
    for i, (x, z) in enumerate(WAYPOINTS):
        # each faces the way on to the next, so its gate stands across the road
        nx, nz = WAYPOINTS[(i + 1) % len(WAYPOINTS)]
        yaw = round(math.degrees(math.atan2(nx - x, nz - z)), 1)
        wps.append({"name": "W%02d" % i, "position": mk.r2([x, Y, z]), "rotation": [0, yaw, 0]})
    path = CIRCUIT + "/Circuit/"
    start = {"name": "StartTrigger", "position": TRIGGER_AT,
             "components": [{"type": "BoxCollider", "size": [20, 3, 8], "center": [0, 1.5, 0], "isTrigger": True},
                            {"type": "MissionTrigger", "mask": mk.CAR_MASK}]}
    marker = {"name": "Marker", "position": TRIGGER_AT,
              "components": [{"type": "MissionMapProjectable", "applyToAllMaps": True, "designation": CIRCLE}]}
    grid = {"name": "Grid", "components": [{"type": "SpawnPoints"}],
            "children": [{"name": "Place%d" % (i + 1), "position": mk.r2([x, Y, z]), "rotation": [0, 90, 0]}
                         for i, (x, z) in enumerate(GRID)]}
    return {
        "name": "RaceCircuit1",
        "components": [{"type": "RaceMission", "fields": {
            "missionID": "race_circuit_1", "logs": True,
            "uiConfig": {"name": "race_circuit_1_name", "description": "race_circuit_1_description"},
            "ui": RACE_SCREEN + ":RaceUI",
            "targetPrefab": "prefabs/missions/target_marker", "thumbPrefab": "prefabs/missions/character_thumb",
            "moveMissionPlaceFirst": False, "cityLifeEnabled": False, "restartAvailable": True,
            "lockAfterComplete": 0, "lockAfterFailure": 0,
            # each lap is timed from 0; one slower than three minutes loses the race
            "timerType": 0, "missionTime": 180, "resultAtTimerEnd": 1,
            "reward": 500, "racersCount": 4, "laps": 1, "maxPositionToWin": 2,
            "waypoints": path[:-1] + ":Vexa_AIWaypointsContainer", "spawn": CIRCUIT + "/Grid:SpawnPoints",
            "waypointPrefab": "prefabs/missions/race_waypoint", "simpleAiNavigation": False,
            "aiType": 0, "usePlayerCarWeight": True, "aiWeightSpread": 30}}],
        "children": [
            {"name": "Circuit", "components": [{"type": "Vexa_AIWaypointsContainer", "closeCircle": True,
                                                "passDistance": 15,
                                                "waypoints": [path + w["name"] for w in wps]}],
             "children": wps},
            grid, start, marker],
    }


def amend(objects, mk):
    missions = mk.find(objects, "Missions")
    missions.setdefault("children", []).append(circuit(mk))
    manager = missions["components"][0]
    manager.setdefault("missions", []).append(CIRCUIT + ":RaceMission")
    objects.append(race_canvas(objects, mk))
