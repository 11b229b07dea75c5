"""The day and night look of the city: gradients and curves of the cycle's controller (warm dusk,
dark blue night fog, a glow on the lamps that fades by day), a lens flare on the sun, and the
garage lamps' shared glow material driven as an emissive renderer. The water level is the top of
the lake's under-water volume, so a camera on the streets is never under water."""

GLOW = "Materials/lamp_glow"


def color(r, g, b, a=1):
    return {"r": r, "g": g, "b": b, "a": a}


def gradient(*keys):
    return {"colorKeys": [{"color": color(*c), "time": t} for t, c in keys], "alphaKeys": [], "mode": 0}


def curve(*keys):
    return {"keys": [{"time": t, "value": v, "inTangent": 0, "outTangent": 0} for t, v in keys],
            "preWrapMode": 0, "postWrapMode": 0}


def look(mk):
    return {
        "applyConfigToLensFlare": True,
        "sunColor": gradient((0, (0.25, 0.3, 0.45)), (0.3, (1, 0.6, 0.35)), (1, (1, 0.96, 0.9))),
        "sunIntencity": curve((0, 0.2), (1, 1)),
        "reflectionIntencity": curve((0, 0.1), (1, 1)),
        "fogColor": gradient((0, (0.05, 0.07, 0.15)), (0.3, (0.7, 0.5, 0.4)), (1, (0.7, 0.8, 0.9))),
        "fogDensity": curve((0, 0.008), (1, 0.004)),
        "waterLevel": mk.WATER_TOP,
        "underwaterSunColor": gradient((0, (0.1, 0.2, 0.3)), (1, (0.5, 0.8, 0.9))),
        "underwaterSunIntencity": curve((0, 0), (1, 0.4)),
        "underwaterReflectionIntencity": curve((0, 0.1), (1, 1)),
        "underwaterFogColor": gradient((0, (0.02, 0.08, 0.1)), (1, (0.1, 0.35, 0.4))),
        "underwaterFogDensity": curve((0, 0.08), (1, 0.02)),
        "ambientIntencity": curve((0, 0.6), (1, 1)),
        "fogScale": 1,
        "atmosphereThickness": curve((0, 0.4), (1, 0.87)),
        "skyboxTint": gradient((0, (0.3, 0.3, 0.4)), (1, (1, 1, 1))),
        "emissionGradient": gradient((0, (1, 0.85, 0.5)), (0.3, (0.6, 0.5, 0.3)), (1, (0, 0, 0))),
    }


def objects(mk):
    return []


def amend(objects, mk):
    env = mk.find(objects, "Environment")
    env["components"][0].update(look(mk))
    sun = next(c for c in env["children"] if c["name"] == "Sun")
    sun["components"].append({"type": "LensFlare", "brightness": 1})
    for lamp in mk.find(objects, "LensFlares")["children"]:
        for c in lamp["components"]:
            if c["type"] == "MeshRenderer":
                c["materials"] = [GLOW]
        lamp["components"].append({"type": "EmitRenderer", "materialIndex": 0, "useSharedMaterial": True})
