/*
 * Loads the physics settings and turns their layer names into LayerMask entries and collision
 * masks. ApplyLayerNames has to run before CollisionMasks, which resolves the ignore pairs through
 * the names registered there.
 */
#include "engine/physics/physics_settings.h"

#include "engine/log/debug.h"
#include "engine/object/layer_mask.h"
#include "engine/reflect/fields.h"

namespace engine {

void PhysicsSettings::Describe(Fields& f) {
  f("layers", layers);
  f("ignore", ignore);
  f("gravity", gravity);
  f("queriesHitTriggers", queriesHitTriggers);
}

void PhysicsSettings::ApplyLayerNames() const {
  if (layers.size() > 32) Debug::LogWarning("PhysicsSettings: {0} layer names given, only 32 layers exist", layers.size());
  for (size_t i = 0; i < layers.size() && i < 32; ++i) LayerMask::SetLayerName(static_cast<int>(i), layers[i]);
}

void PhysicsSettings::CollisionMasks(int (&masks)[32]) const {
  // Starts with all bits set, so layers collide unless a pair says otherwise.
  for (int& m : masks) m = -1;
  for (const auto& pair : ignore) {
    if (pair.size() != 2) {
      Debug::LogWarning("PhysicsSettings: an ignore entry needs two layer names, it has {0}", pair.size());
      continue;
    }
    int a = LayerMask::NameToLayer(pair[0]);
    int b = LayerMask::NameToLayer(pair[1]);
    if (a < 0 || b < 0) {
      Debug::LogWarning("PhysicsSettings: unknown layer in ignore pair \"{0}\", \"{1}\"", pair[0], pair[1]);
      continue;
    }
    // Cleared on both sides to keep the matrix symmetric: layers 8 and 9 lose bit 9 of masks[8]
    // and bit 8 of masks[9].
    masks[a] &= ~(1 << b);
    masks[b] &= ~(1 << a);
  }
}

}  // namespace engine
