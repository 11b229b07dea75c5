/*
 * Runs a two-sided mission steered by stage_, which the first button click sets and the next start
 * clears. Awake records where everyone stands and hides them, and the start puts them back at
 * those poses. Arrival at the place hands out the buttons; the clicks then lead to a walk whose
 * arrival callback stows or seats the victim and marks the end zone. The end step reads stage_ to
 * tell a rescue from the other outcomes, so the stage must survive until then.
 */
#include "crime_missions/victim_mission.h"

#include <cmath>
#include <memory>

#include "city/city_life_controller.h"
#include "city/city_life_settings.h"
#include "core/coroutine_utility.h"
#include "core/global_events.h"
#include "driving/button_thumb.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/interactive_car_part.h"
#include "driving/sit_place.h"
#include "driving/trunk_controller.h"
#include "driving/trunk_item.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "missions/mission_human.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_ui.h"

namespace {

// Falls back to the person's own transform, so a caller gets a usable target even without a chest
// bone. Adding and removing a target both go through here, so that they name the same transform.
engine::Transform& ChestOf(Citizen& person) {
  engine::Transform* chest = person.GetBoneTransform(engine::HumanBodyBones::Chest);
  return chest ? *chest : person.transform();
}

// The trunk lid among the car's parts, or none.
CarPart* TrunkPart(const CarManagerCar& car) {
  // No behaviour gives the same answer as no lid, so callers have a single null case to handle.
  if (!car.behaviour) return nullptr;
  for (auto& part : car.behaviour->parts)
    if (part && part->type == CarPartType::TRUNK) return part.Get();
  return nullptr;
}

}  // namespace

void VictimMission::Describe(engine::Fields& f) {
  Mission::Describe(f);
  f("allKilledFailReasonText", allKilledFailReasonText);
  f("victim", victim);
  f("bandits", bandits);
  f("deadVictim", deadVictim);
  f("hucksterEndTrigger", hucksterEndTrigger);
  f("airportEndTrigger", airportEndTrigger);
  f("victimEscapePlace", victimEscapePlace);
  f("baditGoAwayPosition", baditGoAwayPosition);
  f("banditTargetTextId", banditTargetTextId);
  f("waitVictimTargetTextId", waitVictimTargetTextId);
  f("takeVictimTargetTextId", takeVictimTargetTextId);
  f("victimTargetTextId", victimTargetTextId);
  f("knockDownTargetSprite", knockDownTargetSprite);
  f("mafiaReward", mafiaReward);
  f("victimReward", victimReward);
}

// Gives 0 until a side is taken, unlike GetFinalReward, which answers mafiaReward in that state.
int VictimMission::Reward() const {
  switch (stage_) {
    case MissionState::HELP_VICTIM: return victimReward;
    case MissionState::HELP_MAFIA: return mafiaReward;
    default: return 0;
  }
}

void VictimMission::Awake() {
  Mission::Awake();
  // Emptied first, so a repeated Awake can't leave two poses for one person.
  poses_.clear();
  if (!victim) engine::Debug::LogWarning("Mission [{0}] : no victim", gameObject().Name());
  if (victim) {
    victimOriginalParent_.Reset(victim->transform().Parent());
    poses_.push_back({victim, victim->transform().Position(), victim->transform().EulerAngles()});
    victimThumb_.Reset(victim->GetComponentInChildren<ButtonThumb>(true));
    if (victimThumb_) victimThumb_->onClick.AddListener([this] { OnVictimClicked(); });
  }
  // Poses are taken once, from the scene's own layout, so later runs start from the same places
  // however far people have walked.
  for (auto& bandit : bandits)
    if (bandit) poses_.push_back({bandit, bandit->transform().Position(), bandit->transform().EulerAngles()});
  if (victim) victim->gameObject().SetActive(false);
  for (auto& bandit : bandits)
    if (bandit) bandit->gameObject().SetActive(false);
}

void VictimMission::OnDisable() {
  Mission::OnDisable();
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &VictimMission::OnPlayerInCarStateChanged);
}

void VictimMission::UpdateEndTriggers() {
  // With no side taken both zones are off; afterwards exactly one of the two conditions holds.
  if (airportEndTrigger) airportEndTrigger->gameObject().SetActive(stage_ == MissionState::HELP_VICTIM);
  if (hucksterEndTrigger) hucksterEndTrigger->gameObject().SetActive(stage_ == MissionState::HELP_MAFIA);
}

// Brings a person back for a new run: shown, refreshed, allowed on the walkable areas, then moved.
// The pose is matched by identity, so someone without a recorded pose stays where they are.
void VictimMission::PlaceBack(MissionHuman& human) {
  human.gameObject().SetActive(true);
  human.Refresh();
  if (const CityLifeSettings* settings = CityLifeController::Settings()) human.SetWalkableArea(settings->allWalkableAreas());
  for (const Pose& pose : poses_)
    if (pose.human.Get() == &human)
      human.transform().SetPositionAndRotation(pose.position, engine::Quaternion::Euler(pose.euler));
}

void VictimMission::RefreshPlayerTransform() {
  CarManagerCar car = MissionSceneServices::CurrentCar();
  // Both conditions are needed: in a car without an enter point the tagged player object is used
  // instead. If that is missing too the reference is empty, and the bandits simply don't turn.
  if (MissionSceneServices::IsPlayerInCar() && car.enterExit) {
    playerTransform_.Reset(&car.enterExit->transform());
  } else {
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    playerTransform_.Reset(player ? &player->transform() : nullptr);
  }
}

// The event's arguments are ignored, because the state is read afresh from the scene services.
void VictimMission::OnPlayerInCarStateChanged(bool, Vexa_EnterExitCar*) { RefreshPlayerTransform(); }

engine::Routine VictimMission::OnMissionStart() {
  // Must precede UpdateEndTriggers, which reads the stage; otherwise the last run's end zone would
  // stay on.
  stage_ = MissionState::UNDEFINED;
  hostile_ = false;
  UpdateEndTriggers();
  if (victim) PlaceBack(*victim);
  for (auto& bandit : bandits)
    if (bandit) {
      PlaceBack(*bandit);
      // A bandit sent off in an earlier run still carries this flag, and would get no button while
      // it is set.
      bandit->IsGoAway = false;
      bandit->SetStage(MissionHuman::STAGE_NORMAL);
    }
  // The event reports only changes, so the first value is fetched by hand.
  RefreshPlayerTransform();
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &VictimMission::OnPlayerInCarStateChanged);
  co_await engine::Wait::NextFrame();
}

void VictimMission::OnPlayeReachMissionPlace() {
  ClearTargets();
  if (victimThumb_) victimThumb_->gameObject().SetActive(true);
  if (victim) ApplyTarget(&ChestOf(*victim), takeVictimTargetTextId, true, true, nullptr, false, true);
  CoroutineUtility::Do(
      *this,
      [this] {
        // The run may end during the delay; no buttons are handed out then.
        if (Finished()) return;
        for (auto& bandit : bandits)
          if (bandit && !bandit->IsGoAway)
            AddTargetToCharacter(
                *bandit,
                [this](Citizen& who) {
                  // The target callback passes a plain Citizen, so it is cast back before use.
                  if (auto* human = dynamic_cast<MissionHuman*>(&who)) OnBanditClicked(*human);
                },
                nullptr, banditTargetTextId);
      },
      BANDIT_BUTTONS_DELAY);
}

void VictimMission::RemoveBanditButtons() {
  for (auto& bandit : bandits)
    if (bandit) DestroyTarget(*bandit);
}

// An id of -1 means no subscription, which makes repeated calls harmless; the walk, the reset and
// the end all rely on that.
void VictimMission::ClearVictimArrival() {
  if (victim && victimArrival_ >= 0) victim->onReachDestination.Unsubscribe(victimArrival_);
  victimArrival_ = -1;
}

void VictimMission::WalkVictimTo(const engine::Vector3& point, std::function<void()> onArrival) {
  if (!victim) return;
  // A new walk drops the old handler, so an earlier destination can't trigger its callback any
  // more.
  ClearVictimArrival();
  // Arrival is raised every frame the victim stands there: act once.
  victimArrival_ = victim->onReachDestination.Subscribe([this, onArrival](Citizen*, engine::Vector3) {
    ClearVictimArrival();
    if (onArrival) onArrival();
  });
  victim->MoveToPosition(point);
}

void VictimMission::FailTheSide() {
  if (ui) ui->SetFailReasonText(allKilledFailReasonText, true);
  FinishMission(MissionResult::FAILURE);
}

// Only the first click picks a side. Once the bandits' side is taken, further clicks do nothing,
// so the walk isn't restarted.
void VictimMission::OnVictimClicked() {
  switch (stage_) {
    case MissionState::UNDEFINED: {
      if (victimThumb_) victimThumb_->gameObject().SetActive(false);
      RemoveBanditButtons();
      ClearTargets();
      stage_ = MissionState::HELP_MAFIA;
      UpdateEndTriggers();
      for (auto& bandit : bandits)
        if (bandit) bandit->SetStage(MissionHuman::STAGE_NORMAL);
      // A car without a trunk lid: the victim walks to the car itself. Either stands inside the
      // car's body, which no walker reaches: the walk ends on the ground just behind it.
      CarManagerCar car = MissionSceneServices::CurrentCar();
      if (!car.transform) {
        engine::Debug::LogWarning("Mission [{0}] : no car for the victim to walk to", gameObject().Name());
        return;
      }
      CarPart* lid = TrunkPart(car);
      const engine::Vector3 back = -car.transform->Forward();
      // With the car at the origin facing +z and no lid, this point is at z = -1.5 and the walk
      // ends at z = -4. A lid at z = -2 would give -4.5.
      const engine::Vector3 at = lid ? lid->transform().Position() : car.transform->Position() + back * 1.5f;
      WalkVictimTo(at + back * BEHIND_THE_CAR, [this] { OnVictimCaptured(); });
      break;
    }
    case MissionState::HELP_VICTIM: FailTheSide(); break;
    case MissionState::HELP_MAFIA: break;
  }
}

void VictimMission::OnVictimCaptured() {
  CarManagerCar car = MissionSceneServices::CurrentCar();
  // Interacting is limited to a closed lid, since a trunk that is already open needs no further
  // tap.
  if (CarPart* lid = TrunkPart(car); lid && !lid->IsOpened() && lid->Interactive()) lid->Interactive()->Interact();
  ApplyTarget(hucksterEndTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  if (victim) victim->gameObject().SetActive(false);
  if (victimThumb_) victimThumb_->gameObject().SetActive(false);
  // Without a body the end zone is already marked, so the run can still go on.
  if (!deadVictim) return;
  deadVictim->gameObject().SetActive(true);
  // Comes before CarTrunk is read. If there is no trunk, victimInTrunk_ stays empty and the end
  // step skips taking the body out.
  RefreshCarTrunk();
  victimInTrunk_.Reset(CarTrunk ? CarTrunk->PutNext(deadVictim->gameObject(), itemType) : nullptr);
}

// Takes one bandit out of play. IsGoAway is what the hostility, facing and all-gone checks read,
// so he counts as gone at once, even while still walking or with no place to go.
void VictimMission::SendOff(MissionHuman& bandit) {
  DestroyTarget(bandit);
  if (baditGoAwayPosition) bandit.MoveToPosition(baditGoAwayPosition->Position());
  bandit.IsGoAway = true;
  bandit.SetStage(MissionHuman::STAGE_NORMAL);
}

// With three bandits, the first click picks the victim's side and angers the other two, the second
// only sends its bandit off, and the third finds nobody left and calls the victim to the car.
void VictimMission::OnBanditClicked(MissionHuman& bandit) {
  switch (stage_) {
    case MissionState::UNDEFINED:
      // Has to run before MakeBanditsEngry, which skips those flagged as gone; otherwise this
      // bandit would turn hostile too.
      SendOff(bandit);
      if (victim) RemoveTarget(&ChestOf(*victim));
      if (victimThumb_) victimThumb_->gameObject().SetActive(false);
      stage_ = MissionState::HELP_VICTIM;
      MakeBanditsEngry();
      break;
    case MissionState::HELP_VICTIM: {
      SendOff(bandit);
      // One remaining bandit is enough to hold the victim back; empty entries don't count.
      for (auto& b : bandits)
        if (b && !b->IsGoAway) return;
      CarManagerCar car = MissionSceneServices::CurrentCar();
      // Kept as a reference because the arrival callback uses the car later, when it may no longer
      // exist.
      engine::Ref<CarBehaviour> carRef(car.behaviour.Get());
      SitPlace* seat = carRef ? carRef->FreeSitPlace() : nullptr;
      // Without a free seat the victim walks to the car: to the ground behind it, which a walker reaches.
      engine::Vector3 to = victim ? victim->transform().Position() : engine::Vector3::zero;
      if (seat)
        to = seat->EnterPosition();
      else if (car.transform)
        to = car.transform->Position() - car.transform->Forward() * (1.5f + BEHIND_THE_CAR);
      WalkVictimTo(to, [this, carRef] {
        // Asked again on arrival, since the seat seen at the click may have been taken during the
        // walk.
        SitPlace* free = carRef ? carRef->FreeSitPlace() : nullptr;
        if (free && victim) {
          // Paired with the Free call in OnMissionEnd.
          free->Occupy();
          victim->SitInCar(*free);
        } else if (victim) {
          // No seat to take: the victim rides along unseen and is back by the car after a rescue.
          engine::Debug::LogWarning("Mission [{0}] : no free seat for the victim", gameObject().Name());
          // Being inactive and not in a car is how OnMissionEnd recognises this case.
          victim->gameObject().SetActive(false);
        }
        ApplyTarget(airportEndTrigger.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
      });
      // The stage changed at the first click, but the airport zone is switched on only here, when
      // the last bandit has gone.
      UpdateEndTriggers();
      if (victim) ApplyTarget(&ChestOf(*victim), waitVictimTargetTextId, true, false, nullptr, false, true);
      break;
    }
    case MissionState::HELP_MAFIA: FailTheSide(); break;
  }
}

void VictimMission::MakeBanditsEngry() {
  hostile_ = true;
  for (auto& bandit : bandits)
    if (bandit && !bandit->IsGoAway) bandit->SetStage(2);
  // Reached only from the undecided stage, so a run has one such loop.
  StartRoutine(FaceThePlayer());
}

engine::Routine VictimMission::FaceThePlayer() {
  while (Started() && !Finished()) {
    // Read anew on each pass, so the bandits follow the player in and out of a car.
    if (engine::Transform* target = playerTransform_.Get())
      for (auto& bandit : bandits) {
        if (!bandit || bandit->IsGoAway) continue;
        engine::Vector3 to = target->Position() - bandit->transform().Position();
        // Drops the height difference, so a bandit turns on the spot without tilting up or down.
        to.y = 0;
        // Closer than a millimetre on the ground there is no usable direction to normalise.
        if (to.sqrMagnitude() < 1e-6f) continue;
        bandit->transform().SetRotation(engine::Quaternion::LookRotation(to.normalized()));
      }
    co_await engine::Wait::Seconds(FACE_PLAYER_PERIOD);
  }
}

// Hides everyone and restores the parents; positions are left to PlaceBack at the next start.
void VictimMission::OnMissionReset() {
  ClearVictimArrival();
  if (victim) {
    victim->transform().SetParent(victimOriginalParent_.Get(), true);
    victim->gameObject().SetActive(false);
  }
  if (deadVictim) {
    deadVictim->SetParent(victimOriginalParent_.Get(), true);
    deadVictim->gameObject().SetActive(false);
  }
  if (victimThumb_) victimThumb_->gameObject().SetActive(false);
  RemoveBanditButtons();
  for (auto& bandit : bandits)
    if (bandit) bandit->gameObject().SetActive(false);
}

void VictimMission::OnMissionDisable() {
  if (deadVictim) deadVictim->gameObject().SetActive(false);
}

engine::Routine VictimMission::OnMissionEnd(MissionResult result) {
  ClearVictimArrival();
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &VictimMission::OnPlayerInCarStateChanged);
  if (deadVictim) deadVictim->gameObject().SetActive(false);
  if (victimThumb_) victimThumb_->gameObject().SetActive(false);
  RemoveBanditButtons();
  // Hostility ends with the run.
  for (auto& bandit : bandits)
    if (bandit) {
      // Those sent off were set to normal by SendOff; only the ones still hostile need it.
      if (hostile_ && !bandit->IsGoAway) bandit->SetStage(MissionHuman::STAGE_NORMAL);
      bandit->gameObject().SetActive(false);
    }
  hostile_ = false;
  // Both parts matter: a success on the bandits' side must not send the victim walking off.
  const bool rescued = result == MissionResult::SUCCESS && stage_ == MissionState::HELP_VICTIM;
  if (victim) {
    if (victim->IsInCar()) {
      // The seat is looked up while the victim is still in the car, then freed for others.
      if (SitPlace* seat = victim->SitPlace()) seat->Free();
      victim->GetOutFromCar(victimOriginalParent_.Get());
    } else if (rescued && !victim->gameObject().ActiveSelf()) {
      // Rode along unseen: back by the car.
      CarManagerCar car = MissionSceneServices::CurrentCar();
      victim->transform().SetParent(victimOriginalParent_.Get(), true);
      if (car.transform) victim->transform().SetPosition(car.transform->Position() - car.transform->Right() * 2);
    }
  }
  if (victimInTrunk_) {
    // The mission's own transform stands in when the victim had no parent. Clearing the slot
    // afterwards keeps a second end from taking the body out again.
    victimInTrunk_->Get(victimOriginalParent_ ? *victimOriginalParent_ : transform());
    victimInTrunk_.Reset(nullptr);
  }
  if (victim) {
    // Shown even if about to be hidden again, so that Refresh runs on an active object.
    victim->gameObject().SetActive(true);
    victim->Refresh();
    if (rescued && victimEscapePlace) {
      if (const CityLifeSettings* settings = CityLifeController::Settings())
        victim->SetWalkableArea(settings->allWalkableAreas());
      engine::Ref<MissionHuman> who(victim.Get());
      // The id is known only after Subscribe returns, so the handler reads it through a shared
      // value. It captures no mission pointer, because this walk goes on after the run has ended.
      auto token = std::make_shared<int>(-1);
      *token = victim->onReachDestination.Subscribe([who, token](Citizen*, engine::Vector3) {
        if (!who) return;
        who->onReachDestination.Unsubscribe(*token);
        who->gameObject().SetActive(false);
      });
      victim->MoveToPosition(victimEscapePlace->Position());
    } else {
      victim->gameObject().SetActive(false);
    }
  }
  co_await engine::Wait::NextFrame();
}
