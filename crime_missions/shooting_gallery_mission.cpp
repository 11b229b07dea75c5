/*
 * Runs one round on a shooting range, driven by events from the pickup, the countdown, the targets
 * and the timer. The start gathers targets and weapon below the mission, lays the targets flat and
 * guides the player to the stand, then to the weapon. The first pickup starts the countdown; its
 * completion raises a target and starts the clock, and from then on each reported fall raises the
 * next target and adds to the score. The end drops the subscriptions, settles the weapon and
 * restores the pickup's setting.
 */
#include "crime_missions/shooting_gallery_mission.h"

#include "city/weapon.h"
#include "city/weapon_manager.h"
#include "city/weapon_pickup.h"
#include "city/weapon_state.h"
#include "city/weapon_ui.h"
#include "crime_missions/shooting_gallery_mission_ui.h"
#include "crime_missions/shooting_target.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "missions/countdown_controller.h"
#include "missions/mission_scene_services.h"

void ShootingGalleryMission::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("rewardPerTarget", rewardPerTarget);
  f("neededTargetsToComplete", neededTargetsToComplete);
  f("weaponTargetTextId", weaponTargetTextId);
}

void ShootingGalleryMission::Awake() {
  TimedMission::Awake();
  // The range guides the player itself: stand, weapon, countdown.
  moveMissionPlaceFirst = false;
}

// The weapon event belongs to the class WeaponManager, not to an object of this mission, so a
// disabled mission has to leave it here as well as in OnMissionEnd.
void ShootingGalleryMission::OnDisable() {
  TimedMission::OnDisable();
  WeaponManager::onWeaponChanged.Unsubscribe(this, &ShootingGalleryMission::OnWeaponChanged);
}

engine::Routine ShootingGalleryMission::OnMissionStart() {
  co_await TimedMission::OnMissionStart();
  // Both calls must come before targets_ and weapon_ are replaced: the tokens are matched to the
  // old targets by index, and the pickup token belongs to the old pickup.
  UnsubscribeTargets();
  UnsubscribePickup();
  targets_.clear();
  for (ShootingTarget* target : GetComponentsInChildren<ShootingTarget>(true)) targets_.emplace_back(target);
  weapon_.Reset(GetComponentInChildren<WeaponPickup>(true));
  if (weapon_) {
    pickupToken_ = weapon_->onInteract.AddListener([this] { OnWeaponPickup(); });
    // Remembers the pickup's own setting, which OnMissionEnd writes back.
    pickupUnlocks_ = weapon_->unlockAtPickup;
    // Taken here, the weapon is only lent for the run.
    weapon_->unlockAtPickup = false;
  } else {
    engine::Debug::LogWarning("Mission [{0}] : no weapon pickup below the range", gameObject().Name());
  }
  currentReward_ = 0;
  shootedTargets_ = 0;
  currentTarget_ = -1;
  weaponPickedUp_ = false;
  warnedNoTargets_ = false;
  if (weapon_) weapon_->gameObject().SetActive(true);
  for (auto& target : targets_) {
    // Laid down before subscribing, because Down raises the state event and would otherwise count
    // as a hit for each target.
    target->Down(false);
    targetTokens_.push_back(target->onTargetStateChanged.Subscribe(
        [this](ShootingTarget* t, bool isDown) { OnTargetStateChanged(t, isDown); }));
  }
  WeaponManager::onWeaponChanged.Subscribe(this, &ShootingGalleryMission::OnWeaponChanged);
  if (missionPlace) {
    MarkDestinationTarget(*missionPlace, 2, DestinationType::PLAYER, [this] { OnPlayeReachMissionPlace(); });
    ApplyTarget(missionPlace.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  }
  // Noted at the start, since the player walks the range on foot and the end needs to know whether
  // a car was brought.
  missionStartedInsideCar_ = MissionSceneServices::IsPlayerInCar();
}

void ShootingGalleryMission::OnPlayeReachMissionPlace() {
  if (weapon_) ApplyTarget(&weapon_->transform(), weaponTargetTextId, true, true, nullptr, false, true);
}

void ShootingGalleryMission::OnWeaponPickup() {
  if (weapon_) weapon_->gameObject().SetActive(false);
  // The pickup reappears when the player changes weapon, so it can be taken several times in a
  // run; the countdown must start once.
  if (weaponPickedUp_) return;  // taken again after putting it away: the run goes on
  weaponPickedUp_ = true;
  ClearTargets();
  StartCountDown();
}

void ShootingGalleryMission::OnWeaponChanged(Weapon* held) {
  if (!weapon_) return;
  // Before the first pickup the weapon stays on show, whatever the player holds. Afterwards it is
  // hidden while the held weapon has the pickup's id, and shown again for empty hands or another
  // weapon.
  const bool show = !weaponPickedUp_ || !held || held->id != weapon_->weaponId;
  weapon_->gameObject().SetActive(show);
}

void ShootingGalleryMission::StartCountDown() {
  auto* screen = dynamic_cast<ShootingGalleryMissionUI*>(ui.Get());
  if (screen) {
    // The screen joins before the countdown starts, so it is registered when the first callback is
    // due.
    CountdownController::AddCallback(screen);
  } else {
    engine::Debug::LogWarning("Mission [{0}] : the range's screen is not a gallery screen", gameObject().Name());
  }
  CountdownController::StartCountDownWithoutUI(true, this);
}

void ShootingGalleryMission::OnCountdownCompleted() {
  TimedMission::OnCountdownCompleted();
  RaiseRandomTarget();
  StartMissionTimer();
}

void ShootingGalleryMission::RaiseRandomTarget() {
  const int count = static_cast<int>(targets_.size());
  if (count == 0) {
    if (!warnedNoTargets_) engine::Debug::LogWarning("Mission [{0}] : no targets to raise", gameObject().Name());
    warnedNoTargets_ = true;
    return;
  }
  int index = 0;
  if (count > 1) {
    // Draws again while the result is the target that stood last, so no target rises twice in a
    // row. The loop needs at least two targets to end; currentTarget_ is -1 at the start, so the
    // first draw is accepted.
    do {
      index = engine::Random::Range(0, count);
    } while (index == currentTarget_);
  } else if (!warnedNoTargets_) {
    // One target can only rise again.
    engine::Debug::LogWarning("Mission [{0}] : one target only, it rises again", gameObject().Name());
    warnedNoTargets_ = true;
  }
  currentTarget_ = index;
  ShootingTarget* target = targets_[index].Get();
  // OnReset raises the state event even without a change, so a target that already stands is left
  // alone.
  if (target && target->IsDown()) target->OnReset(true);
}

void ShootingGalleryMission::OnTargetStateChanged(ShootingTarget*, bool isDown) {
  // Raising a target comes back through this same event with isDown false. Without this return, a
  // rise would score and raise yet another target.
  if (!isDown) return;
  RaiseRandomTarget();
  currentReward_ += rewardPerTarget;
  shootedTargets_ += 1;
}

void ShootingGalleryMission::OnTimerEnd() {
  // The needed count itself is enough: with 10 needed, 10 hits win and 9 lose.
  FinishMission(shootedTargets_ >= neededTargetsToComplete ? MissionResult::SUCCESS : MissionResult::FAILURE);
}

void ShootingGalleryMission::UnsubscribeTargets() {
  // Token i belongs to targets_[i]. Targets that are gone are skipped, and the emptied list makes
  // a second call harmless.
  for (std::size_t i = 0; i < targetTokens_.size() && i < targets_.size(); ++i)
    if (targets_[i]) targets_[i]->onTargetStateChanged.Unsubscribe(targetTokens_[i]);
  targetTokens_.clear();
}

void ShootingGalleryMission::UnsubscribePickup() {
  if (weapon_ && pickupToken_ >= 0) weapon_->onInteract.RemoveListener(pickupToken_);
  pickupToken_ = -1;
}

engine::Routine ShootingGalleryMission::OnMissionEnd(MissionResult result) {
  co_await TimedMission::OnMissionEnd(result);
  UnsubscribeTargets();
  UnsubscribePickup();
  WeaponManager::onWeaponChanged.Unsubscribe(this, &ShootingGalleryMission::OnWeaponChanged);
  WeaponManager* manager = WeaponManager::Instance();
  if (result == MissionResult::SUCCESS) {
    // A win makes the weapon available for good before the buttons are refreshed, so that they
    // show the new state.
    if (weapon_) {
      weapon_->SetWeapon();
      if (const WeaponState* state = weapon_->weapon()) state->SetAvailable(true);
    }
    if (manager && manager->ui) manager->ui->RefreshWeaponButtons();
  } else if (manager) {
    manager->OnWeaponSelected("");
  }
  if (weapon_) weapon_->unlockAtPickup = pickupUnlocks_;
  // The car goes back to its spawn after a win or a loss if the player arrived in it; a cancelled
  // run leaves it where it is.
  if (result != MissionResult::CANCEL && missionStartedInsideCar_ && playerCarSpawn) {
    CarManagerCar car = MissionSceneServices::CurrentCar();
    if (car && car.gameObject && car.gameObject->ActiveSelf()) car.PlaceAt(*playerCarSpawn);
  }
}

// The reward for exactly the needed hits, 100 * 10 = 1000 by default. GetFinalReward pays the hits
// really made, so 12 hits give 1200.
int ShootingGalleryMission::GetReward() { return rewardPerTarget * neededTargetsToComplete; }

int ShootingGalleryMission::GetFinalReward() { return currentReward_; }
