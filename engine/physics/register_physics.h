#pragma once
// Registers the physics components and assets by the names scene files use.
namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
