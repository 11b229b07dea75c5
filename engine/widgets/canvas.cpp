/*
 * Lays out the root canvases on request, handing each one's rectangle to LayoutRebuilder and
 * adding up the counts it returns.
 */
#include "engine/widgets/canvas.h"

#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/widgets/layout_rebuilder.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

int Canvas::ForceUpdateCanvases() {
  World* world = World::TryCurrent();
  // With no current world there is nothing to lay out, so the count is 0.
  if (!world) return 0;
  int laidOut = 0;
  for (Canvas* canvas : world->FindObjectsOfType<Canvas>()) {
    if (!canvas->IsActiveAndEnabled()) continue;
    // A nested canvas is laid out by the root above it.
    if (Transform* parent = canvas->transform().Parent(); parent && parent->GetComponentInParent<Canvas>()) continue;
    // A canvas without a RectTransform adds nothing to the count.
    if (auto* rect = canvas->GetComponent<RectTransform>()) laidOut += LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
  return laidOut;
}

}  // namespace engine
