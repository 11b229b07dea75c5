/*
 * Passes the on-foot display's moves and drags to the scene's input controller and switches the
 * weapon controls. Awake looks the controller up once; while there is none, input is dropped
 * silently.
 */
#include "driving/fps_canvas.h"

#include "driving/fps_input_controller.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/widgets/button.h"

void FPSCanvas::Describe(engine::Fields& f) {
  f("carEnterButton", carEnterButton);
  f("weaponUI", weaponUI);
}

void FPSCanvas::Handlers(engine::HandlerTable& h) {
  h("OnMove", &FPSCanvas::OnMove);
  h("ActivateWeapons", &FPSCanvas::ActivateWeapons);
}

void FPSCanvas::Awake() {
  if (carEnterButton) carEnterButton->gameObject().SetActive(false);
  fpsInput = engine::World::Current().FindObjectOfType<FPSInputController>(true);
}

// The direction replaces the previous one, so it stays in force until the next event; letting go
// must therefore send a zero.
void FPSCanvas::OnMove(const engine::Vector3& direction) {
  if (fpsInput) fpsInput->moveDirection = direction;
}

void FPSCanvas::OnDrag(engine::PointerEventData& data) {
  if (fpsInput) fpsInput->OnDrag(data);
}

void FPSCanvas::ActivateWeapons(bool active) {
  if (!weaponUI) {
    engine::Debug::LogError("No weapon UI on FPS canvas");
    return;
  }
  weaponUI->SetActive(active);
}
