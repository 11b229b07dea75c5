/*
 * Polls Escape in Update and calls the virtual OnBackPressed on release.
 */
#include "core/mobile_behaviour.h"

#include "engine/input/input.h"

void MobileBehaviour::Update() {
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnBackPressed();
}
