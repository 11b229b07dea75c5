"""Online play's part of the demo city. In the play scene: the word filter (loaded once, kept across
scene loads), the notice shown when the online connection drops, and the online screens: the
connection dialog opened from the pause screen, the loading cover, the room's occupancy, the
networking panel, the arrivals and the chat (scene view 1 on every player). The online scene
(build index 3, loaded beside the play scene) holds the free ride with its eight spawn points."""

DISCONNECTED = 2  # PopupConfig.Type
CANVAS = "OnlineCanvas"
MAIN = CANVAS + "/Main"
DIALOG = CANVAS + "/Dialog"
PANEL = DIALOG + "/Panel"
CHAT = MAIN + "/Chat"
CHAT_VIEW_ID = 1
CAR_MASK = 1 << 8
# The eastbound lane east of the central crossing, empty while online (city life stops).
SPAWN_POINTS = [(40.0 + 8.0 * i, 0.5, -2.5) for i in range(8)]


def field(mk, parent, name, limit, placeholder_id):
    path = parent + "/" + name
    return {"name": name, "components": [mk.rect(name), {"type": "InputField", "characterLimit": limit,
                                                          "textComponent": path + "/Text:Text",
                                                          "placeholder": path + "/Placeholder:Text"}],
            "children": [mk.text("Text"), mk.localized("Placeholder", "", placeholder_id)]}


def mode_toggle(mk, name, text_id, children=None):
    o = {"name": name, "components": [mk.rect(name), {"type": "Toggle", "isOn": False},
                                      {"type": "ToggleTemplate", "text": PANEL + "/Modes/" + name + "/Label:Text"}],
         "children": [mk.localized("Label", "", text_id)] + (children or [])}
    return o


def dialog(mk):
    language = {"name": "Language", "components": [
        mk.rect("Language"), {"type": "Dropdown"}, {"type": "OnlineLanguageDropdown", "languageRooms": "Settings"}]}
    modes = {"name": "Modes", "components": [mk.rect("Modes"), {"type": "ToggleGroup"}], "children": [
        mode_toggle(mk, "AllLanguages", "label_all_languages"),
        mode_toggle(mk, "SystemLanguage", "label_system_language", [language]),
        mode_toggle(mk, "PrivateRoom", "label_private_room")]}
    private = {"name": "Private", "components": [mk.rect("Private")], "children": [
        mk.localized("KeyLabel", "", "label_room_key"), field(mk, PANEL + "/Private", "Key", 24, "label_room_key")]}
    call = lambda method: [{"target": DIALOG, "component": "MultiplayerConnectionUIDialog", "method": method}]
    panel = mk.panel("Panel", children=[
        mk.localized("NicknameLabel", "", "label_nickname"), field(mk, PANEL, "Nickname", 24, "label_nickname"), modes, private,
        mk.button("Connect", call("OnEnterNicknameButtonPressed")), mk.button("Cancel", call("Cancel"))])
    modes_path = PANEL + "/Modes/"
    return {"name": "Dialog", "components": [mk.rect("Dialog"), {
        "type": "MultiplayerConnectionUIDialog", "ui": PANEL + ":GUIGroup",
        "nicknameField": PANEL + "/Nickname:InputField", "customRoomKeyField": PANEL + "/Private/Key:InputField",
        "dropdownLanguage": modes_path + "SystemLanguage/Language:Dropdown", "modeToggleGroup": PANEL + "/Modes:ToggleGroup",
        "privateRoomSettings": PANEL + "/Private",
        "roomModes": [
            {"languageName": "all", "isPrivate": False, "textKey": "label_all_languages",
             "toggle": modes_path + "AllLanguages:Toggle"},
            {"languageName": "system", "isPrivate": False, "textKey": "label_system_language",
             "toggle": modes_path + "SystemLanguage:Toggle"},
            {"languageName": "", "isPrivate": True, "textKey": "label_private_room",
             "toggle": modes_path + "PrivateRoom:Toggle"}]}],
        "children": [panel]}


def chat(mk):
    call = lambda method, **arg: [dict({"target": CHAT, "component": "ChatUI", "method": method}, **arg)]
    rows = [{"name": "Row%d" % i, "components": [mk.rect("Row%d" % i), {
        "type": "ChatMessageHolder", "avatar": CHAT + "/Expanded/Row%d/Avatar:Image" % i,
        "nickname": CHAT + "/Expanded/Row%d/Name:Text" % i, "message": CHAT + "/Expanded/Row%d/Message:Text" % i}],
        "children": [{"name": "Avatar", "components": [mk.rect("Avatar"), {"type": "Image"}]},
                     {"name": "Name", "components": [mk.rect("Name"), {"type": "Text", "supportRichText": False}]},
                     {"name": "Message", "components": [mk.rect("Message"), {"type": "Text", "supportRichText": False}]}]}
        for i in range(8)]
    expanded = mk.panel("Expanded", children=[mk.panel("Empty", children=[mk.localized("Label", "", "chat_empty")])] + rows)
    preview = mk.panel("Preview", children=[{"name": "Stack", "components": [
        mk.rect("Stack"), {"type": "LayoutGroup"}]}])
    badge = mk.panel("Badge", children=[mk.text("Count")])
    return {"name": "Chat", "components": [mk.rect("Chat"), {"type": "NetworkView", "viewID": CHAT_VIEW_ID}, {
        "type": "ChatUI", "newMessagesUI": CHAT + "/Badge:GUIGroup", "newMessagesText": CHAT + "/Badge/Count:Text",
        "chatToggle": CHAT + "/ChatToggle:Toggle", "sendButton": CHAT + "/Send:Button",
        "emptyChatUI": CHAT + "/Expanded/Empty:GUIGroup", "messageField": CHAT + "/Field:InputField",
        "mainChatUI": CHAT + "/Main:GUIGroup", "chatPreviewUI": CHAT + "/Preview:GUIGroup",
        "expandedChatUI": CHAT + "/Expanded:GUIGroup", "chatPreviewContainer": CHAT + "/Preview/Stack",
        "chatMessagesContainer": CHAT + "/Expanded", "chatMessagePopupTemplate": "prefabs/ui/chat_message_popup",
        "mainChatToggle": CHAT + "/MainToggle:Toggle", "expandChatToggle": CHAT + "/ExpandToggle:Toggle"}],
        "children": [
            mk.panel("Main"), preview, expanded, badge, field(mk, CHAT, "Field", 200, "chat_message_placeholder"),
            mk.button("Send", call("SendChatMessage")),
            {"name": "ChatToggle", "components": [mk.rect("ChatToggle"), {"type": "Toggle", "isOn": False}]},
            {"name": "MainToggle", "components": [mk.rect("MainToggle"), {"type": "Toggle", "isOn": False,
                                                                         "onValueChanged": call("SetChatVisible")}]},
            {"name": "ExpandToggle", "components": [mk.rect("ExpandToggle"), {"type": "Toggle", "isOn": False,
                                                                             "onValueChanged": call("SetChatExpanded")}]}]}


def online_canvas(mk):
    network = {"name": "Network", "components": [mk.rect("Network"), {"type": "NetworkUI", "ui": MAIN + "/Network/Panel:GUIGroup"}],
               "children": [mk.panel("Panel", children=[
                   mk.button("Close", [{"target": MAIN + "/Network", "component": "NetworkUI", "method": "Cancel"}])])]}
    main = {"name": "Main", "active": False, "components": [mk.rect("Main")], "children": [
        {"name": "Players", "components": [mk.rect("Players"), {"type": "Text", "text": "-"}, {"type": "NetworkPlayersText"}]},
        network,
        {"name": "Arrivals", "components": [mk.rect("Arrivals"), {"type": "LayoutGroup"}]},
        chat(mk)]}
    return {"name": CANVAS, "layer": 5, "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 15}, {"type": "GraphicRaycaster"},
        {"type": "OnlineProxy", "onlineUI": CANVAS + ":OnlineFreeRideUI"},
        {"type": "OnlineFreeRideUI", "preloaderUI": CANVAS + "/Cover:PreloaderUI", "mainGroup": MAIN,
         "chatUI": CHAT + ":ChatUI", "container": MAIN + "/Arrivals",
         "playerConnectedPopup": "prefabs/ui/online_player_joined", "playerDisconnectedPopup": "prefabs/ui/online_player_left",
         "multiplayerConnectionUI": DIALOG + ":MultiplayerConnectionUIDialog"}],
        "children": [mk.panel("Cover", fade=0.5, extra=[{"type": "PreloaderUI", "guiGroup": CANVAS + "/Cover:GUIGroup"}]),
                     main, dialog(mk)]}


def objects(mk):
    return [{"name": "BadWordsFilterProxy", "components": [{"type": "BadWordsFilterProxy"}]}, online_canvas(mk)]


def amend(objects, mk):
    popup = mk.find(objects, "PopupCanvas")
    if popup is None:
        return
    for c in popup["components"]:
        if c.get("type") == "UIPopup":
            c["popups"].append({"type": DISCONNECTED, "title": "popup_disconnected_title",
                                "message": "popup_disconnected_message", "localized": True})


def online_objects(mk):
    points = [{"name": "Spawn%d" % (i + 1), "position": list(p)} for i, p in enumerate(SPAWN_POINTS)]
    return [{"name": "OnlineFreeRide", "components": [
        {"type": "NetworkView", "viewID": 2},
        {"type": "OnlineFreeRide", "onlineModeID": "online_city", "spawnCollision": CAR_MASK, "languageRooms": "Settings"}],
        "children": [{"name": "SpawnPoints", "components": [{"type": "SpawnPoints"}], "children": points}]}]
