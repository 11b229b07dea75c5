"""The mission screens of the demo city: the popup notices, the mission screen with its cover,
trigger panel, entry dialog and result panels, the first-completion popups, and the templates the
missions put on their targets. The missions themselves and their zones come with each mission."""

MISSION_UI = "MissionCanvas:MissionUI"
GIRL = "Missions/GirlDefault"
MISSION_ICON = "Icons/crosshair"


def timed_popup(name, children, mk):
    """A panel that hides itself after its time; shown is active, so it starts hidden."""
    return {"name": name, "active": False,
            "components": [mk.rect(name), {"type": "CanvasGroup"},
                           {"type": "TimedPopup", "fade": True, "fadeDuration": 0.2, "durationSeconds": 8}],
            "children": children}


def popup_canvas(mk):
    presets = [
        # TRUNK_FULL, MISSION_UNAVAILABLE_WITHOUT_TRUNK, MISSION_UNAVAILABLE_FOR_ELECTRIC_CAR
        {"type": 1, "title": "popup_trunk_full_title", "message": "popup_trunk_full", "localized": True},
        {"type": 4, "title": "popup_no_trunk_title", "message": "popup_no_trunk", "localized": True},
        {"type": 8, "title": "popup_electric_car_title", "message": "popup_electric_car", "localized": True},
    ]
    return {
        "name": "PopupCanvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 20},
                       {"type": "UIPopup", "popupTransform": "PopupCanvas/Popup",
                        "title": "PopupCanvas/Popup/Title:Text", "message": "PopupCanvas/Popup/Message:Text",
                        "popups": presets}],
        "children": [timed_popup("Popup", [mk.text("Title"), mk.text("Message")], mk)],
    }


def call(method, path="MissionCanvas", component="MissionUI"):
    return [{"target": path, "component": component, "method": method}]


def trigger_panel(mk):
    """The start zone's panel: name and icon, outlined, with the details button."""
    outline = {"type": "Outline"}
    name = mk.text("Name")
    name["components"] += [dict(outline), {"type": "TextBlinker", "text": "MissionCanvas/TriggerUI/Panel/Name:Text"}]
    details = mk.localized("Details", "Details", "mission_details")
    details["components"] += [{"type": "Image", "fields": {}}, {"type": "Button"}, dict(outline)]
    return {
        "name": "TriggerUI",
        "components": [mk.rect("TriggerUI"), {
            "type": "OnMissionTriggerUI", "root": "MissionCanvas/TriggerUI/Panel:GUIGroup",
            "icon": "MissionCanvas/TriggerUI/Panel/Icon:Image", "missionName": "MissionCanvas/TriggerUI/Panel/Name:Text",
            "detailsButton": "MissionCanvas/TriggerUI/Panel/Details:Button",
            "blinker": "MissionCanvas/TriggerUI/Panel/Name:TextBlinker",
            "outlines": ["MissionCanvas/TriggerUI/Panel/Name:Outline", "MissionCanvas/TriggerUI/Panel/Details:Outline"],
            "allEnterMissionUI": ["MissionCanvas/EntryDialog:EnterMissionUI"]}],
        "children": [mk.panel("Panel", fade=0.2, children=[
            {"name": "Icon", "components": [mk.rect("Icon"), {"type": "Image", "fields": {}}]}, name, details])],
    }


def entry_dialog(mk):
    """The entry dialog, a canvas of its own: name, description, character, icon, reward with its
    double-reward mark, and the start and cancel buttons or the lock time."""
    d = "MissionCanvas/EntryDialog/Panel/"
    image = lambda n: {"name": n, "components": [mk.rect(n), {"type": "Image", "fields": {}}]}
    accept = mk.localized("Accept", "Start", "mission_start")
    accept["components"] += [{"type": "Image", "fields": {}}, {"type": "Button"}]
    cancel = mk.localized("Cancel", "Cancel", "mission_cancel")
    cancel["components"] += [{"type": "Image", "fields": {}}, {"type": "Button"}]
    return {
        "name": "EntryDialog",
        "components": [mk.rect("EntryDialog"), {"type": "Canvas", "sortingOrder": 10}, {"type": "GraphicRaycaster"}, {
            "type": "EnterMissionUI", "root": "MissionCanvas/EntryDialog:Canvas", "rootGroup": d[:-1] + ":GUIGroup",
            "missionNameText": d + "Name:Text", "girlImage": d + "Girl:Image", "missionIconImage": d + "Icon:Image",
            "missionDescriptionText": d + "Description:Text", "backgroundUp": d + "BackgroundUp:Image",
            "backgroundLow": d + "BackgroundLow:Image", "doubleReward": d + "DoubleReward:GUIGroup",
            "money": d + "Money", "reward": d + "Money/Reward:Text", "additionalText": d + "Extra/Text:Text",
            "additionalTextGroup": d + "Extra:GUIGroup", "lockTimerUI": d + "Lock:GUIGroup",
            "enterUI": d + "Enter:GUIGroup", "lockTimerText": d + "Lock/Time:Text",
            "acceptButton": d + "Enter/Accept:Button", "cancelButton": d + "Cancel:Button"}],
        "children": [mk.panel("Panel", fade=0.2, children=[
            image("BackgroundUp"), image("BackgroundLow"), image("Girl"), image("Icon"),
            mk.text("Name"), mk.text("Description"),
            mk.panel("DoubleReward", active=True, children=[mk.localized("Label", "x2 the first time", "mission_double_reward")]),
            {"name": "Money", "components": [mk.rect("Money")], "children": [mk.text("Reward")]},
            mk.panel("Extra", children=[mk.text("Text")]),
            mk.panel("Lock", children=[mk.localized("Label", "Available again in", "mission_locked"), mk.text("Time")]),
            mk.panel("Enter", active=True, children=[accept]),
            cancel,
        ])],
    }


def mission_canvas(mk):
    c = "MissionCanvas/"
    restart = mk.localized("Restart", "Restart", "mission_restart")
    restart["components"] += [{"type": "Image", "fields": {}}, {"type": "Button", "onClick": call("RestartMission")}]
    finish = mk.localized("Finish", "Finish", "mission_finish")
    finish["components"] += [{"type": "Image", "fields": {}}, {"type": "Button", "onClick": call("OnFinishMission")}]
    leave = mk.localized("Leave", "Leave", "mission_leave")
    leave["components"] += [{"type": "Image", "fields": {}}, {"type": "Button", "onClick": call("CloseMission")}]
    return {
        "name": "MissionCanvas",
        "components": [
            {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 5}, {"type": "GraphicRaycaster"},
            # the play scene's texts in the player's language (mission names, popups, labels)
            {"type": "TextLocalizationManager"},
            {"type": "MissionUI",
             "onTriggerUI": c + "TriggerUI:OnMissionTriggerUI", "newEnterDialog": c + "EntryDialog:EnterMissionUI",
             "enterConfig": {"nameID": "mission_default_name", "descriptionID": "mission_default_description",
                             "girlImageData": GIRL,
                             "missionImage": {"icon": MISSION_ICON, "color": {"r": 1, "g": 0.8, "b": 0.2, "a": 1}},
                             "backgroundColor": {"r": 0.1, "g": 0.15, "b": 0.3, "a": 1}},
             "failReasonText": c + "Fail/Reason:Text", "exitDialog": c + "ExitDialog:GUIGroup",
             "preloaderUI": c + "Cover:GUIGroup", "mainUI": c + "Main:GUIGroup", "finishUI": c + "Finish:GUIGroup",
             "failUI": c + "Fail:GUIGroup", "doubleRewardUI": c + "Finish/DoubleReward:GUIGroup",
             "timerUI": c + "Main/Timer:GUIGroup", "timer": c + "Main/Timer/Time:Text",
             # white while time is plenty, red as it runs out (a count-down's share goes to 0)
             "timerGradient": {"colorKeys": [{"color": {"r": 1, "g": 0.2, "b": 0.2, "a": 1}, "time": 0},
                                             {"color": {"r": 1, "g": 1, "b": 1, "a": 1}, "time": 0.3}],
                               "alphaKeys": [{"alpha": 1, "time": 0}]},
             "reward": c + "Main/Reward:Text", "finalReward": c + "Finish/Reward:Text",
             "blueprintPanel": c + "Finish/Blueprint"}],
        "children": [
            mk.panel("Cover", fade=0.5, extra=[{"type": "PreloaderUI", "guiGroup": c + "Cover:GUIGroup"}]),
            trigger_panel(mk),
            entry_dialog(mk),
            mk.panel("Main", children=[mk.text("Reward"), mk.panel("Timer", children=[mk.text("Time")])]),
            mk.panel("Finish", fade=0.2, children=[
                mk.localized("Title", "Mission complete!", "mission_complete"), mk.text("Reward"),
                mk.panel("DoubleReward", children=[mk.localized("Label", "x2", "mission_double_reward")]),
                {"name": "Blueprint", "active": False, "components": [mk.rect("Blueprint")],
                 "children": [mk.localized("Label", "Blueprint", "blueprints")]}]),
            mk.panel("Fail", fade=0.2, children=[
                mk.localized("Title", "Mission failed", "mission_failed"), mk.text("Reason"), restart]),
            mk.panel("ExitDialog", children=[mk.localized("Question", "Finish the mission here?", "mission_exit"),
                                             finish, leave]),
        ],
    }


def mission_popups(mk):
    """Popups of first completions and of the twenty-minute bonus, stacked by a layout group."""
    p = "MissionPopups/"
    return {
        "name": "MissionPopups",
        "components": [mk.rect("MissionPopups"), {"type": "Canvas", "sortingOrder": 15},
                       {"type": "LayoutGroup", "spacing": 10, "padding": 20},
                       {"type": "MissionPopupController", "layout": "MissionPopups:LayoutGroup",
                        "popups": [{"popup": p + "NewMissions:TimedPopup",
                                    "missions": ["Missions/FirstLaunch:FirstLaunchMission"]},
                                   {"popup": p + "Garages:TimedPopup",
                                    "missions": ["Missions/FirstLaunch:FirstLaunchMission"]}],
                        "bonusPopup": {"popup": p + "Bonus:TimedPopup"}}],
        "children": [
            timed_popup("NewMissions", [mk.localized("Text", "New missions are on the map", "popup_new_missions")], mk),
            timed_popup("Garages", [mk.localized("Text", "Buy garages for more cars", "popup_garages")], mk),
            timed_popup("Bonus", [mk.localized("Text", "Your bonus is ready", "popup_bonus_ready")], mk),
        ],
    }


def objects(mk):
    return [popup_canvas(mk), mission_canvas(mk), mission_popups(mk)]


def amend(objects, mk):
    """The scene's missions use the mission screen and the missions' target templates."""
    for name in ("FirstLaunch", "GameTutorial", "TestDrive"):
        mission = mk.find(objects, "Missions/" + name)
        fields = mission["components"][0]
        fields["targetPrefab"] = "prefabs/missions/target_marker"
        fields["thumbPrefab"] = "prefabs/missions/character_thumb"
        fields["ui"] = MISSION_UI
