#pragma once
// Registers the online scene's missions, races, screens and car sync components, and installs
// what the free-ride stay asks of the offline world and of the mission manager.
#include "engine/reflect/type_registry.h"

void RegisterOnlinePlayTypes(engine::TypeRegistry& registry);
