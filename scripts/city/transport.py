"""Test drives and trailer transport: the test drive (its car appears at the show-room's car
place, see showroom.py) and its timer (no lock, as the show-room shows none); a
trailer at the end of the dead-end lane that is hitched with its own button and pulled to the
east street, the mission's start zone beside it. The transport sets its own first target (the
trailer's button), so it runs with moveMissionPlaceFirst off."""

TEST_DRIVE_SECONDS = 180
SUCCESS, FAILURE = 0, 1                 # MissionResult
START, FINISH = 0, 1                    # MissionTrigger.Type
DOWN = 1                                # TimedMission.TimerType

TRANSPORT = [30.0, 0.0, 120.0]          # the mission object: its start zone on the dead-end lane
TRAILER = [62.0, 0.3, 120.0]            # the trailer's hitch eye, the trailer facing west
END_ZONE = [200.0, 1.5, -60.0]         # on the east street
TRANSPORT_SECONDS = 300
TRANSPORT_REWARD = 1000
THUMB_LAYER = 12


def local(world, origin):
    return [world[i] - origin[i] for i in range(3)]


def zone(name, position, kind, mk):
    # the trigger's own "type" field goes under "fields": "type" names the component
    return {"name": name, "position": position,
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 8]},
                           {"type": "MissionTrigger", "fields": {"type": kind, "mask": mk.CAR_MASK}}]}


def trailer_wheel(name, x):
    return {"name": name, "position": [x, 0.3, -3.5],
            "components": [{"type": "WheelCollider", "radius": 0.35, "suspensionDistance": 0.3},
                           {"type": "Vexa_WheelCollider"}]}


def trailer(mk):
    """A two-wheeled trailer whose origin is its hitch eye; its body reaches 5 m back."""
    path = "Missions/TrailerTransport/Trailer"
    return {"name": "Trailer", "position": local(TRAILER, TRANSPORT), "rotation": [0, -90, 0],
            "components": [{"type": "BoxCollider", "center": [0, 0.7, -3], "size": [1.8, 0.8, 4]},
                           {"type": "Rigidbody", "mass": 400, "isKinematic": True},
                           {"type": "ConfigurableJoint", "lowAngularXLimit": {"limit": -20},
                            "highAngularXLimit": {"limit": 20}, "angularYLimit": {"limit": 70}},
                           {"type": "Trailer", "COM": path + "/COM"}],
            "children": [
                trailer_wheel("WheelLeft", -0.9), trailer_wheel("WheelRight", 0.9),
                {"name": "COM", "position": [0, 0.5, -3]},
                {"name": "TrailerThumb", "position": [0, 1.5, -1], "layer": THUMB_LAYER, "active": False,
                 "components": [{"type": "TrailerInteractiveThumb", "carLayer": mk.CAR_MASK, "distance": 10,
                                 "popupTitleTextId": "trailer_popup_title",
                                 "noCarsNearMessageTextId": "trailer_no_car_near"}]},
            ]}


def trailer_transport(mk):
    path = "Missions/TrailerTransport"
    return {"name": "TrailerTransport", "position": TRANSPORT,
            "components": [{"type": "TrailerTransportation", "missionID": "trailer_transport",
                            "uiConfig": {"name": "mission_trailer_transport",
                                         "description": "mission_trailer_transport_description"},
                            "moveMissionPlaceFirst": False, "instantiateCarForMission": False,
                            "lockAfterComplete": 10, "lockAfterFailure": 0,
                            "timerType": DOWN, "missionTime": TRANSPORT_SECONDS, "resultAtTimerEnd": FAILURE,
                            "failReasonAtTimerEnd": "trailer_time_is_up",
                            "destinationTargetTextId": "target_deliver_trailer",
                            "trailer": path + "/Trailer", "reward": TRANSPORT_REWARD,
                            "endTrigger": path + "/EndZone", "trailerTargetTextId": "target_hitch_trailer"}],
            "children": [zone("StartZone", [0, 1.5, 0], START, mk), trailer(mk),
                         zone("EndZone", local(END_ZONE, TRANSPORT), FINISH, mk)]}


def objects(mk):
    return []


def amend(objects, mk):
    """The scene's one test drive: a timed drive that ends without a lock. The trailer transport
    joins the scene's missions, on the mission screen and with the missions' target templates."""
    fields = mk.find(objects, "Missions/TestDrive")["components"][0]
    fields.update({"timerType": DOWN, "missionTime": TEST_DRIVE_SECONDS, "resultAtTimerEnd": SUCCESS,
                   "lockAfterComplete": 0, "lockAfterFailure": 0})
    missions = mk.find(objects, "Missions")
    transport = trailer_transport(mk)
    transport_fields = transport["components"][0]
    for key in ("ui", "targetPrefab", "thumbPrefab"):
        transport_fields[key] = fields[key]
    missions["children"].append(transport)
    manager = missions["components"][0]
    manager.setdefault("missions", []).append("Missions/TrailerTransport:TrailerTransportation")
