#pragma once
// Installs the platform services where the layers below reach them (the shop's rewarded videos
// and its analytics event) and the game's defaults of remote values.
namespace engine {
class TypeRegistry;
}

void RegisterServices(engine::TypeRegistry& registry);
