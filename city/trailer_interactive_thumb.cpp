/*
 * While the button shows, a routine keeps connectionNear up to date, and a press reads it without
 * searching again, so it acts on what the last search saw. The trailer's own state comes first: a
 * hitched one is let go whatever connectionNear holds.
 */
#include "city/trailer_interactive_thumb.h"

#include "city/trailer.h"
#include "city/trailer_connection.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/fields.h"
#include "ui/ui_popup.h"

void TrailerInteractiveThumb::Describe(engine::Fields& f) {
  ButtonThumb::Describe(f);
  f("carLayer", carLayer);
  f("distance", distance);
  f("popupTitleTextId", popupTitleTextId);
  f("noCarsNearMessageTextId", noCarsNearMessageTextId);
}

void TrailerInteractiveThumb::Awake() {
  ButtonThumb::Awake();
  trailer.Reset(GetComponentInParent<Trailer>());
}

void TrailerInteractiveThumb::OnThumbCreated(engine::RectTransform& element) {
  ButtonThumb::OnThumbCreated(element);
  StartRoutine(Search());
}

void TrailerInteractiveThumb::OnThumbDestroyed() {
  ButtonThumb::OnThumbDestroyed();
  // Search has no exit of its own, so it must be ended here.
  StopAllRoutines();
}

engine::Routine TrailerInteractiveThumb::Search() {
  while (true) {
    // While hitched the last hitch found stays.
    if (trailer && !trailer->IsConnected()) {
      // Emptied before each look, so that a hitch which has left the sphere is not used by a later
      // press.
      connectionNear.Reset();
      for (engine::Collider* c : engine::Physics::OverlapSphere(transform().Position(), distance, carLayer.value)) {
        if (auto* hitch = c->GetComponentInParent<TrailerConnection>()) {
          connectionNear.Reset(hitch);
          // The first overlap with a hitch on it or above it is taken, in the order the query
          // returns them.
          break;
        }
      }
    }
    co_await engine::Wait::Seconds(SEARCH_PERIOD);
  }
}

void TrailerInteractiveThumb::OnInteract() {
  ButtonThumb::OnInteract();
  if (!trailer) return;
  if (trailer->IsConnected()) {
    trailer->Connection()->Disconnect();
  } else if (connectionNear) {
    connectionNear->Connect(*trailer);
  } else {
    UIPopup::ShowPopup(popupTitleTextId, noCarsNearMessageTextId, true, POPUP_TIME, POPUP_FADE);
  }
}
