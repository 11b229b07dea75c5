#pragma once
// Registers the main menu's component types.
namespace engine {
class TypeRegistry;
}

void RegisterMenuTypes(engine::TypeRegistry& registry);
