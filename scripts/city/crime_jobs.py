"""Crime jobs of the centre-north: the popups a carried object raises (open the trunk first; no
free place in it), and the car trunks' cargo slots every car prefab already holds (a money bag,
a victim and two wheels)."""

OPEN_TRUNK = 0                          # PopupConfig.Type


def objects(mk):
    return []


def amend(objects, mk):
    """The scene's popup gains the notice asking to open the trunk before loading it."""
    popup = mk.find(objects, "PopupCanvas")["components"][2]
    popup["popups"].append({"type": OPEN_TRUNK, "title": "popup_open_trunk_title",
                            "message": "popup_open_trunk", "localized": True})
