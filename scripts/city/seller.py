"""The car seller in the demo city: a drive-in zone east of WestStreet, south-west of the centre,
its exit point for the player's next car outside the zone, and the seller's panel (picture, name,
the two price rows stacked by a column, the sell button or the cannot-sell note, and the close
button) with the preloader shown during a sale."""

SITE = (-150, -110, -150, -110)       # x0, x1, z0, z1 of the ground the seller claims
ZONE_AT = [-130, 0, -130]
ZONE = [8, 4, 10]                     # one car's bay, entered from the south
EXIT = [0, 0.6, 14]                   # the next car stands here, 9 m beyond the zone's north edge
CAR_MASK = 1 << 8
PANEL = "SellerCanvas/Panel"


def _localized(mk, name, text_id, value):
    label = mk.text(name, value)
    label["components"].append({"type": "TextLocalizableEntity", "ID": text_id})
    return label


def _price_row(mk, name):
    row = {"name": name, "components": [mk.rect(name, size=(300, 40))],
           "children": [{"name": "Icon", "components": [mk.rect("Icon", size=(40, 40)), {"type": "Image", "fields": {}}]},
                        mk.text("Amount")]}
    return row


def _button(mk, name, method, text_id, value):
    b = mk.button(name, [{"target": PANEL, "component": "CarSellerUI", "method": method}])
    b["children"] = [_localized(mk, "Label", text_id, value)]
    return b


def seller_canvas(mk):
    panel = mk.panel("Panel", fade=0.2, extra=[
        {"type": "LayoutGroup", "spacing": 8, "padding": 16},
        {"type": "CarSellerUI",
         "carImage": PANEL + "/Picture:Image", "carNameText": PANEL + "/Name:Text",
         "carPriceCoins": PANEL + "/Coins", "carPriceCoinsText": PANEL + "/Coins/Amount:Text",
         "carPriceBlueprints": PANEL + "/Blueprints", "carPriceBlueprintsText": PANEL + "/Blueprints/Amount:Text",
         "ui": PANEL + ":GUIGroup", "preloader": "SellerCanvas/Preloader:GUIGroup",
         "availableUI": PANEL + "/Sell", "unavailableUI": PANEL + "/CannotSell"}],
        children=[
            _localized(mk, "Title", "car_seller_title", "Sell your car"),
            {"name": "Picture", "components": [mk.rect("Picture", size=(300, 150)), {"type": "Image", "fields": {}}]},
            mk.text("Name"),
            _price_row(mk, "Coins"),
            _price_row(mk, "Blueprints"),
            _button(mk, "Sell", "Sell", "car_seller_sell", "Sell"),
            _localized(mk, "CannotSell", "car_seller_cannot_sell", "This car cannot be sold"),
            _button(mk, "Close", "Close", "car_seller_close", "Drive away"),
        ])
    return {
        "name": "SellerCanvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
        "children": [panel, mk.panel("Preloader", fade=0.5)],
    }


def car_seller(mk):
    zone = mk.box("CarSeller", ZONE_AT, ZONE, trigger=True, extra=[
        {"type": "CarSeller", "ui": PANEL + ":CarSellerUI", "spawnPoint": "CarSeller/Exit"}])
    zone["components"][0]["center"] = [0, ZONE[1] / 2, 0]
    zone["children"] = [{"name": "Exit", "position": EXIT}]
    return zone


def objects(mk):
    return [car_seller(mk), seller_canvas(mk)]


def amend(objects, mk):
    mk.clear_site(objects, *SITE)
