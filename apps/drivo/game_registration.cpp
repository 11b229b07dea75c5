#include "apps/drivo/game_registration.h"

#include "apps/drivo/session_log.h"
#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"

namespace drivo {

void RegisterGameTypes() {
  auto& r = engine::TypeRegistry::Global();
  engine::RegisterAssetLoaders();
  r.Register<SessionLog>("SessionLog");
}

}  // namespace drivo
