#pragma once
// Registers the interface widget types by the names scene files use, and the sprite loader.
namespace engine {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& registry);

}  // namespace engine
