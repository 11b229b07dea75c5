#!/usr/bin/env python3
"""Writes the demo city: data/scenes/play.json (build scene 2), its additive extra district
data/scenes/play_extra.json (4), the empty online placeholder data/scenes/online.json (3) and the
build list data/scenes/scenes.json.

Usage: scripts/make_city.py [DATA_DIR]   (default: the repo's data/)

The output is a function of this file alone (no clock, no randomness beyond a fixed LCG), so
running it twice gives the same bytes and the committed scenes are what it writes.

Layout (metres; x east, z north, y up; the city spans x and z from -250 to 250, its old core
x and z from -100 to 100):
  - ground in four slabs around the lake pit (pavement, navigation area 0), roads on it (asphalt,
    2 cm proud of the grass, area 1): a grid of 10 m two-way streets at x and z -200, 0 and 200,
    a dead-end lane east of the main street at z 120, and the core's garage lanes and lake road;
  - city life: the traffic graph (one chain of points per direction and street, joined at the
    junctions; the dead-end lane's inbound chain ends in a point with no next point), crosswalks
    with lights at the centre junction (0, 0) and the north one (0, 200), 100 pedestrian points on
    the pavements;
  - the free garage "GarageFree" at x -24..-16, z -66..-54, door facing east; two places with
    the cars facing east and the player's spawn place between them;
  - the 20000-coin garage "GarageShop" at x -24..-16, z 54..66, one place;
  - "Wall" across the free garage's drive-out, 24 m east of the places (x 8), on the wall layer;
  - the lake: a pit at x 20..60, z -45..-10, 4 m deep, with an under-water volume up to 1.5 m
    below the ground and a surface volume above it;
  - the extra district's load zone on the way from the wall to the lake, its unload zone on the
    main road north of the crossing;
  - blocks of buildings on a grid, clear of roads, garages, the wall and the lake.
"""
import importlib.util
import json
import os
import sys

sys.dont_write_bytecode = True   # the scene modules below must not leave caches in the tree

PLAYER_LAYER = 9
CAR_LAYER = 8
PLAYER_MASK = 1 << PLAYER_LAYER
CAR_MASK = 1 << CAR_LAYER
ASPHALT = "VexaAssets/PhysicMaterials/Asphalt"
GRASS = "VexaAssets/PhysicMaterials/Grass"

HALF = 250.0          # half the city's width
CORE = 100.0          # half the width of the old core, whose buildings keep their places
LAKE = (20.0, 60.0, -45.0, -10.0)   # x0, x1, z0, z1
LAKE_DEPTH = 4.0
WATER_TOP = -1.5      # top of the under-water volume
SLAB = 5.0            # ground thickness, so the pit has walls


class Lcg:
    """A fixed linear congruential stream: the same numbers on every Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def range(self, lo, hi):
        return lo + (hi - lo) * self.next()


def r2(v):
    """Positions rounded to centimetres, written as ints when whole."""
    out = []
    for x in v:
        x = round(x, 2)
        out.append(int(x) if x == int(x) else x)
    return out


def box(name, center, size, material=None, trigger=False, layer=None, extra=None, children=None):
    collider = {"type": "BoxCollider", "size": r2(size)}
    if material:
        collider["sharedMaterial"] = material
    if trigger:
        collider["isTrigger"] = True
    o = {"name": name, "position": r2(center), "components": [collider] + (extra or [])}
    if layer is not None:
        o["layer"] = layer
    if children:
        o["children"] = children
    return o


def span_box(name, x0, x1, y0, y1, z0, z1, **kw):
    return box(name, [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2], [x1 - x0, y1 - y0, z1 - z0], **kw)


def localized(name, value, text_id):
    """A label whose text the play scene's text manager fills in the player's language."""
    label = text(name, value)
    label["components"].append({"type": "TextLocalizableEntity", "ID": text_id})
    return label


def place(name, at, yaw=0):
    """An empty object marking a position and heading."""
    return {"name": name, "position": list(at), "rotation": [0, yaw, 0]}


def mission_zone(name, at, kind, size=(8, 3, 8), active=True):
    """A mission's trigger zone (START 0, FINISH 1) that cars set off."""
    z = {"name": name, "position": list(at),
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": list(size)},
                        {"type": "MissionTrigger", "fields": {"type": kind, "mask": CAR_MASK}}]}
    if not active:
        z["active"] = False
    return z


_CITY_MODULES = {}


def city_module(name):
    """Another scene module of scripts/city, loaded once, for the helpers it shares."""
    if name not in _CITY_MODULES:
        spec = importlib.util.spec_from_file_location("city_shared_" + name, os.path.join(PARTS_DIR, name + ".py"))
        mod = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(mod)
        _CITY_MODULES[name] = mod
    return _CITY_MODULES[name]


def rect(name, anchored=(0, 0), size=(200, 80)):
    return {"type": "RectTransform", "anchoredPosition": list(anchored), "sizeDelta": list(size)}


def panel(name, extra=None, children=None, active=False, fade=0.0):
    """A GUIGroup panel; shown is active, so panels start hidden."""
    group = {"type": "GUIGroup"}
    if fade:
        group["fade"] = True
        group["fadeDuration"] = fade
    o = {"name": name, "components": [rect(name), {"type": "CanvasGroup"}, group] + (extra or [])}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def button(name, calls):
    return {"name": name, "components": [rect(name), {"type": "Image", "fields": {}},
                                         {"type": "Button", "onClick": calls}]}


def text(name, value=""):
    return {"name": name, "components": [rect(name), {"type": "Text", "text": value}]}


# ---------------------------------------------------------------- the ground and the roads
PAVEMENT_AREA, ROAD_AREA, CROSSING_AREA = 0, 1, 2   # navigation areas
POINT_LAYER = 14          # pedestrian points: found by sphere queries, collide with nothing
TRAFFIC_POINT_LAYER = 15  # graph points: out of the pedestrians' queries, colliding with nothing
GRID = (-200.0, 0.0, 200.0)   # the street lines, both ways
STREET_HALF = 5.0         # half a street's width: one 5 m lane each way
LANE = 2.5                # a lane's centre from the street's axis (cars keep right)
STREET_END = 205.0        # streets run to the outer edge of the outer ones
RIM = 210.0               # the walked ground ends here, the open rim beyond it


def modifier(area):
    return {"type": "NavMeshModifier", "overrideArea": True, "area": area}


def ground():
    x0, x1, z0, z1 = LAKE
    n = RIM
    slabs = [
        span_box("South", -n, n, -SLAB, 0, -n, z0, material=GRASS),
        span_box("North", -n, n, -SLAB, 0, z1, n, material=GRASS),
        span_box("West", -n, x0, -SLAB, 0, z0, z1, material=GRASS),
        span_box("East", x1, n, -SLAB, 0, z0, z1, material=GRASS),
        span_box("LakeBed", x0, x1, -LAKE_DEPTH - 1, -LAKE_DEPTH, z0, z1, material=GRASS),
    ]
    # Open land outside the ring street: driven on, never walked, and left out of the bake,
    # which grows with the baked area (the city's load stays under 300 ms).
    h = HALF
    rim = {"name": "Rim", "components": [{"type": "NavMeshModifier", "ignoreFromBuild": True}], "children": [
        span_box("RimSouth", -h, h, -SLAB, 0, -h, -n, material=GRASS),
        span_box("RimNorth", -h, h, -SLAB, 0, n, h, material=GRASS),
        span_box("RimWest", -h, -n, -SLAB, 0, -n, n, material=GRASS),
        span_box("RimEast", n, h, -SLAB, 0, -n, n, material=GRASS),
    ]}
    # the surface makes the scene's load bake the navigation mesh of everything static; the
    # grass is the pavement pedestrians walk
    return {"name": "Ground", "components": [{"type": "NavMeshSurface"}, modifier(PAVEMENT_AREA)],
            "children": slabs + [rim]}


S, E = STREET_HALF, STREET_END
ROADS = [
    # name, x0, x1, z0, z1
    ("MainStreet", -S, S, -E, E),
    ("CrossStreet", -E, E, -S, S),
    ("WestStreet", -200 - S, -200 + S, -E, E),
    ("EastStreet", 200 - S, 200 + S, -E, E),
    ("SouthStreet", -E, E, -200 - S, -200 + S),
    ("NorthStreet", -E, E, 200 - S, 200 + S),
    ("DeadEndLane", S, 80, 120 - S, 120 + S),
    ("GarageLane", -16, -5, -66, -54),
    ("ShopLane", -16, -5, 54, 66),
    ("LakeRoad", 5, LAKE[0], -30, -20),
]


def roads():
    kids = []
    for name, x0, x1, z0, z1 in ROADS:
        # the cross street passes the lake pit on its north side only
        kids.append(span_box(name, x0, x1, -0.02, 0.02, z0, z1, material=ASPHALT))
    return {"name": "Roads", "components": [modifier(ROAD_AREA)], "children": kids}


# ---------------------------------------------------------------- garages
def garage(name, gid, price, z_center, places, spawn):
    """A garage 8 m deep (x -24..-16) and 12 m wide around z_center, door facing east."""
    gx0, gx1 = -24.0, -16.0
    gz0, gz1 = z_center - 6, z_center + 6
    height = 4.0
    walls = [
        span_box("BackWall", gx0 - 0.4, gx0, 0, height, gz0 - 0.4, gz1 + 0.4),
        span_box("SouthWall", gx0, gx1, 0, height, gz0 - 0.4, gz0),
        span_box("NorthWall", gx0, gx1, 0, height, gz1, gz1 + 0.4),
        span_box("Roof", gx0 - 0.4, gx1, height, height + 0.3, gz0 - 0.4, gz1 + 0.4),
    ]
    for w in walls:
        w["position"] = r2([w["position"][0] + 20, w["position"][1], w["position"][2] - z_center])
    door = box("Door", [gx1 + 20 + 0.15, height / 2, 0], [0.3, height, 12],
               extra=[{"type": "GarageDoor", "moveOnInteract": True,
                       "targetLocalPosition": r2([gx1 + 20 + 0.15, height + height / 2 - 0.2, 0]),
                       "time": 1.5}])
    place_objs = []
    for i, pz in enumerate(places):
        place_objs.append({
            "name": "Place%d" % (i + 1), "position": r2([0, 0.6, pz - z_center]), "rotation": [0, 90, 0],
            "components": [{"type": "BoxCollider", "size": [2.6, 2, 5], "center": [0, 0.4, 0], "isTrigger": True},
                           {"type": "GaragePlace", "placeId": str(i), "carLayer": CAR_MASK}],
            # where the walking player stands to open the driver's door (the car's left, north)
            # 1.4 m from the car's enter button, within its 2 m reach, facing it from the spawn side
            "children": [{"name": "DriverSide", "position": [-2.6, 0.4, 0.4]}]})
    # facing south, toward the first place's driver side
    spawn_obj = {"name": "PlayerSpawn", "position": r2([spawn[0] + 20, 1.0, spawn[1] - z_center]),
                 "rotation": [0, 180, 0]}
    return {
        "name": name, "position": [-20, 0, z_center],
        "components": [
            {"type": "BoxCollider", "size": [8, height, 12], "center": [0, height / 2, 0], "isTrigger": True},
            {"type": "Garage", "id": gid, "price": price, "lockType": 1,
             "nameTextId": gid + "_name",
             "Places": ["%s/Place%d:GaragePlace" % (name, i + 1) for i in range(len(places))],
             "playerSpawnPlace": name + "/PlayerSpawn", "door": name + "/Door:GarageDoor",
             "mask": PLAYER_MASK | CAR_MASK, "freePlaceTextId": "free_place"},
            {"type": "MapProjectable"}],
        "children": walls + [door] + place_objs + [spawn_obj],
    }


# ---------------------------------------------------------------- buildings
KEEP_OUT = [(-27, -3, -70, -50), (-27, -3, 50, 70), (3, 12, -72, -52),
            (LAKE[0] - 4, LAKE[1] + 4, LAKE[2] - 4, LAKE[3] + 4), (3, LAKE[0], -34, -16)]


def overlaps(x0, x1, z0, z1, rects, margin=0.0):
    for a0, a1, b0, b1 in rects:
        if x0 < a1 + margin and x1 > a0 - margin and z0 < b1 + margin and z1 > b0 - margin:
            return True
    return False


def blocked(x0, x1, z0, z1):
    roads_out = [r[1:] for r in ROADS]
    return (overlaps(x0, x1, z0, z1, roads_out, 2.0) or overlaps(x0, x1, z0, z1, KEEP_OUT)
            or overlaps(x0, x1, z0, z1, [(-HALF, -55, 55, CORE)]))


def buildings():
    kids = []
    n = 0

    def grid(rng, cells, pitch, bound, skip):
        nonlocal n
        for gx in cells:
            for gz in cells:
                cx = gx * pitch + pitch / 2
                cz = gz * pitch + pitch / 2
                if skip(cx, cz):
                    continue
                w = rng.range(10, 16)
                d = rng.range(10, 16)
                h = rng.range(8, 30)
                x0, x1, z0, z1 = cx - w / 2, cx + w / 2, cz - d / 2, cz + d / 2
                if blocked(x0, x1, z0, z1) or max(abs(x0), abs(x1), abs(z0), abs(z1)) > bound:
                    continue
                n += 1
                kids.append(span_box("Building%02d" % n, x0, x1, 0, h, z0, z1, layer=0))

    # the core first, with its own stream, so its blocks keep their places; then the new rings
    # the new rings sparser: every roof is one more layer of navigation tiles to bake
    grid(Lcg(2026), range(-4, 4), 24, CORE, lambda cx, cz: False)
    grid(Lcg(500), range(-6, 6), 40, RIM, lambda cx, cz: max(abs(cx), abs(cz)) < CORE)
    return {"name": "Buildings", "children": kids}


# ---------------------------------------------------------------- city life
# Junctions and ends of the traffic graph (x, z); every edge is a street both ways.
NODES = {
    "SW": (-200, -200), "S": (0, -200), "SE": (200, -200),
    "W": (-200, 0), "C": (0, 0), "E": (200, 0),
    "NW": (-200, 200), "N": (0, 200), "NE": (200, 200),
    "DJ": (0, 120), "DE": (80, 120),
}
EDGES = [("SW", "S"), ("S", "SE"), ("W", "C"), ("C", "E"), ("NW", "N"), ("N", "NE"),
         ("SW", "W"), ("W", "NW"), ("S", "C"), ("C", "DJ"), ("DJ", "N"), ("SE", "E"), ("E", "NE"),
         ("DJ", "DE")]
DEAD_ENDS = {"DE"}
JUNCTION_GAP = 12.0   # lanes end and start this far from a junction's centre
END_GAP = 3.0         # and this far from a dead end
POINT_SPACING = 25.0
CROSSING_AT = 9.0     # a crossing's axis from its junction's centre
TRAFFIC = "CityLife/Traffic"


def lane_name(a, b):
    return "%s-%s" % (a, b)


def lanes():
    """Every directed lane: (name, a, b, [point positions])."""
    out = []
    for a, b in EDGES:
        for p, q in ((a, b), (b, a)):
            (ax, az), (bx, bz) = NODES[p], NODES[q]
            length = ((bx - ax) ** 2 + (bz - az) ** 2) ** 0.5
            dx, dz = (bx - ax) / length, (bz - az) / length
            rx, rz = dz, -dx   # the lane's right hand
            g0 = END_GAP if p in DEAD_ENDS else JUNCTION_GAP
            g1 = END_GAP if q in DEAD_ENDS else JUNCTION_GAP
            run = length - g0 - g1
            steps = max(1, int(-(-run // POINT_SPACING)))
            pts = []
            for i in range(steps + 1):
                t = g0 + run * i / steps
                pts.append((ax + dx * t + rx * LANE, az + dz * t + rz * LANE))
            out.append((lane_name(p, q), p, q, pts))
    return out


def point_ref(lane, i):
    return "%s/%s/P%d:TrafficPoint" % (TRAFFIC, lane, i)


def traffic():
    all_lanes = lanes()
    leaving = {}
    for name, a, b, pts in all_lanes:
        leaving.setdefault(a, []).append((name, b))
    kids = []
    for name, a, b, pts in all_lanes:
        points = []
        for i, (x, z) in enumerate(pts):
            if i + 1 < len(pts):
                nxt = [point_ref(name, i + 1)]
            else:
                # on at the junction, any way but back; a dead end has no way on
                nxt = [point_ref(n2, 0) for n2, b2 in leaving.get(b, []) if b2 != a] if b not in DEAD_ENDS else []
            points.append({"name": "P%d" % i, "position": r2([x, 0.5, z]), "layer": TRAFFIC_POINT_LAYER,
                           "components": [{"type": "TrafficPoint", "nextPoints": nxt}]})
        kids.append({"name": name, "children": points})
    return {"name": "Traffic", "children": kids}


def last_point(a, b):
    """The last point of the lane from a to b: where its cars wait for the junction at b."""
    for name, p, q, pts in lanes():
        if (p, q) == (a, b):
            return point_ref(name, len(pts) - 1)
    raise KeyError((a, b))


def crossing(name, junction, arm):
    """A zebra across the arm of a junction that leads to the node arm, and its crossing line."""
    (jx, jz), (ax, az) = NODES[junction], NODES[arm]
    length = ((ax - jx) ** 2 + (az - jz) ** 2) ** 0.5
    dx, dz = (ax - jx) / length, (az - jz) / length
    cx, cz = jx + dx * CROSSING_AT, jz + dz * CROSSING_AT
    rx, rz = dz, -dx
    kerb = STREET_HALF + 1.5   # the link's ends stand on the pavement
    # The zebra stops a metre short of each kerb: pedestrians can get over only by the line's
    # link, where they wait for green.
    half = STREET_HALF - 1.0
    if abs(dx) > 0.5:
        zebra = span_box("Zebra", cx - 2, cx + 2, -0.02, 0.03, cz - half, cz + half)
    else:
        zebra = span_box("Zebra", cx - half, cx + half, -0.02, 0.03, cz - 2, cz + 2)
    zebra["position"] = r2([zebra["position"][0] - cx, zebra["position"][1], zebra["position"][2] - cz])
    zebra["components"].append(modifier(CROSSING_AREA))
    path = "Crosswalks/%s/%s" % (junction_label(junction), name)
    return {"name": name, "position": r2([cx, 0, cz]),
            "components": [{"type": "CrosswalkLine", "from": path + "/From", "to": path + "/To"}],
            "children": [zebra,
                         {"name": "From", "position": r2([-rx * kerb, 0, -rz * kerb])},
                         {"name": "To", "position": r2([rx * kerb, 0, rz * kerb])}]}


def junction_label(node):
    return {"C": "Centre", "N": "North"}[node]


def crosswalk(junction, phases):
    """A crosswalk controller at a junction. Each phase lists the arms whose cars drive on its
    green and the arms whose zebras its pedestrians cross meanwhile."""
    label = junction_label(junction)
    jx, jz = NODES[junction]
    base = "Crosswalks/" + label
    kids = []
    configs = []
    for i, (drive_arms, cross_arms) in enumerate(phases):
        lights, points, lines = [], [], []
        for arm in drive_arms:
            ax, az = NODES[arm]
            length = ((ax - jx) ** 2 + (az - jz) ** 2) ** 0.5
            dx, dz = (ax - jx) / length, (az - jz) / length
            # the light on the right-hand kerb of the arm, facing the waiting cars
            rx, rz = -dz, dx
            lname = "Light%s" % arm
            # its three lamps, switched by the light (all dark until the controller sets it)
            lamp_path = "%s/%s/" % (base, lname)
            lamps = {"Red": "onRedLightActive", "Yellow": "onYelowLightActive", "Green": "onGreenLightActive"}
            light = {"type": "TrafficLight"}
            for lamp, event in lamps.items():
                light[event] = [{"target": lamp_path + lamp, "method": "SetActive"}]
            kids.append({"name": lname, "position": r2([dx * (CROSSING_AT + 3) + rx * (STREET_HALF + 1), 0,
                                                        dz * (CROSSING_AT + 3) + rz * (STREET_HALF + 1)]),
                         "components": [light],
                         "children": [{"name": lamp, "position": [0, 3.5 - 0.4 * i, 0], "active": False}
                                      for i, lamp in enumerate(lamps)]})
            lights.append("%s/%s:TrafficLight" % (base, lname))
            points.append(last_point(arm, junction))
        for arm in cross_arms:
            cname = "Crossing%s" % arm
            kids.append(crossing(cname, junction, arm))
            lines.append("%s/%s:CrosswalkLine" % (base, cname))
        configs.append({"lights": lights, "points": points, "crosswalks": lines})
    for k in kids:
        if k["name"].startswith("Light"):
            continue
        # crossings were placed in world space; the controller stands at the junction
        k["position"] = r2([k["position"][0] - jx, k["position"][1], k["position"][2] - jz])
    return {"name": label, "position": r2([jx, 0, jz]),
            "components": [{"type": "CrosswalkController", "phaseTime": 15, "phaseChangeTime": 3,
                            "phases": configs, "currentPhaseIndex": 0}],
            "children": kids}


def crosswalks():
    return {"name": "Crosswalks", "children": [
        # the centre: north-south cars with the cross street's zebras, then the other way round
        crosswalk("C", [(["S", "DJ"], ["W", "E"]), (["W", "E"], ["S", "DJ"])]),
        # the north T: the north street's cars with the main street's zebra, then the main street's
        crosswalk("N", [(["NW", "NE"], ["DJ"]), (["DJ"], ["NW", "NE"])]),
    ]}


def pedestrian_points():
    """100 places on the pavements beside the streets, 1.5 m from the kerb."""
    roads_out = [r[1:] for r in ROADS]
    side = STREET_HALF + 1.5
    candidates = []
    for name, a, b, pts in lanes():
        if a > b:
            continue   # one pass per street, both kerbs
        (ax, az), (bx, bz) = NODES[a], NODES[b]
        length = ((bx - ax) ** 2 + (bz - az) ** 2) ** 0.5
        dx, dz = (bx - ax) / length, (bz - az) / length
        t = 16.0
        while t < length - 16.0:
            for sgn in (1, -1):
                x, z = ax + dx * t + dz * side * sgn, az + dz * t - dx * side * sgn
                if not overlaps(x, x, z, z, roads_out, 0.5) and not overlaps(x, x, z, z, KEEP_OUT):
                    candidates.append((x, z))
            t += 20.0
    step = len(candidates) / 100.0
    chosen = [candidates[int(i * step)] for i in range(100)]
    kids = [{"name": "Point%03d" % (i + 1), "position": r2([x, 0.5, z]), "layer": POINT_LAYER,
             "components": [{"type": "CityLifePoint"}]} for i, (x, z) in enumerate(chosen)]
    return {"name": "PedestrianPoints", "components": [{"type": "SpawnPoints"}], "children": kids}


def city_life():
    # the controller collects the graph points below it; the pedestrian points are its editor aid
    return {"name": "CityLife",
            "components": [{"type": "CityLifeController", "citizenPointsContainer": "PedestrianPoints"}],
            "children": [traffic()]}


# ---------------------------------------------------------------- the lake
def lake():
    x0, x1, z0, z1 = LAKE
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    under = box("UnderWater", [0, (-LAKE_DEPTH + WATER_TOP) / 2, 0], [x1 - x0, LAKE_DEPTH + WATER_TOP, z1 - z0],
                trigger=True, layer=4)
    surface = box("Surface", [0, WATER_TOP / 2 + 0.5, 0], [x1 - x0, -WATER_TOP + 1, z1 - z0],
                  trigger=True, layer=4)
    # DrowningTrigger's "type" setting shares its name with the component's type key
    for o, t in ((under, 0), (surface, 1)):
        o["components"].append({"type": "DrowningTrigger", "fields": {"type": t}})
    return {"name": "Lake", "position": r2([cx, 0, cz]),
            "components": [{"type": "DrowningController", "playerLayer": PLAYER_MASK, "carLayer": CAR_MASK,
                            "drownedUI": "PauseCanvas/DeathScreen:GUIGroup", "drowningTime": 5}],
            "children": [under, surface]}


# ---------------------------------------------------------------- canvases
def pause_canvas():
    switch_to_menu = {"target": "GlobalEvents", "component": "GlobalEventsBehaviour", "method": "SwitchScene", "int": 1}
    return {
        "name": "PauseCanvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
                       {"type": "PauseUI"}],
        "children": [
            button("Menu", [switch_to_menu]),
            panel("DeathScreen", children=[
                text("Title", "Drowned"),
                button("Continue", [{"target": "PauseCanvas", "component": "PauseUI", "method": "OnContinueGamePressed"}]),
                button("Restart", [{"target": "PauseCanvas", "component": "PauseUI", "method": "OnDeadRestartPressed"}]),
            ]),
            panel("DrowningWarning", children=[text("Message", "Get out of the water")]),
            panel("Preloader", fade=0.5),
            panel("DamagePopup",
                  extra=[{"type": "CarDamagePopup", "group": "PauseCanvas/DamagePopup:GUIGroup"}],
                  children=[
                      text("Message", "Car damage"),
                      button("On", [{"target": "PauseCanvas/DamagePopup", "component": "CarDamagePopup",
                                     "method": "EnableCarDamage", "bool": True}]),
                      button("Off", [{"target": "PauseCanvas/DamagePopup", "component": "CarDamagePopup",
                                      "method": "EnableCarDamage", "bool": False}]),
                  ]),
        ],
    }


def garage_canvas():
    return {
        "name": "GarageCanvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
                       {"type": "GarageUI", "locked": "GarageCanvas/Locked:GUIGroup",
                        "openGarageUI": "GarageCanvas/Open:GUIGroup",
                        "garageNameText": "GarageCanvas/Locked/Name:Text",
                        "priceText": "GarageCanvas/Locked/Price:Text",
                        "placeCountText": "GarageCanvas/Open/Places:Text",
                        "acceptCurrency": "GarageCanvas/Locked/Buy",
                        "garageUnlocked": "GarageCanvas/Unlocked:GUIGroup"}],
        "children": [
            panel("Locked", children=[text("Name"), text("Price"),
                                      button("Buy", [{"target": "GarageCanvas", "component": "GarageUI", "method": "OnBuyButtonPressed"}])]),
            panel("Open", children=[text("Places"),
                                    button("OpenDoor", [{"target": "GarageCanvas", "component": "GarageUI", "method": "OnOpenGaragePressed"}])]),
            panel("Unlocked", children=[text("Message", "Garage unlocked")]),
        ],
    }


def zone(name, center, size, kind):
    """An extra-district zone: LOAD 0 or UNLOAD 1 of build scene 4 for the player or a car."""
    return box(name, center, size, trigger=True,
               extra=[{"type": "AdditionalSceneZone",
                       "fields": {"mask": PLAYER_MASK | CAR_MASK, "type": kind, "sceneIndex": 4}}])


# ---------------------------------------------------------------- the scene
def play_scene():
    objects = [
        {"name": "SceneLoader", "components": [{"type": "SceneLoader"}]},
        {"name": "GlobalEvents", "components": [{"type": "GlobalEventsBehaviour"}]},
        {"name": "Settings", "components": [{"type": "GameSettings"}]},
        {"name": "Build", "components": [{"type": "Build", "maxFrameRate": 60}]},
        # the run log's heartbeat and city line every 10 s of the city (the program's, not the game's)
        {"name": "Session", "components": [{"type": "SessionLog", "interval": 10}]},
        # first of the scene's behaviours, so the ones that find it when enabled (the drowning
        # controller) find it
        {"name": "GameController", "components": [{
            "type": "GameController",
            "carManager": "CarManager:CarManagerV2",
            "carCamera": "CameraRig:Vexa_Camera",
            "player": "Player:CharacterController",
            "fpsCanvas": "FPSCanvas:FPSCanvas",
            "carCanvas": "CarCanvas:CarCanvas",
            "gasolineUI": "CarCanvas/Gasoline:GasolineUI",
            "settings": "Settings:GameSettings",
            "alwaysStartTutorial": False,
            "gameTutorialMission": "Missions/GameTutorial:GameTutorialMission"}]},
        ground(),
        roads(),
        buildings(),
        span_box("Wall", 8, 8.6, 0, 3, -68, -58, layer=0),
        city_life(),
        crosswalks(),
        pedestrian_points(),
        lake(),
        garage("GarageFree", "garage_free", 0, -60.0, [-63.0, -57.0], (-17.5, -59.5)),
        garage("GarageShop", "garage_shop", 20000, 60.0, [60.0], (-18.0, 57.0)),
        {"name": "Highlight", "components": [{"type": "HighlightController", "highlightPlace": "Highlight/Marker"}],
         "children": [{"name": "Marker", "active": False}]},
        zone("ExtraLoadZone", [12, 1.5, -25], [4, 3, 10], 0),
        zone("ExtraUnloadZone", [0, 1.5, 40], [10, 3, 4], 1),
        {"name": "CarManager", "components": [
            {"type": "CarManagerV2", "garages": ["GarageFree:Garage", "GarageShop:Garage"],
             "testDriveMission": "Missions/TestDrive:TestDriveMission"}]},
        {"name": "Missions", "components": [{"type": "MissionManager"}],
         "children": [
             {"name": "FirstLaunch", "components": [{"type": "FirstLaunchMission", "missionID": "first_launch"}]},
             {"name": "GameTutorial", "components": [{"type": "GameTutorialMission", "missionID": "game_tutorial"}]},
             {"name": "TestDrive", "components": [{"type": "TestDriveMission", "missionID": "test_drive"}]},
         ]},
        {"name": "DeathManager", "components": [
            {"type": "DeathManager", "preloader": "PauseCanvas/Preloader:GUIGroup", "drowningController": "Lake",
             "restartBtn": "PauseCanvas/DeathScreen/Restart"},
            {"type": "DrowningUI", "ui": "PauseCanvas/DrowningWarning:GUIGroup"}]},
        {"prefab": "prefabs/camera/car_camera_rig", "name": "CameraRig", "position": [-20, 2, -69]},
        {"prefab": "prefabs/thumbs/thumb_canvas", "name": "ThumbCanvas"},
        {"name": "ThumbController", "components": [{"type": "InteractiveThumbController", "wallLayer": 1}]},
        # the hands hold the chosen weapon (this scene's player only: the car scenes share the prefab)
        {"prefab": "prefabs/player/fps_player", "name": "Player", "position": [-17.5, 1.0, -59.5], "rotation": [0, 180, 0],
         "children": [{"name": "Hands", "position": [0.3, 1.3, 0.4], "components": [{"type": "WeaponHolder"}]}]},
        {"name": "WeaponManager", "components": [
            {"type": "WeaponManager", "weaponsConfig": "WeaponsConfig", "weaponHolder": "Player/Hands:WeaponHolder"}]},
        {"prefab": "prefabs/ui/fps_canvas", "name": "FPSCanvas"},
        {"prefab": "prefabs/ui/car_canvas", "name": "CarCanvas"},
        pause_canvas(),
        garage_canvas(),
    ]
    return {"objects": objects}


PARTS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "city")


def scene_parts():
    """The modules of scripts/city/*.py in name order; each keeps one feature's scene content."""
    mods = []
    if os.path.isdir(PARTS_DIR):
        for fn in sorted(os.listdir(PARTS_DIR)):
            if fn.endswith(".py") and not fn.startswith("_"):
                spec = importlib.util.spec_from_file_location("city_" + fn[:-3], os.path.join(PARTS_DIR, fn))
                mod = importlib.util.module_from_spec(spec)
                spec.loader.exec_module(mod)
                mods.append(mod)
    return mods


def with_parts(scene):
    """Appends each module's objects(mk) and then lets each amend(objects, mk) the whole list, so a
    feature can add its own objects and fields to shared ones (the player, the driver) in one file."""
    mk = sys.modules[__name__]
    parts = scene_parts()
    for mod in parts:
        if hasattr(mod, "objects"):
            scene["objects"].extend(mod.objects(mk))
    for mod in parts:
        if hasattr(mod, "amend"):
            mod.amend(scene["objects"], mk)
    return scene


def find(objects, path):
    """The scene object at a slash path of names ("Player/Hands"), or None."""
    names = path.split("/")
    level = objects
    found = None
    for n in names:
        found = next((o for o in level if o.get("name") == n), None)
        if found is None:
            return None
        level = found.get("children", [])
    return found


def clear_site(objects, x0, x1, z0, z1, margin=2.0):
    """Drops the generated buildings that overlap a feature's ground (x0..x1, z0..z1 plus margin),
    so a module can claim a site in amend() without moving any other building."""
    group = find(objects, "Buildings")
    if group is None:
        return
    kept = []
    for b in group.get("children", []):
        px, _, pz = b["position"]
        sx, _, sz = b["components"][0]["size"]
        if not overlaps(px - sx / 2, px + sx / 2, pz - sz / 2, pz + sz / 2, [(x0, x1, z0, z1)], margin):
            kept.append(b)
    group["children"] = kept


def extra_scene():
    """The additive district north-west of the crossing: a few blocks and a plaza."""
    rng = Lcg(4)
    kids = []
    for i in range(6):
        cx = -90 + (i % 3) * 14
        cz = 66 + (i // 3) * 16
        h = rng.range(6, 20)
        kids.append(span_box("Block%d" % (i + 1), cx - 5, cx + 5, 0, h, cz - 5, cz + 5, layer=0))
    kids.append(span_box("Plaza", -98, -58, -0.02, 0.02, 58, 98, material=ASPHALT))
    return {"objects": [{"name": "ExtraDistrict", "components": [{"type": "NavMeshSurface"}], "children": kids}]}


def online_scene():
    """The online scene (build index 3): each module's online_objects(mk), then its
    online_amend(objects, mk)."""
    mk = sys.modules[__name__]
    objects = []
    for mod in scene_parts():
        if hasattr(mod, "online_objects"):
            objects.extend(mod.online_objects(mk))
    for mod in scene_parts():
        if hasattr(mod, "online_amend"):
            mod.online_amend(objects, mk)
    return {"objects": objects}


def write(path, scene):
    text = json.dumps(scene, indent=1) + "\n"
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    scenes = os.path.join(data, "scenes")
    write(os.path.join(scenes, "play.json"), with_parts(play_scene()))
    write(os.path.join(scenes, "play_extra.json"), extra_scene())
    write(os.path.join(scenes, "online.json"), online_scene())
    with open(os.path.join(scenes, "scenes.json"), "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps({"scenes": ["startup", "main_menu", "play", "online", "play_extra", "loading"]}) + "\n")


if __name__ == "__main__":
    main()
