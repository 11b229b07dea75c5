/*
 * Calls Interact, which toggles the part, when a closed part may open or an open one may close,
 * once per check.
 */
#include "driving/automatic_car_part.h"

#include "core/game_timer.h"

void AutomaticCarPart::Update() {
  if (!GameTimer::LongUpdateInterval()) return;
  if ((!IsOpened() && OpenCondition()) || (IsOpened() && CloseCondition())) Interact();
}

bool AutomaticCarPart::AttachDependedThumb(DependedInteractiveThumb*) { return false; }

bool AutomaticCarPart::DetachDependedThumb(DependedInteractiveThumb*) { return false; }
