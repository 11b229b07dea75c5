"""Car services of the demo city, west of the centre:

  - "CarWash" (prefabs/services/car_wash) north of CrossStreet at x -170: its entry door faces the
    street (z 20), the car is washed on the bay at z 28 for 2000 coins in 9 s of brushing;
  - "GasStation" (prefabs/services/gas_station) beside it at x -130: three pumps (left, right, the
    electric charger), the right one's stopping place at (-130, 25), 100 coins a unit;
  - "DirtTrack": a grass field on the west rim (x -265..-209, z -100..100) reached from WestStreet,
    where the player's car gathers dirt when driven fast.
The buildings are prefabs so the services' own tests drive the same objects.
"""

WASH_AT = (-170, 0, 28)
STATION_AT = (-130, 0, 25)
TRACK = (-265, -209, -100, 100)   # x0, x1, z0, z1
GRASS = "VexaAssets/PhysicMaterials/Grass"


def objects(mk):
    x0, x1, z0, z1 = TRACK
    track = mk.span_box("DirtTrack", x0, x1, -1, 0, z0, z1, material=GRASS)
    return [
        {"prefab": "prefabs/services/car_wash", "name": "CarWash", "position": list(WASH_AT)},
        {"prefab": "prefabs/services/gas_station", "name": "GasStation", "position": list(STATION_AT)},
        track,
    ]


def amend(objects, mk):
    mk.clear_site(objects, -182, -158, 12, 70)   # the wash and the lot behind it
    mk.clear_site(objects, -158, -115, 10, 70)   # the station and the lot behind it
