/*
 * Replaces the movement of an interaction with one switch of the renderer, a frame after the
 * process begins: off when open, on when closed.
 */
#include "driving/invisible_interactive_car_part.h"

#include "engine/render/mesh_renderer.h"

engine::Routine InvisibleInteractiveCarPart::InteractionProcess() {
  co_await engine::Wait::NextFrame();
  if (meshRenderer)
    meshRenderer->SetEnabled(!IsOpened());
  else
    WarnMissingOnce("mesh renderer");
}

void InvisibleInteractiveCarPart::Describe(engine::Fields& f) {
  InteractiveCarPart::Describe(f);
  f("meshRenderer", meshRenderer);
}
