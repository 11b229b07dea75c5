#pragma once
// Registers the car model's components and assets by the names scene and asset files use.
namespace engine {
class TypeRegistry;
}

void RegisterCarModelTypes(engine::TypeRegistry& registry);
