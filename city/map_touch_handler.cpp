/*
 * Compares the distance between the first two touches with the previous frame's and hands the
 * change to the map as zoom.
 */
#include "city/map_touch_handler.h"

#include "city/interactive_map.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/widgets/event_trigger.h"

void MapTouchHandler::Update() {
  if (engine::Input::touchCount() <= 1) {
    previosTouchDistance = 0;
    if (trigger) trigger->SetEnabled(true);
    return;
  }
  for (const auto& blocker : blockers)
    if (blocker && blocker->ActiveInHierarchy()) return;
  if (trigger) trigger->SetEnabled(false);
  const engine::Touch first = engine::Input::GetTouch(0), second = engine::Input::GetTouch(1);
  const float d = (first.position - second.position).magnitude();
  // A second finger that has just landed has no earlier distance; using the present one makes the
  // change 0, so the map does not jump.
  const float previous = second.phase == engine::TouchPhase::Began ? d : previosTouchDistance;
  previosTouchDistance = d;
  if (map) map->OnZoom(d - previous);
}

void MapTouchHandler::Describe(engine::Fields& f) {
  f("map", map);
  f("trigger", trigger);
  f("blockers", blockers);
  f("previosTouchDistance", previosTouchDistance);
}
