"""Settings, pause screen, notices, info button, map legend, interface toggle and terrain of the play
scene."""
import importlib.util
import os

_spec = importlib.util.spec_from_file_location(
    "city_ui30b_settings", os.path.join(os.path.dirname(os.path.abspath(__file__)), "ui30b_settings.py"))
settings = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(settings)

DESIGNATIONS = ["Home", "Garage", "GasStation", "Showroom", "Service", "Carsharing", "CarSell", "DailyEvent",
                "FreeRideOnline", "Circle", "Sprint", "Drag", "TimeTrial", "Mafia", "Police", "Taxi", "Parking",
                "Outlaw", "PaintService", "SoundService", "CarWash"]

# every preset notice, by its kind's number: (title id, message id)
PRESETS = [
    (0, "popup_open_trunk_title", "popup_open_trunk"),
    (1, "popup_trunk_full_title", "popup_trunk_full"),
    (2, "popup_disconnected_title", "popup_disconnected"),
    (3, "popup_open_oil_tank_title", "popup_open_oil_tank"),
    (4, "popup_no_trunk_title", "popup_no_trunk"),
    (5, "popup_open_oil_tank_title", "popup_open_oil_tank_close_trunk"),
    (6, "popup_no_subs_title", "popup_no_subs"),
    (7, "popup_open_oil_tank_title", "popup_open_oil_tank_open_hood"),
    (8, "popup_electric_car_title", "popup_electric_car"),
    (9, "popup_open_electric_tank_title", "popup_open_electric_tank"),
]


def _label(name, value, text_id, mk):
    t = mk.text(name, value)
    t["components"].append({"type": "TextLocalizableEntity", "ID": text_id})
    return t


def _call(method, **arg):
    c = {"target": "PauseCanvas/PauseScreen", "component": "PauseUI", "method": method}
    c.update(arg)
    return c


def pause_screen(mk):
    """Activated by the scene's pause; decides its buttons at each opening."""
    main = "PauseCanvas/PauseScreen/Main"
    dialog = "PauseCanvas/PauseScreen/ExitDialog"
    return {"name": "PauseScreen", "active": False,
            "components": [mk.rect("PauseScreen"),
                           {"type": "PauseUI", "restartButton": main + "/Restart:Button",
                            "exitMissionButton": main + "/ExitMission:Button",
                            "connectMultiplayerButton": main + "/Connect:Button",
                            "disconnectMultiplayerButton": main + "/Disconnect:Button",
                            "mainUI": main + ":GUIGroup", "exitDialogUI": dialog + ":GUIGroup",
                            "missionManager": "Missions"}],
            "children": [
                {"name": "Background", "components": [mk.rect("Background", size=(1920, 1080)), {"type": "RawImage"},
                                                      {"type": "PauseImage"}]},
                mk.panel("Main", active=True, children=[
                    _label("Title", "Pause", "pause_title", mk),
                    mk.button("Resume", [_call("SetPause", bool=False)]),
                    mk.button("Restart", [_call("OnRestartPressed")]),
                    mk.button("ExitMission", [{"target": dialog, "component": "GUIGroup", "method": "Show"}]),
                    mk.button("Connect", [_call("OnConnectButtonPressed")]),
                    mk.button("Disconnect", [_call("OnDisconnectButtonPressed")]),
                    mk.button("Settings", [{"target": "Settings", "component": "GameSettings", "method": "Show"}]),
                    mk.button("Menu", [_call("SwitchScene", int=1)]),
                ]),
                mk.panel("ExitDialog", children=[
                    _label("Message", "Leave the mission?", "pause_exit_mission_question", mk),
                    mk.button("Yes", [_call("OnExitMissionPressed")]),
                    mk.button("No", [{"target": dialog, "component": "GUIGroup", "method": "Hide"}]),
                ]),
            ]}


def legend_canvas(mk):
    buttons = []
    for name in DESIGNATIONS:
        buttons.append({"name": name, "components": [mk.rect(name), {"type": "Image", "fields": {}},
                                                     {"type": "CanvasGroup"},
                                                     {"type": "LegendBtn", "designation": DESIGNATIONS.index(name) + 1}],
                        "children": [_label("Label", name, "legend_" + name.lower(), mk)]})
    return {"name": "LegendCanvas",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 12}, {"type": "GraphicRaycaster"},
                           {"type": "HideManager"}],
            "children": [{"name": "Legend", "components": [mk.rect("Legend")], "children": buttons}]}


def info_canvas(mk):
    root = "InfoCanvas"
    return {"name": root,
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 11}, {"type": "GraphicRaycaster"},
                           {"type": "InfoButtonUI", "button": root + "/InfoButton", "newImage": root + "/InfoButton/New",
                            "ui": root + "/InfoPanel:GUIGroup"}],
            "children": [
                {"name": "InfoButton", "active": False,
                 "components": [mk.rect("InfoButton"), {"type": "Image", "fields": {}},
                                {"type": "Button", "onClick": [{"target": root, "component": "InfoButtonUI",
                                                                "method": "OnButtonClick"}]}],
                 "children": [{"name": "New", "components": [mk.rect("New"), {"type": "Image", "fields": {}}]}]},
                mk.panel("InfoPanel", children=[
                    _label("Title", "Cars without a place", "info_cars_title", mk),
                    _label("Message", "Some of your cars stand in no garage. Buy a garage place for them.",
                           "info_cars_message", mk),
                    mk.button("Close", [{"target": root + "/InfoPanel", "component": "GUIGroup", "method": "Hide"}]),
                ]),
            ]}


def interface_toggle(mk):
    """The stored switch that hides or shows the on-screen interaction buttons."""
    return {"name": "InterfaceToggleCanvas",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 11}, {"type": "GraphicRaycaster"}],
            "children": [{"name": "InterfaceToggle",
                          "components": [mk.rect("InterfaceToggle"), {"type": "Image", "fields": {}},
                                         {"type": "Toggle", "isOn": True, "onValueChanged": [
                                             {"target": "GlobalEvents", "component": "GlobalEventsBehaviour",
                                              "method": "SetInteractiveUIVisible"}]},
                                         {"type": "VisibleToggle"}],
                          "children": [_label("Label", "Buttons", "interface_toggle", mk)]}]}


def terrain():
    # detail per quality level: Low, Middle, High
    levels = [{"pixelError": 8, "treeDistance": 300, "basemapDistance": 300, "detailDistance": 40, "detailDensity": 0.3},
              {"pixelError": 4, "treeDistance": 1000, "basemapDistance": 1000, "detailDistance": 120, "detailDensity": 0.6},
              {"pixelError": 1, "treeDistance": 2000, "basemapDistance": 2000, "detailDistance": 250, "detailDensity": 1}]
    return {"name": "Terrain", "components": [{"type": "Terrain"},
                                              {"type": "TerrainGameSettings", "terrain": "Terrain:Terrain", "settings": levels}]}


def objects(mk):
    return [
        {"name": "Pause", "components": [{"type": "GamePause", "pauseUI": "PauseCanvas/PauseScreen"}]},
        legend_canvas(mk),
        info_canvas(mk),
        interface_toggle(mk),
        terrain(),
    ]


def amend(objects, mk):
    # the settings window replaces the bare one; the pause screen opens it
    for i, o in enumerate(objects):
        if o.get("name") == settings.ROOT:
            objects[i] = settings.settings_window(mk)
    pause = mk.find(objects, "PauseCanvas")
    pause["children"].append(pause_screen(mk))
    pause["children"].append(mk.button("PauseButton", [{"target": "PauseCanvas/PauseScreen", "component": "PauseUI",
                                                        "method": "SetPause", "bool": True}]))
    popup = mk.find(objects, "PopupCanvas")
    for c in popup["components"]:
        if c.get("type") == "UIPopup":
            c["popups"] = [{"type": t, "title": title, "message": message, "localized": True}
                           for t, title, message in PRESETS]
