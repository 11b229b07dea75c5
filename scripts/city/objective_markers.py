"""The objective markers' manager: missions, garages and the gas station show their on-screen
markers through it; without it in the scene they show none. Markers are pooled copies of the
shipped template, kept inside the screen less a margin, and a preview flies them to a spot in the
upper middle of the screen."""

MARGIN = 40  # pixels kept clear at the screen's edges


def objects(mk):
    white = {"r": 1, "g": 1, "b": 1, "a": 1}
    return [{
        "name": "TargetsCanvas",
        "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       {"type": "Canvas"},
                       {"type": "CameraTargetManager", "targetTemplate": "prefabs/ui/objective_marker",
                        "defaultTarget": "Icons/marker_target", "defaultArrow": "Icons/marker_arrow",
                        "defaultColor": white, "targetRect": "TargetsCanvas/Area:RectTransform",
                        "previewPosition": "TargetsCanvas/PreviewSpot:RectTransform"}],
        "children": [
            {"name": "Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                             "pivot": [0, 0], "sizeDelta": [-2 * MARGIN, -2 * MARGIN]}]},
            {"name": "PreviewSpot", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.7],
                                                    "anchorMax": [0.5, 0.7], "sizeDelta": [0, 0]}]},
        ],
    }]
