"""Car radio: the one CarMusicController of the play scene, which places and routes whichever
car's radio plays (subwoofer, trunk, the player in or out of the car)."""


def objects(mk):
    return [{"name": "CarMusicController", "position": [0, 0, 0],
             "components": [{"type": "CarMusicController"}]}]
