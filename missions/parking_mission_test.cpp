#include "missions/parking_mission.h"

#include <gtest/gtest.h>

#include <cmath>

#include "car_model/car_settings.h"
#include "car_model/register_car_model.h"
#include "car_model/renderer_holder.h"
#include "city/city_life_controller.h"
#include "city/register_city.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/player_coins.h"
#include "core/register_core.h"
#include "driving/car_behaviour.h"
#include "driving/register_driving.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/register_navigation.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/register_render.h"
#include "engine/render/renderer.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/text.h"
#include "missions/i_parking_mission_ui.h"
#include "missions/mission_manager.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_ui.h"
#include "missions/parking_point.h"
#include "missions/register_missions.h"
#include "ownership/register_ownership.h"
#include "ui/traffic_settings.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// The parking display as the mission sees it: counts what it is told.
class CountingParkingUI : public MissionUI, public IParkingMissionUI {
 public:
  void OnPointChanged() override { ++pointChanges; }
  void OnHit() override { ++hits; }
  int pointChanges = 0;
  int hits = 0;
};

class ParkingMissionTest : public engine::testing::ResetFixture {
 protected:
  /// The height at which the test car rests on its wheels on the ground.
  static constexpr float REST_HEIGHT = 0.07f;

  void SetUp() override {
    ResetFixture::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterPhysicsTypes(r);
    engine::RegisterAudioTypes(r);
    engine::RegisterRenderTypes(r);
    engine::RegisterWidgetTypes(r);
    engine::RegisterNavigationTypes(r);
    RegisterCoreTypes(r);
    RegisterCarModelTypes(r);
    RegisterDrivingTypes(r);
    RegisterCityTypes(r);
    RegisterOwnershipTypes(r);
    RegisterMissionTypes(r);
    GameData::Load();
    GameState::SetCurrentCar("car_priora");

    GameObject* ground = GameObject::Create("Ground");
    auto& box = ground->AddComponent<engine::BoxCollider>();
    box.size = {200, 1, 200};
    ground->transform().SetPosition({0, -0.5f, 0});

    ownCar = CarSettings::FindCarById("car_priora")->InstantiateGameModel({60, 0.4f, 0}, {}, nullptr);
    camera = GameObject::Create("CarCamera");
    MissionSceneServices::Hooks hooks;
    hooks.currentCar = [this] { return CarManagerCar(*ownCar); };
    hooks.carCamera = [this] { return &camera->transform(); };
    MissionSceneServices::Install(std::move(hooks));

    city = &GameObject::Create("CityLife")->AddComponent<CityLifeController>();
    city->SetEnabled(false);

    GameObject* go = GameObject::Create("Parking");
    go->SetActive(false);
    mission = &go->AddComponent<ParkingMission>();
    mission->missionID = "parking_test";
    mission->contentPrefab = "Parking/course_01";
    mission->startWithPreloader = mission->endWithPreloader = false;
    mission->lockAfterComplete = 0;
    mission->doubleRewardAtFirstComplete = false;
    mission->percentChance = 0;
    mission->cityLifeEnabled = true;
    mission->cityLifeEntitiesCount = 2;
    mission->hitMask = 1;
    mission->missionTime = 600;
    GameObject* screen = GameObject::Create("ParkingUI");
    hud = &screen->AddComponent<CountingParkingUI>();
    hud->failReasonText = &GameObject::Create("FailReason")->AddComponent<engine::Text>();
    mission->ui = hud;
    go->SetActive(true);
    GameObject* manager = GameObject::Create("MissionManager");
    manager->AddComponent<MissionManager>().missions = {mission};
    GlobalEvents::onMissionEnd.Subscribe([this](BaseMission*, MissionResult r) { ends.push_back(r); });
  }
  void TearDown() override {
    MissionSceneServices::Uninstall();
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }

  // Starts the mission and waits out the preview until the first place is active.
  void StartAndHandOver() {
    mission->StartMission();
    for (int i = 0; i < 600 && !(mission->MissionPlayerCar.controller && mission->MissionPlayerCar.controller->canControl); ++i)
      world.Step();
    ASSERT_TRUE(mission->MissionPlayerCar.controller && mission->MissionPlayerCar.controller->canControl);
  }

  ParkingPoint& Point(int i) { return *mission->parkingPoints[i]; }
  engine::Rigidbody& CarBody() { return *mission->MissionPlayerCar.rigidbody; }

  // Puts the mission car at rest with its body's centre `offset` from the place's centre (in the
  // place's right and forward axes), turned `yaw` degrees from the place's way.
  void PutCar(int index, float right, float forward, float yaw) {
    ParkingPoint& p = Point(index);
    engine::Transform& car = *mission->MissionPlayerCar.transform;
    const Quaternion rotation = p.transform().Rotation() * Quaternion::Euler(0, yaw, 0);
    const Vector3 center = p.GetBounds().center;
    const Vector3 wanted = center + p.transform().Right() * right + p.transform().Forward() * forward;
    car.SetPositionAndRotation({wanted.x, REST_HEIGHT, wanted.z}, rotation);
    world.Step();
    const Vector3 body = mission->combinedChasisRenderer->bounds().center;
    car.SetPosition(car.Position() + Vector3(wanted.x - body.x, 0, wanted.z - body.z));
    CarBody().SetVelocity(Vector3::zero);
    CarBody().SetAngularVelocity(Vector3::zero);
  }

  engine::World world;
  GameObject* ownCar = nullptr;
  GameObject* camera = nullptr;
  CityLifeController* city = nullptr;
  ParkingMission* mission = nullptr;
  CountingParkingUI* hud = nullptr;
  std::vector<MissionResult> ends;
};

// The course loads, every place fits the car it brings, the preview ends in the first place.
TEST_F(ParkingMissionTest, PlacesFitTheCarAndThePreviewHandsOverToThePlayer) {
  mission->StartMission();
  world.StepSeconds(0.5f);
  ASSERT_EQ(mission->MaxPoints, 3);
  EXPECT_FALSE(mission->MissionPlayerCar.controller->canControl);
  EXPECT_EQ(city->TrafficMaxCount(), 2);
  EXPECT_EQ(city->CitizensMaxCount(), 2);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Point(i).gameObject().ActiveSelf()) << i;
  const Vector3 car = mission->carSize;
  ASSERT_GT(car.x, 1);
  for (int i = 0; i < 3; ++i) {
    const Vector3 size = Point(i).size();
    EXPECT_NEAR(size.x, car.x + 0.4f, 1e-4f);
    EXPECT_NEAR(size.z, car.z + 0.4f, 1e-4f);
    EXPECT_NEAR(size.y, 2, 1e-4f);  // the first place's box height
  }
  EXPECT_FALSE(camera->ActiveSelf());
  StartAndHandOver();
  EXPECT_TRUE(camera->ActiveSelf());
  EXPECT_TRUE(Point(0).gameObject().ActiveSelf());
  EXPECT_EQ(mission->CurrentPoint, 0);
  EXPECT_TRUE(mission->IsTimerActive());
}

// The centre may lie (P.size - car) / 1.5 from the place's centre, the car within 13 degrees of
// the place's way; ten still ticks move on, a roll starts the count again.
TEST_F(ParkingMissionTest, APlaceCountsAfterOneStillSecondInsideItFacingItsWay) {
  StartAndHandOver();
  const engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
  const struct {
    const char* what;
    float right, forward, yaw;
    bool counts;
    engine::Color colour;
  } cases[] = {
      {"0.26 m in", 0.26f, 0, 0, true, {0, 1, 0, 1}},
      {"0.26 m ahead", 0, 0.26f, 0, true, {0, 1, 0, 1}},
      {"0.28 m out", 0.28f, 0, 0, false, yellow},
      {"12 degrees right", 0, 0, 12, true, {0, 1, 0, 1}},
      {"14 degrees wrong", 0, 0, 14, false, {1, 0, 0, 1}},
      {"turned round", 0, 0, 180, false, {1, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    PutCar(0, c.right, c.forward, c.yaw);
    world.StepSeconds(0.35f);
    engine::Material* marking = Point(0).material.Get();
    ASSERT_TRUE(marking);
    const engine::Color shown = marking->GetColor("_Emission");
    EXPECT_NEAR(shown.r, c.colour.r, 1e-4f) << c.what;
    EXPECT_NEAR(shown.g, c.colour.g, 1e-4f) << c.what;
    // The car settles on its wheels within about half a second, then the second counts.
    world.StepSeconds(1.6f);
    EXPECT_EQ(mission->CurrentPoint, c.counts ? 1 : 0) << c.what;
    if (c.counts) {
      mission->OnPointChanged(0);  // back to the first place for the next case
      world.Step();
    }
  }
  // Rolling above 0.01 km/h keeps the count at zero; once still, one second more.
  PutCar(0, 0, 0, 0);
  for (int frame = 0; frame < 90; ++frame) {
    CarBody().SetVelocity({0, 0, 0.01f});
    world.Step();
  }
  EXPECT_EQ(mission->CurrentPoint, 0);
  world.StepSeconds(0.8f);
  EXPECT_EQ(mission->CurrentPoint, 0);
  world.StepSeconds(0.5f);
  EXPECT_EQ(mission->CurrentPoint, 1);
  EXPECT_TRUE(Point(1).gameObject().ActiveSelf());
  EXPECT_FALSE(Point(0).gameObject().ActiveSelf());
}

}  // namespace
