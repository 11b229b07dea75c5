/*
 * Runs the tutorial as a state machine whose state is the screen's current stage number, 0 to 10.
 * One handler hears that a stage is complete, sets its objective and binds the event or
 * destination that ends it; reaching that goal moves the screen to the next stage. Refuelling runs
 * through a chain of small handlers that step forward and back with the door, flap and pistol. The
 * subscription tokens are shared state, with -1 for not bound. Start binds before the screen
 * begins, and both end and disable unbind.
 */
#include "missions/game_tutorial_mission.h"

#include <utility>

#include "car_model/gas_station.h"
#include "car_model/gas_station_config.h"
#include "core/back_button.h"
#include "core/coroutine_utility.h"
#include "core/game_state.h"
#include "driving/car_behaviour.h"
#include "driving/car_enter_thumb.h"
#include "driving/car_part.h"
#include "driving/car_part_thumb.h"
#include "driving/engine_ui_settings.h"
#include "driving/interactive_thumb.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/analytics.h"
#include "engine/runtime/world.h"
#include "missions/car_tutorial_parts.h"
#include "missions/enter_mission_ui.h"
#include "missions/mission_scene_services.h"
#include "missions/tutorial_mission_stage.h"
#include "missions/tutorial_mission_ui.h"
#include "ownership/car_service_common.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_actions_base.h"
#include "ownership/car_show_room.h"
#include "ownership/garage.h"
#include "services/analytics_parameter_builder.h"

namespace {

// A handler is added only when it is not bound yet: the events keep duplicates for other users,
// and a tutorial step heard twice would move the tutorial on twice.
template <class E, class F>
void Listen(int& token, E& event, F handler) {
  if (token < 0) token = event.Subscribe(std::move(handler));
}

template <class E>
void Stop(int& token, E* event) {
  // A null event means its owner is gone, so the token is only forgotten. With token 4 the first
  // call unsubscribes 4 and stores -1; a second call does nothing, and Listen may bind again.
  if (token >= 0 && event) event->Unsubscribe(token);
  token = -1;
}

}  // namespace

void GameTutorialMission::Describe(engine::Fields& f) {
  Mission::Describe(f);
  f("reward", reward);
  f("gasStation", gasStation);
  f("gasStationCarSpawn", gasStationCarSpawn);
  f("carShowRoom", carShowRoom);
  f("carShowroomRoutePoint", carShowroomRoutePoint);
  f("carShowRoomSpawnInside", carShowRoomSpawnInside);
  f("viewCarTargetPoint", viewCarTargetPoint);
  f("carShowRoomExitTargetPoint", carShowRoomExitTargetPoint);
  f("carShowRoomCarSpawn", carShowRoomCarSpawn);
  f("carService", carService);
  f("carServiceRoutePoint", carServiceRoutePoint);
  f("carServiceCarSpawn", carServiceCarSpawn);
  f("newGarage", newGarage);
  f("newGarageRoutePoint", newGarageRoutePoint);
  f("newGarageCarSpawn", newGarageCarSpawn);
  f("gasStationTargetText", gasStationTargetText);
  f("showroomTargetText", showroomTargetText);
  f("viewCarTargetText", viewCarTargetText);
  f("continueTutorialTargetText", continueTutorialTargetText);
  f("carServiceTargetText", carServiceTargetText);
  f("newGarageTargetText", newGarageTargetText);
  f("openDoorText", openDoorText);
  f("enterCarText", enterCarText);
}

void GameTutorialMission::OnDisable() {
  Mission::OnDisable();
  // Read before StopListening, which resets the token to -1. The stage token is bound from mission
  // start to mission end, so after a normal end this is false and the back key and station are
  // left alone.
  const bool wasListening = tokens_.stage >= 0;
  StopListening();
  // A tutorial cut short by a disable or a scene switch must not leave the back key dead and the
  // station silent in every later scene.
  if (wasListening) RestoreStationAndBackKey();
}

void GameTutorialMission::ShowEnterUI() {
  if (!ui) return;
  if (ui->newEnterDialog && ui->newEnterDialog->IsShown()) return;
  ui->OnPlayerInMissionTrigger(this, MissionUI::TriggerType::START, true, true);
}

// Gives null both when there is no screen and when the screen is of another kind, so callers test
// the result before use.
TutorialMissionUI* GameTutorialMission::missionUI() const { return dynamic_cast<TutorialMissionUI*>(ui.Get()); }

CarManagerCar GameTutorialMission::TutorialCar() const {
  // Looked up afresh on each call, so a delayed step works on the car that is there when it runs,
  // not on one captured seconds earlier.
  return MissionPlayerCar ? MissionPlayerCar : MissionSceneServices::CurrentCar();
}

void GameTutorialMission::Target(engine::Component* at, const std::string& text, bool withPreview, const char* what) {
  if (!at) {
    Log(std::string("No ") + what + ": its objective is skipped");
    return;
  }
  ApplyTarget(&at->transform(), text, true, withPreview, nullptr, false, false);
}

void GameTutorialMission::TargetPlace(engine::Transform* at, const std::string& text, bool withPreview, bool icon,
                                      const char* what) {
  if (!at) {
    Log(std::string("No ") + what + ": its objective is skipped");
    return;
  }
  // Differs from Target only in the icon: places may show the destination sprite, while buttons
  // pass none.
  ApplyTarget(at, text, true, withPreview, icon ? destinationTargetSprite : nullptr, false, false);
}

void GameTutorialMission::After(float seconds, std::function<void()> action) {
  // The reference is tested just before the action runs, which is why the actions passed in use
  // self without a check. Destination callbacks do not come through here and must test it
  // themselves.
  engine::Ref<GameTutorialMission> self(this);
  CoroutineUtility::Do(*this, [self, action = std::move(action)] {
    if (self) action();
  }, seconds);
}

void GameTutorialMission::ShowPreloader() {
  if (ui) ui->ShowPreloader(MissionUI::DEFAULT_PRELOADER_TIME);
}

void GameTutorialMission::RestoreStationAndBackKey() {
  if (gasStation) gasStation->showHelpTargets = true;
  BackButton::IsActive = true;
}

// Uses the objects remembered at start, because a token is valid only on the event that issued it.
// Calling this twice, at mission end and again on disable, is harmless since each token is already
// -1 the second time.
void GameTutorialMission::StopListening() {
  Stop(tokens_.stage, &TutorialMissionStage::onTutorialStageComplete);
  Stop(tokens_.carInPlace, listenedStation_ ? &listenedStation_->onCarInPlaceStateChanged : nullptr);
  // Both pistol tokens belong to the same event; they are kept apart so that the handlers for
  // before and after refuelling can be bound and dropped separately.
  Stop(tokens_.pistolBefore, listenedStation_ ? &listenedStation_->onPistolStateChanged : nullptr);
  Stop(tokens_.pistolAfter, listenedStation_ ? &listenedStation_->onPistolStateChanged : nullptr);
  Stop(tokens_.doorBefore, listenedDoor_ ? &listenedDoor_->onOpenStateChanged : nullptr);
  Stop(tokens_.doorAfter, listenedDoor_ ? &listenedDoor_->onOpenStateChanged : nullptr);
  Stop(tokens_.flapBefore, listenedFlap_ ? &listenedFlap_->onOpenStateChanged : nullptr);
  Stop(tokens_.flapAfter, listenedFlap_ ? &listenedFlap_->onOpenStateChanged : nullptr);
  Stop(tokens_.firstExit, &GlobalEvents::onPlayerInCarStateChanged);
  Stop(tokens_.inCarAfter, &GlobalEvents::onPlayerInCarStateChanged);
  Stop(tokens_.refuel, &GlobalEvents::onRefuel);
  Stop(tokens_.serviceExit, &CarServiceBase::onExitService);
}

// ---- start and end ----

engine::Routine GameTutorialMission::OnMissionStart() {
  // Bound before StartTutorial below, so no stage completion is missed. This token also tells
  // OnDisable that the mission is running.
  Listen(tokens_.stage, TutorialMissionStage::onTutorialStageComplete,
         [this](TutorialMissionStage* stage) { TutorialMissionStage_onTutorialStageComplete(stage); });
  // Must precede the lookup below: without a mission car TutorialCar falls back to the current
  // car, and the parts would be taken from that one.
  CreatePlayerCar();

  const CarManagerCar car = TutorialCar();
  const CarTutorialParts parts = CarTutorialParts::Of(car);
  gasTank = parts.gasTank;
  gasTankThumb = parts.gasTankThumb;
  enterThumb = parts.enterThumb;
  driverDoor = parts.driverDoor;
  doorThumb = parts.doorThumb;
  doorThumbInside = parts.doorThumbInside;
  listenedDoor_ = driverDoor;
  listenedFlap_ = gasTank;
  if (!driverDoor) Log("The mission car has no driver door: the door steps are skipped");
  if (!gasTank) Log("The mission car has no fuel flap: the flap steps are skipped");

  listenedStation_ = gasStation;
  // Clears the button left by an earlier run, so that without a station the pistol objectives are
  // logged and skipped.
  gasStationPistolThumb.Reset();
  if (gasStation) {
    gasStation->showHelpTargets = false;
    GasStationConfig::Type side = GasStationConfig::Type::Right;
    // The id test comes first, so car_civic gets Left whatever its engine. Another car gets
    // Electric if its engine is electric, and otherwise keeps Right.
    if (GameState::CurrentCar() == "car_civic")
      side = GasStationConfig::Type::Left;
    else if (car.engineType == EngineType::Electric)
      side = GasStationConfig::Type::Electric;
    gasStation->SetConfig(side);
    // Asked for after SetConfig, so it is the button the station reports for the chosen side.
    gasStationPistolThumb = gasStation->PistolThumb();
  } else {
    Log("No gas station: the refuelling stages are skipped");
  }

  // Started only after the parts and the pistol button are found, because the stage tasks read
  // those fields.
  if (TutorialMissionUI* display = missionUI()) display->StartTutorial();
  // Turned on again by OnMissionEnd, or by OnDisable when the mission is cut short.
  BackButton::IsActive = false;
  co_await engine::Wait::NextFrame();
}

engine::Routine GameTutorialMission::OnMissionEnd(MissionResult /*result*/) {
  if (gasStation) gasStation->showHelpTargets = true;
  // Comes before the car is destroyed, so events from its parts or from the player leaving it can
  // no longer move the tutorial.
  StopListening();
  const CarManagerCar car = TutorialCar();
  // OnRefuel does the same, but the mission may end before that. It matters when the tutorial ran
  // on the current car, which is still in use afterwards.
  if (car.rigidbody) car.rigidbody->isKinematic = false;
  BackButton::IsActive = true;
  co_await engine::Wait::NextFrame();
  DestroyPlayerCar();
}

// ---- stage tasks ----

void GameTutorialMission::TutorialMissionStage_onTutorialStageComplete(TutorialMissionStage* /*stage*/) {
  TutorialMissionUI* display = missionUI();
  if (!display) return;
  // The number comes from the screen, not from the stage passed in, so the screen must still be on
  // the completed stage when this event arrives.
  const int stage = display->CurrentStage();
  engine::Analytics::Current().CustomEvent("tutorial_stage_completed",
                                           AnalyticsParameterBuilder().Add("stage", stage).Build());
  engine::Ref<GameTutorialMission> self(this);
  switch (stage) {
    case 0:
      if (!gasStation) break;
      if (gasStation->trigger)
        ApplyTarget(gasStation->trigger.Get(), gasStationTargetText, true, true, destinationTargetSprite, false, true);
      // Bound even when the station has no trigger to mark: the objective is then missing, but the
      // arrival event still moves the tutorial on.
      Listen(tokens_.carInPlace, gasStation->onCarInPlaceStateChanged, [this](bool in) { OnCarInPlace(in); });
      break;
    case 1:
      // Usually unbound already by OnDoorBeforeRefuelling, in which case this does nothing.
      Stop(tokens_.doorBefore, listenedDoor_ ? &listenedDoor_->onOpenStateChanged : nullptr);
      if (gasTank) {
        Listen(tokens_.flapBefore, gasTank->onOpenStateChanged,
               [this](CarPart*, bool opened) { OnFlapBeforeRefuelling(opened); });
        if (!gasTank->IsOpened())
          Target(gasTankThumb.Get(), EngineUISettings::CurrentData().openGasTankID, true, "fuel flap button");
      }
      break;
    case 2:
      // Only the refuel event ends this stage; the pistol handler below merely shows or hides the
      // objective.
      Listen(tokens_.refuel, GlobalEvents::onRefuel, [this](GlobalEvents::RefuelType type) { OnRefuel(type); });
      if (gasStation)
        Listen(tokens_.pistolBefore, gasStation->onPistolStateChanged,
               [this](bool inCar) { OnPistolBeforeRefuelling(inCar); });
      Target(gasStationPistolThumb.Get(), GasStation::PutPistolTargetText(), true, "pistol button");
      break;
    case 3:
      TargetPlace(carShowroomRoutePoint.Get(), showroomTargetText, true, true, "show-room route point");
      // TargetPlace has already logged a missing point; this check protects the dereference in the
      // next call. The other place stages follow the same pattern.
      if (!carShowroomRoutePoint) break;
      // Timeline from arrival: at 0 s the car is told to stop and the preloader shows, at 1.5 s
      // the player leaves the car and is moved inside, at 3 s the next stage begins.
      MarkDestinationTarget(*carShowroomRoutePoint, SHOWROOM_DISTANCE, DestinationType::CAR, [self] {
        if (!self) return;
        self->ClearTargets();
        const CarManagerCar car = self->TutorialCar();
        if (car.controller) CarBehaviour::StopCar(*car.controller, 1, nullptr);
        self->ShowPreloader();
        self->After(1.5f, [self] {
          const CarManagerCar car = self->TutorialCar();
          // The exit event goes out before the player is moved, so the place inside the show-room
          // overrides any position set by the event's listeners.
          GlobalEvents::OnPlayerInCarStateChanged(false, car.enterExit.Get());
          engine::Transform* player = PlaySceneServices::Player();
          if (player && self->carShowRoomSpawnInside)
            player->SetPositionAndRotation(self->carShowRoomSpawnInside->Position(),
                                           self->carShowRoomSpawnInside->Rotation());
          else
            self->Log("No place inside the show-room: the player stays where they got out");
        });
        self->After(3, [self] {
          if (TutorialMissionUI* d = self->missionUI()) d->NextStage();
        });
      });
      break;
    case 4:
      TargetPlace(viewCarTargetPoint.Get(), viewCarTargetText, true, false, "car on display");
      if (!viewCarTargetPoint) break;
      // DestinationType::PLAYER because the player is on foot here; the car was left outside at
      // stage 3.
      MarkDestinationTarget(*viewCarTargetPoint, DESTINATION_DISTANCE, DestinationType::PLAYER, [self] {
        if (!self) return;
        self->ClearTargets();
        if (TutorialMissionUI* d = self->missionUI()) d->NextStage();
      });
      break;
    case 5:
      TargetPlace(carShowRoomExitTargetPoint.Get(), continueTutorialTargetText, false, true, "show-room exit");
      if (!carShowRoomExitTargetPoint) break;
      MarkDestinationTarget(*carShowRoomExitTargetPoint, DESTINATION_DISTANCE, DestinationType::PLAYER, [self] {
        if (!self) return;
        self->ClearTargets();
        if (TutorialMissionUI* d = self->missionUI()) d->NextStage();
      });
      break;
    case 6:
      // The reverse of stage 3: at 1.5 s the player is put back in the car, its parts are closed
      // and it is moved, and at 3 s the next stage begins.
      ShowPreloader();
      After(1.5f, [self] {
        const CarManagerCar car = self->TutorialCar();
        GlobalEvents::OnPlayerInCarStateChanged(true, car.enterExit.Get());
        if (car.behaviour) car.behaviour->SetAllPartsOpened(false, true);
        if (self->carShowRoomCarSpawn)
          car.PlaceAt(*self->carShowRoomCarSpawn);
        else
          self->Log("No car place after the show-room: the car stays");
      });
      After(3, [self] {
        if (TutorialMissionUI* d = self->missionUI()) d->NextStage();
      });
      break;
    case 7:
      TargetPlace(carServiceRoutePoint.Get(), carServiceTargetText, true, true, "service route point");
      if (!carServiceRoutePoint) break;
      MarkDestinationTarget(*carServiceRoutePoint, DESTINATION_DISTANCE, DestinationType::CAR, [self] {
        if (!self) return;
        self->ClearTargets();
        // Each link is tested, as the station, its actions and its screen may be absent
        // separately.
        if (self->carService && self->carService->uiActions) {
          self->carService->uiActions->OnPlayerInCarService(true);
          self->carService->uiActions->OnEnterService();
        } else {
          self->Log("No service station to enter: the visit is skipped");
        }
        // Runs whether or not there was a station to enter, so the tutorial reaches stage 8 in
        // both cases.
        self->After(3, [self] {
          if (self->carService && self->carService->ui && self->carService->ui->enterServiceUI)
            self->carService->ui->enterServiceUI->Hide();
          if (TutorialMissionUI* d = self->missionUI()) d->NextStage();
        });
      });
      break;
    case 8:
      // Sets no objective: the stage just waits for the exit event, and OnServiceExit carries on
      // from there.
      Listen(tokens_.serviceExit, CarServiceBase::onExitService, [this](ICarService* s) { OnServiceExit(s); });
      break;
    case 9:
      TargetPlace(newGarageRoutePoint.Get(), newGarageTargetText, true, true, "new garage route point");
      if (!newGarageRoutePoint) break;
      MarkDestinationTarget(*newGarageRoutePoint, DESTINATION_DISTANCE, DestinationType::CAR, [self] {
        if (!self) return;
        self->ClearTargets();
        const CarManagerCar car = self->TutorialCar();
        // No callback is passed, so the next stage begins without waiting for the car to halt.
        if (car.controller) CarBehaviour::StopCar(*car.controller, 1, nullptr);
        if (TutorialMissionUI* d = self->missionUI()) d->NextStage();
      });
      break;
    case 10: FinishMission(MissionResult::SUCCESS); break;
    default: break;
  }
}

// ---- at the gas station ----

void GameTutorialMission::OnCarInPlace(bool inPlace) {
  if (!inPlace) return;
  // Dropped on the first arrival. If the car rolled out and back in while braking, or was put on
  // the trigger later, a bound handler would start the whole sequence again.
  Stop(tokens_.carInPlace, listenedStation_ ? &listenedStation_->onCarInPlaceStateChanged : nullptr);
  ClearTargets();
  const CarManagerCar car = TutorialCar();
  // Without a controller there is nothing to brake, so the step that normally follows the stop is
  // called directly.
  if (!car.controller) {
    OnCarStoppedAtGasStation();
    return;
  }
  engine::Ref<GameTutorialMission> self(this);
  CarBehaviour::StopCar(*car.controller, 0.5f, [self](Vexa_CarControllerV3*) {
    if (self) self->OnCarStoppedAtGasStation();
  });
}

void GameTutorialMission::OnCarStoppedAtGasStation() {
  ShowPreloader();
  engine::Ref<GameTutorialMission> self(this);
  if (Vexa_Camera* camera = engine::FindObjectOfType<Vexa_Camera>(); camera && camera->cameraMode != CameraMode::FPS) {
    // The camera has its own reference, because it may disappear during the delay while the
    // mission lives on.
    engine::Ref<Vexa_Camera> cam(camera);
    After(1.5f, [cam] {
      if (cam) cam->ChangeCameraMode(CameraMode::FPS);
    });
  }
  After(3, [self] {
    if (self->gasStation && self->gasStation->trigger) self->TutorialCar().PlaceAt(*self->gasStation->trigger);
    if (!self->driverDoor) return;
    // Subscribed first and then called by hand, since a door that is already open raises no change
    // event. In that case the handler removes this subscription at once and goes on to wait for
    // the exit.
    Listen(self->tokens_.doorBefore, self->driverDoor->onOpenStateChanged,
           [mission = self.Get()](CarPart*, bool opened) { mission->OnDoorBeforeRefuelling(opened); });
    self->OnDoorBeforeRefuelling(self->driverDoor->IsOpened());
  });
}

void GameTutorialMission::OnDoorBeforeRefuelling(bool opened) {
  // Only a door moved while the player sits inside counts, as this step teaches getting out.
  if (!MissionSceneServices::IsPlayerInCar()) return;
  TutorialMissionUI* display = missionUI();
  if (opened) {
    ClearTargets();
    // The stage check keeps the screen from advancing twice: the first opening takes it from 0 to
    // 1, and a later call finds 1 and leaves it.
    if (display && display->CurrentStage() == 0) display->NextStage();
    Stop(tokens_.doorBefore, listenedDoor_ ? &listenedDoor_->onOpenStateChanged : nullptr);
    Listen(tokens_.firstExit, GlobalEvents::onPlayerInCarStateChanged,
           [this](bool inCar, Vexa_EnterExitCar*) { OnFirstExit(inCar); });
  } else {
    if (driverDoor)
      Listen(tokens_.doorBefore, driverDoor->onOpenStateChanged,
             [this](CarPart*, bool isOpened) { OnDoorBeforeRefuelling(isOpened); });
    Stop(tokens_.firstExit, &GlobalEvents::onPlayerInCarStateChanged);
    Target(doorThumbInside.Get(), openDoorText, true, "inside door handle");
  }
}

void GameTutorialMission::OnFirstExit(bool inCar) {
  if (inCar) return;
  // Next is called on the stage itself, unlike the other handlers, which call NextStage on the
  // screen.
  if (TutorialMissionUI* display = missionUI())
    if (TutorialMissionStage* stage = display->Stage()) stage->Next();
  Stop(tokens_.firstExit, &GlobalEvents::onPlayerInCarStateChanged);
}

void GameTutorialMission::OnFlapBeforeRefuelling(bool opened) {
  TutorialMissionUI* display = missionUI();
  // Only the first opening, at stage 1, advances the screen. If the flap is closed and opened
  // again at stage 2, the objective goes back to the flap button and then to the pistol.
  if (opened && display && display->CurrentStage() == 1) {
    display->NextStage();
    ClearTargets();
  } else if (opened) {
    Target(gasStationPistolThumb.Get(), GasStation::PutPistolTargetText(), false, "pistol button");
  } else {
    Target(gasTankThumb.Get(), EngineUISettings::CurrentData().openGasTankID, false, "fuel flap button");
  }
}

void GameTutorialMission::OnPistolBeforeRefuelling(bool inCar) {
  // True means the pistol is in the car, so there is nothing to press until refuelling ends;
  // taking it out early brings the objective back.
  if (inCar)
    ClearTargets();
  else
    Target(gasStationPistolThumb.Get(), GasStation::PutPistolTargetText(), true, "pistol button");
}

// ---- after refuelling ----

void GameTutorialMission::OnRefuel(GlobalEvents::RefuelType type) {
  // Only the pump counts: a canister or a video refuel is not the station's lesson.
  if (type != GlobalEvents::RefuelType::GAS_STATION) return;
  const CarManagerCar car = TutorialCar();
  // The car must be free to move again, since the following stages are driven.
  if (car.rigidbody) car.rigidbody->isKinematic = false;
  if (gasStation)
    Listen(tokens_.pistolAfter, gasStation->onPistolStateChanged, [this](bool in) { OnPistolAfterRefuelling(in); });
  Target(gasStationPistolThumb.Get(), GasStation::GetPistolTargetText(), true, "pistol button");
  Stop(tokens_.refuel, &GlobalEvents::onRefuel);
  // From here on closing the flap is the wanted step, and the earlier handler would answer it by
  // asking to open the flap again.
  Stop(tokens_.flapBefore, listenedFlap_ ? &listenedFlap_->onOpenStateChanged : nullptr);
  // Bound right after refuelling, so getting in ends this part even if the pistol or flap steps
  // were not finished.
  Listen(tokens_.inCarAfter, GlobalEvents::onPlayerInCarStateChanged,
         [this](bool inCar, Vexa_EnterExitCar*) { OnInCarAfterRefuelling(inCar); });
}

void GameTutorialMission::OnPistolAfterRefuelling(bool inCar) {
  if (inCar) {
    Target(gasStationPistolThumb.Get(), GasStation::GetPistolTargetText(), false, "pistol button");
    // With the pistol back in the car the flap step is no longer current, so flap changes must not
    // replace the pistol objective.
    Stop(tokens_.flapAfter, listenedFlap_ ? &listenedFlap_->onOpenStateChanged : nullptr);
    return;
  }
  if (gasTank && gasTank->IsOpened())
    Target(gasTankThumb.Get(), EngineUISettings::CurrentData().closeGasTankID, false, "fuel flap button");
  else
    OnFlapAfterRefuelling(false);
  if (gasTank)
    Listen(tokens_.flapAfter, gasTank->onOpenStateChanged, [this](CarPart*, bool opened) { OnFlapAfterRefuelling(opened); });
}

void GameTutorialMission::OnFlapAfterRefuelling(bool opened) {
  if (opened) {
    Target(gasTankThumb.Get(), EngineUISettings::CurrentData().closeGasTankID, false, "fuel flap button");
    // Keeps door changes from replacing the objective while the flap still has to be closed.
    Stop(tokens_.doorAfter, listenedDoor_ ? &listenedDoor_->onOpenStateChanged : nullptr);
    return;
  }
  // The door's present state is applied by hand because the event reports only changes. A missing
  // door counts as closed.
  OnDoorAfterRefuelling(driverDoor && driverDoor->IsOpened());
  if (driverDoor)
    Listen(tokens_.doorAfter, driverDoor->onOpenStateChanged, [this](CarPart*, bool isOpened) { OnDoorAfterRefuelling(isOpened); });
}

void GameTutorialMission::OnDoorAfterRefuelling(bool opened) {
  // The player is outside now, so a closed door points to the outside handle and an open one to
  // the enter button; each door change swaps the two.
  if (opened)
    Target(enterThumb.Get(), enterCarText, false, "enter button");
  else
    Target(doorThumb.Get(), openDoorText, false, "outside door handle");
}

void GameTutorialMission::OnInCarAfterRefuelling(bool inCar) {
  if (!inCar) return;
  Stop(tokens_.doorAfter, listenedDoor_ ? &listenedDoor_->onOpenStateChanged : nullptr);
  // Dropped at once because stage 6 raises the same event with true. A handler still bound would
  // then put the car back at the gas station's place and advance the screen once too often.
  Stop(tokens_.inCarAfter, &GlobalEvents::onPlayerInCarStateChanged);
  ShowPreloader();
  engine::Ref<GameTutorialMission> self(this);
  After(1.5f, [self] {
    self->ClearTargets();
    const CarManagerCar car = self->TutorialCar();
    // Closes what the player left open, such as the flap, before the car is moved.
    if (car.behaviour) car.behaviour->SetAllPartsOpened(false, true);
    if (self->gasStationCarSpawn)
      car.PlaceAt(*self->gasStationCarSpawn);
    else
      self->Log("No car place after refuelling: the car stays");
  });
  After(3, [self] {
    if (TutorialMissionUI* d = self->missionUI()) d->NextStage();
  });
}

// ---- service station ----

void GameTutorialMission::OnServiceExit(ICarService* /*service*/) {
  // The event is shared by the service stations, so a handler left bound would react to a later
  // visit by moving the car back here and advancing the screen again.
  Stop(tokens_.serviceExit, &CarServiceBase::onExitService);
  ShowPreloader();
  engine::Ref<GameTutorialMission> self(this);
  After(1.5f, [self] {
    const CarManagerCar car = self->TutorialCar();
    if (car.behaviour) car.behaviour->SetAllPartsOpened(false, true);
    if (self->carServiceCarSpawn)
      car.PlaceAt(*self->carServiceCarSpawn);
    else
      self->Log("No car place after the service: the car stays");
    // Moves on in the same delayed step that places the car, at 1.5 s, where the other transfers
    // wait until 3 s.
    if (TutorialMissionUI* d = self->missionUI()) d->NextStage();
  });
}
