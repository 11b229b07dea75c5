#include "ownership/register_ownership.h"

#include "engine/reflect/type_registry.h"

void RegisterOwnershipTypes(engine::TypeRegistry& registry) {
  (void)registry;
}
