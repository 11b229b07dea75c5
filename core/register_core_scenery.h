#pragma once
// Registers core's scenery types: breakable props and their contact effects, movers, rope,
// mirrored pairs, water, ambient sound and the small look variations.
#include "engine/reflect/type_registry.h"

void RegisterCoreSceneryTypes(engine::TypeRegistry& registry);
