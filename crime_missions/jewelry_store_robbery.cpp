/*
 * Runs the store robbery as a chain of glass events on top of the object transport mission. The
 * main glass breaking starts the alarm and the timer and targets the cases; a case breaking
 * switches on the thumbs of its jewels. A taken jewel goes through ObjectCapture and the base's
 * CountCaptured to OnObjectPlacedInTrunk, and the needed count leads to the escape place and then
 * to the end trigger. Both glass handlers act only in a run that is started and not finished.
 * OnMissionDisable turns the alarm off, takes the bag back and locks the glass again.
 */
#include "crime_missions/jewelry_store_robbery.h"

#include "crime_missions/jewelry_mission_ui.h"
#include "driving/interactive_thumb.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void JewelryStoreRobbery::Describe(engine::Fields& f) {
  ObjectTransportationMission::Describe(f);
  f("jewelry", jewelry);
  f("escapePlace", escapePlace);
  f("mainGlassHitPosition", mainGlassHitPosition);
  f("smashTargetTextId", smashTargetTextId);
  f("smashTargetSprite", smashTargetSprite);
  f("escapeTargetTextId", escapeTargetTextId);
  f("bagTransform", bagTransform);
}

void JewelryStoreRobbery::Awake() {
  ObjectTransportationMission::Awake();
  if (!jewelry) {
    WarnMissingOnce("jewelry");
  } else {
    alarm = jewelry->GetComponentInChildren<AlarmSystem>(false);
    brokables.clear();
    for (BrokableGlassGroup* glass : jewelry->GetComponentsInChildren<BrokableGlassGroup>(false)) brokables.emplace_back(glass);
  }
  if (alarm) alarm->IsOn = false;
  // The parent is remembered before a run moves the bag into the trunk; OnMissionDisable needs it
  // to bring the bag home.
  if (bagTransform) bagOriginRoot = bagTransform->Parent();
  // Outside a run nothing here breaks.
  SetBreakablesEnabled(false);
}

void JewelryStoreRobbery::OnEnable() {
  ObjectTransportationMission::OnEnable();
  // OnDisable must unsubscribe from the very glass subscribed to here, so it is kept apart from
  // the store's public mainGlass field.
  listenedGlass_ = jewelry ? jewelry->mainGlass : engine::Ref<Brokable>();
  if (listenedGlass_) listenedGlass_->onBrokenStateChanged.Subscribe(this, &JewelryStoreRobbery::OnMainGlassStateChanged);
}

void JewelryStoreRobbery::OnDisable() {
  ObjectTransportationMission::OnDisable();
  if (listenedGlass_)
    listenedGlass_->onBrokenStateChanged.Unsubscribe(this, &JewelryStoreRobbery::OnMainGlassStateChanged);
  listenedGlass_.Reset();
}

engine::Routine JewelryStoreRobbery::OnMissionStart() {
  co_await ObjectTransportationMission::OnMissionStart();
  // The base start can itself finish the mission, for example when the end trigger is missing, and
  // the store must not be armed after that.
  if (Finished()) co_return;
  if (!jewelry || !jewelry->mainGlass) {
    WarnMissingOnce("jewelry with a main glass");
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  // The glass is put back before the cases are subscribed. The handlers also ignore a change to
  // unbroken, so a reset does not move the run forward.
  ResetGlasses();
  SetBreakablesEnabled(true);
  SwitchOffJewelThumbs();
  SubscribeCases(true);
}

void JewelryStoreRobbery::OnPlayeReachMissionPlace() {
  ApplyTarget(mainGlassHitPosition.Get(), smashTargetTextId, true, true, smashTargetSprite, false, true);
}

engine::Routine JewelryStoreRobbery::OnMissionEnd(MissionResult result) {
  co_await ObjectTransportationMission::OnMissionEnd(result);
  // The base has just switched every object on again; with the thumbs off, the jewels offer no tap
  // button between runs.
  SwitchOffJewelThumbs();
  SubscribeCases(false);
}

void JewelryStoreRobbery::OnMissionDisable() {
  if (alarm) alarm->IsOn = false;
  HideBag();
  if (bagTransform && bagOriginRoot) {
    bagTransform->SetParent(bagOriginRoot.Get(), false);
    bagTransform->SetLocalPosition({});
    bagTransform->SetLocalRotation(engine::Quaternion::identity);
  }
  SetBreakablesEnabled(false);
}

void JewelryStoreRobbery::SetBreakablesEnabled(bool enabled) {
  // The search runs below the mission's own object, inactive children included, and not through
  // the jewelry reference.
  for (Brokable* glass : GetComponentsInChildren<Brokable>(true)) glass->SetEnabled(enabled);
}

void JewelryStoreRobbery::HideBag() {
  if (bagTransform) bagTransform->gameObject().SetActive(false);
}

void JewelryStoreRobbery::ResetGlasses() {
  if (jewelry && jewelry->mainGlass) jewelry->mainGlass->Reset();
  for (const auto& glass : brokables) {
    if (!glass) continue;
    glass->Reset();
    if (!glass->group) continue;
    for (const auto& jewel : glass->group->objects)
      if (jewel && jewel->model) jewel->model->gameObject().SetActive(true);
  }
  HideBag();
}

void JewelryStoreRobbery::SubscribeCases(bool subscribe) {
  for (const auto& glass : brokables) {
    if (!glass) continue;
    // Never twice: a start after a start that did not end would otherwise hear each break twice.
    glass->onBrokenStateChanged.Unsubscribe(this, &JewelryStoreRobbery::OnCaseStateChanged);
    if (subscribe) glass->onBrokenStateChanged.Subscribe(this, &JewelryStoreRobbery::OnCaseStateChanged);
  }
}

void JewelryStoreRobbery::SetJewelThumb(TransportableObject& jewel, bool active) {
  // Inactive children are searched too, because a thumb switched off earlier must be found again
  // to switch it on. The links between jewel and thumb are renewed either way.
  auto* thumb = jewel.GetComponentInChildren<InteractiveThumb>(true);
  if (!thumb) return;
  thumb->attachedObject = &jewel;
  jewel.AttachThumb(thumb);
  thumb->gameObject().SetActive(active);
}

void JewelryStoreRobbery::SwitchOffJewelThumbs() {
  for (const auto& glass : brokables) {
    if (!glass || !glass->group) continue;
    for (const auto& jewel : glass->group->objects)
      if (jewel) SetJewelThumb(*jewel, false);
  }
}

void JewelryStoreRobbery::OnMainGlassStateChanged(Brokable* /*glass*/, bool broken) {
  if (!broken || !Started() || Finished()) return;
  Log("Main glass broken");
  // Among them the mission-place check: reaching the place later keeps the cases targeted.
  StopAllRoutines();
  if (alarm) alarm->IsOn = true;
  StartMissionTimer();
  ClearTargets();
  for (const auto& glass : brokables)
    if (glass) AddTarget(&glass->transform(), smashTargetTextId, true, false, smashTargetSprite, false, true);
  // With a screen of another kind the cast gives null and the run goes on without the loot panel.
  if (auto* screen = dynamic_cast<JewelryMissionUI*>(ui.Get())) screen->OnGlassBroken();
}

void JewelryStoreRobbery::OnCaseStateChanged(Brokable* glass, bool broken) {
  if (!broken || !glass || !Started() || Finished()) return;
  auto* glassCase = dynamic_cast<BrokableGlassGroup*>(glass);
  if (!glassCase) return;
  // Targets are taken off by transform, so the smash target goes before the pick-up target is put
  // on the same case.
  RemoveTarget(&glassCase->transform());
  AddTarget(&glassCase->transform(), objectTargetTextId, true, false, nullptr, false, true);
  if (!glassCase->group) return;
  for (const auto& jewel : glassCase->group->objects)
    if (jewel) SetJewelThumb(*jewel, true);
}

void JewelryStoreRobbery::ObjectCapture(TransportableObject& object) {
  // Only the first jewel rides in the trunk (with the bag); the rest count without a slot.
  if (CapturedObjects <= 0) {
    // The base counts the jewel only if it finds a slot. With a full trunk the count stays 0, so
    // the next tap tries for a slot again.
    ObjectTransportationMission::ObjectCapture(object);
    return;
  }
  // No slot is recorded for this jewel, so the base has no model to bring back for it at the end.
  CountCaptured(object);
}

void JewelryStoreRobbery::OnObjectPlacedInTrunk(TransportableObject& object) {
  // The base switches the jewel's object off, and the loop below relies on that: the jewel just
  // taken no longer counts as left. In a case of three jewels the target stays after the first two
  // and goes with the third.
  ObjectTransportationMission::OnObjectPlacedInTrunk(object);
  SetJewelThumb(object, false);
  for (const auto& glass : brokables) {
    if (!glass || !glass->group) continue;
    const auto& jewels = glass->group->objects;
    bool lists = false, anyLeft = false;
    for (const auto& jewel : jewels) {
      if (!jewel) continue;
      if (jewel.Get() == &object) lists = true;
      if (jewel->IsActiveAndEnabled()) anyLeft = true;
    }
    if (lists && !anyLeft) RemoveTarget(&glass->transform());
  }
  // CountCaptured raises the count before this call, so 1 means the first jewel, the one that went
  // through a slot. The bag joins its model under the same parent.
  if (CapturedObjects == 1 && bagTransform && object.model) {
    bagTransform->gameObject().SetActive(true);
    bagTransform->SetParent(object.model->Parent(), false);
    bagTransform->SetLocalPosition({});
    bagTransform->SetLocalRotation(engine::Quaternion::identity);
  }
}

// Takes the place of the base step, so the end trigger waits for the escape place and
// startTimerAtObjectsCaptured has no effect here; the main glass has already started the timer.
void JewelryStoreRobbery::OnNeededCountOfobjectsReached() {
  if (!escapePlace) {
    ReachEscapePlace();
    return;
  }
  AddTarget(escapePlace.Get(), escapeTargetTextId, true, true, destinationTargetSprite, false, true);
  // The callback runs later, so it carries a Ref and tests it in case the mission is gone by then.
  engine::Ref<JewelryStoreRobbery> self(this);
  MarkDestinationTarget(*escapePlace, ESCAPE_DISTANCE, DestinationType::BOTH, [self] {
    if (self) self->ReachEscapePlace();
  });
}

void JewelryStoreRobbery::ReachEscapePlace() {
  Log("Escape place reached");
  StopMissionTimer();
  ShowEndTrigger();
}
