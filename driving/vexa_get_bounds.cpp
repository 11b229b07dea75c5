/*
 * Merges the world boxes of an object's renderers, and derives the centre and largest half-size
 * from that box afresh on each call.
 */
#include "driving/vexa_get_bounds.h"

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"

engine::Bounds Vexa_GetBounds::GetBounds(const engine::Transform& obj) {
  engine::Bounds bounds;
  // The first box is copied, not merged: merging one spanning x 10 to 12 into the empty box would
  // stretch it back to the origin.
  bool any = false;
  for (engine::Renderer* renderer : obj.gameObject().GetComponentsInChildren<engine::Renderer>()) {
    // A trail stretches behind a moving car and says nothing of its size.
    if (dynamic_cast<engine::TrailRenderer*>(renderer)) continue;
    if (any) {
      bounds.Encapsulate(renderer->bounds());
    } else {
      bounds = renderer->bounds();
      any = true;
    }
  }
  return bounds;
}

engine::Vector3 Vexa_GetBounds::GetBoundsCenter(const engine::Transform& obj) { return GetBounds(obj).center; }

float Vexa_GetBounds::MaxBoundsExtern(const engine::Transform& obj) {
  const engine::Vector3 e = GetBounds(obj).extents;
  return engine::Mathf::Max({e.x, e.y, e.z});
}
