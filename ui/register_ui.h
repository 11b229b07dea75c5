#pragma once
// Registers the interface widget types of the settings and widgets subsystem by the names scene
// files use.
namespace engine {
class TypeRegistry;
}

void RegisterUiTypes(engine::TypeRegistry& registry);
