#!/usr/bin/env python3
"""Writes the main menu's timed bonuses into data/scenes/main_menu.json: the daily bonus panel with
its window of seven cards, the twenty-minute bonus panel, and the run-long twenty-minute controller
(the rest of the menu is written by hand or by make_menu_settings.py)."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_city as mk  # noqa: E402

ROOT = "Canvas/TimedBonus"
# Day by day: the card's kind and amount.
CARDS = [("MoneyTimedBonus", 500), ("BlueprintTimedBonus", 2), ("MoneyTimedBonus", 1000), ("CanisterTimedBonus", 1),
         ("BlueprintTimedBonus", 3), ("MoneyTimedBonus", 2000), ("CanisterTimedBonus", 2)]


def card(day, kind, amount):
    name = "Card%d" % day
    path = "%s/Window/%s" % (ROOT, name)
    return {"name": name,
            "components": [mk.rect(name, (-450 + 150 * (day - 1), 0), (140, 200)),
                           {"type": kind, "money": amount, "moneyTextFormatID": "daily_bonus_amount",
                            "dayTextFormatID": "daily_bonus_day", "earn": path + "/Earn", "earned": path + "/Earned",
                            "dayText": path + "/Day", "moneyText": path + "/Money"}],
            "children": [mk.text("Day"), mk.text("Money"),
                         dict(mk.button("Earn", [{"target": path, "component": kind, "method": "Earn"}]), active=False),
                         dict(mk.text("Earned", "✓"), active=False)]}


def daily_bonus():
    panel = mk.panel("Panel", active=True, children=[
        dict(mk.button("Button", [{"target": ROOT + "/Window", "component": "GUIGroup", "method": "Show"}]), active=False),
        mk.text("Load", "..."),
        dict(mk.panel("Locked", active=False, children=[mk.text("Time")]), components=[mk.rect("Locked")]),
        dict(mk.text("Unlocked", "!"), active=False),
        dict(mk.text("NoConnection", "no_connection"), active=False)])
    window = mk.panel("Window", children=[card(i + 1, k, a) for i, (k, a) in enumerate(CARDS)] + [
        mk.button("Close", [{"target": ROOT + "/Window", "component": "GUIGroup", "method": "Hide"}])])
    loading = dict(mk.text("Loading", "..."), active=False)
    return {"name": "TimedBonus", "active": False,
            "components": [mk.rect("TimedBonus"), {"type": "CanvasGroup"},
                           {"type": "TimedBonusController", "mainUI": ROOT + "/Window", "panelUI": ROOT + "/Panel",
                            "buttonUI": ROOT + "/Panel/Button", "loadUI": ROOT + "/Panel/Load",
                            "lockedUI": ROOT + "/Panel/Locked", "unlockedUI": ROOT + "/Panel/Unlocked",
                            "noConnection": ROOT + "/Panel/NoConnection", "timeText": ROOT + "/Panel/Locked/Time",
                            "bonusClip": "mission_complete", "volume": 1, "loadingPanel": ROOT + "/Loading"}],
            "children": [panel, window, loading]}


def twenty_min():
    group = "Canvas/TwentyMin/Group"
    return {"name": "TwentyMin",
            "components": [mk.rect("TwentyMin"),
                           {"type": "TwentyMinMenu", "loadingPanel": group + "/Loading", "timerPanel": group + "/Timer",
                            "noConnectPanel": group + "/NoConnect", "nextDayPanel": group + "/NextDay",
                            "timeText": group + "/Timer/Time"}],
            "children": [mk.panel("Group", active=True, children=[
                mk.text("Loading", "..."),
                dict(mk.text("Timer"), children=[mk.text("Time", "20:00")]),
                mk.text("NoConnect", "no_connection"),
                mk.text("NextDay", "✓")])]}


def main():
    path = os.path.join(HERE, "..", "data", "scenes", "main_menu.json")
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    objects = [o for o in scene["objects"] if o.get("name") != "TwentyMinBonus"]
    canvas = mk.find(objects, "Canvas")
    for i, child in enumerate(canvas["children"]):
        if child.get("name") == "TimedBonus":
            canvas["children"][i] = daily_bonus()
        elif child.get("name") == "TwentyMin":
            canvas["children"][i] = twenty_min()
    objects.append({"name": "TwentyMinBonus", "components": [{"type": "TwentyMinBonusController"}]})
    scene["objects"] = objects
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
