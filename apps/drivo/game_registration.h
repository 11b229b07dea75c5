#pragma once
// Registers every component and asset type of the engine and the game, and the asset loaders.
namespace drivo {
void RegisterGameTypes();
}
