"""Interstitials once 30 s into play, the achievements and analytics listeners, and the rate
dialog: five stars choose the store page or the support mail, and the share button."""

DIALOG = "RateCanvas/RateDialog"
PANEL = DIALOG + "/Panel"


def stars(mk):
    row = [{"name": str(i + 1), "components": [mk.rect(str(i + 1), (-120 + 60 * i, 0), (50, 50)), {"type": "Toggle"}]}
           for i in range(5)]
    changed = [{"target": DIALOG, "component": "AppRater", "method": "OnRatingChanged"}]
    return {"name": "Stars", "components": [mk.rect("Stars", (0, 40), (300, 60)),
                                            {"type": "RatingBar", "onRatingChanged": changed}],
            "children": row}


def objects(mk):
    call = lambda method: [{"target": DIALOG, "component": "AppRater", "method": method}]
    dialog = {"name": "RateDialog",
              "components": [mk.rect("RateDialog"),
                             {"type": "AppRater", "mainUI": PANEL, "email": "help@drivo.example.org",
                              "emailButton": PANEL + "/Email:Button", "rateButton": PANEL + "/Rate:Button"}],
              "children": [mk.panel("Panel", children=[mk.text("Title", "Do you like the game?"), stars(mk),
                                                         mk.button("Email", call("SendEmail")),
                                                         mk.button("Rate", call("OpenMarketPage")),
                                                         mk.button("Close", call("Hide"))])]}
    return [
        {"name": "Ads", "components": [{"type": "AdsShower"}]},
        {"name": "Achievements", "components": [{"type": "SocialAchievements"}]},
        {"name": "Analytics", "components": [{"type": "LudoAnalyticsManager"}]},
        {"name": "RateCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 30}],
         "children": [dialog]},
    ]


def amend(objects, mk):
    pass
