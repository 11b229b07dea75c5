#!/usr/bin/env python3
"""Writes the parking courses: data/Resources/MissionContent/Parking/<course>.json, the content a
parking mission loads by its contentPrefab ("Parking/<course>").

Usage: scripts/make_parking_courses.py [DATA_DIR]   (default: the repo's data/)

Each course is laid out around its root (metres; x right, z ahead of the spawn, y up) and holds:
the spawn point of the mission car, the places in the order they are played (each with its
marking, its hidden bounds box and the decoration that follows its size), the obstacles (parked
cars, cones and barriers with navigation obstacles), and one parked car that drives off when a car
comes close. Places are authored at unit scale and sized for the car at the start of every run.
The output is a function of this file alone.
"""
import json
import os
import sys

CAR_MASK = 1 << 8          # the player's cars set the moving parked car off
OBSTACLE_LAYER = 0         # course obstacles: the missions' hitMask holds this layer
PLACE_MATERIAL = "Materials/parking_place"
CONE_MATERIAL = "Materials/kit_plastic"
LINE_MATERIAL = "Materials/kit_light"
BODY_MATERIAL = "Materials/car_body_gloss"
BOUNDS_HEIGHT = 2.0        # the places' box height (every place takes the first one's)
PLACE_SIZE = (3.0, 5.0)    # authored width and length of a place box
TRAILER_PLACE_SIZE = (3.2, 11.0)   # near a car with its trailer, so the decoration keeps its distance


def r2(v):
    out = []
    for x in v:
        x = round(x, 3)
        out.append(int(x) if x == int(x) else x)
    return out


def mesh(mesh_name, material, extra=None):
    return [{"type": "MeshFilter", "mesh": mesh_name}, {"type": "MeshRenderer", "materials": [material]}] + (extra or [])


def obstacle_parts(size, center_y):
    """A solid box on the obstacle layer whose navigation obstacle keeps city life out of it."""
    return [{"type": "BoxCollider", "center": r2([0, center_y, 0]), "size": r2(size)},
            {"type": "NavMeshObstacle", "shape": 1, "center": r2([0, center_y, 0]), "size": r2(size), "carving": True},
            {"type": "ParkingMissionObstacle"}]


def parked_car(name, pos, yaw=0, kinematic=False):
    """A parked car body, tinted at random on every run. Lengthways along z (yaw 0 or 180), so its
    unrotated obstacle box fits it."""
    comps = obstacle_parts([2.0, 1.4, 4.2], 0.7)
    if kinematic:
        comps.append({"type": "Rigidbody", "isKinematic": True, "useGravity": False})
    return {"name": name, "layer": OBSTACLE_LAYER, "position": r2(pos), "rotation": r2([0, yaw, 0]),
            "components": comps,
            "children": [{"name": "Body", "position": [0, 0.6, 0],
                          "components": mesh("Meshes/car_body", BODY_MATERIAL, [{"type": "CarChasisRenderer"}])}]}


def cone(name, pos):
    return {"name": name, "layer": OBSTACLE_LAYER, "position": r2(pos),
            "components": obstacle_parts([0.4, 0.7, 0.4], 0.35),
            "children": [{"name": "Mesh", "position": [0, 0.35, 0], "scale": [0.4, 0.7, 0.4],
                          "components": mesh("Meshes/box", CONE_MATERIAL)}]}


def barrier(name, pos, size):
    return {"name": name, "layer": OBSTACLE_LAYER, "position": r2(pos),
            "components": obstacle_parts(size, size[1] / 2),
            "children": [{"name": "Mesh", "position": r2([0, size[1] / 2, 0]), "scale": r2(size),
                          "components": mesh("Meshes/box", CONE_MATERIAL)}]}


def line(name, pos, size):
    """A painted line: decoration only, nothing to hit."""
    return {"name": name, "position": r2(pos), "scale": r2(size), "components": mesh("Meshes/box", LINE_MATERIAL)}


def place(name, pos, yaw, side, lengthways, kind=0, actions=None):
    w, l = TRAILER_PLACE_SIZE if kind else PLACE_SIZE
    # the component's own "type" names it, so its fields go in "fields"
    fields = {"placeRenderer": "Places/%s/Marking:MeshRenderer" % name,
              "boundsRenderer": "Places/%s/Bounds:MeshRenderer" % name,
              "sideDependedObjects": ["Decoration/%s" % s for s in side],
              "indirectDependedObjects": ["Decoration/%s" % s for s in lengthways]}
    if kind:
        fields["type"] = kind
    return {"name": name, "position": r2(pos), "rotation": r2([0, yaw, 0]),
            "components": [{"type": "ParkingPoint", "fields": fields}] + (actions or []),
            "children": [
                {"name": "Marking", "position": [0, 0.03, 0], "scale": r2([w, 0.02, l]),
                 "components": mesh("Meshes/box", PLACE_MATERIAL)},
                {"name": "Bounds", "position": r2([0, BOUNDS_HEIGHT / 2, 0]), "scale": r2([w, BOUNDS_HEIGHT, l]),
                 "components": mesh("Meshes/box", LINE_MATERIAL)},
            ]}


def moving_car(name, car_pos, target, zone_pos, zone_size):
    """A parked car that drives off to its target once a car enters the zone."""
    return {"name": name, "position": r2(zone_pos),
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": r2(zone_size), "center": [0, 1, 0]},
                           {"type": "MovingParkingCarController", "carLayer": CAR_MASK,
                            "movingCar": "Obstacles/%sCar" % name, "targetPoint": "Movers/%s/Target" % name}],
            "children": [{"name": "Target", "position": r2([target[i] - zone_pos[i] for i in range(3)])}]}, \
        parked_car("%sCar" % name, car_pos, kinematic=True)


def course(name, places, decoration, obstacles, movers=()):
    mover_zones = []
    for zone, car in movers:
        mover_zones.append(zone)
        obstacles = obstacles + [car]
    return {"root": {
        "name": name,
        "components": [{"type": "ParkingMissionContentConfig", "spawnPoint": "Spawn"}],
        "children": [
            {"name": "Spawn", "position": [0, 0.4, 0]},
            {"name": "Places", "children": places},
            {"name": "Decoration", "children": decoration},
            {"name": "Obstacles", "children": obstacles},
            {"name": "Movers", "children": mover_zones},
        ]}}


def side_pair(prefix, pos, yaw, half_width, make):
    """Two decoration objects on the left and right of a place facing yaw 0 or 180 or +-90."""
    if yaw in (0, 180):
        a, b = [pos[0] - half_width, pos[1], pos[2]], [pos[0] + half_width, pos[1], pos[2]]
    else:
        a, b = [pos[0], pos[1], pos[2] - half_width], [pos[0], pos[1], pos[2] + half_width]
    return [make(prefix + "Left", a), make(prefix + "Right", b)]


def ahead(pos, yaw, dist):
    d = {0: (0, 1), 180: (0, -1), 90: (1, 0), -90: (-1, 0)}[yaw]
    return [pos[0] + d[0] * dist, pos[1], pos[2] + d[1] * dist]


def line_along(yaw):
    return (lambda n, p: line(n, p, [0.12, 0.01, 5])) if yaw in (0, 180) else (lambda n, p: line(n, p, [5, 0.01, 0.12]))


def plain_course(name, layout, mover=None, extra_obstacles=()):
    """layout: (place name, position, yaw, kind, side decoration, front decoration, actions) in
    play order; decoration is "cars" (parked cars), "cones" or "lines" (paint, nothing to hit)."""
    places, decoration, obstacles = [], [], list(extra_obstacles)
    for pname, pos, yaw, kind, sides, front_kind, actions in layout:
        side_names = [pname + "Left", pname + "Right"]
        front = pname + "Front"
        if sides == "cars":
            decoration += side_pair(pname, pos, yaw, 2.9, lambda n, p: parked_car(n, p, yaw))
        else:
            decoration += side_pair(pname, pos, yaw, 1.6, line_along(yaw))
        at = ahead(pos, yaw, (TRAILER_PLACE_SIZE if kind else PLACE_SIZE)[1] / 2 + 0.7)
        across = [3, 0.01, 0.12] if yaw in (0, 180) else [0.12, 0.01, 3]
        decoration.append(cone(front, at) if front_kind == "cones" else line(front, at, across))
        places.append(place(pname, pos, yaw, side_names, [front], kind, actions))
    movers = [mover] if mover else []
    return course(name, places, decoration, obstacles, movers)


def fences(half_x, z0, z1):
    """Barriers round the course's yard, open behind the spawn."""
    return [barrier("FenceWest", [-half_x, 0, (z0 + z1) / 2], [0.4, 1.0, z1 - z0]),
            barrier("FenceEast", [half_x, 0, (z0 + z1) / 2], [0.4, 1.0, z1 - z0]),
            barrier("FenceNorth", [0, 0, z1], [2 * half_x, 1.0, 0.4])]


def trailer(name, pos):
    """A standing trailer with its body, wheels and centre of mass; hitched by a place's action."""
    wheel = lambda n, x: {"name": n, "position": r2([x, 0.3, -3.5]),
                          "components": [{"type": "WheelCollider", "radius": 0.35, "suspensionDistance": 0.3},
                                         {"type": "Vexa_WheelCollider"}]}
    # on the cars' layer: the hitched trailer touching the car is no hit
    return {"name": name, "layer": 8, "position": r2(pos),
            "components": [{"type": "BoxCollider", "center": [0, 0.7, -3], "size": [1.8, 0.8, 4]},
                           {"type": "Rigidbody", "mass": 400, "isKinematic": True},
                           {"type": "ConfigurableJoint", "lowAngularXLimit": {"limit": -20},
                            "highAngularXLimit": {"limit": 20}, "angularYLimit": {"limit": 70}},
                           {"type": "Trailer", "COM": "Obstacles/%s/COM" % name}],
            "children": [{"name": "Platform", "position": [0, 0.7, -3], "scale": [1.8, 0.2, 4],
                          "components": mesh("Meshes/box", CONE_MATERIAL)},
                         wheel("WheelLeft", -0.9), wheel("WheelRight", 0.9),
                         {"name": "COM", "position": [0, 0.5, -3.5]}]}


def courses():
    out = {}
    # the plain course: every place ahead of the last and facing the same way, with a clear straight
    # drive between them; the leaving car sets off when the player passes between the first two
    out["course_01"] = plain_course("course_01", [
        ("Place1", [0, 0, 12], 0, 0, "lines", "lines", None),
        ("Place2", [6, 0, 24], 0, 0, "lines", "lines", None),
        ("Place3", [6, 0, 36], 0, 0, "cars", "lines", None),
    ], mover=moving_car("Leaving", [-10, 0, 20], [-10, 0, -6], [3, 0, 18], [6, 2, 4]),
        extra_obstacles=fences(18, -2, 46) + [cone("ConeA", [-5, 0, 30]), cone("ConeB", [12, 0, 14])])
    # the fixed-car course: between parked cars, the last place turned across the yard
    out["course_fixed_01"] = plain_course("course_fixed_01", [
        ("Place1", [-6, 0, 12], 0, 0, "cars", "cones", None),
        ("Place2", [6, 0, 12], 0, 0, "cars", "cones", None),
        ("Place3", [0, 0, 26], 90, 0, "lines", "cones", None),
    ], mover=moving_car("Leaving", [14, 0, 20], [14, 0, 0], [8, 0, 20], [6, 2, 6]),
        extra_obstacles=fences(18, -2, 34))
    # the trailer course: the second place hitches the trailer standing beside it and loads a car
    # onto it; the third is sized for the car with its trailer
    actions = [{"type": "AttachTrailerToCarParkingPointAction", "trailer": "Obstacles/Trailer:Trailer"},
               {"type": "PlaceCarIntoTrailerParkingPointAction", "carId": "car_hatch",
                "localPosition": [0, 0.85, -3], "localRotation": [0, 0, 0]}]
    out["course_trailer_01"] = plain_course("course_trailer_01", [
        ("Place1", [0, 0, 12], 0, 0, "cars", "cones", None),
        ("Place2", [10, 0, 20], 0, 0, "lines", "lines", actions),
        ("Place3", [10, 0, 44], 0, 1, "lines", "cones", None),
    ], extra_obstacles=fences(18, -2, 54) + [trailer("Trailer", [15, 0.3, 24])])
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    folder = os.path.join(root, "Resources", "MissionContent", "Parking")
    os.makedirs(folder, exist_ok=True)
    for name, data in courses().items():
        with open(os.path.join(folder, name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
