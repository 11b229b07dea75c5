/*
 * Makes a widget a gizmo handle that claims the shared drag state, passes its drag steps to the
 * DragManager above it, and gives the state back afterwards. A handle acts while the state equals
 * its own kind, so a second finger on another kind is ignored.
 */
#include "ownership/drag_obj.h"

#include "engine/object/game_object.h"
#include "ownership/drag_manager.h"

void DragObj::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("paintTouchScreen", paintTouchScreen);
  f("drags", drags);
}

void DragObj::Awake() { manager = GetComponentInParent<DragManager>(); }

DragManager* DragObj::Manager() const { return manager.Get(); }

void DragObj::OnBeginDrag(engine::PointerEventData&) {
  if (paintTouchScreen && paintTouchScreen->drags == Drags::Free) paintTouchScreen->drags = drags;
}

void DragObj::OnDrag(engine::PointerEventData& data) {
  if (paintTouchScreen && paintTouchScreen->drags == drags && manager) manager->Doing(data);
}

void DragObj::OnEndDrag(engine::PointerEventData&) {
  if (paintTouchScreen && paintTouchScreen->drags == drags) StartRoutine(EndDrag());
}

engine::Routine DragObj::EndDrag() {
  // The last drag step's physics (the position ray) settles before the end is handled.
  co_await engine::Wait::FixedStep();
  // EndDoing reads the drag state, so it has to come before the release.
  if (manager) manager->EndDoing();
  if (paintTouchScreen) paintTouchScreen->drags = Drags::Free;
}

void DragObj::OnDisable() {
  // Frees a claim held when the handle is switched off mid-drag; otherwise no other handle could
  // start.
  if (paintTouchScreen && paintTouchScreen->drags == drags) paintTouchScreen->drags = Drags::Free;
}
