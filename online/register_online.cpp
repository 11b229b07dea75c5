#include "online/register_online.h"

#include "engine/reflect/type_registry.h"

void RegisterOnlineTypes(engine::TypeRegistry& registry) {
  (void)registry;
}
