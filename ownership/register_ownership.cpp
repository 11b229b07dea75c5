#include "ownership/register_ownership.h"

#include "engine/reflect/type_registry.h"
#include "ownership/car_service_ui.h"

void RegisterOwnershipTypes(engine::TypeRegistry& registry) {
  registry.Register<CarServiceUI>("CarServiceUI");
}
