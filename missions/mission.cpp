#include "missions/mission.h"

#include <algorithm>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/tuning_controller.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/game_save_manager.h"
#include "core/game_timer.h"
#include "core/global_events.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/routine_host.h"
#include "core/string_extensions.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "driving/car_behaviour.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/object/game_object.h"
#include "engine/runtime/application.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_manager.h"
#include "missions/mission_ui.h"

namespace {
constexpr std::int64_t kTicksPerMinute = 600'000'000;
constexpr double kTicksPerSecond = 10'000'000.0;
}  // namespace

void Mission::Describe(engine::Fields& f) {
  BaseMission::Describe(f);
  f("logs", logs);
  f("showAlways", showAlways);
  f("singlePassMission", singlePassMission);
  f("missionExitAvailable", missionExitAvailable);
  f("type", type);
  f("doubleRewardAtFirstComplete", doubleRewardAtFirstComplete);
  f("rewardAnyway", rewardAnyway);
  f("lockAfterComplete", lockAfterComplete);
  f("lockAfterFailure", lockAfterFailure);
  f("playerCarSpawn", playerCarSpawn);
  f("moveMissionPlaceFirst", moveMissionPlaceFirst);
  f("instantiateCarForMission", instantiateCarForMission);
  f("customMissionCar", customMissionCar);
  f("missionCar", missionCar);
  f("percentChance", percentChance);
}

std::string Mission::CompletedKey(const std::string& missionId) { return engine::Format("{0}_completed", missionId); }

std::string Mission::FinishedKey(const std::string& missionId) { return engine::Format("{0}_finished", missionId); }

bool Mission::IsCompleted() const { return GameData::GetInt(CompletedKey(missionID)) == 1; }

bool Mission::IsMissionCompleted(const std::string& missionId) {
  return GameData::GetInt(StringExtensions::GetStableHashString("all_missions_completed")) == 1 ||
         GameData::GetInt(CompletedKey(missionId)) == 1;
}

std::int64_t Mission::TimeToUnlock() const {
  const float minutes = result_ == MissionResult::SUCCESS ? lockAfterComplete : lockAfterFailure;
  const std::int64_t lock = static_cast<std::int64_t>(static_cast<double>(minutes) * kTicksPerMinute);
  return std::max<std::int64_t>(0, GameData::GetLong(FinishedKey(missionID)) + lock - GameTimer::Now());
}

bool Mission::Available() const {
  if (!IsCompleted() || (TimeToUnlock() == 0 && !singlePassMission)) return true;
  return showAlways;
}

void Mission::Log(const std::string& msg) const {
  if (logs) engine::Debug::Log("Mission [{0}] : {1}", gameObject().Name(), msg);
}

void Mission::Awake() {
  // A lock begun in an earlier run is computed with the minutes of how that run ended.
  result_ = IsCompleted() ? MissionResult::SUCCESS : MissionResult::CANCEL;
  restarting_ = false;
}

void Mission::OnEnable() { ShowMission(); }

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

engine::Routine Mission::StartSequence() {
  GlobalEvents::OnMissionStart(this);
  if (startWithPreloader && !restarting_) {
    if (ui) co_await ui->ShowPreloaderAsync();
    co_await engine::Wait::Seconds(StaticPreloaderDelay);
  }
  Log("Start");
  finished_ = false;
  started_ = true;
  blueprintReward_ = false;
  result_ = MissionResult::CANCEL;
  if (ui) {
    // A start by code (the driver, a restart) comes with nothing attached to the screen, or
    // another mission's offer; the screen binds to the mission that starts.
    ui->AttachMission(this);
    ui->OnMissionStarted();
    ui->UpdateMissionUI();
  }
  co_await OnMissionStart();
  onStarted.Raise(this);
  if (moveMissionPlaceFirst) OnPlayeReachMissionPlace();
  if (!startWithPreloader && !restarting_) {
    restarting_ = false;
    co_return;
  }
  co_await engine::Wait::Seconds(StaticPreloaderDelay);
  if (ui) co_await ui->HidePreloaderAsync();
  restarting_ = false;
}

void Mission::FinishMission(MissionResult result) {
  BaseMission::FinishMission(result);
  if (finished_) {
    Log("Cannot finish mission. Mission already finished");
    return;
  }
  StartRoutine(FinishMissionCoroutine(result));
}

engine::Routine Mission::FinishMissionCoroutine(MissionResult result) {
  Log(std::string("Finish ") + MissionResultName(result));
  result_ = result;
  const bool cover = endWithPreloader && !restarting_;
  if (cover && ui) co_await ui->ShowPreloaderAsync();
  finished_ = true;
  started_ = false;
  GameData::SetLong(FinishedKey(missionID), GameTimer::Now());
  if (result == MissionResult::SUCCESS) {
    // Paid before the completion is stored, so the first success pays double.
    OnReward();
    if (!IsCompleted()) {
      GameData::SetInt(CompletedKey(missionID), 1);
      onComplete.Raise(this);
    }
  } else if (rewardAnyway) {
    OnReward();
  }
  if (ui) ui->OnMissionFinished(result);
  onFinished.Raise(this);
  co_await OnMissionEnd(result);
  if (ui) ui->UpdateMissionUI();
  DisableMission();
  GlobalEvents::OnMissionEnd(this, result);
  GameSaveManager::Save(true);
  engine::Resources::UnloadUnusedAssets();
  if (cover) {
    co_await engine::Wait::Seconds(StaticPreloaderDelay);
    if (ui) co_await ui->HidePreloaderAsync();
  }
}

void Mission::OnReward() {
  const int reward = GetFinalReward();
  PlayerCoins::AddCoins(doubleReward_ ? reward * 2 : reward, true);
  if (reward != 0 && percentChance != 0) {
    blueprintReward_ = PlayerBlueprints::BlueprintDrop(percentChance);
    if (blueprintReward_) PlayerBlueprints::AddBlueprints(1, false);
  } else {
    blueprintReward_ = false;
  }
}

void Mission::RestartMission() {
  if (restarting_) {
    Log("Cannot restart mission. Mission is already restarting");
    return;
  }
  OnFinishMission();
  restarting_ = true;
  // Runs on a host of its own, so that the mission's own stops do not end it.
  RoutineHost::Instance().StartRoutine(RestartSequence(engine::Ref<Mission>(this)));
}

engine::Routine Mission::RestartSequence(engine::Ref<Mission> self) {
  if (self && self->ui) co_await self->ui->ShowPreloaderAsync();
  co_await engine::Wait::Seconds(StaticPreloaderDelay);
  if (!self) co_return;
  if (self->started_ && !self->finished_) self->FinishMission(MissionResult::CANCEL);
  while (self && self->started_ && !self->finished_) co_await engine::Wait::Seconds(StaticPreloaderDelay);
  // The cancelled run's finish sequence may still be on its end routine; the start check would
  // refuse the start until it has raised the mission end.
  while (self && MissionManager::Instance() && MissionManager::Instance()->ActiveMission() == self.Get())
    co_await engine::Wait::Seconds(StaticPreloaderDelay);
  if (!self) co_return;
  co_await self->OnRestart();
  co_await engine::Wait::Seconds(StaticPreloaderDelay);
  if (self) self->StartMission();
}

engine::Routine Mission::OnRestart() {
  co_await engine::Wait::NextFrame();
  if (ui) ui->OnMissionRestart();
}

void Mission::RefreshDoubleReward() { doubleReward_ = !IsCompleted() && doubleRewardAtFirstComplete; }

void Mission::ShowMission() {
  Log("Show");
  StopAllRoutines();
  RefreshDoubleReward();
  if (Available())
    ResetMission();
  else
    DisableMission();
}

void Mission::HideMission() {
  Log("Hide");
  OnMissionDisable();
}

void Mission::ResetMission() {
  Log("Reset");
  finished_ = false;
  started_ = false;
  blueprintReward_ = false;
  OnMissionReset();
}

void Mission::DisableMission() {
  Log("Disable");
  finished_ = true;
  started_ = false;
  RefreshDoubleReward();
  OnMissionDisable();
  const std::int64_t left = TimeToUnlock();
  if (showAlways || left == 0) {
    ResetMission();
  } else if (gameObject().ActiveInHierarchy() && Enabled()) {
    StartRoutine(ResetMissionDelayed(static_cast<float>(static_cast<double>(left) / kTicksPerSecond)));
  } else {
    Log("Cannot reset mission: its object or component is disabled");
  }
}

engine::Routine Mission::ResetMissionDelayed(float delay) {
  float timer = delay;
  while (timer >= 0) {
    co_await engine::Wait::Seconds(0.5f);
    timer -= 0.5f;
    if (ui) ui->OnUpdateLockTimer(this, timer);
  }
  MissionManager* manager = MissionManager::Instance();
  if (!manager || !manager->ActiveMission()) ResetMission();
  if (ui) ui->ResetEnterUI(this);
}

void Mission::ForceReset() {
  StopAllRoutines();
  GameData::SetLong(FinishedKey(missionID), 1);
  ResetMission();
}

void Mission::StopCar() {
  for (CarManagerCar* car : {&MissionPlayerCar, &OriginPlayerCar})
    if (*car && car->controller) CarBehaviour::StopCar(*car->controller, nullptr);
}

void Mission::CreatePlayerCar() {
  OriginPlayerCar = MissionSceneServices::CurrentCar();
  if (instantiateCarForMission) {
    if (OriginPlayerCar) OriginPlayerCar.gameObject->SetActive(false);
    MissionPlayerCar = OnCreatePlayerCar();
    if (MissionPlayerCar.tuningController) {
      MissionPlayerCar.tuningController->Initialize();
      MissionPlayerCar.tuningController->Load();
    }
    if (MissionPlayerCar) GlobalEvents::OnPlayerInCarStateChanged(true, MissionPlayerCar.enterExit.Get());
  } else {
    MissionPlayerCar = OriginPlayerCar;
    if (MissionPlayerCar) {
      engine::Transform& spawn = GetPlayerCarSpawn();
      MissionPlayerCar.transform->SetPositionAndRotation(spawn.Position(), spawn.Rotation());
    }
  }
  OnPlayerCarCreated(MissionPlayerCar);
}

CarManagerCar Mission::OnCreatePlayerCar() {
  const std::string stored = GameState::CurrentCar();
  const CarState* entry = CarSettings::FindCarById(customMissionCar ? missionCar : stored);
  if (!entry) entry = CarSettings::FindCarById(stored);
  if (!entry) {
    engine::Debug::LogWarning("Mission {0}: no catalogue entry for its car", missionID);
    return {};
  }
  return CreatePlayerCar(*entry, GetPlayerCarSpawn());
}

CarManagerCar Mission::CreatePlayerCar(const CarState& car, engine::Transform& spawn) {
  engine::GameObject* model = car.InstantiateGameModel(spawn.Position(), spawn.Rotation(), &transform());
  return model ? CarManagerCar(*model) : CarManagerCar{};
}

void Mission::DestroyPlayerCar(bool moveOriginCarToMissionCarPosition) {
  if (OriginPlayerCar) {
    if (MissionPlayerCar) {
      MissionPlayerCar.gameObject->SetActive(false);
      if (moveOriginCarToMissionCarPosition)
        OriginPlayerCar.transform->SetPositionAndRotation(MissionPlayerCar.transform->Position(),
                                                          MissionPlayerCar.transform->Rotation());
    }
    OriginPlayerCar.gameObject->SetActive(true);
    GlobalEvents::OnPlayerInCarStateChanged(true, OriginPlayerCar.enterExit.Get());
  } else if (MissionPlayerCar && MissionPlayerCar.enterExit) {
    GlobalEvents::OnPlayerInCarStateChanged(false, MissionPlayerCar.enterExit.Get());
  }
  OnDestroyPlayerCar(MissionPlayerCar);
  MissionPlayerCar = {};
}

void Mission::OnDestroyPlayerCar(CarManagerCar& car) {
  if (car.gameObject) engine::Destroy(*car.gameObject);
}

engine::Transform& Mission::GetPlayerCarSpawn() {
  if (playerCarSpawn) return *playerCarSpawn;
  if (OriginPlayerCar) return *OriginPlayerCar.transform;
  return transform();
}

bool Mission::IsStartTriggerActive(bool hide) {
  if (hide || started_) return false;
  if (!IsCompleted() || !singlePassMission) return true;
  // A completed single-pass mission stays takeable only for testers.
  return showAlways && engine::Application::isDevelopmentBuild();
}
