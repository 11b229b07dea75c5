/*
 * Loads a small fixture scene into a fresh world for each test and checks how GameController runs
 * a play session: placing the stored car, switching the player between car and foot, car buttons,
 * top speed, respawn, tutorials, the rate dialog and interstitials. Tests drive it by raising
 * GlobalEvents, calling it directly or going through PlaySceneServices, then step simulated frames
 * and read back scene objects, saved values and recorded service calls. Saved values must be set
 * before Load, because the first frame already acts on them. Delays are pinned by two waits, one
 * ending just short of the delay and one just past it.
 */
#include "core/scenes/game_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "car_model/car_damage_popup.h"
#include "car_model/car_settings.h"
#include "car_model/car_state_holder.h"
#include "car_model/horn.h"
#include "car_model/register_car_model.h"
#include "city/interactive_map.h"
#include "city/place_map_projectable.h"
#include "city/register_city.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/register_core.h"
#include "core/scenes/register_core_scenes.h"
#include "core/timed_popup.h"
#include "crime_missions/register_crime_missions.h"
#include "driving/car_canvas.h"
#include "driving/fps_canvas.h"
#include "driving/fps_controller.h"
#include "driving/fps_input_controller.h"
#include "driving/play_scene_services.h"
#include "driving/register_driving.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "driving/vexa_settings.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/audio/register_audio.h"
#include "engine/character/character_controller.h"
#include "engine/character/register_character.h"
#include "engine/log/debug.h"
#include "engine/navigation/register_navigation.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/register_net.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/json.h"
#include "engine/platform/game_services.h"
#include "engine/render/register_render.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/testing/test_support.h"
#include "engine/widgets/register_widgets.h"
#include "missions/first_launch_mission.h"
#include "missions/game_tutorial_mission.h"
#include "missions/mission.h"
#include "missions/mission_manager.h"
#include "missions/mission_ui.h"
#include "missions/register_missions.h"
#include "online/online_mode.h"
#include "online/register_online.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_service_base.h"
#include "ownership/garage.h"
#include "ownership/garage_place.h"
#include "ownership/register_ownership.h"
#include "services/ads_settings_v2.h"
#include "services/app_rater.h"
#include "services/local_ad_network.h"
#include "services/register_services.h"
#include "services/social_instance.h"
#include "ui/music_storage_proxy.h"
#include "ui/register_ui.h"

namespace {

using engine::net::RpcValue;

// A finished offline mission as the driver sees it; it never runs.
class EndedMission final : public Mission {
 protected:
  // A bare co_return makes each routine a coroutine that finishes without waiting for a frame, so
  // the mission adds no timing of its own to the delays measured in the tests.
  engine::Routine OnMissionStart() override { co_return; }
  engine::Routine OnMissionEnd(MissionResult) override { co_return; }
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  int GetReward() override { return 0; }
  int GetFinalReward() override { return 0; }
};

// A service station as the driver sees it.
class TestService final : public CarServiceBase {};

// A stay online whose end sequence is counted.
class TestOnlineMode final : public OnlineMode {
 public:
  // Public, so a test can read it although the routine that raises it is protected.
  int ends = 0;

 protected:
  engine::Routine StartProcessRoutine() override { co_return; }
  // The increment sits in the coroutine body, so what is counted is the sequence really running.
  engine::Routine EndRoutine() override {
    ++ends;
    co_return;
  }
};

// Holds the world, the current driver and the scene helpers shared by the tests.
class GameControllerTest : public engine::testing::ResetFixture {
 protected:
  // Types have to be registered before Load, since the scene JSON names its components by type.
  // GameData is loaded last but still ahead of the scene, so a test can set values such as
  // PlayerInCarSaved before the driver starts.
  void SetUp() override {
    ResetFixture::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterAssetLoaders();
    engine::RegisterPhysicsTypes(r);
    engine::RegisterNavigationTypes(r);
    engine::RegisterCharacterTypes(r);
    engine::RegisterAudioTypes(r);
    engine::RegisterRenderTypes(r);
    engine::RegisterWidgetTypes(r);
    engine::RegisterNetTypes(r);
    RegisterCoreTypes(r);
    RegisterUiTypes(r);
    RegisterServices(r);
    RegisterCoreScenesTypes(r);
    RegisterCarModelTypes(r);
    RegisterDrivingTypes(r);
    RegisterCityTypes(r);
    RegisterOnlineTypes(r);
    RegisterOwnershipTypes(r);
    RegisterMissionTypes(r);
    RegisterCrimeMissionTypes(r);
    // Requests are kept in a static list, and the tests compare its exact size, so counting has to
    // start from empty.
    LocalAdNetwork::ClearInterstitials();
    GameData::Load();
  }
  // Game data, ad requests and the local game services are reached through statics and would
  // otherwise carry one test's values into the next.
  void ResetGame() override {
    GameData::Unload();
    LocalAdNetwork::ClearInterstitials();
    engine::LocalGameServices::Instance().Reset();
  }

  /// Loads the fixture scene (edited by `edit` first), lets `beforeStart` set the driver up once
  /// it woke, and runs the first frame.
  void Load(const std::function<void(engine::Json&)>& edit = {}, const std::function<void()>& beforeStart = {}) {
    // Without an edit the fixture is loaded from its own path. With one, the text is parsed,
    // changed in memory and written to the temporary directory, so the shared file stays as it is
    // for the other tests.
    const auto file = engine::testing::DataPath() / "scenes" / "play_driver_test.json";
    if (edit) {
      std::ifstream in(file);
      std::stringstream text;
      text << in.rdbuf();
      engine::Json json = engine::ParseJson(text.str());
      edit(json);
      // ASSERT_* returns from the enclosing function, which is why Load returns void and hands its
      // result over through gc.
      ASSERT_NE(engine::SceneManager::LoadSceneFile(temp_.Write("play_driver_test.json", json.dump())), nullptr);
    } else {
      ASSERT_NE(engine::SceneManager::LoadSceneFile(file), nullptr);
    }
    // Fetched again on each Load. A test that loads twice gets a new driver here, so pointers
    // taken from the earlier scene must not be used afterwards.
    gc = GameController::Instance();
    ASSERT_NE(gc, nullptr);
    // The driver exists by now but has not run a frame, so fields set here, such as
    // tutorialMission, are in place when its start logic reads them.
    if (beforeStart) beforeStart();
    world.Step();
  }

  /// The spawned cars of the catalogue id.
  std::vector<engine::GameObject*> CarsOf(const std::string& id) {
    std::vector<engine::GameObject*> cars;
    for (auto* holder : world.FindObjectsOfType<CarStateHolder>(true))
      if (holder->state.id == id) cars.push_back(&holder->gameObject());
    return cars;
  }
  // The bound is strict and covers all three axes: an offset of {0.03, 0, 0.03} is about 0.042
  // long and passes the default 0.05, while 0.06 along one axis fails.
  static bool Near(const engine::Vector3& a, const engine::Vector3& b, float d = 0.05f) {
    return (a - b).magnitude() < d;
  }
  /// An object by path from an active root, inactive objects below it included.
  static engine::GameObject& Find(const std::string& path) {
    // Only the first segment is looked up globally; the rest is resolved below that root.
    // "Garage/Spawn" finds "Garage" and then its child "Spawn". Without a slash the whole string
    // is the root's name and no child lookup follows.
    const auto slash = path.find('/');
    engine::GameObject* go = engine::GameObject::Find(path.substr(0, slash));
    if (go && slash != std::string::npos) {
      engine::Transform* child = go->transform().Find(path.substr(slash + 1));
      go = child ? &child->gameObject() : nullptr;
    }
    // Callers get a reference, so a missing object has to stop here instead of coming back as
    // null.
    ENGINE_ASSERT(go, "no such object in the fixture scene");
    return *go;
  }
  // Null while the driver has no player, so callers that dereference it rely on a fixture scene
  // that provides one.
  engine::GameObject* Player() { return gc->player ? &gc->player->gameObject() : nullptr; }
  /// Runs the camera glide of a switch to its end.
  void Glide() {
    // The cap of 300 frames turns a switch that never finishes into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 300 && gc->IsPlayerGettingOut(); ++i) world.Step();
    ASSERT_FALSE(gc->IsPlayerGettingOut());
  }
  /// Advances real time only (the game stands still), as a long session would.
  void PassRealSeconds(float seconds) {
    // Each step lasts one real second while the time scale of 0 holds game time still, so 901
    // seconds cost 901 steps and no game-time delay runs out meanwhile. The frame time is put back
    // to its earlier value; the time scale is set to 1 whatever it was before.
    const float frame = world.settings().frameTime;
    engine::Time::SetTimeScale(0);
    world.settings().frameTime = 1;
    for (float t = 0; t < seconds; t += 1) world.Step();
    world.settings().frameTime = frame;
    engine::Time::SetTimeScale(1);
  }

  engine::World world;
  // Null until the first Load.
  GameController* gc = nullptr;

 private:
  engine::testing::TempDir temp_;
};

// Nothing is stored beforehand, so the defaults decide: the current car is car_priora and the
// in-car flag is off.
TEST_F(GameControllerTest, FirstStartPlacesTheCurrentCarOpensItsGarageAndLeavesThePlayerOnFootAtTheSpawn) {
  // Created before Load, because the placing line is logged while the first frame runs.
  engine::LogCapture log;
  Load();
  EXPECT_EQ(GameState::CurrentCar(), "car_priora");
  EXPECT_TRUE(log.Contains("PLACE car car_priora to garage place"));
  ASSERT_EQ(CarsOf("car_priora").size(), 1u);
  engine::GameObject* car = CarsOf("car_priora")[0];
  ASSERT_TRUE(gc->CurrentCar);
  EXPECT_EQ(gc->CurrentCar.gameObject.Get(), car);
  // A start on foot leaves this empty, unlike a start in the car, where it equals the current car.
  EXPECT_FALSE(gc->PreviousCar);
  EXPECT_EQ(gc->carCamera->playerCar.Get(), &car->transform());
  auto* garage = Find("Garage").GetComponent<Garage>();
  EXPECT_TRUE(garage->IsOpened());

  // On foot at the garage's spawn place, the on-foot display up, the car's display and camera off.
  EXPECT_FALSE(gc->IsPlayerInCar());
  EXPECT_FALSE(GameController::PlayerInCarSaved());
  EXPECT_TRUE(Near(Player()->transform().Position(), Find("Garage/Spawn").transform().Position()));
  EXPECT_TRUE(Player()->ActiveSelf());
  EXPECT_TRUE(gc->fpsCanvas->gameObject().ActiveSelf());
  EXPECT_FALSE(gc->carCanvas->gameObject().ActiveSelf());
  EXPECT_FALSE(gc->carCamera->gameObject().ActiveSelf());
  auto* map = Find("Map").GetComponent<InteractiveMap>();
  // On foot the map follows the walking controller's own transform; in the car it follows the car.
  EXPECT_EQ(map->target.Get(), gc->fpsInput->FPSmotor->FPSmain.Get());
  EXPECT_EQ(Vexa_Settings::Instance().controllerType, Vexa_Settings::ControllerType::Mobile);
  EXPECT_NE(MusicStorageProxy::Instance(), nullptr);

  // The driver stands behind driving's hooks while it lives.
  EXPECT_TRUE(PlaySceneServices::HasDriver());
  EXPECT_EQ(PlaySceneServices::Player(), &Player()->transform());
  EXPECT_EQ(PlaySceneServices::PlayerPoint(), &Player()->transform());

  // The damage notice one second after the start.
  engine::GameObject& notice = Find("Notices/DamageNotice");
  // 0.8 s must be too early and 0.8 + 0.4 = 1.2 s late enough, which brackets the one-second delay
  // with room for the frame Load already ran.
  world.StepSeconds(0.8f);
  EXPECT_FALSE(notice.ActiveSelf());
  world.StepSeconds(0.4f);
  EXPECT_TRUE(notice.ActiveSelf());
  // Checked again after more than a second of frames, so a car placed twice by a later step would
  // show up.
  EXPECT_EQ(CarsOf("car_priora").size(), 1u);

  // The step lets the destruction go through before the hooks and the instance are looked at.
  engine::Destroy(&gc->gameObject());
  world.Step();
  EXPECT_FALSE(PlaySceneServices::HasDriver());
  EXPECT_EQ(GameController::Instance(), nullptr);
}

// The flag is set and saved between two loads, so the second scene starts from a stored in-car
// state.
TEST_F(GameControllerTest, AStoredInCarStartIsInTheCarWithItAsPreviousCarToo) {
  Load();
  GameController::SetPlayerInCarSaved(true);
  GameData::Save();
  Load();
  // Still exactly one, so the car of the first scene is gone and has not been added to.
  ASSERT_EQ(CarsOf("car_priora").size(), 1u);
  engine::GameObject* car = CarsOf("car_priora")[0];
  EXPECT_TRUE(gc->IsPlayerInCar());
  EXPECT_EQ(gc->CurrentCar.gameObject.Get(), car);
  EXPECT_EQ(gc->PreviousCar.gameObject.Get(), car);
  EXPECT_TRUE(car->GetComponent<Vexa_EnterExitCar>()->isPlayerIn);
  EXPECT_FALSE(Player()->ActiveSelf());
  EXPECT_TRUE(gc->carCanvas->gameObject().ActiveSelf());
  EXPECT_EQ(gc->carCanvas->CurrentCar()->transform.Get(), &car->transform());
  EXPECT_TRUE(gc->carCamera->gameObject().ActiveSelf());
  EXPECT_FALSE(gc->fpsCanvas->gameObject().ActiveSelf());
  EXPECT_EQ(Find("Map").GetComponent<InteractiveMap>()->target.Get(), &car->transform());
  // PlayerPoint follows whatever the player moves with: the car here, the player's own transform
  // on foot.
  EXPECT_EQ(PlaySceneServices::PlayerPoint(), &car->transform());
}

// Covers one full round: in, a refused exit, and an exit that succeeds. Each part depends on the
// state the previous one left.
TEST_F(GameControllerTest, GettingInAndOutGlidesAndAWallKeepsThePlayerIn) {
  Load();
  engine::GameObject* car = gc->CurrentCar.gameObject.Get();
  ASSERT_NE(car, nullptr);
  auto* enterExit = car->GetComponent<Vexa_EnterExitCar>();

  engine::LogCapture log;
  gc->ChangePlayerInCarState(true, enterExit, false);
  // Despite its name the flag is also up while getting in. During the glide neither display is
  // shown and the car camera is off, so both sides of the switch are hidden until it ends.
  EXPECT_TRUE(gc->IsPlayerGettingOut());
  EXPECT_FALSE(Player()->ActiveSelf());
  EXPECT_FALSE(gc->fpsCanvas->gameObject().ActiveSelf());
  EXPECT_FALSE(gc->carCanvas->gameObject().ActiveSelf());
  EXPECT_FALSE(gc->carCamera->gameObject().ActiveSelf());
  EXPECT_TRUE(log.Contains("Current car changed: car_priora"));
  Glide();
  // The state, the saved flag and the car's display are checked only after the glide, when the
  // switch is complete.
  EXPECT_TRUE(gc->IsPlayerInCar());
  EXPECT_TRUE(enterExit->isPlayerIn);
  EXPECT_TRUE(GameController::PlayerInCarSaved());
  EXPECT_EQ(gc->carCamera->cameraMode, CameraMode::FPS);
  EXPECT_TRUE(gc->carCanvas->gameObject().ActiveSelf());
  EXPECT_TRUE(gc->carCamera->gameObject().ActiveSelf());
  EXPECT_TRUE(GameData::HasLocalSave());

  // A wall between the car camera and the get-out point: the popup, and the player stays in.
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  // Centred on the get-out point and 3 units tall and deep, so the line from the camera to that
  // point cannot pass beside it.
  wall->transform().SetPosition(enterExit->getOutPosition->Position());
  wall->AddComponent<engine::BoxCollider>().size = {0.6f, 3, 3};
  // Gives physics a frame to take in the new collider before the driver probes for it.
  world.Step();
  auto* popup = gc->carCanvas->clipWallPopup.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->gameObject().ActiveSelf());
  // The refusal comes within the call itself: the popup is up and no glide has begun, so no frame
  // is stepped before the checks.
  gc->ChangePlayerInCarState(false, enterExit, false);
  EXPECT_TRUE(popup->gameObject().ActiveSelf());
  EXPECT_FALSE(gc->IsPlayerGettingOut());
  EXPECT_TRUE(gc->IsPlayerInCar());
  EXPECT_TRUE(enterExit->isPlayerIn);

  // Without the wall the player gets out beside the car, even when the get-out point of a low
  // car lies under the ground: the ground is no wall.
  engine::DestroyImmediate(wall);
  // Only the height changes, to -0.4; x and z stay beside the car, so the landing spot can still
  // be compared.
  engine::Transform& outPoint = *enterExit->getOutPosition;
  outPoint.SetPosition({outPoint.Position().x, -0.4f, outPoint.Position().z});
  world.Step();
  gc->ChangePlayerInCarState(false, enterExit, false);
  EXPECT_TRUE(gc->IsPlayerGettingOut());
  Glide();
  EXPECT_FALSE(gc->IsPlayerInCar());
  EXPECT_FALSE(enterExit->isPlayerIn);
  EXPECT_FALSE(GameController::PlayerInCarSaved());
  EXPECT_TRUE(Player()->ActiveSelf());
  EXPECT_TRUE(gc->fpsCanvas->gameObject().ActiveSelf());
  EXPECT_FALSE(gc->carCamera->gameObject().ActiveSelf());
  // Heights are flattened to 0 on both sides, because the point was lowered to -0.4 and the player
  // is not expected to stand at that height. Only the distance on the ground counts.
  const engine::Vector3 out = enterExit->getOutPosition->Position();
  EXPECT_LT((engine::Vector3(Player()->transform().Position().x, 0, Player()->transform().Position().z) -
             engine::Vector3(out.x, 0, out.z)).magnitude(), 0.1f);
}

// Sends each button through the driving hook and checks both the local effect and the single call
// the other players receive.
TEST_F(GameControllerTest, CarButtonsChangeTheCarAndReachTheOtherPlayersOnlyWhenConnected) {
  GameController::SetPlayerInCarSaved(true);
  Load();
  engine::GameObject* car = gc->CurrentCar.gameObject.Get();
  ASSERT_NE(car, nullptr);
  auto* view = car->GetComponentInChildren<engine::net::NetworkView>(true);
  // A car without a network view gets one. CurrentCar is then rebuilt, because a Car holds the
  // references it found when it was made and would not know the added component.
  if (!view) {
    view = &car->AddComponent<engine::net::NetworkView>();
    gc->CurrentCar = CarManagerV2::Car(*car);
  }
  ASSERT_EQ(gc->CurrentCar.nexoView.Get(), view);
  // Any distinct number would do; the recorded calls must carry the same one.
  view->viewID = 7;
  Vexa_CarControllerV3& controller = *gc->CurrentCar.controller;
  using I = Vexa_CarControllerV3::IndicatorsOn;

  // Offline the car changes and nothing is sent.
  gc->OnRightBlinkerEnabled(true);
  EXPECT_EQ(controller.indicatorsOn(), I::Right);

  engine::net::LoopbackRoom room;
  // From here on calls go out to the room, where the scripted peer records them.
  engine::net::Network::ConnectLoopback(room);
  engine::net::ScriptedPeer peer(room);
  ASSERT_TRUE(engine::net::Network::IsConnected());

  // One button press: what is sent in, the remote method expected, and a check of the local car
  // after it.
  struct Case {
    PlaySceneServices::CarButton button;
    bool enabled;
    const char* method;
    std::function<bool()> applied;
  };
  using B = PlaySceneServices::CarButton;
  // Order matters, since the controller keeps its state between rows. Right goes on and then off;
  // Left stays on, so Emergency has to replace it with All and then clear everything to Off. Siren
  // and Horn have no local check here, only their calls; honks are counted separately.
  const std::vector<Case> cases = {
      {B::RightBlinker, true, "RightBlinker", [&] { return controller.indicatorsOn() == I::Right; }},
      {B::RightBlinker, false, "RightBlinker", [&] { return controller.indicatorsOn() == I::Off; }},
      {B::LeftBlinker, true, "LeftBlinker", [&] { return controller.indicatorsOn() == I::Left; }},
      {B::Emergency, true, "EmergencyLights", [&] { return controller.indicatorsOn() == I::All; }},
      {B::Emergency, false, "EmergencyLights", [&] { return controller.indicatorsOn() == I::Off; }},
      {B::Lights, true, "Lights",
       [&] { return controller.lowBeamHeadLightsOn && controller.highBeamHeadLightsOn; }},
      {B::Lights, false, "Lights",
       [&] { return !controller.lowBeamHeadLightsOn && !controller.highBeamHeadLightsOn; }},
      {B::Siren, true, "PoliceBlinker", [] { return true; }},
      {B::Horn, true, "HornSounds", [] { return true; }},
      {B::Horn, false, "HornSounds", [] { return true; }},
  };
  // Counts local honks across all rows. The table presses the horn once and releases it once, and
  // one honk is expected.
  int honks = 0;
  GlobalEvents::onCarHorn.Subscribe([&](Vexa_CarControllerV3* honking) {
    EXPECT_EQ(honking, &controller);
    ++honks;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // Emptied for each row, so the counts below belong to this press alone.
    peer.ClearCalls();
    ASSERT_TRUE(PlaySceneServices::CarButtonChanged(c.button, c.enabled));
    EXPECT_TRUE(c.applied());
    const auto calls = peer.CallsOf(c.method);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].viewID, 7);
    // The only argument is the button's new state, so the other players set it instead of
    // toggling.
    EXPECT_EQ(calls[0].args, std::vector<RpcValue>{c.enabled});
    // The total is checked besides the named method, so an extra call under another name would
    // fail the row.
    EXPECT_EQ(peer.Calls().size(), 1u);
  }

  EXPECT_EQ(honks, 1);  // on pressing only

  // A car without a horn: no honk, no call.
  engine::DestroyImmediate(car->GetComponentInChildren<Horn>(true));
  // Rebuilt so that its horn reference is looked up again and comes out empty.
  gc->CurrentCar = CarManagerV2::Car(*car);
  ASSERT_FALSE(gc->CurrentCar.horn);
  peer.ClearCalls();
  gc->OnHornEnabled(true);
  EXPECT_EQ(honks, 1);
  EXPECT_TRUE(peer.Calls().empty());
  // The connection is static while room is local to the test, so it is dropped before room goes
  // out of scope.
  engine::net::Network::Disconnect();
}

// The maximum is stored on the frame it rises, but the leaderboard hears of it only on a later
// frame that brings no further rise.
TEST_F(GameControllerTest, TheTopSpeedIsStoredWhileItRisesAndReportedOnceItStops) {
  engine::LocalGameServices::Instance().SetSignedIn(true);
  engine::GameObject* socialObject = engine::GameObject::Create("SocialInstance");
  // The object stays inactive while the component is added, so autoConnect is already false when
  // it wakes.
  socialObject->SetActive(false);
  socialObject->AddComponent<SocialInstance>().autoConnect = false;
  socialObject->SetActive(true);
  GameController::SetPlayerInCarSaved(true);
  Load();
  ASSERT_TRUE(gc->IsPlayerInCar());
  Vexa_CarControllerV3& controller = *gc->CurrentCar.controller;
  controller.SetEnabled(false);  // the test holds the speed
  // Makes each Step cover one physics step, so every row of the table is one sample of the speed.
  world.settings().frameTime = world.settings().fixedDeltaTime;
  auto& services = engine::LocalGameServices::Instance();
  const std::string board = gc->topSpeedLeaderboard;

  // stored is the maximum expected after the frame; reports is the running total, not the number
  // sent on that frame.
  struct Step {
    float speed;
    float stored;
    int reports;
    bool kinematic = false;  // held in place: a jump there is no speed
  };
  // 100 and 150 each raise the maximum and report nothing. The second 150 brings no rise, so one
  // report goes out. Dropping to 120 and returning to 150 beats nothing and stays silent. 1400 on
  // a kinematic body is ignored altogether.
  for (Step s : {Step{100, 100, 0}, Step{150, 150, 0}, Step{150, 150, 1}, Step{120, 150, 1}, Step{150, 150, 1},
                 Step{1400, 150, 1, true}}) {
    SCOPED_TRACE(s.speed);
    controller.speed = s.speed;
    gc->CurrentCar.rigidbody->isKinematic = s.kinematic;
    world.Step();
    EXPECT_EQ(GameController::MaxReachedSpeed(), s.stored);
    EXPECT_EQ(services.ScoresReported(board), s.reports);
  }
  // Scores are sent as the speed times 100, so 150 becomes 15000.
  EXPECT_EQ(services.LastScore(board), 15000);
  EXPECT_FALSE(services.IsUnlocked(gc->speed200Achievement));
  gc->CurrentCar.rigidbody->isKinematic = false;

  controller.speed = 310;
  // The first frame raises the maximum to 310, the second finds it steady and reports 31000. The
  // jump from 150 passes both 200 and 300, so both achievements unlock together, while 400 stays
  // locked.
  world.Step();
  world.Step();
  EXPECT_EQ(services.LastScore(board), 31000);
  EXPECT_TRUE(services.IsUnlocked(gc->speed200Achievement));
  EXPECT_TRUE(services.IsUnlocked(gc->speed300Achievement));
  EXPECT_FALSE(services.IsUnlocked(gc->speed400Achievement));
}

// Follows one driver through several mission endings, so the request list keeps growing and each
// check builds on the one before.
TEST_F(GameControllerTest, AMissionEndBringsTheRateDialogOnceAfterLongPlayThenInterstitials) {
  Load();
  auto& mission = engine::GameObject::Create("Mission")->AddComponent<EndedMission>();
  auto& firstLaunch = engine::GameObject::Create("FirstLaunch")->AddComponent<FirstLaunchMission>();
  engine::GameObject& dialog = Find("RateDialog/Panel");
  // Reads the list anew on each call, so it gives the count at the moment of the check.
  auto requests = [] { return LocalAdNetwork::Interstitials().size(); };

  // Endings that bring nothing, before and after the long play.
  struct Quiet {
    BaseMission* mission;
    MissionResult result;
  };
  // Failure and cancel are ignored whatever the mission; the first launch mission and a null
  // mission are ignored even on success.
  const std::vector<Quiet> quiet = {{&mission, MissionResult::FAILURE},
                                    {&mission, MissionResult::CANCEL},
                                    {&firstLaunch, MissionResult::SUCCESS},
                                    {nullptr, MissionResult::SUCCESS}};
  for (const Quiet& q : quiet) {
    GlobalEvents::OnMissionEnd(q.mission, q.result);
    // Six seconds outlast both the three-second wait for the dialog and the five-second wait for
    // an interstitial.
    world.StepSeconds(6);
    EXPECT_EQ(requests(), 0u);
    EXPECT_FALSE(dialog.ActiveSelf());
  }

  // Play length is measured in real time, so it passes even with the game standing still.
  PassRealSeconds(901);
  GlobalEvents::OnMissionEnd(&mission, MissionResult::SUCCESS);
  // 2.9 s is too early, 2.9 + 0.2 = 3.1 s is past the three-second delay.
  world.StepSeconds(2.9f);
  EXPECT_FALSE(dialog.ActiveSelf());
  world.StepSeconds(0.2f);
  EXPECT_TRUE(dialog.ActiveSelf());
  // Brings the wait to 6.1 s, past the five seconds of an interstitial: the dialog takes its place
  // and does not come on top of it.
  world.StepSeconds(3);
  EXPECT_EQ(requests(), 0u);

  // Once a run: the next success asks for an interstitial five seconds later.
  GlobalEvents::OnMissionEnd(&mission, MissionResult::SUCCESS);
  world.StepSeconds(4.9f);
  EXPECT_EQ(requests(), 0u);
  world.StepSeconds(0.2f);
  ASSERT_EQ(requests(), 1u);
  EXPECT_EQ(LocalAdNetwork::Interstitials()[0].type, AdsType::Clipbay);
  // These requests leave the ads timer in force, unlike the ones made when leaving a service.
  EXPECT_FALSE(LocalAdNetwork::Interstitials()[0].ignoreAdsTimer);

  // The market picks the ad type at the time of the request. It is put back at the end because the
  // settings object is shared.
  AdsSettingsV2::Instance()->market = AdsMarket::LudoStores;
  GlobalEvents::OnMissionEnd(&mission, MissionResult::SUCCESS);
  world.StepSeconds(5.1f);
  ASSERT_EQ(requests(), 2u);
  EXPECT_EQ(LocalAdNetwork::Interstitials()[1].type, AdsType::LudoAds);
  AdsSettingsV2::Instance()->market = AdsMarket::GooglePlay;
}

// Either the dialog or an interstitial follows each success, so every case checks both.
TEST_F(GameControllerTest, TheRateDialogWaitsForLongPlayAndNeverComesOnLudoStoresOrOnceRated) {
  struct Case {
    AdsMarket market;
    bool rated;
    bool dialog;
  };
  // LudoStores rules the dialog out by market, the second case by the stored rating; the third has
  // neither obstacle and shows it.
  for (Case c : {Case{AdsMarket::LudoStores, false, false}, Case{AdsMarket::GooglePlay, true, false},
                 Case{AdsMarket::Amazon, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.market));
    Load();
    AdsSettingsV2::Instance()->market = c.market;
    AppRater::SetRated(c.rated);
    // Cleared per case, as the list outlives a scene load and the count below is exact.
    LocalAdNetwork::ClearInterstitials();
    auto& mission = engine::GameObject::Create("Mission")->AddComponent<EndedMission>();
    PassRealSeconds(901);
    GlobalEvents::OnMissionEnd(&mission, MissionResult::SUCCESS);
    // Long enough for both outcomes, the dialog at 3 s and the interstitial at 5 s.
    world.StepSeconds(5.1f);
    EXPECT_EQ(Find("RateDialog/Panel").ActiveSelf(), c.dialog);
    EXPECT_EQ(LocalAdNetwork::Interstitials().size(), c.dialog ? 0u : 1u);
    AdsSettingsV2::Instance()->market = AdsMarket::GooglePlay;
  }
}

// The driver reacts within the event itself, so positions are read straight after raising it, with
// no frame between.
TEST_F(GameControllerTest, RespawnPutsTheCarBackStoppedAndThePlayerAtTheSpawn) {
  Load();
  engine::GameObject* car = gc->CurrentCar.gameObject.Get();
  ASSERT_NE(car, nullptr);
  GaragePlace* place = gc->carManager->FindPlaceOf("car_priora");
  ASSERT_NE(place, nullptr);
  car->transform().SetPosition({30, 0.6f, 30});
  Player()->transform().SetPosition({25, 1, 25});
  world.Step();
  // Set after the step, so the car is certainly still moving when respawn is pressed.
  gc->CurrentCar.rigidbody->SetVelocity({0, 0, 8});
  GlobalEvents::OnRespawnPressed();
  EXPECT_TRUE(Near(car->transform().Position(), place->transform().Position()));
  EXPECT_EQ(gc->CurrentCar.rigidbody->Velocity().magnitude(), 0);
  EXPECT_TRUE(Near(Player()->transform().Position(), Find("Garage/Spawn").transform().Position()));

  // A mission's car is put at the place of the stored car too.
  engine::GameObject* missionCar = CarSettings::FindCarById("car_priora")->InstantiateGameModel(
      {40, 0.6f, 40}, engine::Quaternion::identity, nullptr);
  ASSERT_NE(missionCar, nullptr);
  // Raising the event as if the player had got in is what makes the mission's car current.
  GlobalEvents::OnPlayerInCarStateChanged(true, missionCar->GetComponent<Vexa_EnterExitCar>());
  ASSERT_EQ(gc->CurrentCar.gameObject.Get(), missionCar);
  GlobalEvents::OnRespawnPressed();
  EXPECT_TRUE(Near(missionCar->transform().Position(), place->transform().Position()));
  // The player leaves the car before it is destroyed, and CurrentCar is pointed back at the
  // garage's car for the last part.
  GlobalEvents::OnPlayerInCarStateChanged(false, missionCar->GetComponent<Vexa_EnterExitCar>());
  engine::DestroyImmediate(missionCar);
  gc->CurrentCar = CarManagerV2::Car(*car);

  // No place for the stored car: nothing moves, one line says so.
  GameState::SetCurrentCar("car_nowhere");
  car->transform().SetPosition({30, 0.6f, 30});
  Player()->transform().SetPosition({25, 1, 25});
  world.Step();
  // Read after the step, since a frame of physics may have shifted the car from where it was put.
  const engine::Vector3 carAt = car->transform().Position();
  engine::LogCapture log;
  GlobalEvents::OnRespawnPressed();
  EXPECT_TRUE(log.Contains("No garage place to respawn the car car_nowhere at"));
  EXPECT_TRUE(Near(car->transform().Position(), carAt));
  EXPECT_TRUE(Near(Player()->transform().Position(), {25, 1, 25}));
}

TEST_F(GameControllerTest, AMarkerMadeBeforeTheDriverFindsItsMaps) {
  // Inserted at the front of the object list, so the marker is created ahead of the driver and has
  // to be connected to the maps once they are known.
  Load([](engine::Json& scene) {
    engine::Json marker = {{"name", "EarlyMarker"},
                           {"components", engine::Json::array({{{"type", "PlaceMapProjectable"}, {"applyToAllMaps", true}}})}};
    scene["objects"].insert(scene["objects"].begin(), marker);
  });
  auto* map = Find("Map").GetComponent<InteractiveMap>();
  auto* marker = Find("EarlyMarker").GetComponent<PlaceMapProjectable>();
  ASSERT_EQ(gc->Maps().size(), 1u);
  EXPECT_EQ(gc->Maps()[0].Get(), map);
  // One entry for the scene's one map, although the marker itself names none.
  EXPECT_EQ(marker->additionalMaps.size(), 1u);
  EXPECT_TRUE(marker->IsProjeted());
  EXPECT_NE(map->MarkerObject(*marker), nullptr);
}

// The stored in-car flag is on, so a start on foot here comes from the missing place and not from
// the flag.
TEST_F(GameControllerTest, WithNoPlaceForAnyCarTheStartLeavesThePlayerOnFoot) {
  GameController::SetPlayerInCarSaved(true);
  engine::LogCapture log;
  Load([](engine::Json& scene) {
    engine::Json kept = engine::Json::array();
    // Every object but the garage is copied over. The empty default of value() keeps objects that
    // have no name.
    for (auto& o : scene["objects"])
      if (o.value("name", "") != "Garage") kept.push_back(o);
    scene["objects"] = kept;
  });
  EXPECT_TRUE(log.Contains("Cannot find place of the car: car_priora"));
  EXPECT_TRUE(log.Contains("the player starts on foot"));
  EXPECT_FALSE(gc->CurrentCar);
  EXPECT_FALSE(gc->IsPlayerInCar());
  EXPECT_TRUE(Player()->ActiveSelf());
  EXPECT_TRUE(gc->fpsCanvas->gameObject().ActiveSelf());
  EXPECT_FALSE(gc->carCamera->gameObject().ActiveSelf());

  // Buttons and respawn have no car to act on.
  gc->OnRightBlinkerEnabled(true);
  gc->OnHornEnabled(true);
  GlobalEvents::OnRespawnPressed();
  // Runs past the one-second damage notice, so that step is also taken without a car.
  world.StepSeconds(1.2f);
  EXPECT_FALSE(gc->CurrentCar);
}

// The in-car flag is on, yet the tutorial must win and put the player on foot at the spawn.
TEST_F(GameControllerTest, ANewPlayerStartsOnFootInTheTutorialAndTheNoticeWaitsForItsEnd) {
  GameController::SetPlayerInCarSaved(true);
  std::vector<BaseMission*> started;
  // Subscribed before Load, because the tutorial starts during the first frame.
  GlobalEvents::onMissionStart.Subscribe([&](BaseMission* m) { started.push_back(m); });
  EndedMission* tutorial = nullptr;
  EndedMission* other = nullptr;
  GameTutorialMission* guided = nullptr;
  MissionUI* display = nullptr;
  // The missions are made and assigned before that first frame, when the driver decides whether to
  // run the tutorial.
  Load({}, [&] {
    tutorial = &engine::GameObject::Create("Tutorial")->AddComponent<EndedMission>();
    tutorial->missionID = "first_tutorial";
    other = &engine::GameObject::Create("Other")->AddComponent<EndedMission>();
    other->missionID = "other";
    display = &engine::GameObject::Create("GuidedUI")->AddComponent<MissionUI>();
    guided = &engine::GameObject::Create("Guided")->AddComponent<GameTutorialMission>();
    guided->ui = display;
    gc->tutorialMission = tutorial;
    gc->gameTutorialMission = guided;
  });
  EXPECT_EQ(started, std::vector<BaseMission*>{tutorial});
  EXPECT_FALSE(gc->IsPlayerInCar());
  EXPECT_TRUE(Player()->ActiveSelf());
  EXPECT_TRUE(Near(Player()->transform().Position(), Find("Garage/Spawn").transform().Position()));

  engine::GameObject& notice = Find("Notices/DamageNotice");
  // Twice the usual one-second delay, so a notice not held back by the tutorial would already be
  // up.
  world.StepSeconds(2);
  EXPECT_FALSE(notice.ActiveSelf());
  // Completing another mission must not release the notice.
  Mission::onComplete.Raise(other);
  world.StepSeconds(2);
  EXPECT_FALSE(notice.ActiveSelf());

  // The first tutorial done: the notice a second later, the guided tutorial five seconds after
  // the notice is answered.
  Mission::onComplete.Raise(tutorial);
  world.StepSeconds(0.9f);
  EXPECT_FALSE(notice.ActiveSelf());
  world.StepSeconds(0.2f);
  ASSERT_TRUE(notice.ActiveSelf());
  // The five seconds are counted from this answer, not from the notice appearing: 4.9 s is too
  // early, 5.1 s is enough.
  notice.GetComponent<CarDamagePopup>()->EnableCarDamage(true);
  world.StepSeconds(4.9f);
  EXPECT_EQ(display->attachedMission.Get(), nullptr);
  world.StepSeconds(0.2f);
  EXPECT_EQ(display->attachedMission.Get(), guided);  // its entry offered

  // Heard once only.
  display->AttachMission(nullptr);
  Mission::onComplete.Raise(tutorial);
  world.StepSeconds(7);
  EXPECT_EQ(display->attachedMission.Get(), nullptr);
}

// Same path as a normal offer, except that the guided tutorial's display is already busy when the
// wait ends.
TEST_F(GameControllerTest, TheGuidedTutorialIsNotOfferedWhileItsDisplayShowsAMission) {
  EndedMission* tutorial = nullptr;
  GameTutorialMission* guided = nullptr;
  MissionUI* display = nullptr;
  Load({}, [&] {
    tutorial = &engine::GameObject::Create("Tutorial")->AddComponent<EndedMission>();
    display = &engine::GameObject::Create("GuidedUI")->AddComponent<MissionUI>();
    guided = &engine::GameObject::Create("Guided")->AddComponent<GameTutorialMission>();
    guided->ui = display;
    gc->tutorialMission = tutorial;
    gc->gameTutorialMission = guided;
  });
  auto& running = engine::GameObject::Create("Running")->AddComponent<EndedMission>();
  // Marks the display as showing a running mission; attachedMission stays empty, so the final
  // check can tell whether an offer was made.
  display->ActiveMission.Reset(&running);
  Mission::onComplete.Raise(tutorial);
  world.StepSeconds(1.1f);
  Find("Notices/DamageNotice").GetComponent<CarDamagePopup>()->EnableCarDamage(false);
  // Just past the five-second wait after the answer, when the offer would have come.
  world.StepSeconds(5.1f);
  EXPECT_EQ(display->attachedMission.Get(), nullptr);
}

// Covers three sources of interstitials in a row against one growing list, so the expected count
// goes 1, 2, 3.
TEST_F(GameControllerTest, LeavingAServiceOnlinePlayOrTheSceneAsksForAnInterstitialOfTheOrder) {
  Load();
  auto& services = engine::GameObject::Create("Service")->AddComponent<TestService>();
  services.SetPlayerInServiceTrigger(true);
  // Replaces the scene's own services, leaving just the one whose trigger was set.
  gc->carServices = {engine::Ref<CarServiceBase>(&services)};
  gc->ExitFromServicesTriggers();
  EXPECT_FALSE(services.isPlayerInServiceTrigger());
  // True only for exactly n requests, each of the order's type and each ignoring the ads timer, so
  // one stray request fails it.
  auto ordered = [](std::size_t n) {
    const auto& asked = LocalAdNetwork::Interstitials();
    if (asked.size() != n) return false;
    for (const auto& r : asked)
      if (r.type != AdsType::USE_ORDER || !r.ignoreAdsTimer) return false;
    return true;
  };

  CarServiceBase::onExitService.Raise(&services);
  // 1.4 s is too early and 1.6 s late enough, which brackets a delay of 1.5 s.
  world.StepSeconds(1.4f);
  EXPECT_TRUE(ordered(0));
  world.StepSeconds(0.2f);
  EXPECT_TRUE(ordered(1));

  // Not while a mission runs.
  engine::GameObject::Create("Missions")->AddComponent<MissionManager>();
  // The manager has to exist before the start event, as it is what records the active mission.
  auto& mission = engine::GameObject::Create("Mission")->AddComponent<EndedMission>();
  GlobalEvents::OnMissionStart(&mission);
  ASSERT_EQ(MissionManager::Instance()->ActiveMission(), &mission);
  CarServiceBase::onExitService.Raise(&services);
  world.StepSeconds(2);
  EXPECT_TRUE(ordered(1));

  // The pause screen's disconnect ends the stay online, and an interstitial follows 5 s later.
  auto& online = engine::GameObject::Create("Online")->AddComponent<TestOnlineMode>();
  online.StartOnline();
  GlobalEvents::OnDisconnectMultiplayerPressed();
  // Checked before any frame runs: the end sequence begins within the event itself.
  EXPECT_EQ(online.ends, 1);
  EXPECT_FALSE(online.IsStarted());
  world.StepSeconds(4.9f);
  EXPECT_TRUE(ordered(1));
  world.StepSeconds(0.2f);
  EXPECT_TRUE(ordered(2));

  // A scene switch leaves the room, saves and asks for one more.
  engine::net::LoopbackRoom room;
  engine::net::Network::ConnectLoopback(room);
  ASSERT_TRUE(engine::net::Network::IsConnected());
  // Leaving the room, asking for the ad and saving are all expected before the event returns, so
  // no frame is stepped before the checks.
  GlobalEvents::OnIntentToSwitchScene(1);
  EXPECT_FALSE(engine::net::Network::IsConnected());
  EXPECT_TRUE(ordered(3));
  EXPECT_TRUE(GameData::HasLocalSave());
}

// Starting in the car fills both the current and the previous car, which the first half needs.
TEST_F(GameControllerTest, ThePreviousCarBecomesCurrentAndTheTopSpeedIsWrittenWhenDisabled) {
  GameController::SetPlayerInCarSaved(true);
  Load();
  ASSERT_TRUE(gc->PreviousCar);
  // Moves the previous car into the current slot and empties its own. The second call therefore
  // moves an empty slot over, and no current car remains.
  gc->SetPreviousCarAsCurrent();
  EXPECT_TRUE(gc->CurrentCar);
  EXPECT_FALSE(gc->PreviousCar);
  gc->SetPreviousCarAsCurrent();
  EXPECT_FALSE(gc->CurrentCar);

  GameController::SetMaxReachedSpeed(80);
  // Disabling writes the maximum the driver holds, here 0, over the stored 80. Enabling reads the
  // stored value in, so with 80 set beforehand the next disable writes 80 back.
  gc->SetEnabled(false);
  EXPECT_EQ(GameController::MaxReachedSpeed(), 0);  // the run's own maximum
  GameController::SetMaxReachedSpeed(80);
  gc->SetEnabled(true);
  gc->SetEnabled(false);
  EXPECT_EQ(GameController::MaxReachedSpeed(), 80);
}

}  // namespace
