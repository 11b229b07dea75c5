"""The objective markers' manager: missions, garages and the gas station show their on-screen
markers through it; without it in the scene they show none."""


def objects(mk):
    return [{
        "name": "TargetsCanvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CameraTargetManager"}],
    }]
