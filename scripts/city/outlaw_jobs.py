"""Outlaw jobs in the north-east lot of the demo city: two car-sharing stands (their rental cars
are the two "Carsharing" templates, charged one coin a second without a clock of their own), the
cash-machine theft with its own trailer, cash machine and escape place, a parked truck held by
fixed wheels, the car transport of a random catalogue car, and the rare forsaken police car with
its two places, delivered to the mafia or to the police."""
import importlib.util
import json

PLAYER_MASK = 1 << 9
CAR_MASK = 1 << 8
THUMB_LAYER = 12
START, FINISH = 0, 1                    # MissionTrigger.Type
UP, DOWN = 0, 1                         # TimedMission.TimerType
FAILURE = 1
SIDE = 1                                # Mission.Type
SITE = (88, 188, 88, 190)               # x0, x1, z0, z1: the lot cleared of buildings
TIMER_INFINITY = -1

CARSHARING = "Missions/Carsharing"
CARSHARING_UI = "CarsharingCanvas:CarsharingMissionUI"
TEMPLATES = ["prefabs/cars/carsharing/carsharing_hatch", "prefabs/cars/carsharing/carsharing_sedan"]
# name, zone centre, the car's place and heading
STANDS = [("StandNorth", [130, 1.5, 186], [133, 0.3, 186], 90),
          ("StandEast", [182, 1.5, 140], [182, 0.3, 146], 0)]

ATM = "Missions/AtmTheft"
ATM_ORIGIN = [105, 0, 100]              # the mission object: its start zone
ATM_TRAILER = [115, 0.3, 100]           # the trailer's hitch eye, the trailer facing west
ATM_MACHINE = [170, 0, 170]
ATM_PLACE = [165, 1, 165]
ATM_ESCAPE = [175, 1, 105]
ATM_END = [100, 1.5, 176]
TRUCK = [140, 0.6, 128]

TRANSPORT = "Missions/CarTransport"
TRANSPORT_ORIGIN = [130, 0, 95]
TRANSPORT_SPAWNS = [([150, 0.3, 120], 0), ([160, 0.3, 150], 90), ([120, 0.3, 150], 180)]
TRANSPORT_ESCAPE = [184, 1, 178]
TRANSPORT_END = [95, 1.5, 140]
TRANSPORT_REWARD = 1500

# the default play's car-sharing ride: marks that lead the walker past the north street's lamps
RIDE_MARKS = [("StandNorthWay", [124.5, 1, 195.5]), ("RideBackWay", [180, 1, 196.5])]

FORSAKEN = "Missions/ForsakenPoliceCar"
FORSAKEN_ZONES = [("PlaceNorth", [170, 2, 184], 90), ("PlaceWest", [96, 2, 120], 0)]
MAFIA_PLACE = [185, 1.5, 92]
POLICE_PLACE = [70, 1.5, 186]


def local(world, origin):
    return [round(world[i] - origin[i], 2) for i in range(3)]


def mission_zone(name, position, kind, mk, active=True):
    o = mk.box(name, position, [8, 3, 8], trigger=True,
               extra=[{"type": "MissionTrigger", "fields": {"type": kind, "mask": CAR_MASK}}])
    if not active:
        o["active"] = False
    return o


def carsharing_canvas(mk):
    """The common mission screen as the rental's: the running price beside the timer, the paid
    price on the finish and fail panels."""
    canvas = json.loads(json.dumps(mk.city_module("missions").mission_canvas(mk)).replace("MissionCanvas", "CarsharingCanvas"))
    canvas["name"] = "CarsharingCanvas"
    canvas["components"] = [c for c in canvas["components"] if c["type"] != "TextLocalizationManager"]
    screen = next(c for c in canvas["components"] if c["type"] == "MissionUI")
    screen["type"] = "CarsharingMissionUI"
    screen["totalPriceText"] = "CarsharingCanvas/Main/TotalPrice:Text"
    screen["failPriceText"] = "CarsharingCanvas/Fail/FailPrice:Text"
    for panel, label in (("Main", "TotalPrice"), ("Fail", "FailPrice")):
        node = next(k for k in canvas["children"] if k["name"] == panel)
        node.setdefault("children", []).append(mk.text(label))
    return canvas


def stand(name, centre, spot, yaw, mk):
    return mk.box(name, centre, [10, 3, 10], trigger=True,
                  extra=[{"type": "CarsharingZone", "mask": PLAYER_MASK, "carSpawn": "%s/%s/CarSpawn" % (CARSHARING, name)}],
                  children=[{"name": "CarSpawn", "position": local(spot, centre), "rotation": [0, yaw, 0],
                             # where a walker stands to open the rental car's door
                             "children": [{"name": "DriverSide", "position": [-2.2, 0.4, 0.4]}]},
                            # where a walker comes in, clear of the car
                            {"name": "Entry", "position": [-3, -0.5, 0]}])


def carsharing(base):
    fields = dict(base)
    fields.update({
        "missionID": "carsharing",
        "uiConfig": {"name": "mission_carsharing", "description": "mission_carsharing_description"},
        "ui": CARSHARING_UI, "type": SIDE,
        "instantiateCarForMission": False, "moveMissionPlaceFirst": False,
        # the rent is charged whatever the end, never doubled, and a stand rents again at once
        "doubleRewardAtFirstComplete": False, "rewardAnyway": True, "percentChance": 0,
        "lockAfterComplete": 0, "lockAfterFailure": 0,
        "timerType": UP, "missionTime": TIMER_INFINITY, "timerAtStart": True,
        "carsharingCarPrefabs": TEMPLATES, "paymentTick": 1, "pricePerTick": 1})
    return {"name": "Carsharing", "components": [dict({"type": "CarsharingMission"}, **{"fields": fields})],
            "children": []}


def trailer_wheel(name, x):
    return {"name": name, "position": [x, 0.3, -3.5],
            "components": [{"type": "WheelCollider", "radius": 0.35, "suspensionDistance": 0.3},
                           {"type": "Vexa_WheelCollider"}]}


def atm_trailer(mk):
    path = ATM + "/Trailer"
    return {"name": "Trailer", "position": local(ATM_TRAILER, ATM_ORIGIN), "rotation": [0, -90, 0],
            "components": [{"type": "BoxCollider", "center": [0, 0.7, -3], "size": [1.8, 0.8, 4]},
                           {"type": "Rigidbody", "mass": 400},
                           {"type": "ConfigurableJoint", "lowAngularXLimit": {"limit": -20},
                            "highAngularXLimit": {"limit": 20}, "angularYLimit": {"limit": 70}},
                           {"type": "Trailer", "COM": path + "/COM"}],
            "children": [
                trailer_wheel("WheelLeft", -0.9), trailer_wheel("WheelRight", 0.9),
                {"name": "COM", "position": [0, 0.5, -3]},
                {"name": "AtmContainer", "position": [0, 1.1, -3]},
                {"name": "TrailerThumb", "position": [0, 1.5, -1], "layer": THUMB_LAYER, "active": False,
                 "components": [{"type": "TrailerInteractiveThumb", "carLayer": CAR_MASK, "distance": 10,
                                 "popupTitleTextId": "trailer_popup_title",
                                 "noCarsNearMessageTextId": "trailer_no_car_near"}]},
            ]}


def cash_machine():
    return {"name": "Atm", "position": local(ATM_MACHINE, ATM_ORIGIN),
            "components": [{"type": "InteractiveObject"}],
            "children": [{"name": "AtmThumb", "position": [0, 1.2, 0], "layer": THUMB_LAYER, "active": False,
                          "components": [{"type": "InteractiveButtonThumb",
                                          "attachedObject": ATM + "/Atm:InteractiveObject"}]}]}


def atm_theft(base, mk):
    fields = dict(base)
    fields.update({
        "missionID": "atm_theft",
        "uiConfig": {"name": "mission_atm_theft", "description": "mission_atm_theft_description"},
        "moveMissionPlaceFirst": False, "instantiateCarForMission": False,
        "lockAfterComplete": 10, "lockAfterFailure": 0,
        "timerType": DOWN, "missionTime": 120, "timerAtStart": False, "resultAtTimerEnd": FAILURE,
        "failReasonAtTimerEnd": "atm_time_is_up",
        "missionPlace": ATM + "/AtmPlace", "destinationTargetTextId": "target_atm_end",
        "reward": 4000, "trailer": ATM + "/Trailer:Trailer", "atm": ATM + "/Atm:InteractiveObject",
        "stealedAtmContainer": ATM + "/Trailer/AtmContainer", "escapePlace": ATM + "/EscapePlace",
        "endTrigger": ATM + "/EndZone",
        "atmTargetTextId": "target_atm_load", "trailerTargetTextId": "target_atm_trailer",
        "escapeTargetTextId": "target_atm_escape"})
    return {"name": "AtmTheft", "position": ATM_ORIGIN,
            "components": [{"type": "StealingATM", "fields": fields}],
            "children": [mission_zone("StartZone", [0, 1.5, 0], START, mk), atm_trailer(mk), cash_machine(),
                         {"name": "AtmPlace", "position": local(ATM_PLACE, ATM_ORIGIN)},
                         {"name": "EscapePlace", "position": local(ATM_ESCAPE, ATM_ORIGIN)},
                         mission_zone("EndZone", local(ATM_END, ATM_ORIGIN), FINISH, mk, active=False)]}


def truck_wheel(name, x, z):
    # braked hard and held straight: the parked truck never rolls
    return {"name": name, "position": [x, -0.2, z],
            "components": [{"type": "WheelCollider", "radius": 0.5, "suspensionDistance": 0.2},
                           {"type": "StaticWheelCollider", "brakeTorque": 8000, "motorTorque": 0, "steerAngle": 0}]}


def parked_truck(mk):
    wheels = [truck_wheel("Wheel%d" % (i + 1), x, z) for i, (x, z) in
              enumerate([(-1.1, 2.2), (1.1, 2.2), (-1.1, -2.2), (1.1, -2.2)])]
    return {"name": "ParkedTruck", "position": TRUCK, "rotation": [0, 90, 0],
            "components": [{"type": "BoxCollider", "center": [0, 0.9, 0], "size": [2.4, 1.8, 7]},
                           {"type": "Rigidbody", "mass": 4000}],
            "children": wheels}


def car_transport(base, mk):
    fields = dict(base)
    fields.update({
        "missionID": "car_transport",
        "uiConfig": {"name": "mission_car_transport", "description": "mission_car_transport_description"},
        "moveMissionPlaceFirst": False, "instantiateCarForMission": False,
        "lockAfterComplete": 10, "lockAfterFailure": 0,
        "timerType": DOWN, "timerAtStart": False, "resultAtTimerEnd": FAILURE,
        "failReasonAtTimerEnd": "car_transport_time_is_up",
        "reward": TRANSPORT_REWARD, "spawn": TRANSPORT + "/Spawn:SpawnPoints",
        "escapePlace": TRANSPORT + "/EscapePlace", "destinationTargetTextId": "target_car_transport_end",
        "escapeTargetTextId": "target_car_transport_escape", "enterCarTargetTextId": "target_car_transport_enter"})
    spawns = [{"name": "Point%d" % (i + 1), "position": local(p, TRANSPORT_ORIGIN), "rotation": [0, yaw, 0]}
              for i, (p, yaw) in enumerate(TRANSPORT_SPAWNS)]
    return {"name": "CarTransport", "position": TRANSPORT_ORIGIN,
            "components": [{"type": "CarTransportationMission", "fields": fields}],
            "children": [mission_zone("StartZone", [0, 1.5, 0], START, mk),
                         {"name": "Spawn", "components": [{"type": "SpawnPoints"}], "children": spawns},
                         {"name": "EscapePlace", "position": local(TRANSPORT_ESCAPE, TRANSPORT_ORIGIN)},
                         mission_zone("EndZone", local(TRANSPORT_END, TRANSPORT_ORIGIN), FINISH, mk, active=False)]}


def forsaken_zone(name, centre, yaw):
    # found by the event when it is made, then shown one at a time
    return {"name": name, "position": centre,
            "components": [{"type": "BoxCollider", "size": [14, 4, 14], "isTrigger": True},
                           {"type": "ForsakenPoliceCarEventZone", "mask": PLAYER_MASK | CAR_MASK,
                            "carSpawn": "%s/%s/CarSpawn" % (FORSAKEN, name)}],
            "children": [{"name": "CarSpawn", "position": [0, -1.7, 0], "rotation": [0, yaw, 0]}]}


def forsaken(base, mk):
    fields = dict(base)
    fields.update({
        "missionID": "forsaken_police_car",
        "uiConfig": {"name": "mission_forsaken_police_car", "description": "mission_forsaken_police_car_description"},
        "moveMissionPlaceFirst": False, "instantiateCarForMission": False,
        "missionCar": "car_police", "chance": 1, "timerAtStart": False,
        "lockAfterComplete": 30, "lockAfterFailure": 0,
        "missionPlace": FORSAKEN + "/MafiaPlace", "destinationTargetTextId": "target_forsaken_mafia",
        "policeEndTrigger": FORSAKEN + "/PolicePlace", "policeTargetTextId": "target_forsaken_police",
        "mafiaReward": 50000, "policeReward": 50000})
    zones = [forsaken_zone(n, c, yaw) for n, c, yaw in FORSAKEN_ZONES]
    return {"name": "ForsakenPoliceCar",
            "components": [{"type": "ForsakenPoliceCarEvent", "fields": fields}],
            "children": zones + [mission_zone("MafiaPlace", MAFIA_PLACE, FINISH, mk),
                                 mission_zone("PolicePlace", POLICE_PLACE, FINISH, mk)]}


def objects(mk):
    marks = {"name": "OutlawJobsWalk", "children": [{"name": n, "position": p} for n, p in RIDE_MARKS]}
    return [carsharing_canvas(mk), parked_truck(mk), marks]


def amend(objects, mk):
    mk.clear_site(objects, *SITE)
    test_drive = mk.find(objects, "Missions/TestDrive")["components"][0]
    base = {key: test_drive[key] for key in ("ui", "targetPrefab", "thumbPrefab")}
    missions = mk.find(objects, "Missions")
    rental = carsharing(base)
    rental["children"] = [stand(n, c, s, yaw, mk) for n, c, s, yaw in STANDS]
    jobs = [(rental, "Carsharing:CarsharingMission"), (atm_theft(base, mk), "AtmTheft:StealingATM"),
            (car_transport(base, mk), "CarTransport:CarTransportationMission"),
            (forsaken(base, mk), "ForsakenPoliceCar:ForsakenPoliceCarEvent")]
    manager = missions["components"][0]
    for job, ref in jobs:
        missions["children"].append(job)
        manager.setdefault("missions", []).append("Missions/" + ref)
