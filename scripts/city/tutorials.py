"""The two guided missions of a new player and their places in the demo city:

  - "first_launch_mission", the driver's first tutorial: on foot in the free garage, open the
    driver door, get in, close it and drive to the place 30 m east of the car's place
    ("Tutorials/OutGarage", within 15 m); a screen of three stages, the first greeting the player;
  - "game_tutorial_mission", offered after it: in a mission car from the main street to the gas
    station (its START zone is there), out and in again around the refuel, on foot through the
    show-room, into the common service station "CarService" west of the west street and out, and to
    the 20000 garage; a screen of eleven stages (stage 1 of two dialogs, the gas station's texts).
The tour runs without city life. Both keep their logs on and ship without restart, since the first launch sets its destination
only once. Every dialog's button moves its own stage on. The service station's site (x -224..-206,
z -68..-52) is its own; the places the tutorial drives to are on the streets in front of the
sites that their modules own.
"""

ROOT = "Tutorials"
CANVAS = "TutorialCanvas"
FIRST = "Missions/FirstLaunch"
GUIDED = "Missions/GameTutorial"
START = 0                      # MissionTrigger.Type
THUMB_LAYER = 12

SERVICE_SITE = (-224.0, -206.0, -68.0, -52.0)   # x0, x1, z0, z1
SERVICE = [-215.0, 0.0, -60.0]

# name: (position, yaw); cars stand 0.6 m up, on the right-hand lane of their street
POINTS = {
    "OutGarage": ([10.0, 0.0, -63.0], 90),            # 30 m east of the free garage's first place
    "CarSpawn": ([2.5, 0.6, -45.0], 0),               # the mission car, on the main street heading north
    "GasStationCarSpawn": ([-125.0, 0.6, 2.5], -90),  # the cross street, heading west
    "ShowRoomRoute": ([-202.5, 0.0, -122.0], 180),    # the west street by the show-room's doorway
    "ShowRoomInside": ([-186.0, 1.0, -118.0], 90),    # just inside the doorway, facing the cars
    "ShowRoomExit": ([-189.0, 0.0, -120.0], -90),     # the doorway
    "ShowRoomCarSpawn": ([-197.5, 0.6, -105.0], 0),   # the west street, heading north
    "ServiceRoute": ([-200.0, 0.0, -60.0], 0),        # the west street in front of the station
    "ServiceCarSpawn": ([-197.5, 0.6, -45.0], 0),
    "NewGarageRoute": ([-10.0, 0.0, 60.0], -90),      # the shop garage's lane, before its door
    "NewGarageCarSpawn": ([-10.0, 0.6, 57.0], -90),
}

# where the default play walks around the mission car at the pump (the car stands on the
# station's place heading north, its filler on the right behind the rear door)
WALK = {
    "Pump": [-118.0, 0.0, 25.0],
    "BehindCar": [-118.6, 0.0, 20.6],
    "FillerSide": [-116.3, 0.0, 24.0],
    "PumpCorner": [-115.0, 0.0, 24.0],
    "PumpSide": [-115.2, 0.0, 25.8],
    "DriverSide": [-120.2, 0.0, 25.4],
}

TEXTS = [
    # first launch: objectives, greeting, default name and the stages' dialogs
    ("target_open_driver_door", "Open the driver's door", "Откройте водительскую дверь"),
    ("target_close_driver_door", "Close the door", "Закройте дверь"),
    ("target_get_in", "Get in the car", "Сядьте в машину"),
    ("target_drive_out", "Drive out of the garage", "Выезжайте из гаража"),
    ("first_launch_hello", "Hello, {0}!", "Привет, {0}!"),
    ("first_launch_default_name", "driver", "водитель"),
    ("first_launch_stage_0", "This is your garage and your first car. Open its door.",
     "Это ваш гараж и ваша первая машина. Откройте её дверь."),
    ("first_launch_stage_1", "Close the door and drive out of the garage.",
     "Закройте дверь и выезжайте из гаража."),
    ("first_launch_stage_2", "Well done! The city is yours.", "Отлично! Город ваш."),
    # the game tutorial: its entry dialog, objectives and stages
    ("mission_game_tutorial", "City tour", "Экскурсия по городу"),
    ("mission_game_tutorial_description", "Learn the city's main places and earn 10000 coins.",
     "Узнайте главные места города и заработайте 10000 монет."),
    ("target_gas_station", "Drive to the gas station", "Езжайте на заправку"),
    ("target_show_room", "Drive to the car show-room", "Езжайте в автосалон"),
    ("target_view_car", "Look at the car", "Посмотрите на машину"),
    ("target_continue_tutorial", "Go back to your car", "Вернитесь к машине"),
    ("target_car_service", "Drive to the service station", "Езжайте в автосервис"),
    ("target_new_garage", "Drive to the new garage", "Езжайте к новому гаражу"),
    ("target_open_door", "Open the door", "Откройте дверь"),
    ("target_enter_car", "Get in the car", "Сядьте в машину"),
    ("game_tutorial_stage_0", "Your tank is not full. Drive to the gas station.",
     "Бак не полон. Езжайте на заправку."),
    ("game_tutorial_stage_2", "Put the pistol into the filler and buy fuel.",
     "Вставьте пистолет в бак и купите топливо."),
    ("game_tutorial_stage_3", "Full! Now drive to the car show-room.", "Полный бак! Теперь езжайте в автосалон."),
    ("game_tutorial_stage_4", "New cars wait here. Have a look at one.",
     "Здесь ждут новые машины. Посмотрите на одну."),
    ("game_tutorial_stage_5", "You can buy it later. Now go back outside.",
     "Купить её можно позже. Теперь выходите."),
    ("game_tutorial_stage_6", "Back to your car.", "Возвращаемся к машине."),
    ("game_tutorial_stage_7", "Wheels, lights and tuning: drive to the service station.",
     "Колёса, фары и тюнинг: езжайте в автосервис."),
    ("game_tutorial_stage_8", "This is the service. Leave it when you are done.",
     "Это автосервис. Выезжайте, когда закончите."),
    ("game_tutorial_stage_9", "More cars need more garages. Drive to the new garage.",
     "Больше машин — больше гаражей. Езжайте к новому гаражу."),
    ("game_tutorial_stage_10", "That's the city! Here are 10000 coins.", "Вот и весь город! Держите 10000 монет."),
    ("tutorial_next", "Next", "Далее"),
    # the common service station
    ("car_service_enter", "Enter the service", "Заехать в сервис"),
    ("car_service_exit", "Leave the service", "Выехать из сервиса"),
    # the engine settings' gas station dialogs and flap objectives
    ("tutorial_gas_station_1", "Get out of the car to refuel it.", "Выйдите из машины, чтобы заправить её."),
    ("tutorial_gas_station_2", "Open the fuel flap.", "Откройте лючок бензобака."),
    ("tutorial_charging_station_1", "Get out of the car to charge it.", "Выйдите из машины, чтобы зарядить её."),
    ("tutorial_charging_station_2", "Open the charge port.", "Откройте порт зарядки."),
    ("open_gas_tank", "Open the fuel flap", "Откройте лючок бензобака"),
    ("close_gas_tank", "Close the fuel flap", "Закройте лючок бензобака"),
    ("open_charge_port", "Open the charge port", "Откройте порт зарядки"),
    ("close_charge_port", "Close the charge port", "Закройте порт зарядки"),
]


def value_of(text_id):
    return next(t[1] for t in TEXTS if t[0] == text_id)


def point(name):
    position, yaw = POINTS[name]
    return {"name": name, "position": position, "rotation": [0, yaw, 0]}


def dialog(stage_path, name, text_id, mk, label=None):
    """A dialog: its text and the button that moves its stage on."""
    nxt = mk.localized("Next", "Next", "tutorial_next")
    nxt["components"] += [{"type": "Image", "fields": {}},
                          {"type": "Button", "onClick": [{"target": stage_path, "component": "TutorialMissionStage",
                                                          "method": "Next"}]}]
    body = label or mk.localized("Text", value_of(text_id), text_id)
    return {"name": name, "active": False,
            "components": [mk.rect(name, (0, -160), (600, 160)), {"type": "CanvasGroup"}, {"type": "TutorialMissionDialog"}],
            "children": [body, nxt]}


def stage(screen_path, index, dialogs, mk):
    path = "%s/Stage%d" % (screen_path, index)
    name = "Stage%d" % index
    return {"name": name, "active": False,
            "components": [mk.rect(name), {"type": "TutorialMissionStage"}],
            "children": [make(path, mk) for make in dialogs]}


def first_launch_ui(base, mk):
    screen = CANVAS + "/FirstLaunch"
    hello = {"name": "Hello", "components": [mk.rect("Hello"), {"type": "Text", "text": ""}]}

    def greeting(path, mk):
        d = dialog(path, "Dialog0", "first_launch_stage_0", mk)
        d["children"].insert(0, hello)
        return d
    stages = [stage(screen, 0, [greeting], mk)] + [
        stage(screen, i, [lambda p, m, i=i: dialog(p, "Dialog0", "first_launch_stage_%d" % i, m)], mk) for i in (1, 2)]
    fields = dict(base, type="FirstLaunchMissionUI",
                  helloText=screen + "/Stage0/Dialog0/Hello:Text",
                  helloFormatID="first_launch_hello", defaultPlayerNameID="first_launch_default_name")
    return {"name": "FirstLaunch", "components": [mk.rect("FirstLaunch"), fields], "children": stages}


def game_tutorial_ui(base, mk):
    screen = CANVAS + "/GameTutorial"
    gas = lambda name: {"name": "Text", "components": [mk.rect("Text"), {"type": "Text", "text": ""}]}
    stages = []
    for i in range(11):
        if i == 1:
            makers = [lambda p, m: dialog(p, "Dialog0", None, m, label=gas("Text")),
                      lambda p, m: dialog(p, "Dialog1", None, m, label=gas("Text"))]
        else:
            makers = [lambda p, m, i=i: dialog(p, "Dialog0", "game_tutorial_stage_%d" % i, m)]
        stages.append(stage(screen, i, makers, mk))
    fields = dict(base, type="GameTutorialMissionUI",
                  gasStationText=screen + "/Stage1/Dialog0/Text:Text",
                  gasPistolText=screen + "/Stage1/Dialog1/Text:Text")
    return {"name": "GameTutorial", "components": [mk.rect("GameTutorial"), fields], "children": stages}


def objects(mk):
    walk = {"name": "Walk", "children": [{"name": n, "position": at} for n, at in WALK.items()]}
    return [{"name": ROOT, "children": [point(n) for n in POINTS] + [walk]}]


def amend(objects, mk):
    base = dict(mk.find(objects, "MissionCanvas")["components"][4])
    assert base["type"] == "MissionUI"
    service_screen = mk.SERVICE_SCREEN  # the stations' shared screen (stations.py)
    objects.append({"name": CANVAS, "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 12},
                                                   {"type": "GraphicRaycaster"}],
                    "children": [first_launch_ui(base, mk), game_tutorial_ui(base, mk), service_screen]})

    driver = mk.find(objects, "GameController")["components"][0]
    driver["tutorialMission"] = FIRST + ":FirstLaunchMission"

    first = mk.find(objects, FIRST)["components"][0]
    first.update({"missionID": "first_launch_mission", "logs": True, "restartAvailable": False,
                  "instantiateCarForMission": False, "doubleRewardAtFirstComplete": False,
                  "moveMissionPlaceFirst": False, "ui": CANVAS + "/FirstLaunch:FirstLaunchMissionUI",
                  "outGaragePos": ROOT + "/OutGarage",
                  "doorTargetText": "target_open_driver_door", "closeDoorTargetText": "target_close_driver_door",
                  "enterTargetText": "target_get_in", "driveToPlaceText": "target_drive_out"})

    p = ROOT + "/"
    guided = mk.find(objects, GUIDED)
    fields = guided["components"][0]
    # the tour runs without traffic, so nothing stands in its way at the junctions
    fields.update({"missionID": "game_tutorial_mission", "logs": True, "restartAvailable": False,
                   "cityLifeEnabled": False,
                   "singlePassMission": True, "doubleRewardAtFirstComplete": False, "percentChance": 0,
                   "moveMissionPlaceFirst": False, "ui": CANVAS + "/GameTutorial:GameTutorialMissionUI",
                   "uiConfig": {"name": "mission_game_tutorial", "description": "mission_game_tutorial_description"},
                   "playerCarSpawn": p + "CarSpawn",
                   "gasStation": "GasStation:GasStation", "gasStationCarSpawn": p + "GasStationCarSpawn",
                   "carShowRoom": "ShowRoom:CarShowRoom", "carShowroomRoutePoint": p + "ShowRoomRoute",
                   "carShowRoomSpawnInside": p + "ShowRoomInside", "viewCarTargetPoint": "ShowRoom/Place3",
                   "carShowRoomExitTargetPoint": p + "ShowRoomExit", "carShowRoomCarSpawn": p + "ShowRoomCarSpawn",
                   "carService": "CarService:CarServiceCommon", "carServiceRoutePoint": p + "ServiceRoute",
                   "carServiceCarSpawn": p + "ServiceCarSpawn",
                   "newGarage": "GarageShop:Garage", "newGarageRoutePoint": p + "NewGarageRoute",
                   "newGarageCarSpawn": p + "NewGarageCarSpawn",
                   "gasStationTargetText": "target_gas_station", "showroomTargetText": "target_show_room",
                   "viewCarTargetText": "target_view_car", "continueTutorialTargetText": "target_continue_tutorial",
                   "carServiceTargetText": "target_car_service", "newGarageTargetText": "target_new_garage",
                   "openDoorText": "target_open_door", "enterCarText": "target_enter_car"})
    # the offer's zone on the station's forecourt
    guided["children"] = [{"name": "StartZone", "position": [-118.0, 1.5, 12.0],
                           "components": [{"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 8]},
                                          {"type": "MissionTrigger", "fields": {"type": START, "mask": mk.CAR_MASK}}]}]
