#pragma once
// Registers the online play's component types.
namespace engine {
class TypeRegistry;
}

void RegisterOnlineTypes(engine::TypeRegistry& registry);
