#pragma once
// Installs the platform services where the layers below reach them (the shop's rewarded videos).
namespace engine {
class TypeRegistry;
}

void RegisterServices(engine::TypeRegistry& registry);
