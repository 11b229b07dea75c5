/*
 * Runs a mission from its offer to its end. StartMission begins a sequence that prepares the
 * scene, and FinishMission begins one that pays, stores the result, cleans up and locks or
 * reoffers the mission. The flags started_, finished_, finishing_ and restarting_ are shared by
 * these routines and decide which calls are refused. A restart cancels the current run, waits
 * until the mission manager has let it go, and then starts anew. The rest serves the run: the
 * player's car, the time of day, loaded content, and the camera and map targets.
 */
#include "missions/mission.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/lock_services.h"
#include "car_model/tuning_controller.h"
#include "city/citizen.h"
#include "city/city_life_controller.h"
#include "city/map_projectable.h"
#include "city/weapon_manager.h"
#include "core/coroutine_utility.h"
#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/game_state.h"
#include "core/game_timer.h"
#include "core/global_audio_system.h"
#include "core/global_events.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/prefab_pool.h"
#include "core/resources_instantiation_helper.h"
#include "core/routine_host.h"
#include "core/static_camera.h"
#include "driving/button_thumb.h"
#include "driving/car_behaviour.h"
#include "driving/car_canvas.h"
#include "driving/fps_canvas.h"
#include "driving/gasoline.h"
#include "driving/trunk_controller.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/render/light.h"
#include "engine/runtime/application.h"
#include "missions/countdown_controller.h"
#include "missions/mission_manager.h"
#include "missions/mission_map_projectable.h"
#include "missions/mission_object.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_trigger.h"
#include "missions/mission_ui.h"
#include "ui/camera_target_manager.h"
#include "ui/camera_target_v2.h"
#include "ui/environment_controller.h"

namespace {
// A tick is 100 nanoseconds: ten million to a second, sixty times that to a minute.
constexpr double kTicksPerMinute = 600'000'000.0;
constexpr double kTicksPerSecond = 10'000'000.0;

// Minutes as ticks: non-finite gives 0, out of range saturates.
std::int64_t MinutesToTicks(float minutes) {
  // Worked out in double, so 1.5 minutes gives 900,000,000 ticks and a huge value can still be
  // compared before the cast.
  const double ticks = static_cast<double>(minutes) * kTicksPerMinute;
  if (!std::isfinite(ticks)) return 0;
  // The bound lies just below the 64-bit limit of about 9.223e18; casting a double beyond that
  // limit is undefined.
  if (ticks >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (ticks <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(ticks);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which end
  // was passed.
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// The sun's elevation for each day time.
float SunAngleOf(Mission::DayTime time) {
  switch (time) {
    case Mission::DayTime::NIGHT: return -90;
    case Mission::DayTime::MORNING: return 170;
    case Mission::DayTime::DAY: return 90;
    case Mission::DayTime::EVENING: return 6;
  }
  // Reached only by a value that is none of the four day times, which gets the angle of DAY.
  return 90;
}

// Clears a flag when the routine that set it ends or is stopped.
struct FlagGuard {
  bool& flag;
  explicit FlagGuard(bool& f) : flag(f) { flag = true; }
  ~FlagGuard() { flag = false; }
  // A copy would clear the flag at its own end, while the routine is still running.
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;
};
}  // namespace

void Mission::Describe(engine::Fields& f) {
  BaseMission::Describe(f);
  f("logs", logs);
  f("previousMission", previousMission);
  f("showAlways", showAlways);
  f("singlePassMission", singlePassMission);
  f("missionExitAvailable", missionExitAvailable);
  f("contentPrefab", contentPrefab);
  f("type", type);
  f("cityLifeEnabled", cityLifeEnabled);
  f("doubleRewardAtFirstComplete", doubleRewardAtFirstComplete);
  f("rewardAnyway", rewardAnyway);
  f("trunkRequired", trunkRequired);
  f("weaponRequired", weaponRequired);
  f("itemType", itemType);
  f("dayTime", dayTime);
  f("applyDayTime", applyDayTime);
  f("returnDayTime", returnDayTime);
  f("lockAfterComplete", lockAfterComplete);
  f("lockAfterFailure", lockAfterFailure);
  f("playerCarSpawn", playerCarSpawn);
  f("moveMissionPlaceFirst", moveMissionPlaceFirst);
  f("missionPlace", missionPlace);
  f("destinationTargetSprite", destinationTargetSprite);
  f("destinationTargetTextId", destinationTargetTextId);
  f("targetPrefab", targetPrefab);
  f("thumbPrefab", thumbPrefab);
  f("instantiateCarForMission", instantiateCarForMission);
  f("customMissionCar", customMissionCar);
  f("missionCar", missionCar);
  f("percentChance", percentChance);
  f("gasolineEnabled", gasolineEnabled);
}

// ---- identity, completion and lock ----

std::string Mission::CompletedKey(const std::string& missionId) { return engine::Format("{0}_completed", missionId); }

std::string Mission::FinishedKey(const std::string& missionId) { return engine::Format("{0}_finished", missionId); }

bool Mission::IsCompleted() const { return GameData::GetInt(CompletedKey(missionID)) == 1; }

bool Mission::IsMissionCompleted(const std::string& missionId) { return LockServices::IsMissionCompleted(missionId); }

// The completion is stored before the event is raised, so listeners already see IsCompleted() as
// true. A repeated success returns at the first line and raises nothing.
void Mission::CompleteMission(Mission& mission) {
  if (mission.IsCompleted()) return;
  GameData::SetInt(CompletedKey(mission.missionID), 1);
  onComplete.Raise(&mission);
}

// Ticks left until the lock ends, from 0 to the full lock. With a lock of 2 minutes (1,200,000,000
// ticks) and a finish 30 seconds ago, 900,000,000 ticks are left. Success uses lockAfterComplete;
// failure and cancel share lockAfterFailure.
std::int64_t Mission::TimeToUnlock(MissionResult lastResult) const {
  const std::int64_t lock =
      std::max<std::int64_t>(0, MinutesToTicks(lastResult == MissionResult::SUCCESS ? lockAfterComplete : lockAfterFailure));
  const std::int64_t end = SaturatingAdd(GameData::GetLong(FinishedKey(missionID)), lock);
  const std::int64_t left = SaturatingAdd(end, -GameTimer::Now());
  // A finish time in the future (a changed clock, a bad record) never locks longer than the lock.
  return std::clamp<std::int64_t>(left, 0, lock);
}

// An uncompleted mission is available even while its failure lock runs. A completed one needs an
// expired lock and must not be single-pass; otherwise showAlways decides.
bool Mission::Available(MissionResult lastResult) const {
  if (!IsCompleted() || (TimeToUnlock(lastResult) == 0 && !singlePassMission)) return true;
  return showAlways;
}

// Looks one step back only: the previous mission must be completed, whatever came before it.
bool Mission::AvailableInHierarchy() const { return !previousMission || previousMission->IsCompleted(); }

void Mission::Log(const std::string& msg) const {
  if (logs) engine::Debug::Log("Mission [{0}] : {1}", gameObject().Name(), msg);
}

// ---- life cycle ----

void Mission::Awake() {
  // Cleared first, so that a second call does not list the triggers twice.
  missionTriggers.clear();
  // Inactive children are searched too. With several triggers of one kind, StartTrigger or
  // EndTrigger keeps the last one found, while missionTriggers holds them all.
  for (MissionTrigger* trigger : GetComponentsInChildren<MissionTrigger>(true)) {
    missionTriggers.emplace_back(trigger);
    if (trigger->type == MissionTrigger::Type::START)
      StartTrigger.Reset(&trigger->transform());
    else
      EndTrigger.Reset(&trigger->transform());
  }
  // A lock begun in an earlier run is computed with the minutes of how that run ended.
  result_ = IsCompleted() ? MissionResult::SUCCESS : MissionResult::CANCEL;
  restarting_ = false;
}

void Mission::OnEnable() { ShowMission(); }

// Ends whatever start, finish or delayed reset is running on this object. The car subscription has
// to go as well, since its callback holds a plain pointer to this mission.
void Mission::OnDisable() {
  StopAllRoutines();
  SubscribeCarParts(false);
}

// Refused while the manager holds an active mission, this one included. That is why
// RestartSequence waits for the manager before it calls here.
void Mission::StartMission() {
  if (MissionManager* manager = MissionManager::Instance(); manager && manager->ActiveMission()) {
    engine::Debug::LogError("Cannot start mission {0}! Another mission is already started!", missionID);
    return;
  }
  if (started_) {
    Log("Cannot start mission. Mission already started");
    return;
  }
  StartRoutine(StartSequence());
}

// Raises the global start event first, then sets the run's state, and only then prepares screen,
// car, day time, objects and content. The cover, if there is one, stays up until all of that is
// done.
engine::Routine Mission::StartSequence() {
  if (!ui) Log("No mission screen: its steps are skipped");
  GlobalEvents::OnMissionStart(this);
  if (CarCanvas* canvas = MissionSceneServices::GetCarCanvas()) canvas->RefreshResetButton();
  // During a restart the cover is already up, shown by RestartSequence. Skipping both waits also
  // means started_ is set before this routine first suspends, which RestartSequence relies on.
  if (startWithPreloader && !restarting_) {
    if (ui) co_await ui->ShowPreloaderAsync();
    co_await engine::Wait::Seconds(StaticPreloaderDelay);
  }
  Log("Start");
  finished_ = false;
  started_ = true;
  blueprintReward_ = false;
  // CANCEL stands until FinishMissionCoroutine stores the real result.
  result_ = MissionResult::CANCEL;
  if (ui) {
    // A start by code (the driver, a restart) comes with nothing attached to the screen, or
    // another mission's offer; the screen binds to the mission that starts.
    ui->AttachMission(this);
    ui->OnMissionStarted();
  }
  if (FPSCanvas* fps = MissionSceneServices::GetFPSCanvas())
    fps->ActivateWeapons(weaponRequired);
  else
    Log("No on-foot screen: the weapon panel is left as it is");
  // Follows the car the player has now, so that its part events and trunk belong to this run.
  RefreshCurrentCar();
  if (applyDayTime) ApplyDayTime(dayTime);
  // Comes after started_ is set, because IsStartTriggerActive answers false from then on.
  UpdateMissionObjects(false);
  co_await CreateMissionContentAsync();
  if (ui) ui->UpdateMissionUI();
  // The subclass's own start is awaited with the content already loaded; onStarted is raised after
  // it has finished.
  co_await OnMissionStart();
  if (CityLifeController* city = CityLifeController::Instance())
    city->SetEnabled(cityLifeEnabled);
  else
    Log("No city life in the scene");
  onStarted.Raise(this);
  // The player is first sent to the mission place; without one, the place counts as reached at
  // once.
  if (moveMissionPlaceFirst) {
    if (missionPlace)
      MarkMissionPlaceTarget();
    else
      OnPlayeReachMissionPlace();
  }
  // Nothing covers the screen in this case. A restarted run goes on to the lines below even
  // without startWithPreloader, as the restart brought its own cover.
  if (!startWithPreloader && !restarting_) {
    restarting_ = false;
    co_return;
  }
  co_await engine::Wait::Seconds(StaticPreloaderDelay);
  if (ui) co_await ui->HidePreloaderAsync();
  // Cleared after the cover is gone, so a restart asked for before that is refused.
  restarting_ = false;
}

// Starts the finish at most once per run: finishing_ refuses a second call while the sequence
// runs, finished_ one that comes after it.
void Mission::FinishMission(MissionResult result) {
  // Two colliders in a finish zone, or the timer running out in the zone, ask twice: the
  // sequence that runs is not begun again.
  if (finishing_) {
    Log(std::string("Finish ") + MissionResultName(result) + " ignored: the mission is already finishing");
    return;
  }
  BaseMission::FinishMission(result);
  if (finished_) {
    Log("Cannot finish mission. Mission already finished");
    return;
  }
  StartRoutine(FinishSequence(result));
}

engine::Routine Mission::FinishSequence(MissionResult result) {
  // Set while the sequence runs, whatever a subclass makes of it; cleared when it ends or stops.
  FlagGuard finishing(finishing_);
  co_await FinishMissionCoroutine(result);
}

// The order matters: the finish time and reward come first, then the subclass's end routine, the
// lock, the removal of the content, the global end event and the save. A subclass that replaces
// this routine takes over all of these steps.
engine::Routine Mission::FinishMissionCoroutine(MissionResult result) {
  Log(std::string("Finish ") + MissionResultName(result));
  // Stored before the first wait, so the result can be read while the cover is still appearing.
  result_ = result;
  if (GlobalAudioSystemConfig* config = GlobalAudioSystem::Config()) {
    if (result == MissionResult::SUCCESS) GlobalAudioSystem::PlayGuiSound(config->missionCompleteClip, 1);
    if (result == MissionResult::FAILURE) GlobalAudioSystem::PlayGuiSound(config->missionFailClip, 1);
  }
  // The run still counts as started during this wait; finished_ and started_ change after it. In a
  // restart the cover is already up.
  if (endWithPreloader && !restarting_ && ui) co_await ui->ShowPreloaderAsync();
  finished_ = true;
  started_ = false;
  SubscribeCarParts(false);
  // City life comes back whatever cityLifeEnabled said for the run.
  if (CityLifeController* city = CityLifeController::Instance()) city->SetEnabled(true);
  // Written before DisableMission below, which works out the lock from this time.
  GameData::SetLong(FinishedKey(missionID), GameTimer::Now());
  if (result == MissionResult::SUCCESS) {
    // Paid before the completion is stored, so the first success pays double.
    OnReward();
    CompleteMission(*this);
  } else if (rewardAnyway) {
    // Pays for a cancelled run as well as for a failed one.
    OnReward();
  }
  if (ui) ui->OnMissionFinished(result);
  if (applyDayTime) ResetDayTime(returnDayTime);
  onFinished.Raise(this);
  // Takes down the camera and map markers before the subclass's end routine, which may set targets
  // of its own.
  ClearTargets();
  co_await OnMissionEnd(result);
  if (ui) ui->UpdateMissionUI();
  if (FPSCanvas* fps = MissionSceneServices::GetFPSCanvas()) fps->ActivateWeapons(false);
  if (WeaponManager* weapons = WeaponManager::Instance()) weapons->OnWeaponSelected({});
  // Begins the lock. With no lock left, or with showAlways, it resets the mission at once and
  // finished_ is false again; finishing_ still refuses another finish until this sequence ends.
  DisableMission();
  co_await DestroyMissionContentAsync();
  // Raised after the content is gone. RestartSequence waits for the manager to let the mission go,
  // so a start does not meet the old run's content.
  GlobalEvents::OnMissionEnd(this, result);
  // Saved last, so that the coins, the completion and the finish time are all in the save.
  GameSaveManager::Save(true);
  engine::Resources::UnloadUnusedAssets();
  // Asked again: a restart pressed meanwhile keeps the cover up until its start takes it away.
  if (endWithPreloader && !restarting_) {
    co_await engine::Wait::Seconds(StaticPreloaderDelay);
    if (ui) co_await ui->HidePreloaderAsync();
  }
}

// Pays the coins and may drop a blueprint. doubleReward_ was worked out when the mission was last
// shown or disabled, so it still tells whether this is the first completion.
void Mission::OnReward() {
  const int reward = GetFinalReward();
  // R x 2 saturates rather than wrapping.
  const std::int64_t paid = doubleReward_ ? static_cast<std::int64_t>(reward) * 2 : reward;
  // A doubled reward of 2,000,000,000 would be 4,000,000,000; it is paid as 2,147,483,647, the
  // most an int holds.
  PlayerCoins::AddCoins(static_cast<int>(std::clamp<std::int64_t>(paid, std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max())),
                        true);
  // A zero reward or a zero chance skips the draw altogether, and the flag is cleared so that no
  // drop from before is reported.
  if (reward != 0 && percentChance != 0) {
    blueprintReward_ = PlayerBlueprints::BlueprintDrop(percentChance);
    if (blueprintReward_) PlayerBlueprints::AddBlueprints(1, false);
  } else {
    blueprintReward_ = false;
  }
}

// Ends the current run and hands the rest to RestartSequence. A second call is refused until
// restarting_ is cleared, either by the new start or by a restart that was given up.
void Mission::RestartMission() {
  if (restarting_) {
    Log("Cannot restart mission. Mission is already restarting");
    return;
  }
  if (finishing_) {
    // The run's own finish ends with the mission-end event the restart waits for; cut short,
    // the manager would hold the mission as active for ever.
    StopCar();
  } else {
    OnFinishMission();
  }
  restarting_ = true;
  // Runs on the driver (or a host of its own), so that the mission's own stops do not end it.
  engine::Behaviour* host = MissionSceneServices::RoutineHost();
  // An inactive object cannot run a routine, so the shared host takes over when the driver is
  // missing or inactive.
  if (!host || !host->gameObject().ActiveInHierarchy()) host = &RoutineHost::Instance();
  // The reference lets the sequence notice that the mission was destroyed while it waited.
  host->StartRoutine(RestartSequence(engine::Ref<Mission>(this)));
}

// Static, and run on another object: `self` has to be tested after a wait before it is used. It
// covers the screen, cancels the run, waits for the manager, and starts the mission again.
engine::Routine Mission::RestartSequence(engine::Ref<Mission> self) {
  // Kept apart from the mission, so the cover can still be reached without going through `self`.
  engine::Ref<MissionUI> cover = self->ui;
  if (cover) co_await cover->ShowPreloaderAsync();
  co_await engine::Wait::Seconds(StaticPreloaderDelay);
  if (!self) co_return;
  // A start cut short under its cover has raised the mission start the manager holds: it is
  // cancelled like a run, or the manager would never let the mission go.
  const bool heldUnstarted = MissionManager::Instance() &&
                             MissionManager::Instance()->ActiveMission() == self.Get() && !self->started_ &&
                             !self->finished_ && !self->finishing_;
  if ((self->started_ && !self->finished_) || heldUnstarted) self->FinishMission(MissionResult::CANCEL);
  while (self && self->started_ && !self->finished_) co_await engine::Wait::Seconds(StaticPreloaderDelay);
  // The cancelled run's finish sequence may still be on its end routine, and the start check
  // refuses while the manager holds the mission: wait for the manager to let it go, not forever.
  float waited = 0;
  // Counts the waits rather than a clock: the time grows by StaticPreloaderDelay per round until
  // the manager lets go or RESTART_WAIT_LIMIT is reached.
  while (self && MissionManager::Instance() && MissionManager::Instance()->ActiveMission() == self.Get() &&
         waited < RESTART_WAIT_LIMIT) {
    co_await engine::Wait::Seconds(StaticPreloaderDelay);
    waited += StaticPreloaderDelay;
  }
  if (!self) co_return;
  if (MissionManager::Instance() && MissionManager::Instance()->ActiveMission() == self.Get()) {
    engine::Debug::LogWarning("Mission {0}: the cancelled run did not end in time, the restart is dropped",
                              self->missionID);
  } else {
    // Gives the subclass its chance to reset things between the old run and the new one.
    co_await self->OnRestart();
    co_await engine::Wait::Seconds(StaticPreloaderDelay);
    if (!self) co_return;
    // May be refused, for instance when another mission has become active in the meantime;
    // started_ then stays false and the lines below clean up.
    self->StartMission();
    if (self->started_) co_return;  // the start sequence takes the cover away
  }
  // The start was refused: nothing else would take the cover away.
  self->restarting_ = false;
  if (cover) co_await cover->HidePreloaderAsync();
}

engine::Routine Mission::OnRestart() {
  co_await engine::Wait::NextFrame();
  if (ui) ui->OnMissionRestart();
}

// True until the first completion is stored. DisableMission calls this after the reward was paid,
// so a replay in the same session no longer pays double.
void Mission::RefreshDoubleReward() { doubleReward_ = !IsCompleted() && doubleRewardAtFirstComplete; }

// Drops any pending delayed reset first, as the choice between reset and lock is made anew here.
void Mission::ShowMission() {
  Log("Show");
  StopAllRoutines();
  RefreshDoubleReward();
  if (Available())
    ResetMission();
  else
    DisableMission();
}

// The flag `true` is remembered as well, so objects that attach while the mission is hidden get
// the same treatment.
void Mission::HideMission() {
  Log("Hide");
  UpdateMissionObjects(true);
  OnMissionDisable();
  RefreshMissionMarkers();
}

// Makes the mission ready to be offered: the flags are cleared first, since the triggers are then
// set by them.
void Mission::ResetMission() {
  Log("Reset");
  finished_ = false;
  started_ = false;
  blueprintReward_ = false;
  UpdateMissionObjects(false);
  OnMissionReset();
  RefreshMissionMarkers();
}

// Closes the mission and decides when it opens again: at once without a lock or with showAlways,
// otherwise after the time left.
void Mission::DisableMission() {
  Log("Disable");
  finished_ = true;
  started_ = false;
  UpdateMissionObjects(false);
  // Has to follow the stored completion, which may have ended the claim to a double reward.
  RefreshDoubleReward();
  OnMissionDisable();
  const std::int64_t left = TimeToUnlock();
  // Single-pass missions are reset here too; IsStartTriggerActive is what keeps their start
  // trigger off once completed.
  if (showAlways || left == 0) {
    ResetMission();
  } else if (gameObject().ActiveInHierarchy() && Enabled()) {
    // Ticks become seconds: 900,000,000 ticks give a delay of 90.
    StartRoutine(ResetMissionDelayed(static_cast<float>(static_cast<double>(left) / kTicksPerSecond)));
  } else {
    Log("Cannot reset mission: its object or its component is disabled");
  }
  RefreshMissionMarkers();
}

// Counts down in half seconds and reports each step to the screen. A delay of 1.2 takes three
// waits, 1.5 seconds in all, and reports about 0.7, 0.2 and -0.3, so the last value can be
// negative.
engine::Routine Mission::ResetMissionDelayed(float delay) {
  float timer = delay;
  while (timer >= 0) {
    co_await engine::Wait::Seconds(0.5f);
    timer -= 0.5f;
    if (ui) ui->OnUpdateLockTimer(this, timer);
  }
  MissionManager* manager = MissionManager::Instance();
  // Skipped while any mission is active, so its run is not disturbed; the entry screen is reset
  // either way.
  if (!manager || !manager->ActiveMission()) ResetMission();
  if (ui) ui->ResetEnterUI(this);
}

// Ends the lock early: a finish time of tick 1 puts the end of any ordinary lock far in the past.
// The stored completion stays as it is.
void Mission::ForceReset() {
  StopAllRoutines();
  GameData::SetLong(FinishedKey(missionID), 1);
  ResetMission();
}

// The start trigger is off when the mission is hidden, its predecessor is open, or the run has
// begun. Otherwise an uncompleted or repeatable mission shows it.
bool Mission::IsStartTriggerActive(bool hide) {
  if (hide || !AvailableInHierarchy() || started_) return false;
  if (!IsCompleted() || !singlePassMission) return true;
  // A completed single-pass mission stays takeable only for testers.
  return showAlways && engine::Application::isDevelopmentBuild();
}

// ---- triggers and objects ----

void Mission::UpdateMissionObjects(bool hideAll) {
  // Works on a copy, so an object that attaches or detaches during the loop does not invalidate
  // it.
  const std::vector<engine::Ref<MissionObject>> objects = missionObjects;
  for (const auto& mo : objects)
    if (mo) ManageMissionObject(mo.Get(), hideAll);
  for (const auto& trigger : missionTriggers)
    if (trigger) ManageMissionTrigger(trigger.Get(), hideAll);
  // Both flags are kept for AttachObject, which treats a late object like those placed here.
  objectsPlaced_ = true;
  objectsHidden_ = hideAll;
}

void Mission::RefreshMissionMarkers() {
  for (MissionMapProjectable* marker : GetComponentsInChildren<MissionMapProjectable>(true)) marker->Refresh();
}

// A second call for the same object does nothing. Before the first placement the object is just
// listed; later it is set at once.
void Mission::AttachObject(MissionObject& missionObject) {
  const bool known = std::any_of(missionObjects.begin(), missionObjects.end(),
                                 [&](const auto& mo) { return mo.Get() == &missionObject; });
  if (known) return;
  missionObjects.emplace_back(&missionObject);
  if (objectsPlaced_) ManageMissionObject(&missionObject, objectsHidden_);
}

void Mission::DetachObject(MissionObject& missionObject) {
  // Also sweeps out entries whose object no longer exists.
  std::erase_if(missionObjects, [&](const auto& mo) { return !mo || mo.Get() == &missionObject; });
}

void Mission::OnPlayerInMissionTrigger(MissionTrigger& trigger, bool inTrigger) {
  // The cast needs MissionUI::TriggerType to keep the same numeric values as MissionTrigger::Type.
  if (ui) ui->OnPlayerInMissionTrigger(this, static_cast<MissionUI::TriggerType>(trigger.type), inTrigger, false);
}

// Does nothing here; a subclass overrides it to follow the doors and other parts of the current
// car.
void Mission::OnPlayerCarPartStateChanged(CarPart* /*part*/, bool /*isOpened*/) {}

// ---- countdown ----

void Mission::StartCountDown() { CountdownController::StartCountDown(true, this); }

// The reset button is refreshed at the start of the countdown and again at its completion.
void Mission::OnCountdownStarted() {
  if (CarCanvas* canvas = MissionSceneServices::GetCarCanvas()) canvas->RefreshResetButton();
}

void Mission::OnCountdownUpdate(int /*time*/) {}

void Mission::OnCountdownCompleted() {
  if (CarCanvas* canvas = MissionSceneServices::GetCarCanvas()) canvas->RefreshResetButton();
}

void Mission::OnCountdownCancelled() {}

// ---- player car ----

void Mission::StopCar() {
  Vexa_CarControllerV3* stopped = nullptr;
  for (CarManagerCar* car : {&MissionPlayerCar, &OriginPlayerCar}) {
    // `stopped` keeps a car from being stopped twice when the mission uses the player's own car
    // and both entries share one controller.
    if (!*car || !car->controller || car->controller.Get() == stopped) continue;
    stopped = car->controller.Get();
    CarBehaviour::StopCar(*car->controller, nullptr);
  }
}

// Leaves MissionPlayerCar set to a car made for the mission or to the player's own.
// DestroyPlayerCar is the counterpart that gives the own car back.
void Mission::CreatePlayerCar() {
  // Taken first, because the spawn point may fall back to this car and DestroyPlayerCar returns to
  // it.
  OriginPlayerCar = MissionSceneServices::CurrentCar();
  if (instantiateCarForMission) {
    CarManagerCar created = OnCreatePlayerCar();
    if (created) {
      // Detached before the own car is switched off; a camera hanging below the car would go
      // inactive with it.
      if (engine::Transform* camera = MissionSceneServices::CarCamera()) camera->SetParent(nullptr, true);
      if (OriginPlayerCar && OriginPlayerCar.gameObject.Get() != created.gameObject.Get())
        OriginPlayerCar.gameObject->SetActive(false);
      MissionPlayerCar = created;
      if (MissionPlayerCar.tuningController) {
        MissionPlayerCar.tuningController->Initialize();
        MissionPlayerCar.tuningController->Load();
      }
      GlobalEvents::OnPlayerInCarStateChanged(true, MissionPlayerCar.enterExit.Get());
    } else {
      // Without a car to give, the player keeps the own car.
      engine::Debug::LogWarning("Mission {0}: no car could be made, the player keeps the own car", missionID);
      MissionPlayerCar = OriginPlayerCar;
    }
  } else {
    MissionPlayerCar = OriginPlayerCar;
    if (MissionPlayerCar) {
      engine::Transform& spawn = GetPlayerCarSpawn();
      // Without a playerCarSpawn the spawn is the car's own transform, so the car stays where it
      // is.
      MissionPlayerCar.transform->SetPositionAndRotation(spawn.Position(), spawn.Rotation());
    }
  }
  // Remembered apart from the reference, so that DestroyPlayerCar still restores the own car if
  // the mission car has been destroyed meanwhile.
  hasMissionCar_ = static_cast<bool>(MissionPlayerCar);
  if (MissionPlayerCar.gasoline) MissionPlayerCar.gasoline->SetEnabled(gasolineEnabled);
  OnPlayerCarCreated(MissionPlayerCar);
}

CarManagerCar Mission::OnCreatePlayerCar() {
  const std::string stored = GameState::CurrentCar();
  // With customMissionCar the mission's car id is tried first, and an id that is not found falls
  // back to the player's stored car.
  const CarState* entry = CarSettings::FindCarById(customMissionCar ? missionCar : stored);
  if (!entry) entry = CarSettings::FindCarById(stored);
  if (!entry) {
    engine::Debug::LogWarning("Mission {0}: no catalogue entry for its car", missionID);
    return {};
  }
  return CreatePlayerCar(*entry, GetPlayerCarSpawn());
}

CarManagerCar Mission::CreatePlayerCar(const CarState& car, engine::Transform& spawn) {
  // The model becomes a child of the mission; a failed creation gives an empty car, which
  // CreatePlayerCar answers with the own car.
  engine::GameObject* model = car.InstantiateGameModel(spawn.Position(), spawn.Rotation(), &transform());
  return model ? CarManagerCar(*model) : CarManagerCar{};
}

void Mission::OnPlayerCarCreated(CarManagerCar& /*playerCar*/) { RefreshCarTrunk(); }

// Brings back the player's own car, optionally at the place where the mission car stood, then lets
// OnDestroyPlayerCar dispose of the mission car.
void Mission::DestroyPlayerCar(bool moveOriginCarToMissionCarPosition) {
  // Nothing to give back: a second call, or no mission car was ever set.
  if (!hasMissionCar_ && !MissionPlayerCar) {
    Log("No mission car to give back");
    return;
  }
  // When the own car served as the mission car it must be neither switched off nor moved.
  const bool ownCar = OriginPlayerCar && MissionPlayerCar.gameObject.Get() == OriginPlayerCar.gameObject.Get();
  if (OriginPlayerCar) {
    // The camera has to leave the mission car before that car is switched off and destroyed.
    if (engine::Transform* camera = MissionSceneServices::CarCamera()) camera->SetParent(nullptr, true);
    if (MissionPlayerCar && !ownCar) {
      MissionPlayerCar.gameObject->SetActive(false);
      if (moveOriginCarToMissionCarPosition)
        OriginPlayerCar.transform->SetPositionAndRotation(MissionPlayerCar.transform->Position(),
                                                          MissionPlayerCar.transform->Rotation());
    }
    OriginPlayerCar.gameObject->SetActive(true);
    GlobalEvents::OnPlayerInCarStateChanged(true, OriginPlayerCar.enterExit.Get());
  } else if (MissionPlayerCar && MissionPlayerCar.enterExit) {
    // There is no own car to return to, so the player is reported as out of the car.
    GlobalEvents::OnPlayerInCarStateChanged(false, MissionPlayerCar.enterExit.Get());
  }
  // Called while MissionPlayerCar is still set, since the hook needs the car; the reference is
  // emptied afterwards.
  OnDestroyPlayerCar(MissionPlayerCar);
  MissionPlayerCar = {};
  hasMissionCar_ = false;
}

void Mission::OnDestroyPlayerCar(CarManagerCar& car) {
  if (!car.gameObject) return;
  // With the own car used as the mission car it is the player's car, never destroyed here.
  if (OriginPlayerCar && car.gameObject.Get() == OriginPlayerCar.gameObject.Get()) return;
  engine::Destroy(*car.gameObject);
}

// The order of choice is the set spawn point, then the place of the own car, then the mission
// itself.
engine::Transform& Mission::GetPlayerCarSpawn() {
  if (playerCarSpawn) return *playerCarSpawn;
  if (OriginPlayerCar) return *OriginPlayerCar.transform;
  return transform();
}

void Mission::RefreshCurrentCar() {
  SubscribeCarParts(true);
  RefreshCarTrunk();
}

// Drops the old subscription before making a new one, so repeated calls leave one at most. A token
// of -1 means there is none, and a destroyed car is skipped by its reference.
void Mission::SubscribeCarParts(bool subscribe) {
  if (partsCar_ && partsToken_ >= 0) partsCar_->onCarPartStateChanged.Unsubscribe(partsToken_);
  partsCar_.Reset();
  partsToken_ = -1;
  if (!subscribe) return;
  const CarManagerCar current = MissionSceneServices::CurrentCar();
  if (!current || !current.behaviour) return;
  partsCar_ = current.behaviour;
  partsToken_ = partsCar_->onCarPartStateChanged.Subscribe(
      [this](CarPart* part, bool opened) { OnPlayerCarPartStateChanged(part, opened); });
}

void Mission::RefreshCarTrunk() {
  CarManagerCar current = MissionSceneServices::CurrentCar();
  // Falls back to the mission car when there is no current car; with neither, CarTrunk is emptied.
  if (!current) current = MissionPlayerCar;
  CarTrunk.Reset(current && current.gameObject ? current.gameObject->GetComponentInChildren<TrunkController>(true)
                                               : nullptr);
}

// ---- day time ----

void Mission::ApplyDayTime(DayTime time) {
  EnvironmentController* environment = EnvironmentController::Instance();
  if (!environment || !environment->sun) {
    Log("No day and night cycle in the scene: the day time stays");
    return;
  }
  // Saved before the angle is changed, for ResetDayTime to put back.
  savedSunRotation_ = environment->sun->transform().Rotation();
  sunSaved_ = true;
  environment->SetSunAngle(SunAngleOf(time));
  const engine::Quaternion fixed = environment->sun->transform().Rotation();
  environment->RefreshEnvironment(true);
  // The refresh moves the sun on by a frame; the fixed time is the angle itself.
  environment->sun->transform().SetRotation(fixed);
  // Switched off so that the cycle does not move the sun away from the fixed time.
  environment->SetEnabled(false);
}

void Mission::ResetDayTime(bool returnTime) {
  EnvironmentController* environment = EnvironmentController::Instance();
  if (!environment) return;
  if (returnTime && sunSaved_ && environment->sun) environment->sun->transform().SetRotation(savedSunRotation_);
  // Forgets the saved rotation, so a later call without a new ApplyDayTime does not turn the sun
  // back to it.
  sunSaved_ = false;
  environment->SetEnabled(true);
}

// ---- content ----

engine::Routine Mission::CreateMissionContentAsync() {
  // An empty name means that the mission has no content to load.
  if (contentPrefab.empty()) co_return;
  ResourcesInstantiationHelper helper("MissionContent/" + contentPrefab);
  // At the mission's own place and turn: a course authored round its root stands where the scene
  // puts its mission.
  co_await helper.LoadAndInstantiatePrefabAsync(&transform(), transform().Position(), transform().Rotation());
  missionContent = helper.gameObject;
  // Missing content is logged and the start goes on without it; OnMissionContentCreated is not
  // called then.
  if (!missionContent) {
    engine::Debug::LogWarning("Mission {0}: no content {1}", missionID, helper.ResourceName());
    co_return;
  }
  co_await OnMissionContentCreated(*missionContent);
}

engine::Routine Mission::DestroyMissionContentAsync() {
  // Nothing was loaded or it is already gone, so the hook below is skipped too.
  if (!missionContent) co_return;
  engine::Destroy(*missionContent);
  missionContent.Reset();
  co_await OnMissionContentDestroyed();
}

engine::Routine Mission::OnMissionContentCreated(engine::GameObject& /*contentRoot*/) {
  co_await engine::Wait::NextFrame();
}

engine::Routine Mission::OnMissionContentDestroyed() { co_await engine::Wait::NextFrame(); }

// ---- targets ----

CameraTargetV2* Mission::camTarget() const {
  // Searches from the newest entry back, passing over markers that were destroyed.
  for (auto it = camTargets.rbegin(); it != camTargets.rend(); ++it)
    if (*it) return it->Get();
  return nullptr;
}

// Assigning null takes off and hides the newest marker; assigning a marker adds it to the list
// unless it is already there.
void Mission::set_camTarget(CameraTargetV2* target) {
  if (!target) {
    if (camTargets.empty()) return;
    CameraTargetV2* last = camTargets.back().Get();
    camTargets.pop_back();
    if (last) CameraTargetManager::HideTarget(last);
    return;
  }
  if (std::none_of(camTargets.begin(), camTargets.end(), [&](const auto& t) { return t.Get() == target; }))
    camTargets.emplace_back(target);
}

void Mission::ApplyTarget(engine::Transform* target, const std::string& text, bool localized, bool withPreview,
                          engine::Sprite* icon, bool dynamic, bool withMapMarker) {
  // Clears first, so the new target replaces all earlier ones, whereas AddTarget alone leaves them
  // in place.
  ClearTargets();
  AddTarget(target, text, localized, withPreview, icon, dynamic, withMapMarker);
}

// Shows a target on the camera and, if asked and a template is set, on the map. Both lists are
// keyed by the target, which is how RemoveTarget finds them again.
void Mission::AddTarget(engine::Transform* target, const std::string& text, bool localized, bool withPreview,
                        engine::Sprite* icon, bool dynamic, bool withMapMarker) {
  if (logs) Log(engine::Format("Add target {0}", target ? target->gameObject().Name() : std::string("null")));
  if (!target) return;
  // A target this mission already shows gets its marker anew, as the newest: one marker each.
  for (auto it = camTargets.begin(); it != camTargets.end(); ++it) {
    if (*it && (*it)->target.Get() == target) {
      CameraTargetManager::HideTarget(it->Get());
      camTargets.erase(it);
      break;
    }
  }
  if (CameraTargetV2* marker =
          CameraTargetManager::ShowTarget(*target, text, true, localized, withPreview, icon, nullptr, true))
    set_camTarget(marker);
  // The camera marker stays even when no map marker is wanted.
  if (!withMapMarker || !targetPrefab) return;
  // Looks for a live map marker of this target, which is then moved and set anew instead of taking
  // another from the pool.
  auto entry = std::find_if(mapTargets.begin(), mapTargets.end(),
                            [&](const MapTarget& t) { return t.target.Get() == target && t.marker; });
  MapProjectable* marker = nullptr;
  if (entry != mapTargets.end()) {
    marker = entry->marker.Get();
    marker->transform().SetPosition(target->Position());
  } else {
    // A dynamic marker is made a child of the target and moves with it; any other hangs below the
    // mission.
    engine::GameObject* copy = PrefabPool::InstantiatePooledObj(targetPrefab, target->Position(), target->Rotation(),
                                                                dynamic ? target : &transform());
    if (!copy) return;
    marker = copy->GetComponentInChildren<MapProjectable>(true);
    if (!marker) {
      engine::Debug::LogWarning("Mission {0}: its target template has no map marker", missionID);
      // A copy without a map marker goes back to the pool, as nothing would keep track of it.
      PrefabPool::Destroy(targetPrefab, copy, MAP_TARGET_CACHE_TIME);
      return;
    }
    // Removes dead entries, among them an old one for this target whose marker was destroyed,
    // before the new one is added.
    std::erase_if(mapTargets, [&](const MapTarget& t) { return !t.marker || t.target.Get() == target; });
    mapTargets.push_back({engine::Ref<engine::Transform>(target), engine::Ref<MapProjectable>(marker)});
  }
  CameraTargetManager* manager = CameraTargetManager::Instance();
  // Without an icon of its own the marker takes the manager's default, or none if there is no
  // manager.
  marker->icon = icon ? icon : (manager ? manager->defaultTarget : nullptr);
  marker->holdInMap = true;
  marker->staticMarker = !dynamic;
  marker->Refresh();
}

// Starts from the camera marker: if the target has none, the map list is not touched either.
void Mission::RemoveTarget(engine::Transform* target) {
  if (!target) return;
  auto it = std::find_if(camTargets.begin(), camTargets.end(),
                         [&](const auto& t) { return t && t->target.Get() == target; });
  if (it == camTargets.end()) return;
  // Read out before the erase, which makes the iterator invalid.
  CameraTargetV2* marker = it->Get();
  camTargets.erase(it);
  auto entry = std::find_if(mapTargets.begin(), mapTargets.end(), [&](const MapTarget& t) { return t.target.Get() == target; });
  if (entry != mapTargets.end()) {
    // Map markers go back to the pool, camera markers to the CameraTargetManager.
    if (entry->marker) PrefabPool::Destroy(targetPrefab, &entry->marker->gameObject(), MAP_TARGET_CACHE_TIME);
    mapTargets.erase(entry);
  }
  CameraTargetManager::HideTarget(marker);
}

// Releases all markers before the lists are emptied, as the lists are the record of what has to be
// released.
void Mission::ClearTargets() {
  for (const auto& marker : camTargets)
    if (marker) CameraTargetManager::HideTarget(marker.Get());
  for (const MapTarget& entry : mapTargets)
    if (entry.marker) PrefabPool::Destroy(targetPrefab, &entry.marker->gameObject(), MAP_TARGET_CACHE_TIME);
  camTargets.clear();
  mapTargets.clear();
}

// Hangs a clickable thumb on the character and uses the thumb, not the character, as the target.
void Mission::AddTargetToCharacter(Citizen& citizen, std::function<void(Citizen&)> action, engine::Sprite* sprite,
                                   const std::string& text) {
  if (!thumbPrefab) {
    Log("No thumb template: the character gets no target");
    return;
  }
  // Removes an earlier thumb first, so a character has one at most.
  DestroyTarget(citizen);
  engine::Transform* chest = citizen.GetBoneTransform(engine::HumanBodyBones::Chest);
  // A character without a chest bone gets the thumb at its own transform.
  if (!chest) chest = &citizen.transform();
  engine::GameObject* thumb = engine::Instantiate(*thumbPrefab, chest->Position(), chest->Rotation(), chest);
  if (!thumb) return;
  if (ButtonThumb* button = thumb->GetComponentInChildren<ButtonThumb>(true)) {
    // The click may come after the character was destroyed; the reference turns that click into
    // nothing.
    engine::Ref<Citizen> who(&citizen);
    button->onClick.AddListener([who, action] {
      if (who && action) action(*who);
    });
    if (sprite) button->buttonSprite = sprite;
  }
  // Recorded so that DestroyTarget can find the thumb by its character.
  characterThumbs_.push_back({engine::Ref<Citizen>(&citizen), engine::Ref<engine::GameObject>(thumb)});
  AddTarget(&thumb->transform(), text, true, true, sprite, false, true);
}

void Mission::DestroyTarget(Citizen& citizen) {
  auto it = std::find_if(characterThumbs_.begin(), characterThumbs_.end(),
                         [&](const CharacterThumb& t) { return t.citizen.Get() == &citizen; });
  if (it == characterThumbs_.end()) return;
  // Copied before the erase, which destroys the list entry.
  engine::Ref<engine::GameObject> thumb = it->thumb;
  characterThumbs_.erase(it);
  if (!thumb) return;
  // The target is looked up by the thumb's transform, so it has to go before the thumb is
  // destroyed.
  RemoveTarget(&thumb->transform());
  engine::Destroy(*thumb);
}

// ---- destination checks ----

void Mission::MarkMissionPlaceTarget() {
  if (!missionPlace) {
    OnPlayeReachMissionPlace();
    return;
  }
  ApplyTarget(missionPlace.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  // The target stays marked when the place is reached; a subclass or the finish takes it down.
  MarkDestinationTarget(*missionPlace, MISSION_PLACE_DISTANCE_TRESHOLD, DestinationType::BOTH,
                        [this] { OnPlayeReachMissionPlace(); });
}

void Mission::MarkDestinationTarget(engine::Transform& destination, std::function<void()> onReachDestination) {
  MarkDestinationTarget(destination, MISSION_PLACE_DISTANCE_TRESHOLD, DestinationType::BOTH,
                        std::move(onReachDestination));
}

void Mission::MarkDestinationTarget(engine::Transform& destination, float tresholdDistance,
                                    std::function<void()> onReachDestination) {
  MarkDestinationTarget(destination, tresholdDistance, DestinationType::BOTH, std::move(onReachDestination));
}

// Checks the distance at intervals while the run lasts and calls back once on arrival. Several
// destinations can be watched at the same time, since each call has its own flag.
void Mission::MarkDestinationTarget(engine::Transform& destination, float tresholdDistance,
                                    DestinationType destinationType, std::function<void()> onReachDestination) {
  // Shared by the two closures below: the action sets it and the condition reads it to end the
  // checks.
  auto reached = std::make_shared<bool>(false);
  // A destination destroyed meanwhile makes the condition false.
  engine::Ref<engine::Transform> place(&destination);
  CoroutineUtility::DoRepeating(
      *this, DESTINATION_CHECK_TIME,
      [this, reached, place] { return started_ && !finished_ && !*reached && place; },
      [this, reached, place, tresholdDistance, destinationType, onReachDestination] {
        engine::Vector3 from;
        // CAR measures from the car even if the player has left it; BOTH uses the car while the
        // player is in it and the camera otherwise.
        bool car = destinationType == DestinationType::CAR ||
                   (destinationType == DestinationType::BOTH && MissionSceneServices::IsPlayerInCar());
        if (car) {
          const CarManagerCar current = MissionSceneServices::CurrentCar();
          // No car at the moment: the next check tries again.
          if (!current) return;
          from = current.transform->Position();
        } else {
          StaticCamera::UpdateCamera();
          engine::Transform* camera = StaticCamera::Transform();
          if (!camera) return;
          from = camera->Position();
        }
        // Arrival needs a distance below the threshold: with a threshold of 5, a distance of 5 is
        // not enough but 4.9 is.
        if (engine::Vector3::Distance(from, place->Position()) >= tresholdDistance) return;
        *reached = true;
        Log(engine::Format("Destination {0} reached", place->gameObject().Name()));
        // The flag is already set here, so the callback may mark the next destination without this
        // one firing again.
        if (onReachDestination) onReachDestination();
      });
}
