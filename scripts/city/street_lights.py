"""Street lights and culling: about 400 lamps on the street grid under one StreetLightsController
that the day and night cycle switches at dusk and dawn; lens flares on the garage lamps, directional
ones on the crosswalk lights; per-layer cull distances for the car camera; billboard signs, an
occludable kiosk and a flag animated only when seen at middle quality or better."""
import math

LAMP_SPACING = 11.0      # metres between lamps along a street side
LAMP_OFFSET = 6.5        # from the street's centre line: on the kerb
LAMP_HEIGHT = 6.0
JUNCTION_CLEAR = 8.0     # no lamp this near a crossing street's centre line
LAMP_LAYER = 0           # Default: the cull distances below name it
DUSK_ANGLE = 5           # the sun's angle at which the lights go on (the run's script sets it)


def renderer(mesh="Meshes/box"):
    return [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer"}]


def lamp(name, position):
    return {"name": name, "layer": LAMP_LAYER, "position": position, "scale": [0.6, 0.3, 0.6],
            "components": renderer() + [{"type": "LensFlare", "brightness": 0},
                                        {"type": "StreetLightFlare", "brightness": 1, "maxDistance": 200}]}


def lamp_positions(mk):
    """Both kerbs of every grid street, clear of the junctions, in a fixed order."""
    out = []
    end = mk.STREET_END - 5
    steps = int(2 * end // LAMP_SPACING)
    for line in mk.GRID:
        for along_x in (False, True):
            for side in (-1, 1):
                for i in range(steps + 1):
                    t = -end + i * LAMP_SPACING
                    if any(abs(t - g) < JUNCTION_CLEAR for g in mk.GRID):
                        continue
                    across = line + side * LAMP_OFFSET
                    out.append([t, LAMP_HEIGHT, across] if along_x else [across, LAMP_HEIGHT, t])
    return out


def street_lights(mk):
    kids = [lamp("Lamp %03d" % i, mk.r2(p)) for i, p in enumerate(lamp_positions(mk))]
    return {"name": "StreetLights", "components": [{"type": "StreetLightsController", "enableFaders": True}],
            "children": kids}


def environment():
    """The sun and the day and night cycle; its lights event drives the street lights."""
    return {"name": "Environment", "components": [
        {"type": "EnvironmentController", "sun": "Environment/Sun:Light", "defaultPosition": 90,
         "dayDuration": 1200, "nightDuration": 600, "lightTreshold": 0.3,
         "onLightsStateChanged": [{"target": "StreetLights", "component": "StreetLightsController",
                                   "method": "SetLightsEnabled"}]}],
        "children": [{"name": "Sun", "rotation": [90, 30, 0],
                      "components": [{"type": "Light", "fields": {"type": 1}, "intensity": 1}]}]}


def garage_lamps():
    """Lamps over the garage doors and the lake road, each flare asleep while its lamp is unseen."""
    spots = [("GarageFreeLamp", [-15.5, 4.5, -60]), ("GarageShopLamp", [-15.5, 4.5, 60]),
             ("LakeLampWest", [20, 4, -18]), ("LakeLampEast", [60, 4, -18])]
    kids = []
    for name, p in spots:
        kids.append({"name": name, "position": p, "scale": [0.4, 0.2, 0.4], "components": renderer() + [
            {"type": "LensFlare", "brightness": 0},
            {"type": "DistanceLensFlare", "maxDistance": 100, "brightness": 1,
             "attachToRenderer": "LensFlares/%s:MeshRenderer" % name}]})
    return {"name": "LensFlares", "children": kids}


def culling():
    return {"name": "LayerCulling", "components": [{"type": "LayerCullDistances", "layerDistances": [
        {"name": "Lamps", "mask": 1 << LAMP_LAYER, "distance": 300},
        {"name": "Water", "mask": 1 << 4, "distance": 500}]}]}


def props():
    """Signs that face the camera upright, a kiosk whose goods show only while its booth is seen,
    and a flag that waves only while seen at middle quality or better."""
    signs = [{"name": "Sign%d" % i, "position": p, "scale": [2, 1, 0.1],
              "components": renderer() + [{"type": "Billboard", "x": False, "y": True, "z": False,
                                           "attachToRenderer": "Signs/Sign%d:MeshRenderer" % i}]}
             for i, p in enumerate([[-8, 3, -40], [8, 3, 40], [-30, 3, 8]])]
    kiosk = {"name": "Kiosk", "position": [-10, 1.25, -30], "scale": [2, 2.5, 2], "components": renderer()}
    goods = {"name": "KioskGoods", "position": [-10, 0.8, -28.6],
             "components": [{"type": "OccludableObject", "renderer": "Signs/Kiosk:MeshRenderer"}],
             "children": [{"name": "Crates", "scale": [1.5, 0.6, 0.6], "components": renderer()}]}
    flag = {"name": "Flag", "position": [-14, 8, -44], "scale": [1.5, 1, 0.05],
            "components": renderer() + [{"type": "RenderVisibility"}, {"type": "Animator"},
                                        {"type": "QualityVisibleAnimator",
                                         "renderVisibility": "Signs/Flag:RenderVisibility", "minimalQuality": 1}]}
    return {"name": "Signs", "children": signs + [kiosk, goods, flag]}


def objects(mk):
    return [street_lights(mk), environment(), garage_lamps(), culling(), props()]


def amend(objects, mk):
    """Directional flares on every lamp of the crosswalk lights, facing the traffic they stop."""
    crosswalks = mk.find(objects, "Crosswalks")
    for junction in crosswalks.get("children", []):
        for light in junction.get("children", []):
            if not any(c["type"] == "TrafficLight" for c in light.get("components", [])):
                continue
            x, _, z = light["position"]
            facing = round(math.degrees(math.atan2(x, z)), 2)
            for bulb in light.get("children", []):
                bulb["rotation"] = [0, facing, 0]
                bulb.setdefault("components", []).extend([
                    {"type": "LensFlare", "brightness": 0},
                    {"type": "DirectionalLensFlare", "maxDistance": 100, "brightness": 1}])
