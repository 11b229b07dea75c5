/*
 * Runs the job as a chain of steps, each started by the one before. OnMissionStart puts the player
 * in a locked car under the preview camera, and a delayed call to OnPlayerInPoliceCar unlocks it,
 * starts the clock and puts the characters back in place. Reaching the deal stops the clock and
 * gives the dealers arrest buttons; Arrest counts them and ends with ShowBag. OnMissionReset and
 * OnMissionEnd take back the targets, the count, the hostility and the cameras, so the job can be
 * run again.
 */
#include "crime_missions/drug_deal_mission.h"

#include <algorithm>

#include "core/coroutine_utility.h"
#include "core/static_camera.h"
#include "driving/interactive_thumb.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "missions/countdown_controller.h"
#include "missions/mission_scene_services.h"

void DrugDealMission::Describe(engine::Fields& f) {
  ObjectTransportationMission::Describe(f);
  f("startTriggerPosAfterComplete", startTriggerPosAfterComplete);
  f("bandits", bandits);
  f("policeMans", policeMans);
  f("bagWithDrugs", bagWithDrugs);
  f("banditTargetTextId", banditTargetTextId);
  f("banditTargetSprite", banditTargetSprite);
}

void DrugDealMission::Awake() {
  ObjectTransportationMission::Awake();
  // The poses are taken once, before any run has turned the characters, and OnPlayerInPoliceCar
  // restores them for each run.
  originPos_.clear();
  for (auto* list : {&bandits, &policeMans})
    for (auto& human : *list)
      if (human) originPos_.emplace_back(human, MissionHuman::TransformData(human->transform()));
  if (bagWithDrugs) bagThumb_.Reset(bagWithDrugs->GetComponentInChildren<InteractiveThumb>(true));
  // The deal guides the player itself, and the bag never starts the clock.
  moveMissionPlaceFirst = false;
  startTimerAtObjectsCaptured = false;
  OnRefreshPoliceMission();
}

// Does nothing until the job is completed. Called on load for a job completed earlier and at the
// end of each run, so a first completion moves the trigger at once.
void DrugDealMission::OnRefreshPoliceMission() {
  if (!startTriggerPosAfterComplete || !StartTrigger || !IsCompleted()) return;
  StartTrigger->SetPositionAndRotation(startTriggerPosAfterComplete->Position(),
                                       startTriggerPosAfterComplete->Rotation());
}

engine::Transform& DrugDealMission::GetPlayerCarSpawn() {
  // The same condition as in OnRefreshPoliceMission, so that car and trigger move together.
  if (startTriggerPosAfterComplete && IsCompleted()) return *startTriggerPosAfterComplete;
  return ObjectTransportationMission::GetPlayerCarSpawn();
}

void DrugDealMission::SetCarCameraActive(bool active) {
  if (engine::Transform* camera = MissionSceneServices::CarCamera()) camera->gameObject().SetActive(active);
}

engine::Routine DrugDealMission::OnMissionStart() {
  co_await ObjectTransportationMission::OnMissionStart();
  banditsEngry_ = false;
  CreatePlayerCar();
  // Control stays off during the preview; OnPlayerInPoliceCar gives it back.
  if (MissionPlayerCar.controller) MissionPlayerCar.controller->canControl = false;
  co_await engine::Wait::NextFrame();
  CountdownController::SetCameraActive(true, MissionPlayerCar.transform.Get());
  SetCarCameraActive(false);
  // A routine of the mission: any end of the run stops it.
  CoroutineUtility::Do(*this, [this] { OnPlayerInPoliceCar(); }, CountdownController::cameraCycleTime() * 2);
}

void DrugDealMission::OnPlayerInPoliceCar() {
  if (MissionPlayerCar.controller) MissionPlayerCar.controller->canControl = true;
  CountdownController::SetCameraActive(false, nullptr);
  SetCarCameraActive(true);
  if (missionPlace) {
    ApplyTarget(missionPlace.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
    MarkDestinationTarget(*missionPlace, MISSION_PLACE_DISTANCE_TRESHOLD, DestinationType::CAR,
                          [this] { OnPlayeReachMissionPlace(); });
  }
  // Started only now, so the preview does not use up the player's time.
  StartMissionTimer();
  for (auto& [human, pose] : originPos_) {
    if (!human) continue;
    human->transform().SetPositionAndRotation(pose.position, pose.rotation);
    human->Refresh();
  }
  // The officers have no part in the rules; each holds one death handler of the job, however
  // many runs there were (the one of an earlier run is taken off first).
  for (auto& officer : policeMans) {
    if (!officer) continue;
    auto known = std::find_if(watchedOfficers_.begin(), watchedOfficers_.end(),
                              [&](const WatchedOfficer& w) { return w.officer.Get() == officer.Get(); });
    // A token of -1 marks an officer without a handler yet, so the first run has nothing to
    // unsubscribe. Later runs find the entry and replace its token.
    if (known == watchedOfficers_.end()) known = watchedOfficers_.insert(watchedOfficers_.end(), {officer, -1});
    if (known->token >= 0) officer->onDead.Unsubscribe(known->token);
    known->token = officer->onDead.Subscribe([](Citizen*) {});
  }
}

void DrugDealMission::OnPlayeReachMissionPlace() {
  ObjectTransportationMission::OnPlayeReachMissionPlace();
  StopMissionTimer();
  // Must come before the loop below, or the dealers' new targets would be cleared as well.
  ClearTargets();
  int dealers = 0;
  for (auto& bandit : bandits) {
    if (!bandit) continue;
    ++dealers;
    AddTargetToCharacter(
        *bandit,
        [this](Citizen& who) {
          if (auto* human = dynamic_cast<MissionHuman*>(&who)) Arrest(*human);
        },
        banditTargetSprite, banditTargetTextId);
  }
  // No dealers to arrest: the bag is there to take at once.
  if (dealers == 0) ShowBag();
}

void DrugDealMission::ShowBag() {
  if (bagThumb_) bagThumb_->gameObject().SetActive(true);
  if (bagWithDrugs) ApplyTarget(&bagWithDrugs->transform(), objectTargetTextId, true, true, nullptr, false, true);
}

void DrugDealMission::Arrest(MissionHuman& bandit) {
  // Comes before MakeBanditsEngry, which passes over arrested dealers, so that this one is not
  // turned hostile.
  bandit.Arrest();
  if (!banditsEngry_) MakeBanditsEngry();
  banditsDead_ += 1;
  DestroyTarget(bandit);
  // With three dealers listed, the third arrest brings the count to 3 and the bag is offered.
  if (banditsDead_ >= static_cast<int>(bandits.size())) ShowBag();
}

void DrugDealMission::MakeBanditsEngry() {
  // Arrest checks this flag, so the delayed calls and the facing routine are started by the first
  // arrest only.
  banditsEngry_ = true;
  for (auto& bandit : bandits) {
    if (!bandit || bandit->IsArrested()) continue;
    // The delayed call keeps its own reference, as the loop variable is gone by the time it runs.
    engine::Ref<MissionHuman> who(bandit.Get());
    CoroutineUtility::Do(
        *this,
        [who] {
          // Checked again because the dealer may be arrested during the delay of up to
          // MAX_ANGER_DELAY seconds.
          if (who && !who->IsArrested()) who->SetStage(2);
        },
        engine::Random::Range(0.0f, MAX_ANGER_DELAY));
  }
  StartRoutine(FaceThePlayer());
}

// Turns the dealers once per frame while the run lasts. If the routine is stopped before its loop
// ends, CalmDown at the bottom is not reached, and OnMissionEnd calls it instead.
engine::Routine DrugDealMission::FaceThePlayer() {
  while (Started() && !Finished()) {
    CarManagerCar car = MissionSceneServices::CurrentCar();
    engine::Transform* look = MissionSceneServices::IsPlayerInCar() && car.transform ? car.transform.Get()
                                                                                      : StaticCamera::Transform();
    if (look)
      for (auto& bandit : bandits) {
        if (!bandit || bandit->IsArrested()) continue;
        engine::Vector3 to = look->Position() - bandit->transform().Position();
        // Without the height difference the dealers turn on the spot and do not tilt. An offset of
        // (3, 2, 4) becomes (3, 0, 4), which normalizes to (0.6, 0, 0.8).
        to.y = 0;
        // A look point straight above or below leaves almost no horizontal offset and so no
        // direction; the dealer then keeps his rotation.
        if (to.sqrMagnitude() > 1e-6f) bandit->transform().SetRotation(engine::Quaternion::LookRotation(to.normalized()));
      }
    co_await engine::Wait::NextFrame();
  }
  CalmDown();
}

void DrugDealMission::CalmDown() {
  for (auto& bandit : bandits)
    if (bandit && !bandit->IsArrested()) bandit->SetStage(MissionHuman::STAGE_NORMAL);
  banditsEngry_ = false;
}

void DrugDealMission::OnMissionReset() {
  ObjectTransportationMission::OnMissionReset();
  for (auto& bandit : bandits)
    if (bandit) DestroyTarget(*bandit);
  if (bagThumb_) bagThumb_->gameObject().SetActive(false);
  // The count starts again at zero; otherwise arrests of an earlier run would bring out the bag
  // too soon.
  banditsDead_ = 0;
}

engine::Routine DrugDealMission::OnMissionEnd(MissionResult result) {
  co_await ObjectTransportationMission::OnMissionEnd(result);
  // Hostility ends with the run (the finish stops the facing routine before it can).
  if (banditsEngry_) CalmDown();
  if (result == MissionResult::CANCEL) {
    // A cancel may come while the preview runs.
    CountdownController::SetCameraActive(false, nullptr);
    SetCarCameraActive(true);
    if (engine::Transform* camera = MissionSceneServices::CarCamera())
      if (auto* follow = camera->gameObject().GetComponent<Vexa_Camera>())
        follow->SetPlayerCar(MissionPlayerCar.gameObject.Get());
  }
  DestroyPlayerCar();
  co_await engine::Wait::NextFrame();
  // Comes last, when IsCompleted can already reflect the run that just ended.
  OnRefreshPoliceMission();
}
