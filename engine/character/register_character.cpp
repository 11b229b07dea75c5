/*
 * Ties the controller class to its scene-file name in the registry passed in.
 */
#include "engine/character/register_character.h"

#include "engine/character/character_controller.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterCharacterTypes(TypeRegistry& r) { r.Register<CharacterController>("CharacterController"); }

}  // namespace engine
