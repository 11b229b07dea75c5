"""Pickups, the counted coin route, weapon pickups and near-camera scenery of the demo city.

  - "Pickups/CoinSpawner": two random coins on three pavement points west of the main street
    (x -7, z 25..45), refilled every 60 minutes, the first pick-up held behind a one-time hint;
  - "Pickups/BonusCoin": one coin on one of two points east of it (x 7, z 70 and 80), back
    60 minutes after it was taken, with its timer on the pickups canvas;
  - "Pickups/Canister": a reserve canister west of the street (x -7, z 90), its model following
    the engine of the current car;
  - "Pickups/RouteCoins": ten coins 5 m apart on the northbound lane (x 2.5, z 130..175), taken
    once for good, 5000 coins more for the tenth;
  - "Pickups/PistolPickup", "Pickups/BatPickup": the weapons, north of the free garage;
  - "Scenery": a kiosk and a bench shown only while the camera is within 150 m;
  - "FPSCanvas/WeaponControls": the on-foot screen's weapon controls and menu.
Traffic cars (layer 10) pass through them all: the item templates' masks take only the player
(layer 9) and the player's cars (8).
"""

COIN = "prefabs/pickups/coin"
CANISTER = "prefabs/pickups/canister"
THUMB_LAYER = 12


def points(coords):
    return {"name": "Points", "components": [{"type": "Points"}],
            "children": [{"name": "P%d" % (i + 1), "position": list(c)} for i, c in enumerate(coords)]}


def coin(name, at):
    return {"prefab": COIN, "name": name, "position": list(at)}


def weapon_pickup(name, weapon_id, at):
    return {"name": name, "position": list(at), "layer": THUMB_LAYER, "components": [
        {"type": "WeaponPickup", "weaponId": weapon_id, "unlockAtPickup": True},
        {"type": "ButtonThumb", "attachedObject": "Pickups/%s:WeaponPickup" % name}]}


def canvas(mk):
    close = mk.button("Close", [{"target": "PickupsCanvas/PickupTutorial", "component": "SimpleTutorialUI",
                                 "method": "Hide"}])
    tutorial = mk.panel("PickupTutorial", extra=[{"type": "SimpleTutorialUI", "id": "pickup_tutorial"}],
                        children=[mk.text("Message", "Coins and canisters lie in the city: drive or walk into them."),
                                  close])
    coin_popup = mk.panel("CoinPopup", children=[mk.text("Message", "+ coins")])
    coin_popup["components"][2] = {"type": "TimedPopup", "durationSeconds": 2}
    remaining = mk.panel("Remaining", active=True, children=[mk.text("Time")])
    available = mk.panel("Available", children=[mk.text("Message", "Bonus coin is back")])
    timer = {"name": "BonusTimer", "components": [mk.rect("BonusTimer"), {
        "type": "WorldPickupTimer", "worldPickup": "Pickups/BonusCoin:WorldPickupStatic",
        "remaining": "PickupsCanvas/BonusTimer/Remaining:GUIGroup",
        "available": "PickupsCanvas/BonusTimer/Available:GUIGroup",
        "timeRemainigText": "PickupsCanvas/BonusTimer/Remaining/Time:Text"}],
        "children": [remaining, available]}
    count = mk.panel("RouteCount", children=[mk.text("Count")])
    count["components"][2] = {"type": "TimedPopup", "durationSeconds": 2}
    counter = {"name": "RouteCounter", "components": [mk.rect("RouteCounter"), {
        "type": "WorldPickupCounterUI", "counter": "Pickups/RouteCoins:WorldPickupItemCounter",
        "ui": "PickupsCanvas/RouteCounter/RouteCount:TimedPopup",
        "countText": "PickupsCanvas/RouteCounter/RouteCount/Count:Text"}], "children": [count]}
    return {"name": "PickupsCanvas", "layer": 5,
            "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
            "children": [tutorial, coin_popup, timer, counter]}


def objects(mk):
    pickups = {"name": "Pickups", "children": [
        {"name": "CoinSpawner", "components": [{
            "type": "WorldPickup", "prefabs": [COIN], "count": 2, "updateTimeMinutes": 60,
            "tutorial": "PickupsCanvas/PickupTutorial:SimpleTutorialUI",
            "pickupPopup": "PickupsCanvas/CoinPopup:TimedPopup"}],
         "children": [points([(-7, 0.8, 25), (-7, 0.8, 35), (-7, 0.8, 45)])]},
        {"name": "BonusCoin", "components": [{
            "type": "WorldPickupStatic", "id": "bonus_coin", "updateMinutes": 60, "prefab": COIN,
            "pickupPopup": "PickupsCanvas/CoinPopup:TimedPopup"}],
         "children": [points([(7, 0.8, 70), (7, 0.8, 80)])]},
        {"prefab": CANISTER, "name": "Canister", "position": [-7, 0.8, 90]},
        {"name": "RouteCoins", "components": [{
            "type": "WorldPickupItemCounter", "id": "route_coins",
            "additionalRewards": [{"count": 10, "reward": 5000}]}],
         "children": [coin("Coin%02d" % (i + 1), (2.5, 0.8, 130 + 5 * i)) for i in range(10)]},
        weapon_pickup("PistolPickup", "pistol", (-10, 1, -48)),
        weapon_pickup("BatPickup", "bat", (-10, 1, -44)),
    ]}
    scenery = {"name": "Scenery", "children": [
        {"name": "KioskSpawner", "position": [-9, 0, 60], "components": [
            {"type": "PrefabSpawner", "spawnDistance": 150, "prefab": "prefabs/spawned/kiosk"}]},
        {"name": "BenchSpawner", "position": [9, 0, 100], "components": [
            {"type": "PrefabSpawner", "spawnDistance": 150, "prefab": "prefabs/spawned/bench"}]},
    ]}
    return [pickups, scenery, canvas(mk)]


def amend(objects, mk):
    # The on-foot screen's weapon controls: the fire button, crosshair, ammunition and the menu,
    # switched on and off by the screen in place of its empty weapons panel.
    screen = mk.find(objects, "FPSCanvas")
    screen.setdefault("children", []).append({"prefab": "prefabs/ui/weapon_controls", "name": "WeaponControls"})
    screen.setdefault("overrides", {})[".:FPSCanvas"] = {"weaponUI": "FPSCanvas/WeaponControls"}
    manager = mk.find(objects, "WeaponManager")
    manager["components"][0]["ui"] = "FPSCanvas/WeaponControls:WeaponUI"
