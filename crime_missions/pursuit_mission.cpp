/*
 * Runs a police chase from the creation of the suspects to their removal. OnMissionStart builds
 * the suspect cars and hides them; reaching the mission place, and closing the tutorial if it is
 * still unseen, leads to OnPursuitStarted, which shows them and starts the timer. Each wreck
 * arrives in RaceCar_onDestroyed, and the last one finishes the mission with success. OnMissionEnd
 * then plays the camera shot and hands over to OnExitMission, which restarts share for cleaning
 * up. opponentCars links these steps: it is filled at the start and emptied in DestroyOpponents.
 */
#include "crime_missions/pursuit_mission.h"

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/tuning_controller.h"
#include "core/global_audio_system.h"
#include "core/spawn_points.h"
#include "crime_missions/pursuit_ai.h"
#include "crime_missions/pursuit_camera.h"
#include "crime_missions/pursuit_mission_ui.h"
#include "driving/car_behaviour.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "missions/countdown_controller.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_ui.h"
#include "missions/race_car_controller.h"
#include "missions/race_mission.h"
#include "online/network_utility.h"
#include "online/profile.h"
#include "online/profile_holder.h"
#include "ui/simple_tutorial_ui.h"

void PursuitMission::AIConfig::Describe(engine::Fields& f) {
  f("car", car);
  f("tear", tear);
  f("health", health);
}

void PursuitMission::Describe(engine::Fields& f) {
  PoliceMission::Describe(f);
  f("tutorial", tutorial);
  f("aiSpawn", aiSpawn);
  f("waypoints", waypoints);
  f("simpleAiNavigation", simpleAiNavigation);
  f("aiCars", aiCars);
  f("suspectTargetTextId", suspectTargetTextId);
  f("suspectTargetSprite", suspectTargetSprite);
  f("pursuitCamera", pursuitCamera);
}

// Gives null when the mission's ui is missing or of another type, so callers test the result
// before use.
PursuitMissionUI* PursuitMission::pursuitUI() const { return dynamic_cast<PursuitMissionUI*>(ui.Get()); }

void PursuitMission::Awake() {
  PoliceMission::Awake();
  if (pursuitCamera) pursuitCamera->gameObject().SetActive(false);
  SetTimerUpdateTime(0.1f);
  moveMissionPlaceFirst = false;
  endWithPreloader = false;
  // The pursuit starts its own timer at the pursuit start; a second one would run from the start.
  if (timerAtStart) engine::Debug::LogWarning("Pursuit {0}: timerAtStart is on, its timer runs twice", missionID);
}

void PursuitMission::OnPlayerCarCreated(CarManagerCar& playerCar) {
  PoliceMission::OnPlayerCarCreated(playerCar);
  if (CarBehaviour* behaviour = playerCar.behaviour.Get()) {
    behaviour->SetChasis(CarBehaviour::ChasisType::COMBINED);
    behaviour->dynamicChasisType = false;
  }
}

engine::Transform& PursuitMission::GetPlayerCarSpawn() {
  if (playerCarSpawn) return *playerCarSpawn;
  // The mission base's rule, never the police place after completion.
  engine::Debug::LogWarning("Pursuit {0} has no playerCarSpawn: the base spawn", missionID);
  return TimedMission::GetPlayerCarSpawn();
}

engine::Routine PursuitMission::OnMissionStart() {
  co_await PoliceMission::OnMissionStart();
  co_await CreateOpponentsAsync();
  // The suspects stay active for one more frame before they are hidden, including the last one
  // made.
  co_await engine::Wait::NextFrame();
  // Hidden until the pursuit begins.
  SetOpponentsActive(false);
}

engine::Routine PursuitMission::CreateOpponentsAsync() {
  int spawnNumber = 0;
  // A copy: the randomizer may redraw the list while suspects are made.
  const std::vector<AIConfig> configs = aiCars;
  for (const AIConfig& config : configs) {
    // The number advances even when a suspect is skipped, so later ones keep their own spawn
    // points: if suspect 1 fails, suspect 2 still takes point 2.
    CarManagerCar car = OnCreateOpponent(config, spawnNumber++);
    if (!car) continue;
    // The nickname is drawn once here and kept in playerConfig, from which OnOpponentStarted later
    // fills the name plate.
    if (auto* raceCar = dynamic_cast<RaceCarV2*>(car.raceCar.Get())) raceCar->playerConfig = OnCreateOpponentConfig(car);
    OnOpponentCreated(car, config);
    opponentCars.push_back(car);
    // Making one car per frame spreads the loading cost instead of stalling a single frame.
    co_await engine::Wait::NextFrame();
  }
}

CarManagerCar PursuitMission::OnCreateOpponent(const AIConfig& config, int spawnNumber) {
  const CarState* entry = CarSettings::FindCarById(config.car);
  engine::Transform* place = nullptr;
  if (aiSpawn) {
    const auto& points = aiSpawn->points();
    // Spawn points pair with the suspects by index: three points serve numbers 0 to 2, and number
    // 3 gets no place and is skipped below.
    if (spawnNumber >= 0 && spawnNumber < static_cast<int>(points.size())) place = points[spawnNumber].Get();
  }
  if (!entry || !place) {
    // One cause is named per warning: if both the catalogue car and the spawn point are missing,
    // the car is reported.
    engine::Debug::LogWarning("Pursuit {0}: suspect {1} ({2}) has no {3}: skipped", missionID, spawnNumber, config.car,
                              entry ? "spawn point" : "catalogue car");
    return {};
  }
  engine::GameObject* model = entry->InstantiateAIModel(place->Position(), place->Rotation(), &transform());
  if (!model) {
    engine::Debug::LogWarning("Pursuit {0}: car {1} has no AI model: suspect skipped", missionID, config.car);
    return {};
  }
  CarManagerCar car(*model);
  RaceCarV2* raceCar = model->GetComponent<RaceCarV2>();
  // The model may come without a RaceCarV2, so one is added. A RaceCarController is merely looked
  // up, and OnOpponentCreated warns if there is none.
  if (!raceCar) raceCar = &model->AddComponent<RaceCarV2>();
  car.raceCar.Reset(raceCar);
  if (auto* driver = model->GetComponent<RaceCarController>()) car.aiController.Reset(driver);
  return car;
}

RaceCarV2::PlayerConfig PursuitMission::OnCreateOpponentConfig(CarManagerCar& car) {
  RaceCarV2::PlayerConfig config;
  config.nexoView = car.nexoView;
  config.nickname = RaceMission::RANDOM_AI_NAME();
  return config;
}

// Sets up a new suspect in a fixed order: route and type before the race car's Reset, then the
// driver's values and the random tuning, and the driver's Refresh last so that it runs with all of
// these in place.
void PursuitMission::OnOpponentCreated(CarManagerCar& opponent, const AIConfig& config) {
  if (CarBehaviour* behaviour = opponent.behaviour.Get()) {
    behaviour->dynamicChasisType = false;
    behaviour->SetChasis(CarBehaviour::ChasisType::COMBINED);
  }
  if (auto* raceCar = dynamic_cast<RaceCarV2*>(opponent.raceCar.Get())) {
    raceCar->type = RaceCarV2::Type::WAYPOINTS;
    raceCar->waypoints = waypoints;
    raceCar->Reset();
  }
  auto* driver = dynamic_cast<RaceCarController*>(opponent.aiController.Get());
  if (driver) {
    driver->hittable = true;
    driver->health = config.health;
    // Collisions raise no reaction besides the health they cost.
    driver->onDestroyed.Subscribe(this, &PursuitMission::RaceCar_onDestroyed);
    driver->UseSimpleNavigation = simpleAiNavigation;
    // Headlights need both conditions: a NIGHT setting has no effect here while applyDayTime is
    // off.
    driver->headLightsOn = applyDayTime && dayTime == DayTime::NIGHT;
  } else {
    engine::Debug::LogWarning("Pursuit {0}: suspect {1} has no RaceCarController", missionID,
                              opponent.gameObject->Name());
  }
  if (TuningController* tuning = opponent.tuningController.Get()) {
    tuning->Initialize();
    tuning->ApplyRandomState(config.tear, true, false);
  }
  if (driver) driver->Refresh();
}

void PursuitMission::SetOpponentsActive(bool active) {
  for (CarManagerCar& car : opponentCars)
    if (car.gameObject) car.gameObject->SetActive(active);
}

void PursuitMission::OnPlayerInPoliceCar() {
  PoliceMission::OnPlayerInPoliceCar();
  // Without a place to drive to, nothing could start the pursuit, so the mission is cancelled
  // rather than left hanging.
  if (!missionPlace) {
    engine::Debug::LogWarning("Pursuit {0} has no missionPlace: cancelled", missionID);
    FinishMission(MissionResult::CANCEL);
    return;
  }
  ApplyTarget(missionPlace.Get(), destinationTargetTextId, true, true, destinationTargetSprite, false, true);
  MarkDestinationTarget(*missionPlace, MISSION_PLACE_DISTANCE_TRESHOLD, DestinationType::CAR,
                        [this] { OnPlayeReachMissionPlace(); });
}

void PursuitMission::OnPlayeReachMissionPlace() {
  PoliceMission::OnPlayeReachMissionPlace();
  // An unseen tutorial postpones the pursuit until its panel is closed; a viewed or absent one
  // lets it start at once.
  if (tutorial && !tutorial->IsViewed()) {
    ClearTargets();
    tutorial->Show();
    SimpleTutorialUI::onTutorialClosed.Subscribe(this, &PursuitMission::SimpleTutorialUI_onTutorialClosed);
    return;
  }
  OnPursuitStarted();
}

void PursuitMission::SimpleTutorialUI_onTutorialClosed(SimpleTutorialUI* closed) {
  // The event is shared by the tutorial panels, so closing a different one must not start this
  // pursuit. The subscription is dropped before the state check below, which leaves none behind
  // when the run has already ended.
  if (closed != tutorial.Get()) return;
  SimpleTutorialUI::onTutorialClosed.Unsubscribe(this, &PursuitMission::SimpleTutorialUI_onTutorialClosed);
  // A run that ended while the panel was open has nothing left to start.
  if (!Started() || Finished()) return;
  OnPursuitStarted();
}

void PursuitMission::OnPursuitStarted() {
  Log("Pursuit started");
  if (GlobalAudioSystemConfig* audio = GlobalAudioSystem::Config())
    GlobalAudioSystem::PlayGuiSound(audio->checkpointPassedClip, 0.9f);
  ClearTargets();
  // The suspects are switched on before they become targets and get their plates.
  SetOpponentsActive(true);
  for (CarManagerCar& car : opponentCars) {
    if (!car.gameObject) continue;
    AddTarget(car.transform.Get(), suspectTargetTextId, true, true, suspectTargetSprite, true, false);
    OnOpponentStarted(car);
  }
  // The timer starts here, so the drive to the mission place does not use up pursuit time.
  StartMissionTimer();
  // The screen is told last, when the targets and plates are set up.
  if (PursuitMissionUI* screen = pursuitUI()) screen->OnOpponentsCreated();
}

// Fills the suspect's name plate and gives it a health bar updater. Plate, text, image and race
// car may each be missing, and the rest is still set.
void PursuitMission::OnOpponentStarted(CarManagerCar& opponent) {
  Profile* profile = opponent.gameObject->GetComponentInChildren<Profile>(true);
  if (ProfileHolder* plate = profile ? profile->GetHolder(true, true) : nullptr) {
    auto* raceCar = dynamic_cast<RaceCarV2*>(opponent.raceCar.Get());
    if (plate->nicknameText && raceCar) plate->nicknameText->text = raceCar->playerConfig.nickname;
    NetworkUtility* avatars = NetworkUtility::Instance();
    if (plate->avatarImage && avatars) plate->avatarImage->sprite = avatars->imagePlaceholder;
  }
  // The check prevents a second updater on a model that already carries one.
  if (!opponent.gameObject->GetComponent<PursuitAI>()) opponent.gameObject->AddComponent<PursuitAI>();
}

// Decides whether a wreck ends the chase by looking for a driver still running. With three
// suspects, the first and second wrecks find one, play the sound and return; the third finds none
// and falls through to success. This relies on the wrecked driver already reporting IsDestroyed
// when the event arrives, or the last one would count as still running.
void PursuitMission::RaceCar_onDestroyed(RaceCarController* driver) {
  if (Finished() || !driver) return;
  Log("Suspect wrecked: " + driver->gameObject().Name());
  // Kept as the aim of the closing camera shot in OnMissionEnd.
  lastDestroyedOpponent.Reset(driver);
  RemoveTarget(&driver->transform());
  if (PursuitMissionUI* screen = pursuitUI()) screen->OnOpponentDestroyed();
  for (const CarManagerCar& car : opponentCars) {
    auto* other = dynamic_cast<RaceCarController*>(car.aiController.Get());
    // Suspects without a RaceCarController cannot be wrecked through this event, so they do not
    // hold back the success.
    if (other && !other->IsDestroyed()) {
      if (GlobalAudioSystemConfig* audio = GlobalAudioSystem::Config())
        GlobalAudioSystem::PlayGuiSound(audio->intruderStoppedClip, audio->intruderStoppedVolume);
      return;
    }
  }
  FinishMission(MissionResult::SUCCESS);
}

// Brings the player's car to a stop, takes away control and, after a success, shows the last wreck
// before the exit steps. The base's ending is awaited first.
engine::Routine PursuitMission::OnMissionEnd(MissionResult result) {
  co_await PoliceMission::OnMissionEnd(result);
  if (MissionPlayerCar.controller) {
    CarBehaviour::StopCar(*MissionPlayerCar.controller, 2, {});
    MissionPlayerCar.controller->canControl = false;
  }
  if (result == MissionResult::SUCCESS && pursuitCamera) {
    engine::Transform* carCamera = MissionSceneServices::CarCamera();
    engine::Camera* from = carCamera ? carCamera->gameObject().GetComponentInChildren<engine::Camera>(true) : nullptr;
    // With no wreck recorded the aim is null, and the camera then holds its view without turning.
    engine::Transform* aim = lastDestroyedOpponent ? &lastDestroyedOpponent->transform() : nullptr;
    pursuitCamera->Show(from, aim, PURSUIT_CAMERA_FOV);
    // The shot needs this pause, since OnPursuitFinished hides the camera straight away.
    co_await engine::Wait::Seconds(PURSUIT_CAMERA_TIME);
  }
  co_await OnPursuitFinished(result);
}

engine::Routine PursuitMission::OnPursuitFinished(MissionResult result) {
  if (result == MissionResult::SUCCESS) {
    if (pursuitCamera) pursuitCamera->Hide();
    if (PursuitMissionUI* screen = pursuitUI()) screen->ShowFinalUI();
  }
  co_await OnExitMission();
}

// Starts the exit as a routine of its own, so the caller returns without waiting for the cleanup
// to end.
void PursuitMission::ExitMission() { StartRoutine(OnExitMission()); }

// Removes the cars and restores the normal camera behind the preloader. On a restart the preloader
// steps are left out here, but the cleanup is the same.
engine::Routine PursuitMission::OnExitMission() {
  if (!IsRestarting() && ui) co_await ui->ShowPreloaderAsync();
  DestroyOpponents();
  // Hiding also detaches the pursuit camera from the parent it shared with the car camera, and it
  // has to come before the player's car is destroyed in case that parent belongs to the car.
  if (Result() == MissionResult::SUCCESS && pursuitCamera) pursuitCamera->Hide();
  CountdownController::SetCameraActive(false, nullptr);
  SetCarCameraActive(true);
  DestroyPlayerCar();
  // One frame passes between the removal and the lifting of the preloader.
  co_await engine::Wait::NextFrame();
  if (!IsRestarting() && ui) co_await ui->HidePreloaderAsync();
}

void PursuitMission::DestroyOpponents() {
  for (CarManagerCar& car : opponentCars) {
    // The handler is removed before the car goes, so its destruction cannot be taken for a wreck.
    if (auto* driver = dynamic_cast<RaceCarController*>(car.aiController.Get()))
      driver->onDestroyed.Unsubscribe(this, &PursuitMission::RaceCar_onDestroyed);
    if (car.gameObject) engine::Destroy(*car.gameObject);
  }
  // Emptying the list lets a restarted run fill it afresh, without entries for destroyed cars.
  opponentCars.clear();
}

// Runs the base restart, then the same cleanup as a normal exit, and finally resets the screen.
// The timer display is switched off because the next timer starts with the next pursuit.
engine::Routine PursuitMission::OnRestart() {
  co_await PoliceMission::OnRestart();
  co_await OnExitMission();
  if (ui && ui->timerUI) ui->timerUI->gameObject().SetActive(false);
  if (ui) ui->OnMissionRestart();
  co_await engine::Wait::NextFrame();
}
