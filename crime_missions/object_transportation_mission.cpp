/*
 * Turns taps on world objects into trunk slots, a count and finally an end trigger.
 * OnObjectCaptured checks the run and the open trunk, ObjectCapture takes a slot, and
 * CountCaptured raises the count and calls the two hooks that subclasses replace. The lists
 * objects and objectsInTrunk belong to one run: OnMissionStart fills the first, captures fill the
 * second, and OnMissionEnd uses both to restore the world.
 */
#include "crime_missions/object_transportation_mission.h"

#include <algorithm>

#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/trunk_controller.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "missions/mission_scene_services.h"
#include "ui/ui_popup.h"

void ObjectTransportationMission::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("startTimerAtObjectsCaptured", startTimerAtObjectsCaptured);
  f("rewardPerObject", rewardPerObject);
  f("neededObjectsToCapture", neededObjectsToCapture);
  f("endTrigger", endTrigger);
  f("applyTargetsAtStart", applyTargetsAtStart);
  f("objectTargetTextId", objectTargetTextId);
}

void ObjectTransportationMission::Awake() {
  TimedMission::Awake();
  ClampNeededCount();
}

void ObjectTransportationMission::ClampNeededCount() {
  if (neededObjectsToCapture > 0) return;
  engine::Debug::LogWarning("Transport {0}: needed objects {1} taken as 1", missionID, neededObjectsToCapture);
  neededObjectsToCapture = 1;
}

void ObjectTransportationMission::WarnMissingOnce(const char* what) {
  if (warnedMissing_) return;
  warnedMissing_ = true;
  engine::Debug::LogWarning("Transport {0} has no {1}", missionID, what);
}

engine::Routine ObjectTransportationMission::OnMissionStart() {
  co_await TimedMission::OnMissionStart();
  // Repeated at each start because the field is public and can change after Awake.
  ClampNeededCount();
  CapturedObjects = 0;
  objects.clear();
  // The objects keep this callback after the routine has ended, so it carries a Ref and tests it
  // instead of holding a bare pointer.
  engine::Ref<ObjectTransportationMission> self(this);
  for (TransportableObject* object : GetComponentsInChildren<TransportableObject>(true)) {
    objects.emplace_back(object);
    object->onObjectCaptured = [self](TransportableObject* tapped) {
      if (self) self->OnObjectCaptured(tapped);
    };
  }
  if (!endTrigger) {
    WarnMissingOnce("endTrigger");
    Log("No end trigger: cancelled");
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  endTrigger->gameObject().SetActive(false);
  if (applyTargetsAtStart) MarkObjects();
}

void ObjectTransportationMission::OnPlayeReachMissionPlace() {
  if (!applyTargetsAtStart) MarkObjects();
}

void ObjectTransportationMission::MarkObjects() {
  ClearTargets();
  for (const auto& object : objects)
    if (object) AddTarget(&object->transform(), objectTargetTextId, true, true, nullptr, false, true);
}

bool ObjectTransportationMission::InTrunk(const TransportableObject* object) const {
  return std::any_of(objectsInTrunk.begin(), objectsInTrunk.end(),
                     [object](const auto& entry) { return entry.second.Get() == object; });
}

void ObjectTransportationMission::OnObjectCaptured(TransportableObject* object) {
  // An object that already holds a slot is refused, so a second tap can neither take another slot
  // nor count twice.
  if (!object || !Started() || Finished() || InTrunk(object)) return;
  const CarManagerCar car = MissionSceneServices::CurrentCar();
  CarPart* trunk = car.behaviour ? car.behaviour->Get(CarPartType::TRUNK) : nullptr;
  if (!trunk || !trunk->IsOpened()) {
    UIPopup::ShowPopup(UIPopup::PopupConfig::Type::OPEN_TRUNK, POPUP_TIME, POPUP_FADE);
    return;
  }
  RefreshCarTrunk();
  if (CarTrunk) ObjectCapture(*object);
}

void ObjectTransportationMission::ObjectCapture(TransportableObject& object) {
  TrunkItem* slot = nullptr;
  if (CarTrunk && object.model) slot = CarTrunk->PutNext(object.model->gameObject(), itemType);
  // A missing model and a full trunk both end here. Nothing has been counted or hidden yet, so the
  // object can be tapped again.
  if (!slot) {
    if (!object.model) WarnMissingOnce("model on an object");
    UIPopup::ShowPopup(UIPopup::PopupConfig::Type::TRUNK_FULL, POPUP_TIME, POPUP_FADE);
    return;
  }
  // Recorded before the count, so the hooks called by CountCaptured already find the object
  // through InTrunk.
  objectsInTrunk.emplace_back(slot, &object);
  CountCaptured(object);
}

void ObjectTransportationMission::CountCaptured(TransportableObject& object) {
  ++CapturedObjects;
  Log("Object " + object.gameObject().Name() + " captured: " + std::to_string(CapturedObjects));
  OnObjectPlacedInTrunk(object);
  // Equality makes this happen once per run. With 3 needed at 500 each, the third object opens the
  // way; a fourth lifts the final reward to 2000 without opening it again.
  if (CapturedObjects == neededObjectsToCapture) OnNeededCountOfobjectsReached();
}

void ObjectTransportationMission::OnObjectPlacedInTrunk(TransportableObject& object) {
  object.gameObject().SetActive(false);
}

void ObjectTransportationMission::ShowEndTrigger() {
  if (!endTrigger) return;
  endTrigger->gameObject().SetActive(true);
  ApplyTarget(endTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
}

void ObjectTransportationMission::OnNeededCountOfobjectsReached() {
  ShowEndTrigger();
  if (startTimerAtObjectsCaptured && !IsTimerActive()) StartMissionTimer();
}

engine::Routine ObjectTransportationMission::OnMissionEnd(MissionResult result) {
  co_await TimedMission::OnMissionEnd(result);
  // The pairs are the record of which model belongs to which object, so the models go back before
  // the list is cleared. A slot that is already empty is skipped.
  for (auto& [slot, object] : objectsInTrunk)
    if (slot && object && !slot->Empty()) slot->Get(object->transform());
  objectsInTrunk.clear();
  // The whole list is switched on, not just objectsInTrunk, which also covers objects that a
  // subclass counted without a slot.
  for (const auto& object : objects)
    if (object) object->gameObject().SetActive(true);
}
