#pragma once
// Registers the render module's components and assets by the names scene and asset files use.
namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
