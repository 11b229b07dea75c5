"""The text-decal renderer of the car painting, "DynamicDecal", far below the city (y -500):
its first child "TextRender" stays inactive but for the one render of each text decal. In it
an orthographic camera looks at a 2 x 0.5 m label 1 m ahead and renders it, white on clear, into
the 512 x 128 render texture "Textures/DecalText", whose red channel then masks the stroke.
"""

DECAL_TEXT_TEXTURE = "Textures/DecalText"
DECAL_LAYER = 4     # only texture cameras draw labels; this layer holds nothing else


def objects(mk):
    camera = {"name": "Camera", "layer": DECAL_LAYER, "components": [{
        "type": "Camera", "orthographic": True, "orthographicSize": 0.25, "nearClipPlane": 0.1,
        "farClipPlane": 5, "cullingMask": 1 << DECAL_LAYER, "clearFlags": 2,
        "backgroundColor": {"r": 0, "g": 0, "b": 0, "a": 0}, "targetTexture": DECAL_TEXT_TEXTURE}]}
    label = {"name": "Label", "layer": DECAL_LAYER, "position": [0, 0, 1], "scale": [0.005, 0.005, 0.005],
             "components": [{"type": "RectTransform", "sizeDelta": [400, 100]},
                            {"type": "Text", "text": "", "fontSize": 60, "alignment": 4,
                             "font": "Fonts/DejaVuSans", "fontStyle": 0}]}
    render = {"name": "TextRender", "active": False, "children": [camera, label]}
    return [{"name": "DynamicDecal", "tag": "DynamicDecal", "position": [0, -500, 0], "children": [render]}]


def amend(objects, mk):
    pass
