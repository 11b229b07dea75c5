#pragma once
// Registers the start-up controller and the save screens by their scene-file names.
#include "engine/reflect/type_registry.h"

void RegisterCoreScenesTypes(engine::TypeRegistry& registry);
