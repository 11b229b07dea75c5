#pragma once
// Registers the car ownership's component types.
namespace engine {
class TypeRegistry;
}

void RegisterOwnershipTypes(engine::TypeRegistry& registry);
