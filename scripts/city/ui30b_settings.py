"""The settings window (two tabs, every setting, the graphics buttons and the erase button), shared
by the play scene (amended here) and the main menu (scripts/make_menu_settings.py)."""

ROOT = "Settings"


def _rect(name, mk):
    return mk.rect(name)


def _label(name, value, text_id, mk):
    t = mk.text(name, value)
    t["components"].append({"type": "TextLocalizableEntity", "ID": text_id})
    return t


def _slider(name, setting, text_id, mk, extra=None, children=None):
    path = "%s/%s" % (setting["tab"], name)
    comp = {"type": setting["type"], "slider": path + ":Slider"}
    comp.update(extra or {})
    return {"name": name, "components": [_rect(name, mk), {"type": "Slider"}, comp],
            "children": [_label("Label", setting["label"], text_id, mk)] + (children or [])}


def _toggle(name, text_id, label, mk, group=None, extra=None):
    toggle = {"type": "Toggle", "isOn": False}
    if group:
        toggle["group"] = group
    return {"name": name, "components": [_rect(name, mk), {"type": "Image", "fields": {}}, toggle] + (extra or []),
            "children": [_label("Label", label, text_id, mk)]}


def settings_window(mk, root=ROOT):
    general = root + "/General"
    controls = root + "/Controls"
    mixer = "Audio/MainMixer"
    general_children = [
        _slider("Music", {"tab": general, "type": "MusicVolumeSettings", "label": "Music"}, "settings_music", mk,
                {"audioMixer": mixer}),
        _slider("Sounds", {"tab": general, "type": "SoundsVolumeSettings", "label": "Sounds"}, "settings_sounds", mk,
                {"audioMixer": mixer}),
        _slider("Dirt", {"tab": general, "type": "DirtVolumeSettings", "label": "Dirt speed"}, "settings_dirt", mk,
                {"currentValue": general + "/Dirt/Value:Text"}, [mk.text("Value", "x1")]),
        _slider("Traffic", {"tab": general, "type": "TrafficSettings", "label": "Traffic"}, "settings_traffic", mk),
        {"name": "Resolution",
         "components": [_rect("Resolution", mk),
                        {"type": "ScreenResolutionSettings", "dropdown": general + "/Resolution/Dropdown:Dropdown"}],
         "children": [_label("Label", "Resolution", "settings_resolution", mk),
                      {"name": "Dropdown", "components": [_rect("Dropdown", mk), {"type": "Dropdown"}]}]},
        {"name": "Name",
         "components": [_rect("Name", mk), {"type": "InputField", "characterLimit": 16},
                        {"type": "OnlineNameSettings", "field": general + "/Name:InputField"}],
         "children": [_label("Label", "Online name", "settings_name", mk)]},
        _toggle("Shadows", "settings_shadows", "Shadows", mk,
                extra=[{"type": "ShadowSettings", "prefsTag": "shadows_enabled", "enabledByDefault": True}]),
        _toggle("Damage", "settings_damage", "Car damage", mk,
                extra=[{"type": "DamageSettings", "prefsTag": "car_damage_enabled", "enabledByDefault": True}]),
        {"name": "Graphics", "components": [_rect("Graphics", mk), {"type": "ToggleGroup"}, {"type": "GraphicSettings"}],
         "children": [_label("Label", "Graphics", "settings_graphics", mk)] + [
             _toggle(level, "settings_quality_" + level.lower(), level, mk, group=general + "/Graphics:ToggleGroup")
             for level in ("Low", "Middle", "High")]},
        _label("EraseWarning", "Erases all progress", "settings_erase_warning", mk),
        mk.button("Erase", [{"target": root, "component": "GameSettings", "method": "ClearCloudSave"}]),
    ]
    types = controls + "/ControlType"
    controls_children = [
        _slider("Sensitivity", {"tab": controls, "type": "SentsivitySettings", "label": "Sensitivity"},
                "settings_sensitivity", mk),
        {"name": "ControlType", "components": [_rect("ControlType", mk), {"type": "ToggleGroup"},
                                               {"type": "ControlsTypeSettings"}],
         "children": [_toggle(n, "settings_controls_" + n.lower(), n, mk, group=types + ":ToggleGroup")
                      for n in ("Tilt", "Arrows", "Wheel")]},
    ]
    tab_button = lambda name, text_id: {  # noqa: E731
        "name": name, "components": [_rect(name, mk), {"type": "Image", "fields": {}}, {"type": "ButtonTab"}],
        "children": [_label("Label", name, text_id, mk)]}
    return {
        "name": root, "active": False,
        "components": [_rect(root, mk), {"type": "Canvas", "sortingOrder": 30}, {"type": "GraphicRaycaster"},
                       {"type": "CanvasGroup"}, {"type": "GUIGroup"},
                       {"type": "GameSettings", "ui": root + ":GUIGroup",
                        "selectTabColor": {"r": 1, "g": 0.8, "b": 0.2, "a": 1},
                        "unselectTabColor": {"r": 0.6, "g": 0.6, "b": 0.6, "a": 1},
                        "tabs": [{"button": root + "/Tabs/General:ButtonTab", "tab": general + ":Canvas"},
                                 {"button": root + "/Tabs/Controls:ButtonTab", "tab": controls + ":Canvas"}]}],
        "children": [
            _label("Title", "Settings", "settings_title", mk),
            {"name": "Tabs", "components": [_rect("Tabs", mk)],
             "children": [tab_button("General", "settings_tab_general"), tab_button("Controls", "settings_tab_controls")]},
            {"name": "General", "components": [_rect("General", mk), {"type": "Canvas"}], "children": general_children},
            {"name": "Controls", "components": [_rect("Controls", mk), {"type": "Canvas"}], "children": controls_children},
            mk.button("Close", [{"target": root, "component": "GUIGroup", "method": "Hide"}]),
        ],
    }
