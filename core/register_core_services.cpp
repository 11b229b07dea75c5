#include "core/register_core_services.h"

#include "core/prefab_pool.h"
#include "engine/reflect/type_registry.h"

void RegisterCoreServices(engine::TypeRegistry& registry) {
  registry.Register<PrefabPool>("PrefabPool");
}
