"""The debug screen of development builds: switches for the current car (shown, meshes, wheels,
fuel, cheap body materials), a mission reset and the time of day, in two sub-panels opened from
its root. Release builds keep it hidden."""

SCREEN = "DebugCanvas"
ROOT = SCREEN + "/Root"


def label(mk, name, text_id):
    t = mk.text(name)
    t["components"].append({"type": "TextLocalizableEntity", "ID": text_id})
    return t


def call(method, **arg):
    c = {"target": SCREEN, "component": "DebugScreen", "method": method}
    c.update(arg)
    return c


def toggle(mk, name, method, on=True):
    return {"name": name, "components": [mk.rect(name), {"type": "Toggle", "isOn": on,
                                                         "onValueChanged": [call(method)]}]}


def slider(mk, name, method, low, high, value):
    return {"name": name, "components": [mk.rect(name), {"type": "Slider", "minValue": low, "maxValue": high,
                                                         "value": value, "onValueChanged": [call(method)]}]}


def objects(mk):
    render = {"name": "RenderOptions", "active": False, "components": [mk.rect("RenderOptions")], "children": [
        label(mk, "Title", "debug_render_options"),
        toggle(mk, "Car", "SetCarEnabled"), toggle(mk, "Meshes", "SetCarMeshesEnabled"),
        toggle(mk, "Wheels", "SetCarWheelsEnabled"),
        toggle(mk, "Simple", "SetSimpleMaterial", False), toggle(mk, "Medium", "SetMediumMaterial", False),
        toggle(mk, "Heavy", "SetHeavyMaterial", False)]}
    utils = {"name": "Utils", "active": False, "components": [mk.rect("Utils")], "children": [
        label(mk, "Title", "debug_utils"),
        slider(mk, "Fuel", "SetGasoline", 0, 1, 1),
        mk.button("ResetMissions", [call("ResetMissions")]),
        label(mk, "DaytimeLabel", "debug_daytime"),
        toggle(mk, "Daytime", "SetDaytimeEnabled"),
        slider(mk, "DayTime", "SetDayTime", -180, 180, 90)]}
    root = {"name": "Root", "components": [mk.rect("Root")], "children": [
        label(mk, "Title", "debug_title"),
        mk.button("OpenRender", [{"target": ROOT + "/RenderOptions", "method": "SetActive", "bool": True}]),
        mk.button("OpenUtils", [{"target": ROOT + "/Utils", "method": "SetActive", "bool": True}]),
        render, utils]}
    return [{"name": SCREEN, "layer": 5, "components": [
        {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
        {"type": "DebugScreen", "ui": ROOT, "renderOptions": ROOT + "/RenderOptions", "utils": ROOT + "/Utils",
         "simpleCarMaterial": "Materials/debug_simple", "mediumCarMaterial": "Materials/debug_medium"}],
        "children": [root]}]
