"""Scenery of the demo city: breakable props along the streets (bins, hydrants, signs and a fence
of parts on posts north of the lake), the contact effects, a boat and a ferry on the lake with
scrolling water, a mooring rope at the pier, a harbour bell, a crane's animator stage and the
ambient loop that lives across scene switches.

One bin stands on the default play's drive from the garage towards the lake (between [2, -42]
and [40, -25], west of the lake's edge), so the scripted run knocks it over.
"""

TRAFFIC_LAYER = 10
PEDESTRIAN_LAYER = 11
PROP_LAYER = 0
SPARKS = "prefabs/effects/sparks"
DUST = "prefabs/effects/dust"
WATER_Y = -1.5          # the lake's water line (the top of its under-water volume)
ROUTE_BIN = (-10.0, -63.0)  # on the scripted drive out of the free garage, clear of the traffic


def model(mk, size, material, mass_center=None):
    """A prop's movable body: its collider and its look."""
    m = mk.box("Model", [0, 0, 0], size)
    m["layer"] = PROP_LAYER
    m["components"] += [{"type": "MeshFilter", "mesh": "Meshes/box"},
                        {"type": "MeshRenderer", "materials": [material]}]
    return m


def prop(mk, kind, name, x, z, size, mass, clips, particle=None, alive=False, part_of=None, path="Props"):
    """A prop standing on the ground at (x, z), its trigger volume 2 m around its model."""
    h = size[1]
    children = [model(mk, size, "Materials/kit_plastic")]
    fields = {"type": kind, "model": "%s/%s/Model" % (path, name), "mass": mass,
              "collisionMask": mk.CAR_MASK | (1 << TRAFFIC_LAYER), "crashClips": clips}
    if particle:
        fields["particle"] = particle
    if alive:
        children.append({"name": "Alive", "position": [0, h / 2 + 0.1, 0]})
        fields["alliveObject"] = "%s/%s/Alive" % (path, name)
    if part_of:
        fields["dependObjects"] = ["%s/%s:DynamicObject" % (path, p) for p in part_of]
    volume = mk.box(name, [x, h / 2, z], [size[0] + 4, h + 1, size[2] + 4], layer=PROP_LAYER,
                    extra=[fields], children=children)
    return volume


def street_slots():
    """Places for the street props, 8 m apart on both pavements of the main street north of the
    crossing, beyond the pedestrians' points (6.5 m from the axis) and clear of the dead-end
    lane's junction (z 115..125), where turning cars cut in."""
    zs = [z for z in range(20, 200, 8) if not 105 < z < 140]
    return [(side, z) for z in zs for side in (1, -1)]


def street_props(mk):
    """The route's bin and 29 more along the main street: 11 bins, 8 hydrants, 10 signs."""
    out = [prop(mk, "DynamicObject", "Bin01", ROUTE_BIN[0], ROUTE_BIN[1], [0.6, 1.0, 0.6], 15, ["bin_fall"])]
    kinds = [("Bin", 11), ("Hydrant", 8), ("Sign", 10)]
    order = [k for k, n in kinds for _ in range(n)]
    order = order[0::3] + order[1::3] + order[2::3]   # mixed along the street
    counts = {"Bin": 1, "Hydrant": 0, "Sign": 0}
    for (side, z), kind in zip(street_slots(), order):
        counts[kind] += 1
        name = "%s%02d" % (kind, counts[kind])
        if kind == "Bin":
            out.append(prop(mk, "DynamicObject", name, 8.5 * side, z, [0.6, 1.0, 0.6], 15, ["bin_fall"]))
        elif kind == "Hydrant":
            out.append(prop(mk, "DynamicObject", name, 8.8 * side, z, [0.4, 0.8, 0.4], 120, ["metal_hit"],
                            particle=SPARKS, alive=True))
        else:
            out.append(prop(mk, "DynamicObject", name, 9.2 * side, z, [0.15, 2.5, 0.15], 25, []))
    return out


def fence(mk):
    """Four posts north of the lake with two rails between each pair: the rails fall with a post."""
    path = "Props/Fence"
    kids = []
    xs = [30, 35, 40, 45]
    for i, x in enumerate(xs):
        kids.append(prop(mk, "DynamicObject", "Post%d" % (i + 1), x, -7, [0.2, 1.4, 0.2], 30, ["fence_crack"],
                         path=path))
    for i in range(3):
        cx = (xs[i] + xs[i + 1]) / 2
        for j, y in enumerate((0.4, 1.0)):
            name = "Rail%d%s" % (i + 1, "ab"[j])
            rail = prop(mk, "DynamicObjectPart", name, cx, -7, [4.6, 0.12, 0.08], 10, ["fence_crack"],
                        part_of=["Post%d" % (i + 1), "Post%d" % (i + 2)], path=path)
            rail["position"][1] = y
            kids.append(rail)
    return {"name": "Fence", "children": kids}


def collision_effects():
    return {"name": "CollisionEffects", "components": [{
        "type": "CollisionEffects",
        "defaultEffect": {"audio": ["metal_hit"], "volume": 0.8, "particle": SPARKS},
        "carEffect": {"collisionMask": (1 << 8) | (1 << TRAFFIC_LAYER), "audio": ["crash_light"],
                      "middleImpulseAudio": ["crash_medium"], "highImpulseAudio": ["crash_heavy"], "volume": 1},
        # people make no sparks, and the player on foot only a dull knock
        "effects": [{"collisionMask": 1 << PEDESTRIAN_LAYER},
                    {"collisionMask": 1 << 9, "audio": ["crash_light"], "volume": 0.6}],
    }]}


def route(name, points):
    return {"name": name, "components": [{"type": "Waypoints"}],
            "children": [{"name": "P%d" % i, "position": [x, WATER_Y, z]} for i, (x, z) in enumerate(points)]}


def hull(size, material="Materials/kit_plastic"):
    return {"name": "Hull", "scale": size,
            "components": [{"type": "MeshFilter", "mesh": "Meshes/box"},
                           {"type": "MeshRenderer", "materials": [material]}]}


def lake_life(mk):
    """A boat looping the south of the lake, pushed by physics, and a ferry crossing the north
    once before its switcher hands it to its own physics loop; the water scrolls."""
    boat_points = [(28, -42), (54, -42), (54, -37), (28, -37)]
    ferry_points = [(25, -13), (55, -13), (40, -15.5)]
    body = {"type": "Rigidbody", "mass": 200, "drag": 1.5, "angularDrag": 2, "useGravity": False,
            "constraints": 4 | 16 | 64}   # position y, rotation x and z frozen
    boat = {"name": "Boat", "position": [boat_points[0][0], WATER_Y, boat_points[0][1]], "layer": 4,
            "components": [{"type": "BoxCollider", "size": [2, 1, 4]}, dict(body),
                           {"type": "WaypointsMoveObject", "waypoints": "LakeLife/BoatRoute:Waypoints", "speed": 3,
                            "angularSpeed": 2, "rotateZ": True}],
            "children": [hull([2, 1, 4])]}
    ferry = {"name": "Ferry", "position": [ferry_points[0][0], WATER_Y, ferry_points[0][1]], "layer": 4,
             "components": [{"type": "BoxCollider", "size": [3, 1.2, 6]}, dict(body),
                            {"type": "WaypointsMoveObject", "enabled": False,
                             "waypoints": "LakeLife/FerryRoute:Waypoints", "speed": 3, "angularSpeed": 3},
                            {"type": "SimpleWaypointsMoveObject", "waypoints": "LakeLife/FerryRoute:Waypoints",
                             "speed": 3, "angularSpeed": 30},
                            {"type": "WaypointsSwitcher", "main": "LakeLife/Ferry:WaypointsMoveObject",
                             "additional": "LakeLife/Ferry:SimpleWaypointsMoveObject"}],
             "children": [hull([3, 1.2, 6])]}
    water = {"name": "Water", "position": [0, WATER_Y, 0], "scale": [40, 0.05, 35],
             "components": [{"type": "MeshFilter", "mesh": "Meshes/box"},
                            {"type": "MeshRenderer", "materials": ["Materials/lake_water"]},
                            {"type": "WaterScript", "speed": 3, "renderQueue": 3000}]}
    water["position"] = [40, WATER_Y, -27.5]
    return {"name": "LakeLife", "children": [route("BoatRoute", boat_points), route("FerryRoute", ferry_points),
                                             boat, ferry, water, pier()]}


def pier():
    """The ferry's pier on the west shore: a mooring rope of four bones to a bollard's joint, and
    the harbour bell."""
    path = "LakeLife/Pier"
    bones = []
    parent = None
    for i in range(4):
        bone = {"name": "Bone%d" % i, "position": [0, 0, 0.5] if i else [0, 0.3, 0],
                "components": [{"type": "Rigidbody", "isKinematic": True, "mass": 1}]}
        if parent is None:
            bones.append(bone)
        else:
            parent.setdefault("children", []).append(bone)
        parent = bone
    bone_paths = ["%s/Rope/%s" % (path, "/".join("Bone%d" % j for j in range(i + 1))) for i in range(4)]
    rope = {"name": "Rope", "components": [
        {"type": "SkinnedMeshRenderer", "bones": bone_paths, "materials": ["Materials/kit_plastic"]},
        {"type": "Rope", "start": path + "/Rope", "end": path + "/Bollard", "nodes": 4, "nodeLength": 0.5,
         "size": 0.05, "edges": 6, "material": "Materials/kit_plastic", "meshRenderer": path + "/Rope:SkinnedMeshRenderer",
         "container": path + "/Rope/Bones"}],
        "children": bones + [{"name": "Bones"}]}
    bollard = {"name": "Bollard", "position": [0, 0.4, 2.5],
               "components": [{"type": "Rigidbody", "isKinematic": True}, {"type": "FixedJoint"}]}
    bell = {"name": "Bell", "position": [0, 3, 0],
            "components": [{"type": "AudioSource", "clip": "harbour_bell", "playOnAwake": False, "spatialBlend": 1},
                           {"type": "DelayedLoopSound", "source": path + "/Bell:AudioSource", "delay": 8}]}
    crane = {"name": "Crane", "position": [0, 0, -4],
             "components": [{"type": "Animator"},
                            {"type": "StaticAnimatorStage", "stage": 1, "delaySeconds": 3, "randomDelay": True}]}
    return {"name": "Pier", "position": [18, 0, -14], "children": [rope, bollard, bell, crane]}


def ambience():
    """The city's background loop, one clip, following the sounds setting; kept across scenes."""
    return {"name": "CityAmbience", "components": [
        {"type": "AudioSource", "volume": 0.6, "loop": True, "playOnAwake": False},
        {"type": "StaticSoundManager", "musicLoop": ["city_ambience"], "isMusic": False, "fadeVolumeTime": 1}]}


def objects(mk):
    props = {"name": "Props", "children": street_props(mk) + [fence(mk)]}
    return [props, collision_effects(), lake_life(mk), ambience()]
