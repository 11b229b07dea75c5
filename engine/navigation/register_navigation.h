#pragma once
// Registers the navigation components and the settings asset by name.
namespace engine {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace engine
