#pragma once
// Registers the component types of the game core by their scene-file names.
#include "engine/reflect/type_registry.h"

void RegisterCoreTypes(engine::TypeRegistry& registry);
