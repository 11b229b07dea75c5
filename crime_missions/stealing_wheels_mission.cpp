/*
 * Adds an alarm, a run timer and an escape stop to the transport mission's flow. Most overrides
 * let the base handle the event first and then add their own part; arrival and the needed count
 * are handled here alone. The alarm found at the start is shared by the capture step, which
 * switches it on, and the end step, which switches it off.
 */
#include "crime_missions/stealing_wheels_mission.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void StealingWheelsMission::Describe(engine::Fields& f) {
  ObjectTransportationMission::Describe(f);
  f("escapePlace", escapePlace);
  f("escapeTargetTextId", escapeTargetTextId);
}

engine::Routine StealingWheelsMission::OnMissionStart() {
  co_await ObjectTransportationMission::OnMissionStart();
  // The base start may already have finished the run; going on could finish it a second time.
  if (Finished()) co_return;
  alarm = GetComponentInChildren<AlarmSystem>(true);
  if (!escapePlace) {
    WarnMissingOnce("escapePlace");
    FinishMission(MissionResult::CANCEL);
  }
}

engine::Routine StealingWheelsMission::OnMissionEnd(MissionResult result) {
  co_await ObjectTransportationMission::OnMissionEnd(result);
  // Nothing else would ever silence the parked car again.
  if (alarm) alarm->IsOn = false;
}

void StealingWheelsMission::OnPlayeReachMissionPlace() {
  ClearTargets();
  for (const auto& wheel : objects)
    if (wheel) AddTarget(&wheel->transform(), objectTargetTextId, true, true, nullptr, false, true);
}

void StealingWheelsMission::OnObjectCaptured(TransportableObject* object) {
  ObjectTransportationMission::OnObjectCaptured(object);
  // Checked after the base call, which may itself end the run; a tap outside a run must not sound
  // the alarm.
  if (!Started() || Finished()) return;
  if (alarm) alarm->IsOn = true;
  // Later wheels leave the running timer alone.
  if (!IsTimerActive()) StartMissionTimer();
}

void StealingWheelsMission::OnObjectPlacedInTrunk(TransportableObject& object) {
  ObjectTransportationMission::OnObjectPlacedInTrunk(object);
  RemoveTarget(&object.transform());
  if (object.model) object.model->SetLocalEulerAngles({0, 0, WHEEL_ROLL});
}

void StealingWheelsMission::OnNeededCountOfobjectsReached() {
  if (!escapePlace) return;
  ApplyTarget(escapePlace.Get(), escapeTargetTextId, true, true, destinationTargetSprite, false, true);
  // The callback can outlive the mission, so it tests this reference rather than using a bare
  // pointer.
  engine::Ref<StealingWheelsMission> self(this);
  MarkDestinationTarget(*escapePlace, ESCAPE_DISTANCE, DestinationType::BOTH, [self] {
    if (!self) return;
    self->ShowEndTrigger();
    self->StopMissionTimer();
  });
}
