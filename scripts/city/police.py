"""The road post on the north street: an outer zone across the street that watches the player's car,
an inner zone at its eastern end, a police car with its horn and flashing bar beside the road, a
policeman at the roadside, and the play scene's police panel (speed panel and stop panel)."""

POST_X = -140         # between the north-west corner and the north crosswalk
POST_Z = 200          # the north street's centre line, off the default play's runs
CANVAS = "PoliceCanvas"


def color(r, g, b):
    return {"r": r, "g": g, "b": b, "a": 1}


def post(mk):
    # the inner zone in the middle of a long outer zone: a car caught there either way comes to
    # a halt before it leaves the post, where it can pay
    inner = mk.box("Inner", [0, 0, 0], [4, 4, 16], trigger=True, extra=[{"type": "PolicePostTrigger"}])
    return mk.box("PolicePost", [POST_X, 2, POST_Z], [60, 4, 20], trigger=True,
                  extra=[{"type": "PolicePost", "limitSpeed": 90, "speedLimitTicket": 100, "hitPolicemanTicket": 500,
                          "mask": mk.CAR_MASK,
                          "cars": ["prefabs/spawned/police_post_car"], "carSpawn": "PolicePost/CarSpawn",
                          "policemans": ["prefabs/spawned/policeman"], "policemanSpawn": "PolicePost/PolicemanSpawn"}],
                  children=[inner,
                            # beside the run, out of both zones
                            {"name": "CarSpawn", "position": [0, -2, -12.5], "rotation": [0, 90, 0]},
                            {"name": "PolicemanSpawn", "position": [6, -2, -8], "rotation": [0, 0, 0]}])


def canvas(mk):
    c = CANVAS + "/"
    speed = mk.panel("Speed", children=[
        mk.localized("Title", "Police post", "police_post_title"),
        {"name": "Indicator", "components": [mk.rect("Indicator", size=(48, 48)), {"type": "Image"}]},
        mk.text("Limit", "90"),
        mk.localized("OverLimit", "Slow down!", "police_post_over_limit"),
    ])
    stop = mk.panel("Stop", children=[
        mk.text("Reason"),
        mk.localized("FineLabel", "Fine", "police_post_fine"),
        mk.text("Price", "100"),
        mk.button("Pay", [{"target": CANVAS, "component": "PoliceUI", "method": "OnPayButtonPressed"}]),
        mk.button("Surrender", [{"target": CANVAS, "component": "PoliceUI", "method": "OnSurrenderButtonPressed"}]),
    ])
    # green while slow, yellow half way, red at the limit and above
    gradient = {"colorKeys": [{"color": color(0.2, 0.9, 0.2), "time": 0}, {"color": color(1, 0.9, 0.1), "time": 0.5},
                              {"color": color(1, 0.1, 0.1), "time": 1}],
                "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 1, "time": 1}]}
    return {"name": CANVAS,
            "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
                           {"type": "PoliceUI", "log": True, "ui": c + "Speed:GUIGroup", "image": c + "Speed/Indicator:Image",
                            "speedText": c + "Speed/Limit:Text", "speedLimitText": c + "Speed/OverLimit:Text",
                            "speedColorGradient": gradient, "stopUI": c + "Stop:GUIGroup",
                            "reasonText": c + "Stop/Reason:Text", "priceText": c + "Stop/Price:Text",
                            "speedLimitReasonTextId": "police_reason_speed_limit",
                            "hitPolicemanReasonTextId": "police_reason_hit_policeman"}],
            "children": [speed, stop]}


def objects(mk):
    return [post(mk), canvas(mk)]


def amend(objects, mk):
    # the police car and the policeman stand south of the street, where blocks were
    mk.clear_site(objects, POST_X - 30, POST_X + 30, POST_Z - 16, POST_Z - 5)
