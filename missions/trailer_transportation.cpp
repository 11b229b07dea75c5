/*
 * Runs a timed mission whose target follows a trailer's hitch state. Awake stores the trailer's
 * pose and looks up its button and body, and the start, end, reset and disable steps work on
 * these. While the mission is enabled it listens to the trailer's connection event, and an event
 * during a run swaps the target between the button and the end trigger. Disabling the mission puts
 * the trailer back at the stored pose, so Awake must have run first.
 */
#include "missions/trailer_transportation.h"

#include "city/trailer.h"
#include "city/trailer_connection.h"
#include "city/trailer_interactive_thumb.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"

void TrailerTransportation::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("trailer", trailer);
  f("reward", reward);
  f("endTrigger", endTrigger);
  f("trailerTargetTextId", trailerTargetTextId);
}

void TrailerTransportation::Awake() {
  TimedMission::Awake();
  if (!trailer) {
    engine::Debug::LogWarning("Trailer transport {0} has no trailer", missionID);
    // Leaves thumb and trailerRIg empty, which is why the later steps test them before use.
    return;
  }
  originTrailerPos = trailer->transform().Position();
  originTrailerRot = trailer->transform().Rotation();
  // The argument includes inactive children, so a hidden button is found too.
  thumb = trailer->GetComponentInChildren<TrailerInteractiveThumb>(true);
  trailerRIg = trailer->GetComponent<engine::Rigidbody>();
}

void TrailerTransportation::OnEnable() {
  TimedMission::OnEnable();
  // OnDisable unsubscribes from this remembered trailer, not from whatever the public field holds
  // by then.
  listened_ = trailer;
  if (listened_) listened_->onConnectionStateChanged.Subscribe(this, &TrailerTransportation::OnTrailerConnectionChanged);
}

void TrailerTransportation::OnDisable() {
  TimedMission::OnDisable();
  if (listened_)
    listened_->onConnectionStateChanged.Unsubscribe(this, &TrailerTransportation::OnTrailerConnectionChanged);
  listened_.Reset();
}

engine::Routine TrailerTransportation::OnMissionStart() {
  co_await TimedMission::OnMissionStart();
  // A kinematic body ignores forces, so the trailer has to become dynamic before a car can pull
  // it.
  if (trailerRIg) trailerRIg->isKinematic = false;
  if (endTrigger) endTrigger->gameObject().SetActive(false);
  if (thumb) thumb->gameObject().SetActive(true);
  TargetButton();
}

void TrailerTransportation::OnTrailerConnectionChanged(Trailer* /*changed*/, bool connected) {
  if (!Started() || Finished()) return;
  if (endTrigger) endTrigger->gameObject().SetActive(connected);
  // The old target goes before the new one is applied, so a run keeps a single target instead of
  // gathering one per hitching.
  ClearTargets();
  if (connected)
    ApplyTarget(endTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  else
    TargetButton();
}

void TrailerTransportation::TargetButton() {
  if (thumb) ApplyTarget(&thumb->transform(), trailerTargetTextId, true, true, nullptr, false, true);
}

engine::Routine TrailerTransportation::OnMissionEnd(MissionResult result) {
  co_await TimedMission::OnMissionEnd(result);
  if (!trailer) co_return;
  if (TrailerConnection* hitch = trailer->Connection()) {
    // The argument is the mission's own transform: the trailer ends up below the mission again
    // instead of staying with the car.
    hitch->Disconnect(&transform());
    // The disable right after puts the trailer back at its first pose; the hitch's slide-back
    // of this unhitching would drag it half a metre off that pose a frame later.
    hitch->StopAllRoutines();
  }
}

void TrailerTransportation::OnMissionReset() {
  if (thumb) thumb->gameObject().SetActive(false);
  if (trailer) trailer->gameObject().SetActive(true);
  if (trailerRIg) trailerRIg->isKinematic = true;
}

void TrailerTransportation::OnMissionDisable() {
  if (!trailer) return;
  trailer->gameObject().SetActive(false);
  trailer->transform().SetPositionAndRotation(originTrailerPos, originTrailerRot);
}
