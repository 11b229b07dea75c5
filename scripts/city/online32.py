"""Online races and the online scene's shared parts. In the online scene (build index 3), under the
free ride: the online mission manager with two races for a stake of 1000 coins, "race_400" east
along the cross street (400 m, 30 s) and "race_800" from the north-west corner east along the
north street and south along the east street (800 m by road, 60 s), each with four start places,
its start zone, sign and finish point, and its own scene view; the spawn check also counts the
puppets' layer; the sun turned by the room. In the play scene: the race screen with four rows,
below the online screens."""

CAR_LAYER, PUPPET_LAYER = 8, 10
CAR_MASK = 1 << CAR_LAYER
FREE_RIDE = "OnlineFreeRide"
MISSIONS = FREE_RIDE + "/OnlineMissions"
SCREEN = "OnlineCanvas/Main/RaceScreen"
Y = 0.5
# name, view, start line, facing (degrees about y), finish, maximum race time
RACES = [
    ("race_400", 10, (-200.0, -2.5), 90, (200.0, -2.5), 30),
    ("race_800", 11, (-200.0, 197.5), 90, (197.5, -200.0), 60),
]
SUN_VIEW = 4


def race(mk, name, view, start, facing, finish, max_time):
    path = MISSIONS + "/" + name
    sx, sz = start
    # Four places side by side across the street behind the line, facing the run.
    places = [{"name": "Place%d" % (i + 1), "position": [sx - 6.0, Y, sz - 4.5 + 3.0 * i],
               "rotation": [0, facing, 0]} for i in range(4)]
    sign = {"name": "Sign", "position": [sx, 4, sz], "components": [
        {"type": "Canvas", "renderMode": 2}, {"type": "RectTransform"}], "children": [
        {"name": "Name", "components": [mk.rect("Name"), {"type": "Text"}]},
        {"name": "Count", "components": [mk.rect("Count"), {"type": "Text", "text": "0 / 4"}]}]}
    zone = {"name": "Trigger", "position": [sx, 1, sz], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 10]},
        {"type": "OnlineFreeRideRaceTrigger", "race": path + ":OnlineFreeRideRace", "mask": CAR_MASK,
         "uiRoot": path + "/Trigger/Sign", "nameText": path + "/Trigger/Sign/Name:Text",
         "text": path + "/Trigger/Sign/Count:Text"}], "children": [sign]}
    fx, fz = finish
    return {"name": name, "components": [
        {"type": "NetworkView", "viewID": view},
        {"type": "OnlineFreeRideRace", "missionID": name, "bet": 1000, "minPlayerToStart": 2,
         "maxRaceTime": max_time, "spawn": path + "/Spawn:SpawnPoints", "finish": path + "/Finish:RaceWaypoint",
         "finishTargetTextId": "online_race_finish", "uiConfig": {"name": "online_" + name}}],
        "children": [{"name": "Spawn", "components": [{"type": "SpawnPoints"}], "children": places},
                     {"name": "Finish", "position": [fx, Y, fz], "components": [{"type": "RaceWaypoint"}]}, zone]}


def online_objects(mk):
    return [{"name": "NetworkSun", "rotation": [50, -30, 0], "components": [
        {"type": "NetworkView", "viewID": SUN_VIEW, "observedComponents": ["NetworkSun:NetworkSun"]},
        {"type": "NetworkSun", "objectType": 1}]}]


def online_amend(objects, mk):
    free_ride = mk.find(objects, FREE_RIDE)
    if free_ride is None:
        return
    for c in free_ride["components"]:
        if c.get("type") == "OnlineFreeRide":
            c["spawnCollision"] = CAR_MASK | (1 << PUPPET_LAYER)
    races = [race(mk, *r) for r in RACES]
    free_ride.setdefault("children", []).append({"name": "OnlineMissions", "components": [
        {"type": "OnlineMissionManager", "missions": [MISSIONS + "/" + r[0] + ":OnlineFreeRideRace" for r in RACES]}],
        "children": races})


def race_screen(mk):
    call = lambda method: [{"target": SCREEN, "component": "OnlineFreeRideRaceUI", "method": method}]
    rows = [{"name": "Row%d" % (i + 1), "components": [mk.rect("Row%d" % (i + 1)), {
        "type": "PlayerReadyUIHolder", "readyToggle": SCREEN + "/Ready/Row%d/Ready:Toggle" % (i + 1),
        "nameText": SCREEN + "/Ready/Row%d/Name:Text" % (i + 1)}], "children": [
        {"name": "Name", "components": [mk.rect("Name"), {"type": "Text", "supportRichText": False}]},
        {"name": "Ready", "components": [mk.rect("Ready"), {"type": "Toggle", "isOn": False, "interactable": False}]}]}
        for i in range(4)]
    enter = mk.panel("Enter", children=[
        mk.text("Name"), mk.text("Bet"),
        mk.panel("Register", children=[mk.button("Button", call("OnRegisterButtonPressed"))], active=True),
        mk.panel("Lock", children=[mk.text("Time")])])
    ready = mk.panel("Ready", children=rows + [
        {"name": "Toggle", "components": [mk.rect("Toggle"), {"type": "Toggle", "isOn": False}]},
        mk.localized("Waiting", "", "label_online_race_waiting"), mk.localized("ReadyLabel", "", "label_online_race_ready"),
        mk.text("Timer"), mk.button("Exit", [])])
    # The screen binds the exit button itself; the ready toggle is bound by the list refresh.
    main = mk.panel("Main", children=[mk.text("Bet")])
    timer = mk.panel("Timer", children=[mk.text("Time")])
    finish = mk.panel("Won", children=[mk.localized("Label", "", "online_race_won"), mk.text("Time")],
                      extra=[])
    fail = mk.panel("Lost", children=[mk.localized("Label", "", "online_race_lost")])
    for popup in (finish, fail):
        for c in popup["components"]:
            if c["type"] == "GUIGroup":
                c["type"] = "TimedPopup"
                c["durationSeconds"] = 4
    s = SCREEN + "/"
    t = s + "TriggerUI/Panel/"
    trigger_ui = {"name": "TriggerUI", "components": [mk.rect("TriggerUI"), {
        "type": "OnMissionTriggerUI", "root": t[:-1] + ":GUIGroup", "icon": t + "Icon:Image",
        "missionName": t + "Name:Text", "detailsButton": t + "Details:Button"}],
        "children": [mk.panel("Panel", fade=0.2, children=[
            {"name": "Icon", "components": [mk.rect("Icon"), {"type": "Image", "fields": {}}]}, mk.text("Name"),
            {"name": "Details", "components": [mk.rect("Details"), {"type": "Image", "fields": {}}, {"type": "Button"}],
             "children": [mk.localized("Label", "", "mission_details")]}])]}
    return {"name": "RaceScreen", "components": [mk.rect("RaceScreen"), {
        "type": "OnlineFreeRideRaceUI", "onTriggerUI": s + "TriggerUI:OnMissionTriggerUI",
        "mainUI": s + "Main:GUIGroup", "timerUI": s + "Timer:GUIGroup",
        "enterDialog": s + "Enter:GUIGroup", "readyUI": s + "Ready:GUIGroup", "enterButton": s + "Enter/Register:GUIGroup",
        "lockTimerUI": s + "Enter/Lock:GUIGroup", "preloader": s + "Wait:GUIGroup",
        "lockTimerText": s + "Enter/Lock/Time:Text", "raceNameText": s + "Enter/Name:Text",
        "betEnterText": s + "Enter/Bet:Text", "betText": s + "Main/Bet:Text", "exitButton": s + "Ready/Exit:Button",
        "readyToggle": s + "Ready/Toggle:Toggle", "defaultPlayerNameColor": [1, 1, 1, 1],
        "localPlayerColor": [1, 0.8, 0.2, 1], "waitingPlayerLabelText": s + "Ready/Waiting:Text",
        "readyLabelText": s + "Ready/ReadyLabel:Text", "readyTimerText": s + "Ready/Timer:Text",
        "timerText": s + "Timer/Time:Text", "raceTimeText": s + "Won/Time:Text",
        "finishUIPopup": s + "Won:TimedPopup", "failUIPopup": s + "Lost:TimedPopup"}],
        "children": [trigger_ui, enter, ready, main, timer, mk.panel("Wait"), finish, fail]}


def objects(mk):
    return []


def amend(objects, mk):
    main = mk.find(objects, "OnlineCanvas/Main")
    if main is not None:
        main.setdefault("children", []).append(race_screen(mk))
