"""Test drives and trailer transport: the show-room on the west street whose car place the test
drive creates its car at, and the test drive's timer (no lock, as the show-room shows none)."""

SHOW_ROOM = [-212.0, 0.0, -120.0]       # beside the west street, facing it
CAR_PLACE = [-200.0, 0.6, -120.0]       # on the west street, heading north
TEST_DRIVE_SECONDS = 180
SUCCESS = 0                             # MissionResult


def show_room(mk):
    return {"name": "ShowRoom", "position": SHOW_ROOM,
            "components": [{"type": "CarShowRoom", "carSpawnPlace": "ShowRoom/CarPlace"}],
            "children": [{"name": "CarPlace", "position": [CAR_PLACE[0] - SHOW_ROOM[0], CAR_PLACE[1] - SHOW_ROOM[1],
                                                           CAR_PLACE[2] - SHOW_ROOM[2]]}]}


def objects(mk):
    return [show_room(mk)]


def amend(objects, mk):
    """The scene's one test drive: a timed drive that ends without a lock."""
    fields = mk.find(objects, "Missions/TestDrive")["components"][0]
    fields.update({"timerType": 1, "missionTime": TEST_DRIVE_SECONDS, "resultAtTimerEnd": SUCCESS,
                   "lockAfterComplete": 0, "lockAfterFailure": 0})
