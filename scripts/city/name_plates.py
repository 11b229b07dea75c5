"""Avatars for the name plates over cars: the scene's NetworkUtility, whose placeholder shows on a
plate until a player's own picture is known (race opponents keep the placeholder)."""


def objects(mk):
    return [{"name": "NetworkUtility",
             "components": [{"type": "NetworkUtility", "imagePlaceholder": "Icons/avatar_placeholder"}]}]
