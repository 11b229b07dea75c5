/*
 * Takes the renderer's own material once, on waking or at the first SetVisible, whichever comes
 * first, and writes both colours into it. Later Init calls return at once, so showing or hiding
 * leaves the colours alone.
 */
#include "city/trigger_material_animation.h"

#include "engine/reflect/fields.h"

void TriggerMaterialAnimation::Describe(engine::Fields& f) {
  f("from", from);
  f("to", to);
}

void TriggerMaterialAnimation::Awake() { Init(); }

void TriggerMaterialAnimation::Init() {
  if (initialised_) return;
  initialised_ = true;
  renderer_.Reset(GetComponent<engine::MeshRenderer>());
  if (renderer_) material_ = renderer_->material();
  ResetColor();
}

void TriggerMaterialAnimation::ResetColor() {
  if (material_) {
    material_->SetColor(MATERIAL_FROM, from);
    material_->SetColor(MATERIAL_TO, to);
  }
  SetEnabled(true);
}

void TriggerMaterialAnimation::SetVisible(bool visible) {
  Init();
  if (renderer_) renderer_->SetEnabled(visible);
}
