/*
 * Passes the base class's fields to the reflection visitor, then the modifier's own.
 */
#include "engine/navigation/nav_mesh_modifier.h"

#include "engine/reflect/fields.h"

namespace engine {

void NavMeshModifier::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("overrideArea", overrideArea);
  f("area", area);
  f("ignoreFromBuild", ignoreFromBuild);
}

}  // namespace engine
