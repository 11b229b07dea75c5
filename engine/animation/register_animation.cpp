/*
 * Enters Animator in the given registry, so it can be created by name.
 */
#include "engine/animation/register_animation.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) { registry.Register<Animator>("Animator"); }

}  // namespace engine
