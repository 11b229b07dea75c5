#!/usr/bin/env python3
"""Writes the AI models of the catalogue cars (data/prefabs/cars/ai/<id>.json) from their game
models, and points each car's "aiModel" in data/Resources/Cars.json at its AI model.

An AI model is the game model's physics car (same base, same engine and body overrides) with its
visible chassis and lights, the race driver, tuning and the centre-of-mass marker; everything a
player uses (enter/exit, thumbs, trunk, fuel, seats, cabin controls) is left out. Run it again
after changing a car's game model; with --check it only tells whether the committed files are
what it would write."""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
CAR_LAYER = 8
AI_LAYER = 10  # the traffic layer: opponents take part in the world as other road users do

# Components that only draw the car; anything else drops the object from the AI chassis.
DRAWING = {"MeshFilter", "MeshRenderer", "CarChasisRenderer", "CarToneRenderer", "CarNumber", "DamagePart"}
KEPT_CHILDREN = {"Chassis", "HeadLights", "LightBar"}
# The anchor of the opponent's name plate, above the roof.
NAME_PLATE = {
    "name": "Profile",
    "position": [0, 2.2, 0],
    "components": [{"type": "Profile", "holderTemplate": "prefabs/ui/name_plate"}],
}


def drawing_only(node):
    """The node with only its drawing children, or None when it carries player parts."""
    types = {c.get("type") for c in node.get("components", [])}
    if "prefab" in node or not types <= DRAWING:
        return None
    out = {k: v for k, v in node.items() if k != "children"}
    children = [c for c in (drawing_only(ch) for ch in node.get("children", [])) if c]
    if children:
        out["children"] = children
    if not children and not types:
        return None
    return out


def ai_model(car_id, game):
    root = game["root"]
    max_speed = root.get("overrides", {}).get(".:Vexa_CarControllerV3", {}).get("maxspeed", 200)
    tuning = next(c for c in root["components"] if c["type"] == "TuningController")
    children = []
    for child in root.get("children", []):
        if child["name"] not in KEPT_CHILDREN:
            continue
        children.append(drawing_only(child) if child["name"] == "Chassis" else child)
    return {
        "root": {
            "prefab": root["prefab"],
            "name": car_id + "_ai",
            "overrides": root.get("overrides", {}),
            "components": [
                dict(tuning),
                {
                    "type": "RaceCarController",
                    "maxSpeed": max_speed,
                    "health": 500,
                    "oldLayers": 1 << CAR_LAYER,
                    "targetLayer": AI_LAYER,
                    "collisionLayers": (1 << CAR_LAYER) | (1 << AI_LAYER),
                },
            ],
            "children": [c for c in children if c] + [NAME_PLATE],
        }
    }


def outputs():
    """Every file the script writes, with its text."""
    cars_path = DATA / "Resources" / "Cars.json"
    text = cars_path.read_text()
    out_dir = DATA / "prefabs" / "cars" / "ai"
    files = {}
    for car in json.loads(text)["cars"]:
        car_id = car["id"]
        game = json.loads((DATA / (car["gameModel"] + ".json")).read_text())
        files[out_dir / (car_id + ".json")] = json.dumps(ai_model(car_id, game), indent=2) + "\n"
        # Only the car's own "aiModel" line changes; the rest of the file stays byte for byte.
        pattern = re.compile(r'("id": "%s",.*?"aiModel": ")[^"]*(")' % re.escape(car_id), re.S)
        text = pattern.sub(lambda m: m.group(1) + "prefabs/cars/ai/" + car_id + m.group(2), text, count=1)
    files[cars_path] = text
    return files


def main():
    files = outputs()
    if "--check" in sys.argv[1:]:
        stale = [str(p.relative_to(ROOT)) for p, t in files.items() if not p.exists() or p.read_text() != t]
        for p in stale:
            print("stale: " + p + " (run scripts/make_ai_models.py)")
        return 1 if stale else 0
    for path, text in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
