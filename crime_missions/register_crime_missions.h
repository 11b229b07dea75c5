#pragma once
// Registers the crime and police missions' component types.
namespace engine {
class TypeRegistry;
}

void RegisterCrimeMissionTypes(engine::TypeRegistry& registry);
