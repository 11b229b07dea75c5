#pragma once
// Registers the city world's component types.
namespace engine {
class TypeRegistry;
}

void RegisterCityTypes(engine::TypeRegistry& registry);
