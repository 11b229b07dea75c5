#pragma once
// Registers the mission framework's component types.
namespace engine {
class TypeRegistry;
}

void RegisterMissionTypes(engine::TypeRegistry& registry);
