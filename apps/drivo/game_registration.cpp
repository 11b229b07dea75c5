// Registers every component and asset type of the engine and the game.
