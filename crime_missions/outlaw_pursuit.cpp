/*
 * Runs a police chase around one player car and a list of opponents. The start creates the
 * player's car with a health component, then StartPursuit plays a camera flight with control off,
 * gives control back, arms the damage and starts the timer. When the health reports the car
 * destroyed, OnCarDestroyed stops the cars, shows the pursuit camera and fails the mission after a
 * delay. OnMissionEnd keeps the cars after a failure and otherwise cleans up at once through
 * OnExitMission, the teardown that restart and ExitMission also use.
 */
#include "crime_missions/outlaw_pursuit.h"

#include <string>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/tuning_controller.h"
#include "core/coroutine_utility.h"
#include "crime_missions/car_health.h"
#include "crime_missions/motion_camera.h"
#include "crime_missions/outlaw_pursuit_camera.h"
#include "crime_missions/outlaw_pursuit_ui.h"
#include "core/spawn_points.h"
#include "driving/car_behaviour.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/runtime/world.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_ui.h"
#include "missions/race_car_controller.h"
#include "missions/race_car_v2.h"
#include "ownership/car_manager_v2.h"

namespace {
engine::GameObject* CarCameraObject() {
  engine::Transform* camera = MissionSceneServices::CarCamera();
  return camera ? &camera->gameObject() : nullptr;
}

void SetCarCameraActive(bool active) {
  if (engine::GameObject* camera = CarCameraObject()) camera->SetActive(active);
}

Vexa_Camera* CarCameraRig() {
  engine::GameObject* camera = CarCameraObject();
  // Inactive children are searched too, because the pursuit itself switches the car camera off at
  // times.
  return camera ? camera->GetComponentInChildren<Vexa_Camera>(true) : nullptr;
}

// Null when the car has no driver or one of another class, so each caller tests the result.
RaceCarController* DriverOf(const CarManagerCar& car) { return dynamic_cast<RaceCarController*>(car.aiController.Get()); }
}  // namespace

void OutlawPursuit::Describe(engine::Fields& f) {
  TimedMission::Describe(f);
  f("reward", reward);
  f("playerHealth", playerHealth);
  f("damageLayers", damageLayers);
  f("opponentMaxSpeed", opponentMaxSpeed);
  f("opponentMaxTorque", opponentMaxTorque);
  f("teleportPlace", teleportPlace);
  f("pursuitCamera", pursuitCamera);
  f("motionCamera", motionCamera);
  f("cameraStart", cameraStart);
  f("cameraSpeed", cameraSpeed);
  f("aiCar", aiCar);
  f("aiSpawnPoints", aiSpawnPoints);
  f("smokePrefab", smokePrefab);
  f("sparkPrefab", sparkPrefab);
}

OutlawPursuitUI* OutlawPursuit::pursuitUI() const { return dynamic_cast<OutlawPursuitUI*>(ui.Get()); }

void OutlawPursuit::Awake() {
  TimedMission::Awake();
  if (pursuitCamera) pursuitCamera->gameObject().SetActive(false);
  // The pursuit starts its timer itself when the flight ends; a timer at start would run twice.
  if (timerAtStart) engine::Debug::LogWarning("Pursuit {0}: timerAtStart is on, its timer runs twice", missionID);
}

template <typename F>
void OutlawPursuit::ForEachActiveOpponent(F&& f) {
  for (CarManagerCar& car : opponents)
    if (car.gameObject && car.gameObject->ActiveInHierarchy()) f(car);
}

engine::Routine OutlawPursuit::OnMissionStart() {
  co_await TimedMission::OnMissionStart();
  opponentState = CarSettings::FindCarById(aiCar);
  // A missing catalogue car does not stop the run: it goes on, and CreateOpponent then returns
  // empty cars.
  if (!opponentState) engine::Debug::LogWarning("Pursuit {0}: no catalogue car {1}: no police", missionID, aiCar);
  CreatePlayerCar();
  // Running out of time is the reason shown by default; OnCarDestroyed replaces it.
  if (ui) ui->SetFailReasonText(TIMED_ID, true);
  // Started as a routine of its own and not awaited, so the mission start completes while the
  // camera is still flying.
  StartRoutine(StartPursuit());
}

void OutlawPursuit::OnPlayerCarCreated(CarManagerCar& playerCar) {
  TimedMission::OnPlayerCarCreated(playerCar);
  if (!playerCar.gameObject) return;
  if (CarBehaviour* behaviour = playerCar.behaviour.Get()) {
    behaviour->SetChasis(CarBehaviour::ChasisType::COMBINED);
    behaviour->dynamicChasisType = false;
  }
  CarHealth* health = playerCar.gameObject->GetComponentInChildren<CarHealth>(true);
  // A health component already on the car is reused and set up afresh by Init; a second one would
  // leave the later lookups, which take a single component, with two to choose from.
  if (!health) health = &playerCar.gameObject->AddComponent<CarHealth>();
  health->Init(playerHealth, damageLayers, playerCar.engineType == EngineType::Electric ? sparkPrefab : smokePrefab,
               pursuitUI());
  // Contacts count once the flight has given the player control.
  health->SetDamageEnabled(false);
  // Unsubscribing first keeps a single subscription if the same car comes through here again; with
  // two, one wreck would run OnCarDestroyed twice.
  health->onCarDestroy.Unsubscribe(this, &OutlawPursuit::OnCarDestroyed);
  health->onCarDestroy.Subscribe(this, &OutlawPursuit::OnCarDestroyed);
}

engine::Routine OutlawPursuit::StartPursuit() {
  SetCarCameraActive(false);
  if (MissionPlayerCar.controller) MissionPlayerCar.controller->canControl = false;
  engine::Transform* carCamera = MissionSceneServices::CarCamera();
  // If one of the three is missing there is no flight, but the wait, the preloader and the steps
  // after them still run.
  if (motionCamera && cameraStart && carCamera) motionCamera->Show(*cameraStart, *carCamera, cameraSpeed);
  co_await engine::Wait::Seconds(START_TIME);
  if (ui) co_await ui->ShowPreloaderAsync();
  // Control and damage come on together, once the preloader has been shown, so the player cannot
  // lose health while unable to drive.
  if (MissionPlayerCar.controller) MissionPlayerCar.controller->canControl = true;
  if (MissionPlayerCar.gameObject)
    if (CarHealth* health = MissionPlayerCar.gameObject->GetComponentInChildren<CarHealth>(true))
      health->SetDamageEnabled(true);
  SetOpponentsSpeed(opponentMaxSpeed);
  ForEachActiveOpponent([](CarManagerCar& car) {
    if (car.controller) CarBehaviour::StopCar(*car.controller, 1, {});
  });
  // Hide also turns the car canvas on again. Both cameras are switched before the preloader is
  // hidden, which keeps the change out of sight.
  if (motionCamera) motionCamera->Hide();
  SetCarCameraActive(true);
  isWrongCameraMode = false;
  if (ui) co_await ui->HidePreloaderAsync();
  // Started last, so the flight and the preloader take nothing from the player's time.
  StartMissionTimer();
}

CarManagerCar OutlawPursuit::CreateOpponent(engine::Transform& point) {
  // This exit and the next return an empty car and leave opponents unchanged, so a caller can tell
  // from the result that nothing joined.
  if (!opponentState) {
    engine::Debug::LogWarning("Pursuit {0}: no catalogue car {1}: no police car", missionID, aiCar);
    return {};
  }
  engine::GameObject* model = opponentState->InstantiateAIModel(point.Position(), point.Rotation(), &transform());
  if (!model) {
    engine::Debug::LogWarning("Pursuit {0}: car {1} has no AI model: no police car", missionID, aiCar);
    return {};
  }
  CarManagerCar car(*model);
  if (TuningController* tuning = car.tuningController.Get()) tuning->Initialize();
  RaceCarController* driver = model->GetComponentInChildren<RaceCarController>(true);
  engine::GameObject& driverObject = driver ? driver->gameObject() : *model;
  RaceCarV2* raceCar = driverObject.GetComponent<RaceCarV2>();
  if (!raceCar) raceCar = &driverObject.AddComponent<RaceCarV2>();
  raceCar->type = RaceCarV2::Type::CHASE;
  // The target is read now, so the player's car must exist before an opponent is created.
  raceCar->chaseTransform = MissionPlayerCar.transform;
  car.raceCar.Reset(raceCar);
  if (driver) {
    car.aiController.Reset(driver);
    driver->maxSpeed = opponentMaxSpeed;
    if (car.controller) car.controller->engineTorque = opponentMaxTorque;
    // Called after the race component, the speed and the torque are in place; a new driver setting
    // belongs above this line.
    driver->Refresh();
  } else {
    engine::Debug::LogWarning("Pursuit {0}: police car {1} has no RaceCarController", missionID, model->Name());
  }
  CarManagerV2::SetBlinckersEnabled(car.policeBlinkers, true);
  // The list gets a copy, and the caller gets another. A field changed on the returned car does
  // not reach the list, though both stand for the same model. A car without a driver joins as
  // well.
  opponents.push_back(car);
  Log("Police car joined at " + point.gameObject().Name());
  return car;
}

void OutlawPursuit::DestroyOpponents() {
  for (CarManagerCar& car : opponents)
    if (car.gameObject) engine::Destroy(*car.gameObject);
  opponents.clear();
}

void OutlawPursuit::SetOpponentsSpeed(float maxSpeed) {
  for (CarManagerCar& car : opponents)
    if (RaceCarController* driver = DriverOf(car)) driver->maxSpeed = maxSpeed;
}

void OutlawPursuit::OnCarDestroyed() {
  Log("Busted");
  if (Vexa_Camera* rig = CarCameraRig(); rig && rig->cameraMode != CameraMode::TPS) {
    rig->ChangeCameraMode(CameraMode::TPS);
    // Tells OnMissionEnd to move the rig on to its next mode after the failure. A rig already in
    // TPS is left alone and needs no such step.
    isWrongCameraMode = true;
  }
  ForEachActiveOpponent([](CarManagerCar& car) {
    // The driver goes off before the car is stopped, so the AI does not keep driving against the
    // stop.
    if (RaceCarController* driver = DriverOf(car)) driver->SetEnabled(false);
    if (car.controller) CarBehaviour::StopCar(*car.controller, 2, {});
  });
  if (MissionPlayerCar.controller) {
    MissionPlayerCar.controller->canControl = false;
    CarBehaviour::StopCar(*MissionPlayerCar.controller, 2, {});
  }
  if (MissionPlayerCar.gameObject)
    if (CarHealth* health = MissionPlayerCar.gameObject->GetComponentInChildren<CarHealth>(true)) health->DisableProfile();
  if (pursuitCamera) {
    engine::GameObject* camera = CarCameraObject();
    engine::Camera* from = camera ? camera->GetComponentInChildren<engine::Camera>(true) : nullptr;
    pursuitCamera->Show(from, MissionPlayerCar.transform.Get(), PURSUIT_CAMERA_FOV);
  }
  if (ui) ui->SetFailReasonText(BUSTED_ID, true);
  // The failure is reported only after PURSUIT_CAMERA_TIME, which leaves the pursuit camera on
  // screen in the meantime.
  CoroutineUtility::Do(*this, [this] { FinishMission(MissionResult::FAILURE); }, PURSUIT_CAMERA_TIME);
}

engine::Routine OutlawPursuit::OnMissionEnd(MissionResult result) {
  co_await TimedMission::OnMissionEnd(result);
  if (MissionPlayerCar) {
    if (MissionPlayerCar.controller) CarBehaviour::StopCar(*MissionPlayerCar.controller, 1, {});
    if (MissionPlayerCar.gameObject)
      if (CarHealth* health = MissionPlayerCar.gameObject->GetComponentInChildren<CarHealth>(true)) {
        Log("Car health at the end " + std::to_string(health->currentHealth));
        // A contact after the end must not start the busted sequence for a run that is already
        // over.
        health->onCarDestroy.Unsubscribe(this, &OutlawPursuit::OnCarDestroyed);
        health->DisableProfile();
      }
  }
  // Any result but a failure is torn down right away, without teleport or preloader. After a
  // failure the opponents are only hidden and stay in the list until OnExitMission destroys them.
  if (result != MissionResult::FAILURE) {
    co_await OnExitMission(false, false);
    co_return;
  }
  if (isWrongCameraMode) {
    if (Vexa_Camera* rig = CarCameraRig()) rig->NextCameraMode();
    isWrongCameraMode = false;
  }
  for (CarManagerCar& car : opponents)
    if (car.gameObject) car.gameObject->SetActive(false);
  SetCarCameraActive(true);
  if (pursuitCamera && pursuitCamera->IsShown()) pursuitCamera->Hide();
}

engine::Routine OutlawPursuit::OnExitMission(bool doTeleport, bool withPreloader) {
  // During a restart this routine neither shows nor hides the preloader, whatever withPreloader
  // says.
  if (withPreloader && !IsRestarting() && ui) co_await ui->ShowPreloaderAsync();
  SetCarCameraActive(true);
  if (pursuitCamera && pursuitCamera->IsShown()) pursuitCamera->Hide();
  if (motionCamera) motionCamera->gameObject().SetActive(false);
  DestroyOpponents();
  // The car is moved while MissionPlayerCar still refers to it, so this has to stay ahead of
  // DestroyPlayerCar.
  if (doTeleport && teleportPlace && MissionPlayerCar.transform)
    MissionPlayerCar.transform->SetPositionAndRotation(teleportPlace->Position(), teleportPlace->Rotation());
  DestroyPlayerCar();
  // Even the short path waits a frame, so a caller awaiting this routine goes on in a later frame
  // than the destroy calls.
  co_await engine::Wait::NextFrame();
  if (IsRestarting() || !withPreloader) co_return;
  co_await engine::Wait::Seconds(WAIT_TIME);
  if (ui) co_await ui->HidePreloaderAsync();
}

void OutlawPursuit::ExitMission(bool doTeleport, bool hidePreloader) {
  // The call returns before the teardown is done. hidePreloader is passed as withPreloader, so
  // true both shows the preloader first and hides it at the end.
  StartRoutine(OnExitMission(doTeleport, hidePreloader));
}

engine::Routine OutlawPursuit::FinishMissionCoroutine(MissionResult result) {
  co_await TimedMission::FinishMissionCoroutine(result);
  // A restart leaves at once, so the preloader is not hidden from here.
  if (IsRestarting()) co_return;
  co_await engine::Wait::Seconds(WAIT_TIME);
  if (ui) co_await ui->HidePreloaderAsync();
}

engine::Routine OutlawPursuit::OnRestart() {
  co_await TimedMission::OnRestart();
  // The old run's cars go without teleport or preloader; OnMissionStart creates the player's car
  // anew.
  co_await OnExitMission(false, false);
  if (ui) ui->OnMissionRestart();
  co_await engine::Wait::NextFrame();
}
