"""Car services of the demo city, west of the centre:

  - "CarWash" (prefabs/services/car_wash) north of CrossStreet at x -168: its entry door faces the
    street (z 20), the car is washed on the bay at z 28 for 2000 coins in 9 s of brushing;
  - "GasStation" (prefabs/services/gas_station) further east at x -118: three pumps (left, right, the
    electric charger), the right one's stopping place at (-118, 25), 100 coins a unit;
  - "DirtTrack": the lap on the west rim's grass (x -250..-210, the rim's own ground) off
    WestStreet, where the player's car gathers dirt when driven fast; its points are the default
    play's lap.
The buildings are prefabs so the services' own tests drive the same objects. The sites sit
between the generated buildings, so every other object of the city keeps its place.
"""

WASH_AT = (-168, 0, 28)
STATION_AT = (-118, 0, 25)
TRACK_POINTS = [(-226, 4), (-229, 30), (-212, 26)]


def objects(mk):
    track = {"name": "DirtTrack", "children": [
        {"name": "P%d" % (i + 1), "position": [x, 0, z]} for i, (x, z) in enumerate(TRACK_POINTS)]}
    return [
        {"prefab": "prefabs/services/car_wash", "name": "CarWash", "position": list(WASH_AT)},
        {"prefab": "prefabs/services/gas_station", "name": "GasStation", "position": list(STATION_AT)},
        track,
    ]

