#pragma once
// Registers the animation components by name.
namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine
