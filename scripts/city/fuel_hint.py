"""The fuel-pickup hint on the pickups' canvas: a one-time panel whose text and picture follow the
current car's engine type (canisters or batteries); it pauses the game while open."""

PATH = "PickupsCanvas/FuelTutorial"


def objects(mk):
    return []


def amend(objects, mk):
    close = mk.button("Close", [{"target": PATH, "component": "FuelSimpleTutorial", "method": "Hide"}])
    picture = {"name": "Picture", "components": [mk.rect("Picture", (0, 60), (160, 160)), {"type": "Image"}]}
    hint = mk.panel("FuelTutorial", extra=[{"type": "FuelSimpleTutorial", "id": "fuel_pickup_tutorial", "pause": True,
                                            "messageText": PATH + "/Message:Text", "image": PATH + "/Picture:Image"}],
                    children=[mk.text("Message"), picture, close])
    mk.find(objects, "PickupsCanvas").setdefault("children", []).append(hint)
