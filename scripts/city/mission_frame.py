"""The mission frame of the play scene: the countdown with its preview camera and panel, and the
day and night cycle with its sun."""


def countdown(mk):
    final_popup = mk.panel("Go", children=[mk.text("Text", "GO!")])
    # The final popup hides itself a moment after the start.
    final_popup["components"] = [c if c["type"] != "GUIGroup" else {"type": "TimedPopup", "durationSeconds": 1.5}
                                 for c in final_popup["components"]]
    return {
        "name": "Countdown",
        "components": [{"type": "CountdownController", "camera": "Countdown/PreviewCamera:CountDownCamera",
                        "countDownUI": "CountdownCanvas:CountDownUI"}],
        "children": [
            {"name": "PreviewCamera", "components": [{"type": "Camera"}, {"type": "CountDownCamera"}]},
        ],
    }, {
        "name": "CountdownCanvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                       {"type": "CountDownUI", "ui": "CountdownCanvas/Number:GUIGroup",
                        "finalPopup": "CountdownCanvas/Go:TimedPopup",
                        "countdownText": "CountdownCanvas/Number/Text:Text"}],
        "children": [mk.panel("Number", children=[mk.text("Text", "3")]), final_popup],
    }


def objects(mk):
    controller, canvas = countdown(mk)
    # the scene's EnvironmentController (the sun, day and night) is street_lights.py's
    return [controller, canvas]
