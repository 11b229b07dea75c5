"""Drive extras of the demo city: the speed camera on the southern rim with its sign and the
heads-up panel, the rim's coin and engine-sound zone, a ship with its horn zone on the lake, a
parked car with a hitch beside its trailer, and the player's pedometer."""

CAMERA_ID = "speed_camera_rim"
RIM_Z = -228          # the straight east-west run on the southern rim, beyond the ring street
CAMERA_X = -5         # where the run passes the camera at full speed (about 110 km/h)
COIN_X = -75          # the coin on the run's line
SOUND_X = -120        # the engine-sound zone on the run's line
WATER_LAYER = 4


def rect(name):
    return {"type": "RectTransform"}


def timed(name, seconds, children):
    """A self-hiding panel, hidden at start."""
    return {"name": name, "active": False,
            "components": [rect(name), {"type": "CanvasGroup"}, {"type": "TimedPopup", "durationSeconds": seconds}],
            "children": children}


def star(name):
    return {"name": name, "components": [rect(name), {"type": "Toggle"}]}


def speed_camera(mk):
    sign = {"name": "Sign", "position": [0, 3, 10], "children": [
        {"name": "Needed", "position": [0, 0.6, 0], "components": [{"type": "TextMesh", "anchor": 4, "characterSize": 0.2}]},
        {"name": "Reached", "position": [0, -0.2, 0], "components": [{"type": "TextMesh", "anchor": 4, "characterSize": 0.1}]},
        star("Star1"), star("Star2"), star("Star3"),
    ]}
    trigger = {"type": "SpeedCameraTrigger", "id": CAMERA_ID, "collisionMask": mk.CAR_MASK, "neededSpeed": 100,
               "clip": "checkpoint_passed", "completedClip": "mission_complete",
               "neededSpeedText": "SpeedCamera/Sign/Needed:TextMesh",
               "reachedSpeedText": "SpeedCamera/Sign/Reached:TextMesh",
               "localizedSpeedFormat": "speed_camera_sign_format",
               "stars": ["SpeedCamera/Sign/Star%d:Toggle" % i for i in (1, 2, 3)],
               "newRecordPopup": "SpeedCameraCanvas/NewRecord:TimedPopup"}
    # a gate across the whole run, so the car passes it wherever it drives on the rim
    return mk.box("SpeedCamera", [CAMERA_X, 2, RIM_Z], [3, 4, 16], trigger=True, extra=[trigger], children=[sign])


def speed_camera_canvas(mk):
    stars = [star("Star%d" % i) for i in (1, 2, 3)]
    return {"name": "SpeedCameraCanvas",
            "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
                           {"type": "SpeedCameraUI", "main": "SpeedCameraCanvas/Main:TimedPopup",
                            "completed": "SpeedCameraCanvas/Main/Completed:TimedPopup",
                            "failed": "SpeedCameraCanvas/Main/Failed:TimedPopup",
                            "currentSpeedText": "SpeedCameraCanvas/Main/Speed:Text",
                            "requiredSpeedText": "SpeedCameraCanvas/Main/Failed/Required:Text",
                            "speedFormat": "speed_camera_speed_format",
                            "requiredSpeedFormat": "speed_camera_required_format",
                            "stars": ["SpeedCameraCanvas/Main/Completed/Star%d:Toggle" % i for i in (1, 2, 3)]}],
            "children": [
                # the report stays up for the panel's own time
                timed("Main", 4, [mk.text("Speed"), timed("Completed", 2, stars),
                                  timed("Failed", 2, [mk.text("Required")])]),
                timed("NewRecord", 2, [mk.text("Message", "New record")]),
            ]}


def route_coin():
    point = {"name": "P1", "position": [0, 0.8, 0]}
    return {"name": "RimCoin", "position": [COIN_X, 0, RIM_Z],
            "components": [{"type": "WorldPickup", "prefabs": ["prefabs/pickups/coin"], "count": 1}],
            "children": [{"name": "Points", "components": [{"type": "Points"}], "children": [point]}]}


def sound_zone():
    return {"name": "RimEngineSound", "position": [SOUND_X, 1, RIM_Z],
            "components": [{"type": "SphereCollider", "radius": 12, "isTrigger": True},
                           {"type": "SoundTrigger", "mask": 1 << 8, "clip": "traffic_engine"}]}


def ship(mk):
    # in the lake's north-west corner, clear of the drive that ends in the water
    hull = mk.box("Ship", [26, 0.5, -16], [4, 3, 10], layer=WATER_LAYER,
                  extra=[{"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
                  children=[{"name": "Horn", "position": [0, 4, 2],
                             "components": [{"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1},
                                            {"type": "ShipHorn", "clip": "horn"}]}])
    zone = mk.box("ShipHornZone", [26, 1, -20], [10, 4, 22], trigger=True,
                  extra=[{"type": "ShipHornZone", "mask": 1 << WATER_LAYER}])
    return [hull, zone]


def wheel(name, x):
    return {"name": name, "position": [x, 0.3, -3.5],
            "components": [{"type": "WheelCollider", "radius": 0.35, "suspensionDistance": 0.3},
                           {"type": "Vexa_WheelCollider"}]}


def trailer_and_car(mk):
    # parked facing north beside the garages; its hitch point 2.6 m behind its origin. The hitch
    # sits on the car's root, where the trailer button finds it from any of the car's colliders.
    car = {"prefab": "prefabs/VexaTestCar", "name": "TrailerCar", "position": [-18, 0.6, -30],
           "components": [{"type": "TrailerConnection", "anchor": "TrailerCar/Hitch"}],
           "children": [{"name": "Hitch", "position": [0, 0, -2.6]}]}
    trailer = {"name": "Trailer", "position": [-18, 0.3, -35.5],
               "components": [{"type": "BoxCollider", "center": [0, 0.7, -3], "size": [1.8, 0.8, 4]},
                              {"type": "Rigidbody", "mass": 400, "isKinematic": True},
                              {"type": "ConfigurableJoint", "lowAngularXLimit": {"limit": -20},
                               "highAngularXLimit": {"limit": 20}, "angularYLimit": {"limit": 70}},
                              {"type": "Trailer", "COM": "Trailer/COM"}],
               "children": [
                   wheel("WheelLeft", -0.9), wheel("WheelRight", 0.9),
                   {"name": "COM", "position": [0, 0.5, -3]},
                   {"name": "TrailerThumb", "position": [0, 1.5, -1], "layer": 12,
                    "components": [{"type": "TrailerInteractiveThumb", "carLayer": mk.CAR_MASK, "distance": 10,
                                    "popupTitleTextId": "trailer_popup_title",
                                    "noCarsNearMessageTextId": "trailer_no_car_near"}]},
               ]}
    return [car, trailer]


def objects(mk):
    return ([speed_camera(mk), speed_camera_canvas(mk), route_coin(), sound_zone()] + ship(mk)
            + trailer_and_car(mk))


def has_component(objects, kind):
    for o in objects:
        if any(c.get("type") == kind for c in o.get("components", [])) or has_component(o.get("children", []), kind):
            return True
    return False


def amend(objects, mk):
    player = mk.find(objects, "Player")
    player.setdefault("components", []).append({"type": "Pedometer"})
    # the sign's and the panel's formats are texts of the language; the menu's manager goes with its scene
    if not has_component(objects, "TextLocalizationManager"):
        objects.append({"name": "Localization", "components": [{"type": "TextLocalizationManager"}]})
