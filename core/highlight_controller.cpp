/*
 * Looks up the scene's highlight and moves, shows or hides its marker object. The lookup is cached
 * per world, so one world never gets another's controller. Mission starts reach the controller
 * between OnEnable and OnDisable.
 */
#include "core/highlight_controller.h"

#include "core/global_events.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {
struct CachedHighlight {
  engine::Ref<HighlightController> instance;
};
}  // namespace

HighlightController* HighlightController::Instance() {
  auto& cached = engine::WorldLocal<CachedHighlight>().instance;
  // The reference is also empty once its controller is destroyed, so the search runs again then. A
  // search that finds nothing is repeated on the next call.
  if (!cached) cached.Reset(engine::FindObjectOfType<HighlightController>());
  return cached.Get();
}

void HighlightController::SetActive(bool active) {
  if (highlightPlace) highlightPlace->SetActive(active);
}

void HighlightController::SetPositionAndRotationAndActivate(const engine::Vector3& position,
                                                            const engine::Quaternion& rotation) {
  if (!highlightPlace) return;
  // Posed before it is activated, so the marker does not show up at its previous place.
  highlightPlace->transform().SetPositionAndRotation(position, rotation);
  highlightPlace->SetActive(true);
}

void HighlightController::SetPositionAndRotationAndActivate(engine::Transform& place) {
  SetPositionAndRotationAndActivate(place.Position(), place.Rotation());
}

void HighlightController::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("highlightPlace", highlightPlace);
}

void HighlightController::OnEnable() { GlobalEvents::onMissionStart.Subscribe(this, &HighlightController::OnMissionStart); }

void HighlightController::OnDisable() {
  GlobalEvents::onMissionStart.Unsubscribe(this, &HighlightController::OnMissionStart);
}

void HighlightController::OnMissionStart(BaseMission*) { SetActive(false); }
