/*
 * Connects the play scene's objects to the global events and keeps the player's in-car state.
 * Awake resolves references and installs the hooks, OnEnable subscribes, and Start picks the car
 * and the starting state. A switch begins in ChangePlayerInCarState, which raises
 * onPlayerInCarStateChanged at once or after the glide; OnCameraTransactionFinish listens to that
 * event and there updates the car records, the saved flag, the displays and the maps' target. Car
 * toggles change CurrentCar first and then go out as remote calls. Delayed callbacks that touch
 * the driver hold a Ref to it and test it first.
 */
#include "core/scenes/game_controller.h"

#include <limits>

#include "car_model/car_damage_popup.h"
#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/horn.h"
#include "city/interactive_map.h"
#include "city/weapon_manager.h"
#include "core/coroutine_utility.h"
#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/highlight_controller.h"
#include "core/scene_switch.h"
#include "core/timed_popup.h"
#include "driving/car_behaviour.h"
#include "driving/car_canvas.h"
#include "driving/camera_transaction.h"
#include "driving/fps_canvas.h"
#include "driving/fps_controller.h"
#include "driving/fps_input_controller.h"
#include "driving/gasoline_ui.h"
#include "driving/i_car_state_holder.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "driving/vexa_settings.h"
#include "engine/character/character_controller.h"
#include "engine/log/debug.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "missions/first_launch_mission.h"
#include "missions/game_tutorial_mission.h"
#include "missions/mission.h"
#include "missions/mission_manager.h"
#include "missions/mission_ui.h"
#include "online/online_mode.h"
#include "ownership/car_service_base.h"
#include "ownership/garage.h"
#include "ownership/garage_place.h"
#include "services/ads_settings_v2.h"
#include "services/ads_shower.h"
#include "services/app_rater.h"
#include "services/social_instance.h"
#include "ui/game_settings.h"
#include "ui/music_storage_proxy.h"

namespace {

/// Puts the held weapon away: at start, before every camera glide and after every get-in or out.
void SelectNoWeapon() {
  if (WeaponManager* weapons = WeaponManager::Instance()) weapons->OnWeaponSelected({});
}

// The slot that Instance reads. It is kept per world, so drivers of different worlds do not
// overwrite each other.
struct CurrentController {
  engine::Ref<GameController> controller;
};

// The driver whose hooks PlaySceneServices holds (the hooks are one per process), so that a
// driver going away never removes a newer one's.
const GameController*& HooksOwner() {
  static const GameController* owner = nullptr;
  return owner;
}

// Switches the whole game object, not just the component, and accepts null so that callers can
// pass scene references that were never found.
void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

}  // namespace

GameController* GameController::Instance() { return engine::WorldLocal<CurrentController>().controller.Get(); }

// Only a stored 1 means in the car; a missing key reads as 0, on foot.
bool GameController::PlayerInCarSaved() { return GameData::GetInt(PLAYER_IN_CAR_KEY, 0) == 1; }
void GameController::SetPlayerInCarSaved(bool inCar) { GameData::SetInt(PLAYER_IN_CAR_KEY, inCar ? 1 : 0); }
float GameController::MaxReachedSpeed() { return GameData::GetFloat(MAX_SPEED_KEY, 0); }
void GameController::SetMaxReachedSpeed(float speed) { GameData::SetFloat(MAX_SPEED_KEY, speed); }

// ---- creation and first run ----

void GameController::Awake() {
  Vexa_Settings::Instance().controllerType = Vexa_Settings::ControllerType::Mobile;
  engine::World& world = gameObject().world();
  engine::WorldLocal<CurrentController>(world).controller.Reset(this);
  // Called for its side effect: the scene search for maps is done now unless an earlier caller
  // already caused it.
  Maps();
  isPlayerInCar_ = PlayerInCarSaved();

  if (!carCamera) carCamera = world.FindObjectOfType<Vexa_Camera>(true);
  // The player is found through its input controller, because a character controller alone would
  // not tell the player from another character. The search includes inactive objects, as do the
  // ones below.
  if (!player)
    if (auto* input = world.FindObjectOfType<FPSInputController>(true))
      player = input->GetComponent<engine::CharacterController>();
  if (player) fpsInput = player->GetComponent<FPSInputController>();
  if (!fpsCanvas) fpsCanvas = world.FindObjectOfType<FPSCanvas>(true);
  if (!carCanvas) carCanvas = world.FindObjectOfType<CarCanvas>(true);
  if (!gasolineUI) gasolineUI = world.FindObjectOfType<GasolineUI>(true);
  if (!carManager) carManager = world.FindObjectOfType<CarManagerV2>(true);

  // Both displays stay hidden until Start knows whether the player begins in the car or on foot,
  // and ShowForState then shows one of them.
  SetShown(carCanvas.Get(), false);
  SetShown(fpsCanvas.Get(), false);
  if (fpsCanvas) fpsCanvas->ActivateWeapons(false);
  launchTime_ = engine::Time::realtimeSinceStartup();
  MusicStorageProxy::CreateInstance();

  // The hooks are held outside this object, so they capture a Ref and test it on each call rather
  // than capturing this.
  engine::Ref<GameController> self(this);
  PlaySceneServices::Hooks hooks;
  hooks.changePlayerInCarState = [self](bool inCar, Vexa_EnterExitCar* car, bool ignore) {
    if (self) self->ChangePlayerInCarState(inCar, car, ignore);
  };
  hooks.player = [self]() -> engine::Transform* { return self ? self->PlayerBody() : nullptr; };
  hooks.carButtonChanged = [self](PlaySceneServices::CarButton button, bool enabled) {
    if (!self) return;
    using B = PlaySceneServices::CarButton;
    switch (button) {
      case B::RightBlinker: self->OnRightBlinkerEnabled(enabled); break;
      case B::LeftBlinker: self->OnLeftBlinkerEnabled(enabled); break;
      case B::Lights: self->OnLightsEnabled(enabled); break;
      case B::Emergency: self->OnEmergencyEnabled(enabled); break;
      case B::Siren: self->OnSirenEnabled(enabled); break;
      case B::Horn: self->OnHornEnabled(enabled); break;
    }
  };
  // The point that stands for the player: the car while driving, else the walking body. The in-car
  // flag alone is not enough, since CurrentCar may be empty.
  hooks.playerPoint = [self]() -> engine::Transform* {
    if (!self) return nullptr;
    if (self->isPlayerInCar_ && self->CurrentCar) return self->CurrentCar.transform.Get();
    return self->PlayerBody();
  };
  // Hands out the address of the member, not a copy. Whoever keeps it sees the next car after a
  // switch, and must not use it once the driver is gone.
  hooks.currentCar = [self]() -> const CarRecord* {
    return self && self->CurrentCar ? &self->CurrentCar : nullptr;
  };
  hooks.isPlayerInCar = [self] { return self && self->isPlayerInCar_; };
  hooks.isPlayerGettingOut = [self] { return self && self->isPlayerGettingOut_; };
  PlaySceneServices::Install(std::move(hooks));
  // Recorded right after the install, so that OnDestroy can tell whether the installed hooks are
  // still this driver's.
  HooksOwner() = this;
}

void GameController::Start() {
  if (settings) settings->Apply();

  GaragePlace* place = nullptr;
  if (carManager) {
    // The stored car may have no place in this scene. The first available car is then stored as
    // current instead, so later lookups such as RespawnCar start from the same id. place can still
    // be null after both tries.
    place = carManager->FindPlaceOf(GameState::CurrentCar());
    if (!place) {
      if (const CarState* first = CarSettings::FindFirstAvailable()) {
        GameState::SetCurrentCar(first->id);
        place = carManager->FindPlaceOf(first->id);
      }
    }
  } else {
    engine::Debug::LogError("No car manager in the play scene");
  }
  // Opening the garage spawns its cars.
  if (place && place->Garage()) place->Garage()->Open();
  // Read only after the garage has opened, because before that its cars need not exist.
  engine::GameObject* car = place ? place->CarInPlace() : nullptr;
  if (!car) {
    // Nothing to drive: the player starts on foot.
    engine::Debug::LogError("No garage place holds the current car {0}; the player starts on foot",
                            GameState::CurrentCar());
    // Overrides the saved state read in Awake: a save made in a car cannot be resumed without one.
    isPlayerInCar_ = false;
  } else {
    CurrentCar = CarManagerV2::Car(*car);
    if (carCamera) carCamera->SetPlayerCar(car);
  }
  PreviousCar = {};

  // An uncompleted tutorial starts on foot even if the save says the player was driving. The
  // completion event is subscribed only on this path, and the damage popup, opened here after 1
  // second otherwise, then waits for Mission_onComplete.
  if (tutorialMission && (!tutorialMission->IsCompleted() ||
                          (alwaysStartTutorial && engine::Application::isDevelopmentBuild()))) {
    tutorialMission->StartMission();
    isPlayerInCar_ = false;
    Mission::onComplete.Subscribe(this, &GameController::Mission_onComplete);
  } else {
    CoroutineUtility::Do(*this, [] { CarDamagePopup::OpenPopup(nullptr); }, 1);
  }

  // A car without an enter-exit component cannot be driven, so the player falls back to walking.
  // Starting in the car uses the same event as a normal switch, so OnCameraTransactionFinish seats
  // the player.
  if (isPlayerInCar_ && CurrentCar.enterExit) {
    GlobalEvents::OnPlayerInCarStateChanged(true, CurrentCar.enterExit.Get());
  } else {
    isPlayerInCar_ = false;
    if (place) PlacePlayerAtSpawn(*place);
    if (HighlightController* highlight = HighlightController::Instance()) highlight->SetActive(false);
  }

  // The on-foot start raises no event, so the maps' target, the empty weapon and the displays have
  // to be set here.
  SetMapsTarget(isPlayerInCar_ ? CurrentCar.transform.Get() : WalkingTransform());
  SelectNoWeapon();
  ShowForState(isPlayerInCar_);
}

// ---- getting in and out ----

void GameController::ChangePlayerInCarState(bool inCar, Vexa_EnterExitCar* car, bool ignoreCameraTransaction) {
  if (!car) {
    engine::Debug::LogWarning("No car to get {0}", inCar ? "into" : "out of");
    return;
  }
  // The wall test comes before anything is changed, so a refused exit leaves the player, cameras
  // and displays as they were. It applies with or without the glide, and is skipped when the car
  // has no exit point or there is no car camera.
  if (!inCar) {
    engine::Camera* carCam = FirstCamera(carCamera.Get());
    if (carCam && car->getOutPosition && CheckWall(carCam->transform(), *car->getOutPosition)) return;
  } else if (auto* holder = car->GetComponent<ICarStateHolder>(); holder && holder->CarAvailable()) {
    // Only a car whose holder reports it available becomes the stored current car. Any other car
    // can still be entered, but the stored id stays on the former one.
    GameState::SetCurrentCar(holder->CarId());
    engine::Debug::Log("Current car changed: {0}", holder->CarId());
  }

  if (ignoreCameraTransaction) {
    // The raise comes before the save because its handler stores the player_in_car flag, which
    // should be part of what is saved.
    GlobalEvents::OnPlayerInCarStateChanged(inCar, car);
    GameSaveManager::Save(false);
    return;
  }

  engine::Camera* from = nullptr;
  engine::Camera* to = nullptr;
  if (inCar) {
    if (carCamera) {
      // The camera is given its new car and mode before the glide starts, since it is the glide's
      // end point.
      carCamera->SetPlayerCar(&car->gameObject());
      carCamera->ChangeCameraMode(CameraMode::FPS);
    }
    from = FirstCamera(player.Get());
    to = FirstCamera(carCamera.Get());
  } else {
    // The body is released from its parent before it is moved to the exit, and the main
    // transform's own turn is cleared, so the walking view starts aligned with its parent.
    if (engine::Transform* body = PlayerBody()) body->SetParent(nullptr, true);
    if (fpsInput && fpsInput->FPSmotor && fpsInput->FPSmotor->FPSmain)
      fpsInput->FPSmotor->FPSmain->SetLocalRotation(engine::Quaternion::identity);
    from = FirstCamera(carCamera.Get());
    to = FirstCamera(player.Get());
  }

  // Both sides are hidden for the length of the glide. The cameras were picked beforehand, and
  // ShowForState brings one side back when the switch completes.
  SelectNoWeapon();
  SetShown(fpsCanvas.Get(), false);
  SetShown(carCanvas.Get(), false);
  SetShown(player.Get(), false);
  SetShown(carCamera.Get(), false);

  // Must run before the glide starts: the camera it ends at sits under the player's body, so the
  // body has to be at the exit by then.
  if (!inCar) car->MovePlayerToExitPosition();

  // Set in both directions, getting in as well as out, and cleared by the completion callback
  // before it raises the event, so listeners already see the glide as over.
  isPlayerGettingOut_ = true;
  engine::Ref<GameController> self(this);
  // The car may be destroyed during the glide. It then reaches the event as null, which
  // OnCameraTransactionFinish tests for.
  engine::Ref<Vexa_EnterExitCar> target(car);
  auto complete = [self, target, inCar] {
    if (!self) return;
    self->isPlayerGettingOut_ = false;
    GlobalEvents::OnPlayerInCarStateChanged(inCar, target.Get());
    GameSaveManager::Save(false);
  };
  if (!from || !to) {
    // No camera to glide with: the switch completes at once.
    engine::Debug::LogWarning("No camera for the glide of getting {0} {1}", inCar ? "into" : "out of",
                              car->gameObject().Name());
    complete();
    return;
  }
  CameraTransaction::StartTransaction(from, to, std::move(complete), &gameObject());
}

// Does the actual switch for glides, immediate changes and the start in the car alike. Getting out
// leaves CurrentCar filled, so a respawn still has the last driven car to move.
void GameController::OnCameraTransactionFinish(bool inCar, Vexa_EnterExitCar* car) {
  if (inCar) {
    if (!car) {
      engine::Debug::LogWarning("The player got into no car");
      return;
    }
    // The old record is kept before CurrentCar is overwritten. Going from car A to car B leaves B
    // as current and A as previous.
    PreviousCar = CurrentCar;
    car->Enter(player.Get());
    CurrentCar = CarManagerV2::Car(car->gameObject());
    if (gasolineUI) gasolineUI->gasoline = CurrentCar.gasoline;
    if (carCamera) carCamera->SetPlayerCar(&car->gameObject());
  } else {
    if (carCamera) carCamera->transform().SetParent(nullptr, true);
    if (car) car->Exit();
  }
  isPlayerInCar_ = inCar;
  SetPlayerInCarSaved(inCar);
  ShowForState(inCar);
  // Done after CurrentCar has been refilled, and only on getting in; the display receives the
  // address of the member.
  if (inCar && carCanvas) carCanvas->SetCurrentCar(&CurrentCar);
  // Asks the car whether the player is in it, after Enter or Exit has run, instead of relying on
  // inCar. With no car, or an empty one, the maps follow the walking transform.
  SetMapsTarget(car && car->isPlayerIn ? &car->transform() : WalkingTransform());
  SelectNoWeapon();
}

bool GameController::CheckWall(const engine::Transform& from, const engine::Transform& to) {
  // The wall layers come from the in-car display, so without it no exit is refused.
  if (!carCanvas) return false;
  engine::RaycastHit hit;
  // Level with the seat: a car whose exit point sits below the ground (a low body origin) must
  // not read the ground itself as a wall; the player is put on the ground there anyway.
  engine::Vector3 exit = to.Position();
  exit.y = from.Position().y;
  // Trigger volumes are ignored, so standing in a service zone does not count as standing next to
  // a wall.
  if (!engine::Physics::Linecast(from.Position(), exit, hit, carCanvas->wallLayers,
                                 engine::QueryTriggerInteraction::Ignore))
    return false;
  if (carCanvas->clipWallPopup) carCanvas->clipWallPopup->Show();
  return true;
}

// Swaps the records only: the stored car id, the camera, the maps and the displays are not
// touched. A second call in a row leaves both records empty.
void GameController::SetPreviousCarAsCurrent() {
  CurrentCar = PreviousCar;
  PreviousCar = {};
}

void GameController::ExitFromServicesTriggers() {
  for (const auto& service : carServices)
    if (service) service->SetPlayerInServiceTrigger(false);
}

// ---- respawn ----

void GameController::RespawnCar() {
  if (!carManager) return;
  // The place is looked up by the stored car id, while the object moved below is CurrentCar.
  GaragePlace* place = carManager->FindPlaceOf(GameState::CurrentCar());
  if (!place) {
    engine::Debug::LogWarning("No garage place to respawn the car {0} at", GameState::CurrentCar());
    return;
  }
  if (CurrentCar) {
    CurrentCar.transform->SetPositionAndRotation(place->transform().Position(), place->transform().Rotation());
    // Stopped after the move, so the car does not carry its old motion away from the place.
    if (CurrentCar.controller) CarBehaviour::StopCar(*CurrentCar.controller, nullptr);
  }
  if (Garage* garage = place->Garage()) garage->OnGarageOpenedStateChanged(!engine::net::Network::IsConnected());
  // Only a walking player is sent to the garage's spawn place.
  if (!isPlayerInCar_) PlacePlayerAtSpawn(*place);
}

// ---- mission end, services, online, scene switch ----

void GameController::OnMissionEnd(BaseMission* mission, MissionResult result) {
  // Missions that are not of the Mission kind, and those that did not succeed, are followed by
  // neither the dialog nor an ad.
  auto* offline = dynamic_cast<Mission*>(mission);
  if (!offline || result != MissionResult::SUCCESS) return;
  // Play time counts from this driver's Awake, not from the application's start. With launchTime_
  // at 100, a mission ending at 1000 gives exactly 900 and does not qualify yet; one ending at
  // 1001 does.
  if (AdsSettingsV2::Instance()->market != AdsMarket::LudoStores && !AppRater::Rated() &&
      engine::Time::realtimeSinceStartup() - launchTime_ > RATE_DIALOG_THRESHOLD) {
    if (AppRater* rater = AppRater::Instance()) {
      engine::Ref<AppRater> dialog(rater);
      CoroutineUtility::Do(*this, [dialog] {
        if (dialog) dialog->Show();
      }, RATE_DIALOG_DELAY);
    }
    // With the largest float as launch time the difference above turns hugely negative, so this
    // driver offers the dialog at most once. The return keeps the ad from following the same
    // mission.
    launchTime_ = std::numeric_limits<float>::max();
    return;
  }
  // The first-launch mission is spared the ad, but it can still lead to the rate dialog, as that
  // is decided above.
  if (dynamic_cast<FirstLaunchMission*>(offline)) return;
  CoroutineUtility::Do(*this, [] {
    AdsShower::ShowAd(AdsSettingsV2::IsMarketUsingClipbayAds() ? AdsType::Clipbay : AdsType::LudoAds, false);
  }, MISSION_AD_DELAY);
}

// Runs the steps after the first tutorial: 1 second, then the damage popup, then 5 seconds after
// the popup's callback the guided tutorial's entry. Missions are matched by missionID, so
// completing another one leaves the subscription in place. The driver can go away between any two
// steps, hence the repeated test of self.
void GameController::Mission_onComplete(Mission* mission) {
  if (!mission || !tutorialMission || mission->missionID != tutorialMission->missionID) return;
  Mission::onComplete.Unsubscribe(this, &GameController::Mission_onComplete);
  engine::Ref<GameController> self(this);
  CoroutineUtility::Do(*this, [self] {
    if (!self) return;
    CarDamagePopup::OpenPopup([self] {
      if (!self) return;
      CoroutineUtility::Do(*self, [self] {
        if (!self) return;
        auto* guided = dynamic_cast<GameTutorialMission*>(self->gameTutorialMission.Get());
        if (!guided) return;
        // The player may have started another mission during the wait, and the offer must not cut
        // into it.
        if (guided->ui && guided->ui->ActiveMission) return;
        guided->ShowEnterUI();
      }, 5);
    });
  }, 1);
}

void GameController::OnExitService(ICarService*) {
  // Leaving a service in the middle of a mission brings no ad.
  if (MissionManager* missions = MissionManager::Instance(); missions && missions->ActiveMission()) return;
  CoroutineUtility::Do(*this, [] { AdsShower::ShowAd(AdsType::USE_ORDER, true); }, 1.5f);
}

void GameController::OnDisconnectMultiplayerPressed() {
  if (auto* online = gameObject().world().FindObjectOfType<OnlineMode>(true)) online->ExitOnline();
  CoroutineUtility::Do(*this, [] { AdsShower::ShowAd(AdsType::USE_ORDER, true); }, 5);
}

void GameController::OnIntentToSwitchScene(int scene) {
  // Leaves the room when connected, releases, loads, saves and asks for an interstitial.
  SceneSwitch::Run(scene);
}

// ---- car buttons ----

void GameController::SendCarButton(const char* method, bool enabled) {
  if (!engine::net::Network::IsConnected() || !CurrentCar.nexoView) return;
  CurrentCar.nexoView->RPC(method, engine::net::RpcTarget::Others, {enabled});
}

// Right, left and emergency share one indicator state, so the last call wins: emergency on and
// then right on leaves only the right side blinking. Switching any of the three off sets the whole
// state to Off.
void GameController::OnRightBlinkerEnabled(bool enabled) {
  if (!CurrentCar.controller) return;
  using I = Vexa_CarControllerV3::IndicatorsOn;
  CurrentCar.controller->SetIndicatorsOn(enabled ? I::Right : I::Off);
  SendCarButton("RightBlinker", enabled);
}

void GameController::OnLeftBlinkerEnabled(bool enabled) {
  if (!CurrentCar.controller) return;
  using I = Vexa_CarControllerV3::IndicatorsOn;
  CurrentCar.controller->SetIndicatorsOn(enabled ? I::Left : I::Off);
  SendCarButton("LeftBlinker", enabled);
}

void GameController::OnLightsEnabled(bool enabled) {
  if (!CurrentCar.controller) return;
  // One toggle drives both beams, so they are on or off together.
  CurrentCar.controller->lowBeamHeadLightsOn = enabled;
  CurrentCar.controller->highBeamHeadLightsOn = enabled;
  SendCarButton("Lights", enabled);
}

void GameController::OnEmergencyEnabled(bool enabled) {
  if (!CurrentCar.controller) return;
  using I = Vexa_CarControllerV3::IndicatorsOn;
  CurrentCar.controller->SetIndicatorsOn(enabled ? I::All : I::Off);
  SendCarButton("EmergencyLights", enabled);
}

void GameController::OnSirenEnabled(bool enabled) {
  // Needs a car but no controller, as the blinkers are part of the car record.
  if (!CurrentCar) return;
  CarManagerV2::SetBlinckersEnabled(CurrentCar.policeBlinkers, enabled);
  SendCarButton("PoliceBlinker", enabled);
}

void GameController::OnHornEnabled(bool enabled) {
  if (!CurrentCar.horn) return;
  // A Horn sounds from press to release. Any other sound is played once on the press and has
  // nothing to stop on release, yet both changes are sent to the other players.
  auto* horn = dynamic_cast<Horn*>(CurrentCar.horn.Get());
  if (enabled) {
    GlobalEvents::OnCarHorn(CurrentCar.controller.Get());
    if (horn) horn->Play();
    else CurrentCar.horn->PlayOnShot();
  } else if (horn) {
    horn->Stop();
  }
  SendCarButton("HornSounds", enabled);
}

// ---- highest speed ----

void GameController::FixedUpdate() {
  // A car held kinematic (frozen at a start place, parked in a station) is not driven: the jump
  // that put it there reads as its speed.
  const bool driven = !CurrentCar.rigidbody || !CurrentCar.rigidbody->isKinematic;
  // While the speed keeps climbing, each step stores the new record and returns, so nothing is
  // reported yet. With a record of 190, speeds of 195, 205 and 203 store 195 and 205; the step at
  // 203 then reports 205 once.
  if (isPlayerInCar_ && driven && CurrentCar.controller && CurrentCar.controller->speed > mMaxReachedSpeed_) {
    maxSpeedChanged_ = true;
    mMaxReachedSpeed_ = CurrentCar.controller->speed;
    SetMaxReachedSpeed(mMaxReachedSpeed_);
    return;
  }
  if (!maxSpeedChanged_) return;
  if (SocialInstance* social = SocialInstance::Instance(); social && SocialInstance::Authentificated()) {
    // Separate tests rather than a chain, because one climb can pass several marks: a new record
    // of 310 unlocks both the 200 and the 300 achievement.
    if (mMaxReachedSpeed_ >= 200) social->UnlockAchievement(speed200Achievement);
    if (mMaxReachedSpeed_ >= 300) social->UnlockAchievement(speed300Achievement);
    if (mMaxReachedSpeed_ >= 400) social->UnlockAchievement(speed400Achievement);
    social->ReportScore(topSpeedLeaderboard, mMaxReachedSpeed_, 2);
  }
  // Cleared so that the following steps do not report the same record again.
  maxSpeedChanged_ = false;
}

// ---- lifecycle ----

void GameController::OnEnable() {
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &GameController::OnCameraTransactionFinish);
  GlobalEvents::onIntentToSwitchScene.Subscribe(this, &GameController::OnIntentToSwitchScene);
  CarServiceBase::onExitService.Subscribe(this, &GameController::OnExitService);
  GlobalEvents::onMissionEnd.Subscribe(this, &GameController::OnMissionEnd);
  GlobalEvents::onDisconnectMultiplayerPressed.Subscribe(this, &GameController::OnDisconnectMultiplayerPressed);
  GlobalEvents::onRespawnPressed.Subscribe(this, &GameController::RespawnCar);
  maxSpeedChanged_ = false;
  // The stored record is the starting mark, so speeds below it count as nothing new after a
  // restart.
  mMaxReachedSpeed_ = MaxReachedSpeed();
}

void GameController::OnDisable() {
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &GameController::OnCameraTransactionFinish);
  GlobalEvents::onIntentToSwitchScene.Unsubscribe(this, &GameController::OnIntentToSwitchScene);
  CarServiceBase::onExitService.Unsubscribe(this, &GameController::OnExitService);
  GlobalEvents::onMissionEnd.Unsubscribe(this, &GameController::OnMissionEnd);
  GlobalEvents::onDisconnectMultiplayerPressed.Unsubscribe(this, &GameController::OnDisconnectMultiplayerPressed);
  GlobalEvents::onRespawnPressed.Unsubscribe(this, &GameController::RespawnCar);
  // Start subscribes this one, and only when the tutorial runs, so there may be nothing to remove;
  // Mission_onComplete also removes it itself.
  Mission::onComplete.Unsubscribe(this, &GameController::Mission_onComplete);
  SetMaxReachedSpeed(mMaxReachedSpeed_);
}

void GameController::OnDestroy() {
  // Uses this object's own world, since the current world may be a different one by now. The slot
  // is cleared only if it still holds this driver, so a successor that has already registered
  // stays in place.
  auto& current = engine::WorldLocal<CurrentController>(gameObject().world()).controller;
  if (current.Get() == this) current.Reset();
  if (HooksOwner() == this) {
    PlaySceneServices::Uninstall();
    HooksOwner() = nullptr;
  }
}

// ---- helpers ----

void GameController::ShowForState(bool inCar) {
  SetShown(fpsCanvas.Get(), !inCar);
  SetShown(carCanvas.Get(), inCar);
  SetShown(player.Get(), !inCar);
  SetShown(carCamera.Get(), inCar);
}

const std::vector<engine::Ref<InteractiveMap>>& GameController::Maps() {
  if (!mapsRead_) {
    // Marked before the search, so a scene without maps is searched once and not on each call.
    // Maps set in the scene are kept as they are, and no others are added to them.
    mapsRead_ = true;
    if (maps.empty())
      for (InteractiveMap* map : gameObject().world().FindObjectsOfType<InteractiveMap>(true)) maps.emplace_back(map);
  }
  return maps;
}

void GameController::SetMapsTarget(engine::Transform* target) {
  // A map can be destroyed after the list was filled, so each entry is tested.
  for (const auto& map : Maps())
    if (map) map->target = target;
}

engine::Transform* GameController::WalkingTransform() const {
  if (fpsInput && fpsInput->FPSmotor && fpsInput->FPSmotor->FPSmain) return fpsInput->FPSmotor->FPSmain.Get();
  return PlayerBody();
}

engine::Transform* GameController::PlayerBody() const { return player ? &player->transform() : nullptr; }

engine::Camera* GameController::FirstCamera(engine::Component* owner) {
  // Inactive objects must be included: on getting in, for example, the car camera is still hidden
  // when the glide's end is looked up.
  return owner ? owner->GetComponentInChildren<engine::Camera>(true) : nullptr;
}

void GameController::PlacePlayerAtSpawn(GaragePlace& place) {
  Garage* garage = place.Garage();
  engine::Transform* body = PlayerBody();
  // If the garage, its spawn place or the body is missing, the player simply stays where it is.
  if (!garage || !garage->playerSpawnPlace || !body) return;
  body->SetPositionAndRotation(garage->playerSpawnPlace->Position(), garage->playerSpawnPlace->Rotation());
}

// Covers the settings only. Run-time state such as CurrentCar, PreviousCar and fpsInput is left
// out and is set while the scene runs.
void GameController::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("maps", maps);
  f("carManager", carManager);
  f("carCamera", carCamera);
  f("player", player);
  f("fpsCanvas", fpsCanvas);
  f("carCanvas", carCanvas);
  f("gasolineUI", gasolineUI);
  f("settings", settings);
  f("alwaysStartTutorial", alwaysStartTutorial);
  f("tutorialMission", tutorialMission);
  f("gameTutorialMission", gameTutorialMission);
  f("carServices", carServices);
  f("speed200Achievement", speed200Achievement);
  f("speed300Achievement", speed300Achievement);
  f("speed400Achievement", speed400Achievement);
  f("topSpeedLeaderboard", topSpeedLeaderboard);
}

// Each name is written out by hand and has to be kept in step with its method. The listeners for
// global events are not in the table, because OnEnable and Start subscribe them directly.
void GameController::Handlers(engine::HandlerTable& h) {
  h("RespawnCar", &GameController::RespawnCar);
  h("SetPreviousCarAsCurrent", &GameController::SetPreviousCarAsCurrent);
  h("ExitFromServicesTriggers", &GameController::ExitFromServicesTriggers);
  h("OnRightBlinkerEnabled", &GameController::OnRightBlinkerEnabled);
  h("OnLeftBlinkerEnabled", &GameController::OnLeftBlinkerEnabled);
  h("OnLightsEnabled", &GameController::OnLightsEnabled);
  h("OnEmergencyEnabled", &GameController::OnEmergencyEnabled);
  h("OnSirenEnabled", &GameController::OnSirenEnabled);
  h("OnHornEnabled", &GameController::OnHornEnabled);
}
