#!/usr/bin/env python3
"""Writes the main menu's settings window, its settings button and its two-stage tutorial into
data/scenes/main_menu.json (the rest of the menu is written by hand). The window is the one the play
scene carries (scripts/city/ui30b_settings.py)."""
import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_city as mk  # noqa: E402

_spec = importlib.util.spec_from_file_location("ui30b_settings", os.path.join(HERE, "city", "ui30b_settings.py"))
settings = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(settings)


def label(name, value, text_id):
    t = mk.text(name, value)
    t["components"].append({"type": "TextLocalizableEntity", "ID": text_id})
    return t


def tutorial():
    """A first-visit tour of the menu: two panels, each advanced by the copy of its next button."""
    stages = []
    children = [mk.panel("Overlay")]
    for i, text_id in enumerate(("tutorial_menu_play", "tutorial_menu_settings"), 1):
        name = "Stage%d" % i
        children.append({"name": name, "active": False, "components": [mk.rect(name)],
                         "children": [label("Text", text_id, text_id), mk.button("Next", [])]})
        stages.append({"nextStageButton": "Tutorial/%s/Next" % name, "stageUI": "Tutorial/" + name})
    children.append({"name": "Controller", "components": [
        {"type": "TutorialController", "prefsTag": "menu_tutorial", "runOnStart": True, "stages": stages}]})
    return {"name": "Tutorial",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 40}, {"type": "GraphicRaycaster"},
                           {"type": "TutorialCanvas", "overlay": "Tutorial/Overlay:GUIGroup"}],
            "children": children}


def main():
    path = os.path.join(HERE, "..", "data", "scenes", "main_menu.json")
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    objects = [o for o in scene["objects"] if o.get("name") != "Tutorial"]
    for i, o in enumerate(objects):
        if o.get("name") == settings.ROOT:
            objects[i] = settings.settings_window(mk)
    main_panel = mk.find(objects, "Canvas/Main")
    main_panel["children"] = [c for c in main_panel["children"] if c.get("name") != "SettingsButton"]
    main_panel["children"].append(mk.button("SettingsButton", [{"target": "Settings", "component": "GameSettings",
                                                                "method": "Show"}]))
    objects.append(tutorial())
    scene["objects"] = objects
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
