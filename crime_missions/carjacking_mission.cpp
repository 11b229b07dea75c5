/*
 * Walks the player through a car theft step by step. OnMissionStart makes the car and hooks up the
 * window and the in-car event; after that each step is driven by an event whose handler sets the
 * next target. isCarJacked_ and isPlayerEscaped_ record how far the run has come, and the handlers
 * read them to choose the target and to decide whether the clock may start. OnMissionEnd drops the
 * listeners, hands the player back to the own car and clears both car records for the next run.
 */
#include "crime_missions/carjacking_mission.h"

#include "city/weapon.h"
#include "city/weapon_manager.h"
#include "city/weapon_pickup.h"
#include "city/weapon_state.h"
#include "core/game_data.h"
#include "core/global_events.h"
#include "driving/brokable.h"
#include "driving/car_behaviour.h"
#include "driving/car_enter_thumb.h"
#include "driving/car_part.h"
#include "driving/interactive_car_part.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/application.h"
#include "missions/mission_scene_services.h"
#include "missions/tutorial_mission_stage.h"

// Only settings are described, not the state of a run. The strings follow the member names letter
// for letter, "escapeTargeTextId" included.
void CarjackingMission::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("tutorial", tutorial);
  f("reward", reward);
  f("carTransform", carTransform);
  f("carPath", carPath);
  f("doorToBroke", doorToBroke);
  f("doorHitPosition", doorHitPosition);
  f("endTrigger", endTrigger);
  f("weapon", weapon);
  f("targetWeaponId", targetWeaponId);
  f("showTutorialAlways", showTutorialAlways);
  f("escapePlace", escapePlace);
  f("smashTargetSprite", smashTargetSprite);
  f("escapeTargeTextId", escapeTargeTextId);
  f("jackCarTargetTextId", jackCarTargetTextId);
  f("backInCarTargetTextId", backInCarTargetTextId);
  f("smashTargetTextId", smashTargetTextId);
  f("pickupWeaponTargetTextId", pickupWeaponTargetTextId);
}

// The key contains the mission's id, so each id keeps its own record: mission "m1" reads
// "m1_tutorial". Changing an id makes its tutorial count as unseen.
bool CarjackingMission::TutorialViewed() const { return GameData::GetInt(TutorialKey()) == 1; }

void CarjackingMission::Awake() {
  TimedMission::Awake();
  // The clock starts at the smashed window.
  timerAtStart = false;
}

void CarjackingMission::OnEnable() {
  TimedMission::OnEnable();
  TutorialMissionStage::onTutorialStageComplete.Subscribe(this, &CarjackingMission::OnTutorialStageComplete);
}

void CarjackingMission::OnDisable() {
  TimedMission::OnDisable();
  TutorialMissionStage::onTutorialStageComplete.Unsubscribe(this, &CarjackingMission::OnTutorialStageComplete);
  // These three listeners are added during a run, not in OnEnable, so a disable in the middle of a
  // run has to drop them here.
  WeaponManager::onWeaponChanged.Unsubscribe(this, &CarjackingMission::OnWeaponChanged);
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &CarjackingMission::OnPlayerInCarStateChanged);
  WeaponPickup::onWeaponPickedUp.Unsubscribe(this, &CarjackingMission::OnWeaponPickedUp);
}

void CarjackingMission::OnTutorialStageComplete(TutorialMissionStage* stage) {
  // The event is shared by all tutorial stages, so only this mission's own one is stored. The null
  // test matters when no tutorial is set: an empty stage would otherwise equal the empty
  // reference.
  if (stage && stage == tutorial.Get()) GameData::SetInt(TutorialKey(), 1);
}

engine::Routine CarjackingMission::OnMissionStart() {
  co_await TimedMission::OnMissionStart();
  isCarJacked_ = false;
  isPlayerEscaped_ = false;
  if (weapon) {
    weapon->SetWeapon();
    // The pickup is hidden only when its weapon state exists and is available. Without a state it
    // stays visible.
    weapon->gameObject().SetActive(!(weapon->weapon() && weapon->weapon()->Available()));
  } else {
    engine::Debug::LogWarning("Mission [{0}] : no weapon pickup", gameObject().Name());
  }
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &CarjackingMission::OnPlayerInCarStateChanged);

  // Recorded before the theft, while the current car is still the player's own. OnMissionEnd needs
  // it to give that car back.
  OriginPlayerCar = MissionSceneServices::CurrentCar();
  const engine::Prefab* prefab = carPath.empty() ? nullptr : engine::Resources::Load<engine::Prefab>(carPath);
  if (!prefab || !carTransform) {
    engine::Debug::LogWarning("Mission [{0}] : no car to steal at \"{1}\"", gameObject().Name(), carPath);
    FinishMission(MissionResult::CANCEL);
    co_return;
  }
  engine::GameObject* car =
      engine::Instantiate(*prefab, carTransform->Position(), carTransform->Rotation(), &transform());
  MissionPlayerCar = CarManagerCar(*car);
  // The window belongs to the car made for this run; a car without one uses the scene's.
  Brokable* own = car->GetComponentInChildren<Brokable>(true);
  door_.Reset(own ? own : doorToBroke.Get());
  if (door_) {
    // The window is reset before the listener is added, so the handler hears only changes that
    // come after the reset.
    door_->Reset();
    doorToken_ = door_->onBrokenStateChanged.Subscribe(
        [this](Brokable* b, bool broken) { OnDoorBrokenStateChanged(b, broken); });
  }
}

// Chooses the first step. With no pickup, or with the weapon already available, the player goes
// straight to the window; otherwise the pickup becomes the target and WeaponStep follows once
// something is picked up.
void CarjackingMission::OnPlayeReachMissionPlace() {
  const WeaponState* state = weapon ? weapon->weapon() : nullptr;
  if (!weapon || (state && state->Available())) {
    ApplyTarget(doorHitPosition.Get(), smashTargetTextId, true, true, smashTargetSprite, false, true);
    return;
  }
  WeaponPickup::onWeaponPickedUp.Subscribe(this, &CarjackingMission::OnWeaponPickedUp);
  ApplyTarget(&weapon->transform(), pickupWeaponTargetTextId, true, true, state ? state->icon : nullptr, false, true);
}

// The argument is ignored: whichever weapon is picked up, the mission moves on.
void CarjackingMission::OnWeaponPickedUp(const WeaponState*) { WeaponStep(); }

void CarjackingMission::WeaponStep() {
  // One pickup is enough. Without this, a later one would bring back the smash target.
  WeaponPickup::onWeaponPickedUp.Unsubscribe(this, &CarjackingMission::OnWeaponPickedUp);
  WeaponManager* manager = WeaponManager::Instance();
  if (manager) manager->OnWeaponSelected("");
  // Read after the selection call above, so it tells what is in hand once that call is done, not
  // before.
  const bool noneHeld = WeaponManager::CurrentWeapon() == nullptr;
  // A first-time player is taught only with nothing in hand. With showTutorialAlways set, a
  // development build teaches even when the tutorial was viewed or a weapon is held; other builds
  // ignore the setting.
  const bool teach = (!TutorialViewed() && noneHeld) || (showTutorialAlways && engine::Application::isDevelopmentBuild());
  if (!isCarJacked_ && teach && tutorial) {
    tutorial->StartStage();
    WeaponManager::onWeaponChanged.Subscribe(this, &CarjackingMission::OnWeaponChanged);
  }
  ClearTargets();
  ApplyTarget(doorHitPosition.Get(), smashTargetTextId, true, true, nullptr, false, true);
}

void CarjackingMission::OnWeaponChanged(Weapon* held) {
  // An empty hand or another weapon leaves the listener in place, so the tutorial goes on waiting
  // for targetWeaponId.
  if (!held || held->id != targetWeaponId) return;
  // Removed before Next, so taking the weapon in hand again cannot skip a further tutorial step.
  WeaponManager::onWeaponChanged.Unsubscribe(this, &CarjackingMission::OnWeaponChanged);
  if (tutorial) tutorial->Next();
}

void CarjackingMission::OnDoorBrokenStateChanged(Brokable*, bool broken) {
  if (!broken) return;
  // A smash after the escape must not start the clock again, since OnEscape has already stopped
  // it.
  if (!IsTimerActive() && !isPlayerEscaped_) StartMissionTimer();
  if (!isCarJacked_) TargetEnterButton(jackCarTargetTextId);
}

// Returns the first ENTER button below the stolen car, inactive ones included, or null when there
// is no car or no such button.
CarEnterThumb* CarjackingMission::EnterButton() const {
  if (!MissionPlayerCar.gameObject) return nullptr;
  for (CarEnterThumb* thumb : MissionPlayerCar.gameObject->GetComponentsInChildren<CarEnterThumb>(true))
    if (thumb->action == CarEnterThumb::Type::ENTER) return thumb;
  return nullptr;
}

void CarjackingMission::TargetEnterButton(const std::string& text) {
  CarEnterThumb* button = EnterButton();
  // Without a button the target falls back to the car itself, so the player still has something to
  // walk to.
  ApplyTarget(button ? &button->transform() : MissionPlayerCar.transform.Get(), text, true, true, nullptr, false, true);
}

void CarjackingMission::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car) {
  // The event also reports other cars, such as the player's own, and those must not move the
  // mission on.
  if (!car || car != MissionPlayerCar.enterExit.Get()) return;
  if (inCar) {
    if (!isCarJacked_) {
      if (escapePlace)
        MarkDestinationTarget(*escapePlace, MISSION_PLACE_DISTANCE_TRESHOLD, DestinationType::BOTH, [this] { OnEscape(); });
      // Getting in through an open door, before any smash, starts the clock as well.
      if (!IsTimerActive() && !isPlayerEscaped_) StartMissionTimer();
    }
    // Set after the first-entry block, so the escape place is marked once per run. Getting out and
    // in again only changes the target: back to the car, then to the escape place, or to the end
    // zone once escaped.
    isCarJacked_ = true;
    if (isPlayerEscaped_)
      ApplyTarget(endTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
    else
      ApplyTarget(escapePlace.Get(), escapeTargeTextId, true, true, destinationTargetSprite, false, true);
  } else if (!isCarJacked_) {
    WeaponStep();
  } else {
    TargetEnterButton(backInCarTargetTextId);
  }
}

void CarjackingMission::OnEscape() {
  // Set before the clock stops, because both places that start the clock test this flag.
  isPlayerEscaped_ = true;
  StopMissionTimer();
  ApplyTarget(endTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  // The own car waits shut.
  if (OriginPlayerCar.behaviour)
    for (auto& part : OriginPlayerCar.behaviour->parts)
      if (part && part->IsOpened() && part->Interactive()) part->Interactive()->Interact();
}

void CarjackingMission::Unlisten() {
  if (door_ && doorToken_ >= 0) door_->onBrokenStateChanged.Unsubscribe(doorToken_);
  // -1 means no window listener, so a second call leaves the window alone.
  doorToken_ = -1;
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &CarjackingMission::OnPlayerInCarStateChanged);
}

engine::Routine CarjackingMission::OnMissionEnd(MissionResult result) {
  co_await TimedMission::OnMissionEnd(result);
  // Comes before the in-car event raised further down, so that event does not come back to this
  // mission.
  Unlisten();
  WeaponManager::onWeaponChanged.Unsubscribe(this, &CarjackingMission::OnWeaponChanged);
  if (Vexa_CarControllerV3* controller = MissionPlayerCar.controller.Get()) {
    controller->lowBeamHeadLightsOn = false;
    controller->highBeamHeadLightsOn = false;
    controller->SetIndicatorsOn(Vexa_CarControllerV3::IndicatorsOn::Off);
    controller->KillEngine();
  }
  if (MissionSceneServices::IsPlayerInCar() && OriginPlayerCar.enterExit) {
    // The camera is detached first; if it still hung below the stolen car, it would be destroyed
    // along with it.
    if (engine::Transform* camera = MissionSceneServices::CarCamera()) camera->SetParent(nullptr, true);
    GlobalEvents::OnPlayerInCarStateChanged(true, OriginPlayerCar.enterExit.Get());
  }
  // If the car was never taken, the own car stays where the player left it.
  if (isCarJacked_ && MissionPlayerCar && OriginPlayerCar) {
    // The stolen car leaves first, so the own car is never put inside it.
    const engine::Vector3 at = MissionPlayerCar.transform->Position();
    const engine::Quaternion rotation = MissionPlayerCar.transform->Rotation();
    MissionPlayerCar.gameObject->SetActive(false);
    OriginPlayerCar.transform->SetPositionAndRotation(at, rotation);
  }
  // Must stay after the steps above, which still use the stolen car's controller and position.
  OnDestroyPlayerCar(MissionPlayerCar);
  MissionPlayerCar = {};
  OriginPlayerCar = {};
  door_.Reset(nullptr);
  WeaponPickup::onWeaponPickedUp.Unsubscribe(this, &CarjackingMission::OnWeaponPickedUp);
}
