"""Online play's part of the play scene: the word filter (loaded once, kept across scene loads) and
the notice shown when the online connection drops."""

DISCONNECTED = 2  # PopupConfig.Type


def objects(mk):
    return [{"name": "BadWordsFilterProxy", "components": [{"type": "BadWordsFilterProxy"}]}]


def amend(objects, mk):
    popup = mk.find(objects, "PopupCanvas")
    if popup is None:
        return
    for c in popup["components"]:
        if c.get("type") == "UIPopup":
            c["popups"].append({"type": DISCONNECTED, "title": "popup_disconnected_title",
                                "message": "popup_disconnected_message", "localized": True})
