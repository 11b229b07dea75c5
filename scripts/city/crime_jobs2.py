"""Crime jobs of the demo city, second set. The shooting range stands on the open ground west of
the main street, south of the free garage's lane (x -22..-8, z -92..-74): a start zone on the
pavement for the car or the player on foot, the stand, the range's pistol beside it and three
pop-up targets 10 m to the south; ten hits in 45 s win the pistol for good. It has its own screen
(the common one with the range's countdown and its running panel).

The car theft stands in the centre of the far north (x -40..-15, z 150..175, off the streets): a
parked car made for each run from "prefabs/missions/stolen_car" (its driver's window breaks), the
bat beside it for a player who has none yet with a one-time lesson on taking it in hand, the
escape place on the north street and the end zone back south of it.

The victim scene stands east of the main street in the far north (x 20..45, z 150..175): three
bandits hold a victim; the mafia's end zone is west of it, the airport's on the north street.

The drug deal is north of the north street (x -5..15, z 212..235), taken at a zone on the main
street's pavement at z 185 in "car_police": two dealers and an officer by the bag; the end zone
is west of the start."""
import importlib.util
import json

START = 0                            # MissionTrigger.Type
DOWN = 1                             # TimedMission.TimerType
FAILURE = 1                          # MissionResult
THUMB_LAYER = 12
# the missions' target templates (this module runs before the missions module sets them)
TARGET_MARKER = "prefabs/missions/target_marker"
CHARACTER_THUMB = "prefabs/missions/character_thumb"
GALLERY = "Missions/ShootingGallery"
GALLERY_SCREEN = "GalleryCanvas"
GALLERY_WEAPON = "pistol"
# The range's ground: the stand and the targets, off the garage lane (z -63..-71) and the street.
STAND = (-16, 1.6, -80)
TARGET_Z = -90
TARGET_XS = (-19, -16, -13)


def place(name, at, yaw=0):
    return {"name": name, "position": list(at), "rotation": [0, yaw, 0]}


def gallery_canvas(mk):
    """The common mission screen as the range's: its countdown panel, the popup closing it and the
    running panel with the hits and the coins."""
    mod = mk.city_module("missions")
    canvas = json.loads(json.dumps(mod.mission_canvas(mk)).replace("MissionCanvas", GALLERY_SCREEN))
    canvas["name"] = GALLERY_SCREEN
    canvas["components"] = [c for c in canvas["components"] if c["type"] != "TextLocalizationManager"]
    screen = next(c for c in canvas["components"] if c["type"] == "MissionUI")
    screen["type"] = "ShootingGalleryMissionUI"
    c = GALLERY_SCREEN + "/"
    screen.update({"countdownUI": c + "Countdown:GUIGroup", "countdownText": c + "Countdown/Count:Text",
                   "countdownFinishPopup": c + "CountdownFinish:TimedPopup",
                   "shootingGalleryUI": c + "Gallery:GUIGroup", "shootedCountText": c + "Gallery/Count:Text",
                   "currentRewardText": c + "Gallery/Reward:Text"})
    finish = mod.timed_popup("CountdownFinish", [mk.localized("Text", "Shoot!", "gallery_countdown_go")], mk)
    finish["components"][2]["durationSeconds"] = 1
    canvas["children"] += [
        mk.panel("Countdown", children=[mk.text("Count")]),
        finish,
        mk.panel("Gallery", children=[mk.localized("Label", "Targets", "gallery_targets"), mk.text("Count"),
                                      mk.text("Reward")]),
    ]
    return canvas


def target(name, x):
    # The pivot is the board's centre, so the aim point stays put while the board turns.
    return {"name": name, "position": [x, 1.3, TARGET_Z],
            "components": [{"type": "BoxCollider", "size": [0.9, 1.2, 0.1]},
                           {"type": "ShootingTarget", "time": 0.5, "downRotation": [90, 0, 0],
                            "downClip": "weapon_hit", "resetClip": "checkpoint_passed"}]}


def gallery():
    fields = {
        "missionID": "shooting_gallery",
        "uiConfig": {"name": "gallery_name", "description": "gallery_description"},
        "ui": GALLERY_SCREEN + ":ShootingGalleryMissionUI",
        "targetPrefab": TARGET_MARKER, "thumbPrefab": CHARACTER_THUMB,
        "instantiateCarForMission": False, "weaponRequired": True, "logs": True,
        "lockAfterComplete": 5, "lockAfterFailure": 0,
        "timerType": DOWN, "missionTime": 45, "timerAtStart": False, "resultAtTimerEnd": FAILURE,
        "missionPlace": GALLERY + "/Stand", "playerCarSpawn": GALLERY + "/CarSpawn",
        "destinationTargetTextId": "gallery_stand", "weaponTargetTextId": "gallery_weapon",
        "rewardPerTarget": 100, "neededTargetsToComplete": 10,
    }
    # out of sight until a run puts it on the stand
    pickup = {"name": "PistolPickup", "position": [STAND[0] + 1.5, 1, STAND[2] + 0.5], "layer": THUMB_LAYER,
              "active": False,
              "components": [
                  # lent for the run only: a win makes it the player's
                  {"type": "WeaponPickup", "weaponId": GALLERY_WEAPON, "unlockAtPickup": False},
                  {"type": "ButtonThumb", "attachedObject": GALLERY + "/PistolPickup:WeaponPickup"}]}
    mask = (1 << 8) | (1 << 9)
    return {"name": "ShootingGallery",
            "components": [{"type": "ShootingGalleryMission", "fields": fields}],
            "children": [
                {"name": "StartTrigger", "position": [-10, 1.5, -78],
                 "components": [{"type": "BoxCollider", "isTrigger": True, "size": [6, 3, 6]},
                                {"type": "MissionTrigger", "fields": {"type": START, "mask": mask}}]},
                # facing the lane it came from; where a walker stands to open its door
                dict(place("CarSpawn", [-10, 0.6, -78]), children=[place("DriverSide", [-2.2, 0.4, 0.4])]),
                place("Stand", STAND, 180),
                pickup,
                {"name": "Targets", "children": [target("Target%d" % (i + 1), x) for i, x in enumerate(TARGET_XS)]},
            ]}


CAR_THEFT = "Missions/CarTheft"
THEFT_SCREEN = "CarTheftCanvas"
THEFT_CAR = (-30, 0.6, 160)
FINISH = 1                           # MissionTrigger.Type


def theft_canvas(mk):
    """The car theft's lesson: one dialog, moved on by taking the bat in hand."""
    stage_path = THEFT_SCREEN + "/Tutorial"
    dialog = {"name": "Dialog0", "active": False,
              "components": [mk.rect("Dialog0"), {"type": "CanvasGroup"}, {"type": "TutorialMissionDialog"}],
              "children": [mk.localized("Text", "Hold the fire button and choose the bat", "car_theft_tutorial")]}
    stage = {"name": "Tutorial", "active": False,
             "components": [mk.rect("Tutorial"), {"type": "TutorialMissionStage"}], "children": [dialog]}
    return {"name": THEFT_SCREEN, "layer": 5,
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 12},
                           {"type": "GraphicRaycaster"}],
            "children": [stage]}


def car_theft():
    x, y, z = THEFT_CAR
    fields = {
        "missionID": "car_theft",
        "uiConfig": {"name": "car_theft_name", "description": "car_theft_description"},
        "ui": "MissionCanvas:MissionUI", "targetPrefab": TARGET_MARKER, "thumbPrefab": CHARACTER_THUMB,
        "instantiateCarForMission": False, "weaponRequired": True, "logs": True,
        "lockAfterComplete": 5, "lockAfterFailure": 0,
        "timerType": DOWN, "missionTime": 120, "resultAtTimerEnd": FAILURE, "failReasonAtTimerEnd": "car_theft_too_late",
        "missionPlace": CAR_THEFT + "/MeetingPlace", "destinationTargetTextId": "car_theft_destination",
        "tutorial": THEFT_SCREEN + "/Tutorial:TutorialMissionStage", "reward": 1000,
        "carTransform": CAR_THEFT + "/CarPlace", "carPath": "prefabs/missions/stolen_car",
        "doorHitPosition": CAR_THEFT + "/WindowTarget", "endTrigger": CAR_THEFT + "/EndTrigger",
        "weapon": CAR_THEFT + "/BatPickup:WeaponPickup", "targetWeaponId": "bat",
        "escapePlace": CAR_THEFT + "/EscapePlace",
        "escapeTargeTextId": "car_theft_escape", "jackCarTargetTextId": "car_theft_jack",
        "backInCarTargetTextId": "car_theft_back_in_car", "smashTargetTextId": "car_theft_smash",
        "pickupWeaponTargetTextId": "car_theft_pickup_weapon",
    }
    mask = (1 << 8) | (1 << 9)
    pickup = {"name": "BatPickup", "position": [x - 3, 1, z - 3], "layer": THUMB_LAYER, "components": [
        {"type": "WeaponPickup", "weaponId": "bat", "unlockAtPickup": True},
        {"type": "ButtonThumb", "attachedObject": CAR_THEFT + "/BatPickup:WeaponPickup"}]}
    return {"name": "CarTheft",
            "components": [{"type": "CarjackingMission", "fields": fields}],
            "children": [
                {"name": "StartTrigger", "position": [x + 8, 1.5, z - 8],
                 "components": [{"type": "BoxCollider", "isTrigger": True, "size": [6, 3, 6]},
                                {"type": "MissionTrigger", "fields": {"type": START, "mask": mask}}]},
                place("MeetingPlace", [x - 2, 0, z - 2]),
                place("CarPlace", THEFT_CAR, 0),
                # the driver's window of the car standing at CarPlace
                place("WindowTarget", [x - 0.9, 1.6, z + 0.45]),
                pickup,
                place("EscapePlace", [-30, 0, 197.5]),
                {"name": "EndTrigger", "position": [x + 10, 1.5, z], "active": False,
                 "components": [{"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 8]},
                                {"type": "MissionTrigger", "fields": {"type": FINISH, "mask": 1 << 8}}]},
            ]}


VICTIM = "Missions/VictimRescue"
VICTIM_ITEM = 2                      # TrunkItem.Type.Victim
BANDIT = "prefabs/missions/bandit"


def person(name, at, yaw, extra=None):
    # they walk in this job (the victim to the car, the bandits away)
    return {"prefab": BANDIT, "name": name, "position": list(at), "rotation": [0, yaw, 0], "children": extra or [],
            "overrides": {".:MissionHuman": {"walkable": True}}}


def victim_rescue():
    fields = {
        "missionID": "victim_rescue",
        "uiConfig": {"name": "victim_name", "description": "victim_description"},
        "ui": "MissionCanvas:MissionUI", "targetPrefab": TARGET_MARKER, "thumbPrefab": CHARACTER_THUMB,
        "instantiateCarForMission": False, "itemType": VICTIM_ITEM, "logs": True,
        "lockAfterComplete": 5, "lockAfterFailure": 0,
        "missionPlace": VICTIM + "/MeetingPlace", "destinationTargetTextId": "victim_destination",
        "allKilledFailReasonText": "victim_side_betrayed",
        "victim": VICTIM + "/Victim:MissionHuman",
        "bandits": [VICTIM + "/Bandit%d:MissionHuman" % i for i in (1, 2, 3)],
        "deadVictim": VICTIM + "/Body", "hucksterEndTrigger": VICTIM + "/HucksterEnd",
        "airportEndTrigger": VICTIM + "/AirportEnd", "victimEscapePlace": VICTIM + "/VictimAway",
        "baditGoAwayPosition": VICTIM + "/BanditsAway",
        "banditTargetTextId": "victim_bandit", "waitVictimTargetTextId": "victim_wait",
        "takeVictimTargetTextId": "victim_take", "victimTargetTextId": "victim_take",
        "mafiaReward": 500, "victimReward": 1000,
    }
    thumb = {"name": "Thumb", "position": [0, 1.3, 0], "layer": THUMB_LAYER, "active": False,
             "components": [{"type": "ButtonThumb", "thumbTemplate": "prefabs/thumbs/thumb_button",
                             "buttonSprite": "Icons/crosshair"}]}
    end = lambda name, at: {"name": name, "position": list(at), "active": False,
                            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 8]},
                                           {"type": "MissionTrigger", "fields": {"type": FINISH, "mask": 1 << 8}}]}
    mask = (1 << 8) | (1 << 9)
    return {"name": "VictimRescue",
            "components": [{"type": "VictimMission", "fields": fields}],
            "children": [
                {"name": "StartTrigger", "position": [15, 1.5, 150],
                 "components": [{"type": "BoxCollider", "isTrigger": True, "size": [6, 3, 6]},
                                {"type": "MissionTrigger", "fields": {"type": START, "mask": mask}}]},
                place("MeetingPlace", [25, 0, 160]),
                person("Victim", [32, 0, 164], -90, [thumb]),
                person("Bandit1", [34, 0, 162], -90), person("Bandit2", [34, 0, 166], -90),
                person("Bandit3", [36, 0, 164], -90),
                {"name": "Body", "position": [32, 0.5, 164], "active": False,
                 "components": [{"type": "BoxCollider", "size": [0.5, 0.4, 1.6]}]},
                place("BanditsAway", [42, 0, 172]), place("VictimAway", [40, 0, 150]),
                end("HucksterEnd", [-20, 1.5, 140]), end("AirportEnd", [60, 1.5, 200 - 10]),
            ]}


DRUG_DEAL = "Missions/DrugDeal"
MONEY_BAG_ITEM = 1                   # TrunkItem.Type.MoneyBag


def drug_deal():
    fields = {
        "missionID": "drug_deal",
        "uiConfig": {"name": "drug_deal_name", "description": "drug_deal_description"},
        "ui": "MissionCanvas:MissionUI", "targetPrefab": TARGET_MARKER, "thumbPrefab": CHARACTER_THUMB,
        "instantiateCarForMission": True, "customMissionCar": True, "missionCar": "car_police",
        "itemType": MONEY_BAG_ITEM, "logs": True, "lockAfterComplete": 5, "lockAfterFailure": 0,
        "timerType": DOWN, "missionTime": 120, "timerAtStart": False, "resultAtTimerEnd": FAILURE,
        "failReasonAtTimerEnd": "drug_deal_too_late",
        "playerCarSpawn": DRUG_DEAL + "/CarSpawn", "missionPlace": DRUG_DEAL + "/MeetingPlace",
        "startTriggerPosAfterComplete": DRUG_DEAL + "/AfterComplete",
        "destinationTargetTextId": "drug_deal_destination", "endTrigger": DRUG_DEAL + "/EndTrigger",
        "rewardPerObject": 1000, "neededObjectsToCapture": 1, "applyTargetsAtStart": False,
        "objectTargetTextId": "drug_deal_bag",
        "bandits": [DRUG_DEAL + "/Dealer%d:MissionHuman" % i for i in (1, 2)],
        "policeMans": [DRUG_DEAL + "/Officer:MissionHuman"],
        "bagWithDrugs": DRUG_DEAL + "/Bag:TransportableObject", "banditTargetTextId": "drug_deal_arrest",
    }
    bag_path = DRUG_DEAL + "/Bag"
    bag = {"name": "Bag", "position": [9, 0.3, 230], "components": [{"type": "TransportableObject", "time": 0.2}],
           "children": [{"name": "Model", "components": [
                            {"type": "MeshFilter", "mesh": "Meshes/box"},
                            {"type": "MeshRenderer", "materials": ["Materials/car_body_gloss"]}]},
                        {"name": "Thumb", "position": [0, 0.6, 0], "layer": THUMB_LAYER, "active": False,
                         "components": [{"type": "ButtonThumb", "attachedObject": bag_path + ":TransportableObject"}]}]}
    mask = 1 << 8
    return {"name": "DrugDeal",
            "components": [{"type": "DrugDealMission", "fields": fields}],
            "children": [
                {"name": "StartTrigger", "position": [10, 1.5, 185],
                 "components": [{"type": "BoxCollider", "isTrigger": True, "size": [6, 3, 6]},
                                {"type": "MissionTrigger", "fields": {"type": START, "mask": mask}}]},
                place("CarSpawn", [10, 0.6, 185], 0), place("AfterComplete", [-10, 0.6, 185], 0),
                place("MeetingPlace", [5, 0, 222]),
                {"prefab": BANDIT, "name": "Dealer1", "position": [8, 0, 228], "rotation": [0, 180, 0]},
                {"prefab": BANDIT, "name": "Dealer2", "position": [11, 0, 227], "rotation": [0, 180, 0]},
                {"prefab": BANDIT, "name": "Officer", "position": [3, 0, 226], "rotation": [0, 90, 0]},
                bag,
                {"name": "EndTrigger", "position": [-20, 1.5, 185], "active": False,
                 "components": [{"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 8]},
                                {"type": "MissionTrigger", "fields": {"type": FINISH, "mask": mask}}]},
            ]}


def objects(mk):
    return [gallery_canvas(mk), theft_canvas(mk)]


def amend(objects, mk):
    missions = mk.find(objects, "Missions")
    manager = missions["components"][0]
    missions["children"].append(gallery())
    manager.setdefault("missions", []).append(GALLERY + ":ShootingGalleryMission")
    missions["children"].append(car_theft())
    manager["missions"].append(CAR_THEFT + ":CarjackingMission")
    mk.clear_site(objects, -40, -15, 150, 175)
    missions["children"].append(victim_rescue())
    manager["missions"].append(VICTIM + ":VictimMission")
    mk.clear_site(objects, 20, 45, 150, 175)
    missions["children"].append(drug_deal())
    manager["missions"].append(DRUG_DEAL + ":DrugDealMission")
    mk.clear_site(objects, -5, 15, 212, 235)
