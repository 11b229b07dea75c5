#!/usr/bin/env python3
"""Writes the car painting data: the body mesh's UV atlas, the clean 1024 x 1024 decal texture in
every body material's "_DecalTex", the decal pictures (PNG) and their catalogue, each car's
paint options, and the paintable model on every car prefab. Run it again after changing any of
them; the output is a function of this file and the body mesh's geometry alone."""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
RES = os.path.join(ROOT, "Resources")
CARS = ["car_2107", "car_concept", "car_coupe", "car_hatch", "car_patrol", "car_police", "car_priora", "car_sedan", "car_sport"]
BODY_MATERIALS = ["car_body_gloss", "car_body_matte", "car_body_chrome"]
CLEAN = "Textures/car_decal_clean"
PAINT = "Tuning/Paint/CarPaint"
MONEY, BLUEPRINTS = 1, 7  # LockType
# Decal categories: pictures by name, or None for a text category; each with its price and lock.
CATEGORIES = [("shapes", ["circle", "star", "bolt"], 400, MONEY), ("stripes", ["stripe", "chequer"], 2, BLUEPRINTS),
              ("text", None, 300, MONEY)]


def dump(path, data):
    with open(os.path.join(RES, path), "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def png(path, size, pixel):
    rows = b""
    for y in range(size):
        rows += b"\0" + b"".join(struct.pack("4B", *pixel(x, y)) for x in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(RES, path), "wb") as f:
        f.write(data)


def picture(name):
    n = 64
    c = (n - 1) / 2.0

    def circle(x, y):
        r = math.hypot(x - c, y - c)
        return (240, 60, 40, 255) if 18 <= r <= 30 else (0, 0, 0, 0)

    def star(x, y):
        a = math.atan2(y - c, x - c)
        r = math.hypot(x - c, y - c)
        edge = 14 + 16 * (0.5 + 0.5 * math.cos(5 * a))
        return (250, 210, 30, 255) if r <= edge else (0, 0, 0, 0)

    def bolt(x, y):
        inside = abs((x - c) - 0.5 * (y - c) * (1 if y < c else -1)) < 7 and 4 < y < n - 4
        return (80, 160, 255, 255) if inside else (0, 0, 0, 0)

    def stripe(x, y):
        return (255, 255, 255, 255) if 8 <= y < 24 or 40 <= y < 56 else (0, 0, 0, 0)

    def chequer(x, y):
        return (20, 20, 20, 255) if ((x // 16) + (y // 16)) % 2 == 0 else (245, 245, 245, 255)

    return {"circle": circle, "star": star, "bolt": bolt, "stripe": stripe, "chequer": chequer}[name], n


def body_uv():
    """Each face of the body box gets its own part of the texture, at one texel density, so a
    decal on one side never shows on another."""
    path = os.path.join(RES, "Meshes/car_body.json")
    mesh = json.load(open(path))
    s = 0.18  # texture units per metre
    uv = []
    for (x, y, z), (nx, ny, nz) in zip(mesh["vertices"], mesh["normals"]):
        if ny > 0.5:      # top: x across, z along
            u, v = (x + 1) * s, (z + 2) * s
        elif ny < -0.5:   # bottom
            u, v = 0.37 + (x + 1) * s, (z + 2) * s
        elif nx < -0.5:   # left flank: height across, length along
            u, v = 0.74 + (y + 0.3) * s, (z + 2) * s
        elif nx > 0.5:    # right flank
            u, v = 0.86 + (y + 0.3) * s, (z + 2) * s
        elif nz > 0.5:    # front
            u, v = (x + 1) * s, 0.75 + (y + 0.3) * s
        else:             # back
            u, v = 0.37 + (x + 1) * s, 0.75 + (y + 0.3) * s
        uv.append([round(u, 5), round(v, 5)])
    mesh["uv"] = uv
    with open(path, "w") as f:
        json.dump(mesh, f, separators=(",", ":"))


def materials():
    for name in BODY_MATERIALS:
        path = "Materials/%s.json" % name
        m = json.load(open(os.path.join(RES, path)))
        textures = [t for t in m.get("textures", []) if t["name"] != "_DecalTex"]
        textures.append({"name": "_DecalTex", "texture": CLEAN})
        m["textures"] = textures
        dump(path, m)
    dump(CLEAN + ".json", {"width": 1024, "height": 1024, "format": 5, "wrapMode": 1,
                           "fill": {"r": 1, "g": 1, "b": 1, "a": 0}})


def catalogue():
    os.makedirs(os.path.join(RES, "Textures/Decals"), exist_ok=True)
    os.makedirs(os.path.join(RES, "Tuning/Paint"), exist_ok=True)
    categories = []
    for _, pictures, price, lock in CATEGORIES:
        brushes = []
        for p in pictures or []:
            draw, n = picture(p)
            png("Textures/Decals/%s.png" % p, n, draw)
            dump("Textures/Decals/%s.json" % p, {"image": "Textures/Decals/%s.png" % p, "wrapMode": 1})
            brushes.append({"lockType": lock, "price": price, "isLockedAlways": False, "texture": "Textures/Decals/" + p})
        categories.append({"icon": None, "brushes": brushes,
                           "data": {"lockType": lock if pictures is None else 0, "price": price if pictures is None else 0,
                                    "isLockedAlways": False}})
    dump(PAINT + ".json", {"categories": categories})


def paint_config():
    config = {"paint": PAINT, "categories": [], "textConfig": {"category": "paint", "index": 0}}
    for c, (_, pictures, _, _) in enumerate(CATEGORIES):
        config["categories"].append({"decals": [{"category": "paint", "index": c * 100 + i}
                                                for i in range(len(pictures or []))]})
    for car in CARS:
        path = "Tuning/%s.json" % car
        t = json.load(open(os.path.join(RES, path)))
        t["paint"] = True
        t["paintConfig"] = config
        dump(path, t)


def prefabs():
    paintable = {
        "name": "Paintable",
        "layer": 8,
        "components": [
            {"type": "MeshFilter", "mesh": "Meshes/car_body"},
            {"type": "MeshRenderer", "materials": ["Materials/car_body_gloss"]},
            {"type": "MeshCollider", "enabled": False, "isTrigger": True, "sharedMesh": "Meshes/car_body"},
            {"type": "PaintableModel", "enabled": False},
            {"type": "PaintableTexture", "enabled": False, "slotName": "_DecalTex", "width": 1024, "height": 1024},
        ],
    }
    for car in CARS:
        path = os.path.join(ROOT, "prefabs/cars/%s.json" % car)
        p = json.load(open(path))
        root = p["root"]
        chassis = next(ch for ch in root["children"] if ch["name"] == "Chassis")
        chassis["children"] = [ch for ch in chassis["children"] if ch["name"] != "Paintable"] + [paintable]
        root["components"] = [c for c in root["components"] if c["type"] != "CarPaintable"] + [{
            "type": "CarPaintable",
            "texture": "Chassis/Paintable:PaintableTexture",
            "meshCollider": "Chassis/Paintable:MeshCollider",
            "model": "Chassis/Paintable:PaintableModel"}]
        with open(path, "w") as f:
            json.dump(p, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    body_uv()
    materials()
    catalogue()
    paint_config()
    prefabs()
