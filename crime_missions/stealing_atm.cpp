/*
 * Leads the player through the theft by moving one target marker from step to step. Three flags
 * (place reached, machine loaded, escaped) and the hitch state decide which target and which
 * buttons are shown. Hitching and unhitching can happen at any moment, so the connection handler
 * works out the target again from the flags, and UpdateObjects does the same for the objects. The
 * end undoes the hitch and puts the trailer and the machine back at the poses recorded in Awake.
 */
#include "crime_missions/stealing_atm.h"

#include "city/trailer.h"
#include "city/trailer_connection.h"
#include "driving/interactive_object.h"
#include "driving/interactive_thumb.h"
#include "engine/log/debug.h"
#include "engine/math/vector3.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"

void StealingATM::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("reward", reward);
  f("trailer", trailer);
  f("atm", atm);
  f("stealedAtmContainer", stealedAtmContainer);
  f("escapePlace", escapePlace);
  f("endTrigger", endTrigger);
  f("atmTargetTextId", atmTargetTextId);
  f("trailerTargetTextId", trailerTargetTextId);
  f("escapeTargetTextId", escapeTargetTextId);
}

void StealingATM::Awake() {
  TimedMission::Awake();
  SetTimerUpdateTime(0.5f);
  if (trailer) {
    trailerThumb = trailer->GetComponentInChildren<InteractiveThumb>(true);
    trailerPos = trailer->transform().Position();
    trailerRot = trailer->transform().Rotation();
  } else {
    engine::Debug::LogWarning("ATM theft {0} has no trailer", missionID);
  }
  if (atm) {
    atmThumb = atm->GetComponentInChildren<InteractiveThumb>(true);
    atmPos = atm->transform().Position();
    atmRot = atm->transform().Rotation();
    // Keeps the very object the listener was added to, so OnDestroy removes it there even if atm
    // has been changed since.
    atmListened_ = atm;
    atmToken_ = atm->onInteract.AddListener([this] { OnAtmInteract(); });
  } else {
    engine::Debug::LogWarning("ATM theft {0} has no cash machine", missionID);
  }
}

void StealingATM::OnDestroy() {
  Listen(false);
  if (atmListened_) atmListened_->onInteract.RemoveListener(atmToken_);
  TimedMission::OnDestroy();
}

bool StealingATM::Hitched() const { return trailer && trailer->IsConnected(); }

// Recomputes visibility from the current state, so it can be called after any change. The
// machine's button needs a running mission, a hitched trailer and a machine not yet loaded.
void StealingATM::UpdateObjects() {
  const bool running = Started() && !Finished();
  if (atmThumb) atmThumb->gameObject().SetActive(running && !IsAtmInTrailer && Hitched());
  if (trailerThumb) trailerThumb->gameObject().SetActive(running);
  if (endTrigger) endTrigger->gameObject().SetActive(Hitched() && IsAtmInTrailer);
}

// Leaves the earlier trailer first, so repeated calls do not subscribe twice and a changed trailer
// field leaves no subscription behind.
void StealingATM::Listen(bool listen) {
  if (listened_) listened_->onConnectionStateChanged.Unsubscribe(this, &StealingATM::OnTrailerConnectionChanged);
  listened_.Reset();
  if (listen && trailer) {
    listened_ = trailer;
    listened_->onConnectionStateChanged.Subscribe(this, &StealingATM::OnTrailerConnectionChanged);
  }
}

void StealingATM::TargetTrailer() {
  if (trailer) ApplyTarget(&trailer->transform(), trailerTargetTextId, true, true, nullptr, false, true);
}

void StealingATM::TargetAtm() {
  // Without a button the marker falls back to the machine itself.
  engine::Transform* button = atmThumb ? &atmThumb->transform() : atm ? &atm->transform() : nullptr;
  if (button) ApplyTarget(button, atmTargetTextId, true, true, nullptr, false, true);
}

engine::Routine StealingATM::OnMissionStart() {
  co_await TimedMission::OnMissionStart();
  // Cleared before UpdateObjects and the connection handler can read them, or the last run's
  // progress would decide what is shown.
  MissionPlaceReached = IsAtmInTrailer = IsEscaped = false;
  UpdateObjects();
  Listen(true);
  TargetTrailer();
  if (missionPlace)
    MarkDestinationTarget(*missionPlace, MISSION_PLACE_DISTANCE_TRESHOLD, DestinationType::BOTH,
                          [this] { OnPlayeReachMissionPlace(); });
}

void StealingATM::OnPlayeReachMissionPlace() {
  MissionPlaceReached = true;
  TargetAtm();
}

void StealingATM::OnTrailerConnectionChanged(Trailer* /*changed*/, bool connected) {
  if (!Started() || Finished()) return;
  // A lost trailer comes before any other goal. Once hitched, the checks go from the latest stage
  // to the earliest: a player who unhitches after loading but before escaping is sent to the
  // trailer, and on hitching again to the escape place.
  if (!connected) {
    TargetTrailer();
  } else if (IsAtmInTrailer && IsEscaped) {
    if (endTrigger) ApplyTarget(endTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  } else if (IsAtmInTrailer) {
    if (escapePlace) ApplyTarget(escapePlace.Get(), escapeTargetTextId, true, true, destinationTargetSprite, false, true);
  } else if (MissionPlaceReached) {
    TargetAtm();
  } else if (missionPlace) {
    ApplyTarget(missionPlace.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  }
  UpdateObjects();
}

void StealingATM::OnAtmInteract() {
  // Refuses a press outside a run, without the trailer or with the machine already loaded, so the
  // timer starts once per run.
  if (!Started() || Finished() || !Hitched() || IsAtmInTrailer) return;
  IsAtmInTrailer = true;
  if (stealedAtmContainer)
    MoveAtm(stealedAtmContainer.Get(), stealedAtmContainer->Position(), stealedAtmContainer->Rotation());
  UpdateObjects();
  StartMissionTimer();
  if (escapePlace) {
    ApplyTarget(escapePlace.Get(), escapeTargetTextId, true, true, destinationTargetSprite, false, true);
    WatchEscapePlace();
  }
}

// Arriving without the trailer does not count, so the callback sets up the same watch again and
// the player can come back with it.
void StealingATM::WatchEscapePlace() {
  MarkDestinationTarget(*escapePlace, MISSION_PLACE_DISTANCE_TRESHOLD, DestinationType::BOTH, [this] {
    if (Hitched())
      OnPlayerReachEscapePlace();
    else if (escapePlace)
      WatchEscapePlace();
  });
}

void StealingATM::OnPlayerReachEscapePlace() {
  IsEscaped = true;
  // Stopped here, so the last stretch to the end trigger is not timed.
  StopMissionTimer();
  if (endTrigger) ApplyTarget(endTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
}

void StealingATM::MoveAtm(engine::Transform* parent, const engine::Vector3& position,
                          const engine::Quaternion& rotation) {
  if (!atm) return;
  // The parent comes first and the world pose second, so the machine ends at the given pose
  // whatever the parent's own transform is.
  atm->transform().SetParent(parent, true);
  atm->transform().SetPositionAndRotation(position, rotation);
}

engine::Routine StealingATM::OnMissionEnd(MissionResult result) {
  co_await TimedMission::OnMissionEnd(result);
  // Unsubscribed before the hitch is released, so this forced disconnect does not reach the
  // handler as if the player had unhitched.
  Listen(false);
  if (trailer) {
    if (TrailerConnection* hitch = trailer->Connection()) {
      hitch->Disconnect(&transform());
      // The pose is set right after: the hitch's slide-back would drag the trailer off it.
      hitch->StopAllRoutines();
    }
    trailer->transform().SetPositionAndRotation(trailerPos, trailerRot);
    // Speed left over from the drive would carry the trailer away from its restored pose; a
    // kinematic body is not moved by its velocity and is skipped.
    if (engine::Rigidbody* body = trailer->rigid.Get(); body && !body->isKinematic) {
      body->SetVelocity(engine::Vector3::zero);
      body->SetAngularVelocity(engine::Vector3::zero);
    }
  }
  UpdateObjects();
  // The machine must leave the trailer, or it would travel with it in the next run; it now hangs
  // under the mission object at its recorded world pose.
  MoveAtm(&transform(), atmPos, atmRot);
  IsAtmInTrailer = false;
}
