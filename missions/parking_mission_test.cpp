#include "missions/missions_test_types.h"
#include "missions/parking_mission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "car_model/car_settings.h"
#include "car_model/gas_station.h"
#include "car_model/renderer_holder.h"
#include "city/city_life_controller.h"
#include "city/trailer.h"
#include "city/trailer_connection.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/preloader_ui.h"
#include "core/player_coins.h"
#include "driving/car_behaviour.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "car_model/tuning_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "missions/i_parking_mission_ui.h"
#include "missions/mission_manager.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_ui.h"
#include "missions/parking_point.h"
#include "missions/parking_point_action.h"
#include "missions/moving_parking_car_controller.h"
#include "missions/attach_trailer_to_car_parking_point_action.h"
#include "missions/place_car_into_trailer_parking_point_action.h"
#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "engine/audio/audio_source.h"
#include "missions/countdown_controller.h"
#include "missions/count_down_camera.h"
#include "ui/traffic_settings.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// An action that counts its runs.
class CountingAction : public ParkingPointAction {
 public:
  void DoAction(Mission&, CarManagerCar&) override { ++*runs; }
  /// Outlives the course, which the end destroys.
  int* runs = nullptr;
};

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
    test_missions::RegisterTypes(test_missions::WithCityLife::Yes);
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

engine::Collider& ColliderAt(GameObject& root, const char* path) {
  engine::Transform* t = root.transform().Find(path);
  EXPECT_TRUE(t) << path;
  return *t->GetComponent<engine::Collider>();
}

// Hits of the mission car on hitMask layers count, at most one per half second; the third of
// maxHits 3 fails the run with the hits' fail reason.
TEST_F(ParkingMissionTest, HitsCountOncePerHalfSecondAndTheLastOneFails) {
  StartAndHandOver();
  Vexa_CarControllerV3* car = mission->MissionPlayerCar.controller.Get();
  engine::Collider& self = *mission->MissionPlayerCar.gameObject->GetComponent<engine::Collider>();
  engine::Collider& cone = ColliderAt(*mission->missionContent, "Obstacles/ConeA");
  GameObject* walker = GameObject::Create("Walker");
  walker->SetLayer(11);
  engine::Collider& unmasked = walker->AddComponent<engine::BoxCollider>();
  Vexa_CarControllerV3* other = ownCar->GetComponent<Vexa_CarControllerV3>();
  const auto hit = [&](Vexa_CarControllerV3* by, engine::Collider& with) {
    Vexa_CarControllerV3::onCollision.Raise(by, engine::Collision(&with, &self, {}, Vector3::zero, Vector3::zero));
  };
  hit(car, cone);
  EXPECT_EQ(mission->HitsCount, 1);
  world.StepSeconds(0.3f);
  hit(car, cone);
  EXPECT_EQ(mission->HitsCount, 1);  // the same contact
  world.StepSeconds(0.6f);
  hit(other, cone);
  hit(car, unmasked);
  EXPECT_EQ(mission->HitsCount, 1);  // another car, a layer outside the mask
  hit(car, cone);
  EXPECT_EQ(mission->HitsCount, 2);
  EXPECT_TRUE(ends.empty());
  // The finish fades a cover in for longer than the hit protection.
  GameObject* cover = GameObject::Create("Cover");
  auto& fader = cover->AddComponent<GUIGroup>();
  fader.fadeDuration = 0.8f;
  cover->AddComponent<PreloaderUI>().guiGroup = &fader;
  hud->preloaderUI = &fader;
  mission->endWithPreloader = true;
  world.StepSeconds(0.6f);
  hit(car, cone);
  EXPECT_EQ(mission->HitsCount, 3);
  EXPECT_EQ(hud->hits, 3);
  // A contact while the lost run's cover fades in is no hit: the hits left stay at 0.
  world.StepSeconds(0.6f);
  hit(car, cone);
  EXPECT_EQ(mission->HitsCount, 3);
  EXPECT_EQ(hud->hits, 3);
  world.StepSeconds(1.5f);
  EXPECT_EQ(ends, std::vector<MissionResult>{MissionResult::FAILURE});
  EXPECT_EQ(hud->failReasonText->text, "label_too_many_hits");
  // The run is over: the counters are back, the car and the collision handler gone.
  EXPECT_EQ(mission->HitsCount, 0);
  EXPECT_EQ(mission->CurrentPoint, 0);
  EXPECT_TRUE(ownCar->ActiveSelf());
}

// Parking in every place wins; every place but the last plays the checkpoint sound at 0.9 and
// runs its actions; the last does neither. The reward adds the car group's coins; after the end
// the city's maxima are the traffic setting's again and the course's no-spawn boxes are gone.
TEST_F(ParkingMissionTest, TheLastPlaceWinsWithoutSoundOrActionsAndTheCityComesBack) {
  ParkingMissionConfig::Config group;
  group.name = "compact";
  group.cars = {"car_priora"};
  group.additionalReward = 250;
  ParkingMission::config().configs = {group};
  PlayerCoins::SetCoins(0);
  StartAndHandOver();
  EXPECT_FALSE(city->customObstaclesData.empty());
  EXPECT_TRUE(GasStation::OnlineMode());  // refuelling from inside the car while parking
  int runs[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) Point(i).gameObject().AddComponent<CountingAction>().runs = &runs[i];
  GlobalAudioSystemConfig* audio = GlobalAudioSystem::Config();
  ASSERT_TRUE(audio && audio->checkpointPassedClip);
  // A one-shot is listed while it plays: count each as it starts.
  std::vector<float> checkpoints;
  std::size_t playing = 0;
  const auto step = [&](float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      world.Step();
      std::vector<float> now;
      for (const auto& shot : GlobalAudioSystem::Instance()->guiSource->OneShots())
        if (shot.clip == audio->checkpointPassedClip) now.push_back(shot.volumeScale);
      if (now.size() > playing) checkpoints.insert(checkpoints.end(), now.begin() + playing, now.end());
      playing = now.size();
    }
  };
  EXPECT_EQ(mission->GetReward(), 5250);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(mission->CurrentPoint, i);
    PutCar(i, 0, 0, 0);
    step(1.6f);
  }
  EXPECT_EQ(ends, std::vector<MissionResult>{MissionResult::SUCCESS});
  EXPECT_EQ(runs[0], 1);
  EXPECT_EQ(runs[1], 1);
  EXPECT_EQ(runs[2], 0);
  ASSERT_EQ(checkpoints.size(), 2u);
  EXPECT_NEAR(checkpoints[0] / audio->guiVolume, 0.9f, 1e-4f);
  EXPECT_EQ(PlayerCoins::Coins(), 5250);
  EXPECT_EQ(city->TrafficMaxCount(), TrafficSettings::Count());
  EXPECT_EQ(city->CitizensMaxCount(), TrafficSettings::Count());
  EXPECT_TRUE(city->customObstaclesData.empty());
  EXPECT_FALSE(GasStation::OnlineMode());
  EXPECT_FALSE(mission->MissionPlayerCar.gameObject);
  EXPECT_TRUE(ownCar->ActiveSelf());
}

// A fixed mission car is painted #FFDE00 and earns the reward alone, whatever its group adds.
TEST_F(ParkingMissionTest, AFixedCarIsYellowAndEarnsTheRewardAlone) {
  ParkingMissionConfig::Config group;
  group.cars = {"car_priora", "car_sedan"};
  group.additionalReward = 250;
  ParkingMission::config().configs = {group};
  mission->customMissionCar = true;
  mission->missionCar = "car_sedan";
  StartAndHandOver();
  const engine::Color colour = mission->MissionPlayerCar.tuningController->currentState.chasisColor;
  EXPECT_NEAR(colour.r, 1, 1e-3f);
  EXPECT_NEAR(colour.g, 0xDE / 255.0f, 1e-3f);
  EXPECT_NEAR(colour.b, 0, 1e-3f);
  EXPECT_EQ(mission->GetReward(), 5000);
  EXPECT_EQ(mission->GetFinalReward(), 5000);
  // The measured body is the combined one, kept shown.
  EXPECT_EQ(mission->MissionPlayerCar.behaviour->chasisType, CarBehaviour::ChasisType::COMBINED);
  EXPECT_FALSE(mission->MissionPlayerCar.behaviour->dynamicChasisType);
}

// A car in no group still plays: Default places from the car, trailer places at the largest
// trailer sizes of the configuration, no additional reward.
TEST_F(ParkingMissionTest, ACarInNoGroupPlaysWithItsOwnPlacesAndNoAdditionalReward) {
  // Groups of other cars only: their largest trailer sizes, axis by axis, size the trailer places.
  ParkingMissionConfig::Config vans, trucks;
  vans.cars = {"car_van"};
  vans.additionalReward = 900;
  vans.pointSizeWithTrailer = {3, 9};
  vans.pointSizeWithLargeTrailer = {2.8f, 14};
  trucks.cars = {"car_truck"};
  trucks.pointSizeWithTrailer = {2.5f, 10};
  trucks.pointSizeWithLargeTrailer = {3.2f, 12};
  ParkingMission::config().configs = {vans, trucks};
  engine::LogCapture log;
  StartAndHandOver();
  EXPECT_TRUE(log.Contains("is in no parking group"));
  EXPECT_NEAR(Point(0).size().x, mission->carSize.x + 0.4f, 1e-4f);
  EXPECT_NEAR(Point(0).size().z, mission->carSize.z + 0.4f, 1e-4f);
  EXPECT_EQ(mission->GetReward(), 5000);
  Point(1).type = ParkingPoint::Type::WithTrailer;
  Point(2).type = ParkingPoint::Type::WithLargeTrailer;
  mission->StartRoutine(mission->CalculateSizesAndScaleParkingPointsFitToCarAsync());
  world.StepSeconds(0.5f);
  const float h = Point(0).GetBounds().size().y;
  const struct {
    int place;
    Vector3 size;
  } cases[] = {{1, {3.4f, h, 10.4f}}, {2, {3.6f, h, 14.4f}}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Point(c.place).size().x, c.size.x, 1e-4f) << c.place;
    EXPECT_NEAR(Point(c.place).size().y, c.size.y, 1e-4f) << c.place;
    EXPECT_NEAR(Point(c.place).size().z, c.size.z, 1e-4f) << c.place;
  }
}

// A cancel during the preview gives the camera back to the car camera before the car goes.
TEST_F(ParkingMissionTest, ACancelInThePreviewGivesBackTheCarCamera) {
  GameObject* countdown = GameObject::Create("Countdown");
  countdown->SetActive(false);
  auto& controller = countdown->AddComponent<CountdownController>();
  GameObject* preview = GameObject::Create("PreviewCamera");
  controller.camera = &preview->AddComponent<CountDownCamera>();
  countdown->SetActive(true);
  auto& follow = camera->AddComponent<Vexa_Camera>();
  mission->StartMission();
  world.StepSeconds(1.0f);
  ASSERT_TRUE(mission->MissionPlayerCar);
  EXPECT_TRUE(preview->ActiveSelf());
  EXPECT_FALSE(camera->ActiveSelf());
  engine::Transform* missionCar = mission->MissionPlayerCar.transform.Get();
  // When the car is given back, the car camera is on again and follows the mission car.
  engine::Transform* followed = nullptr;
  bool cameraOn = false;
  GlobalEvents::onPlayerInCarStateChanged.Subscribe([&](bool, Vexa_EnterExitCar*) {
    if (!followed) {
      followed = follow.playerCar.Get();
      cameraOn = camera->ActiveSelf();
    }
  });
  mission->FinishMission(MissionResult::CANCEL);
  world.StepSeconds(5.0f);
  EXPECT_TRUE(cameraOn);
  EXPECT_EQ(followed, missionCar);
  EXPECT_EQ(ends, std::vector<MissionResult>{MissionResult::CANCEL});
  EXPECT_FALSE(preview->ActiveSelf());
  EXPECT_TRUE(camera->ActiveSelf());
  // The delayed hand-over never comes after the end.
  EXPECT_FALSE(mission->Started());
  EXPECT_EQ(city->TrafficMaxCount(), TrafficSettings::Count());
}

// A course without an active place cannot be played: logged, finished with CANCEL.
TEST_F(ParkingMissionTest, ACourseWithoutAPlaceIsCancelled) {
  mission->contentPrefab.clear();
  engine::LogCapture log;
  mission->StartMission();
  world.StepSeconds(3.0f);
  EXPECT_TRUE(log.Contains("the course has no active parking point"));
  EXPECT_EQ(ends, std::vector<MissionResult>{MissionResult::CANCEL});
  EXPECT_FALSE(mission->Started());
  EXPECT_TRUE(ownCar->ActiveSelf());
}

// The scene binding switches the object two levels above the start trigger, and nothing
// without one.
TEST_F(ParkingMissionTest, SetMissionActiveSwitchesTheTriggersGrandparentOnly) {
  GameObject* lone = GameObject::Create("LoneTrigger");
  mission->StartTrigger = &lone->transform();
  mission->SetMissionActive(false);
  EXPECT_TRUE(lone->ActiveSelf());
  GameObject* set = GameObject::Create("Set");
  GameObject* group = GameObject::Create("Group");
  group->transform().SetParent(&set->transform(), false);
  lone->transform().SetParent(&group->transform(), false);
  mission->SetMissionActive(false);
  EXPECT_FALSE(set->ActiveSelf());
  mission->SetMissionActive(true);
  EXPECT_TRUE(set->ActiveSelf());
}

// A trailer place reached without a trailer is tested as a Default one, logged.
TEST_F(ParkingMissionTest, ATrailerPlaceWithoutATrailerIsTestedAsDefault) {
  StartAndHandOver();
  engine::LogCapture log;
  Point(0).type = ParkingPoint::Type::WithTrailer;
  mission->OnPointChanged(0);
  world.Step();
  EXPECT_TRUE(log.Contains("no trailer is hitched, place Place1 is tested as Default"));
  PutCar(0, 0, 0, 0);
  world.StepSeconds(1.6f);
  EXPECT_EQ(mission->CurrentPoint, 1);
}

// The trailer course: the second place hitches the course's trailer and loads a car onto it;
// the third is sized from the car group for the car with its trailer, and both must face its way.
TEST_F(ParkingMissionTest, TheTrailerCourseHitchesAndLoadsAtPlaceTwoAndParksWithTheTrailer) {
  ParkingMissionConfig::Config group;
  group.cars = {"car_priora"};
  group.pointSizeWithTrailer = {3, 11};
  group.pointSizeWithLargeTrailer = {3.5f, 14};
  ParkingMission::config().configs = {group};
  mission->contentPrefab = "Parking/course_trailer_01";
  StartAndHandOver();
  EXPECT_EQ(Point(2).type, ParkingPoint::Type::WithTrailer);
  EXPECT_NEAR(Point(2).size().x, 3.4f, 1e-4f);
  EXPECT_NEAR(Point(2).size().z, 11.4f, 1e-4f);
  // The mission car pulls trailers: a hitch 2.6 m behind its origin, at the height where the
  // course's trailer stands level (a pitched trailer's springs push the pair back slowly).
  TrailerConnection* hitch = mission->MissionPlayerCar.gameObject->GetComponentInChildren<TrailerConnection>();
  if (!hitch) {
    GameObject* hitchObject = GameObject::Create("Hitch");
    hitchObject->transform().SetParent(mission->MissionPlayerCar.transform.Get(), false);
    hitch = &hitchObject->AddComponent<TrailerConnection>();
  }
  hitch->transform().SetLocalPosition({0, 0.1f, -2.6f});
  engine::Ref<Trailer> trailer(mission->missionContent->transform().Find("Obstacles/Trailer")->GetComponent<Trailer>());
  ASSERT_TRUE(trailer);
  EXPECT_FALSE(trailer->IsConnected());

  PutCar(0, 0, 0, 0);
  world.StepSeconds(1.6f);
  ASSERT_EQ(mission->CurrentPoint, 1);
  EXPECT_FALSE(mission->trailerRenderer);
  PutCar(1, 0, 0, 0);
  world.StepSeconds(1.6f);
  ASSERT_EQ(mission->CurrentPoint, 2);
  EXPECT_TRUE(trailer->IsConnected());
  EXPECT_TRUE(trailer->transform().IsChildOf(*mission->MissionPlayerCar.transform));
  ASSERT_EQ(trailer->transform().Find("car_hatch(Clone)") ? 1 : 0, 1);
  engine::Transform* load = trailer->transform().Find("car_hatch(Clone)");
  EXPECT_NEAR(Vector3::Distance(load->LocalPosition(), {0, 0.85f, -3}), 0, 1e-4f);
  ASSERT_TRUE(mission->trailerRenderer);
  EXPECT_NEAR(mission->trailerSize.x, 1.8f, 1e-3f);
  EXPECT_NEAR(mission->trailerSize.z, 4, 1e-3f);

  // Car and trailer in the place, facing its way: the combined box's centre near the place's.
  // Car and trailer come to rest in the place facing its way, their combined box's centre at the
  // place's: green, and after a still second the course is won.
  PutCar(2, 0, 2.8f, 0);
  engine::Ref<ParkingPoint> last(Point(2));
  world.StepSeconds(0.5f);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->material->GetColor(ParkingPoint::MATERIAL_COLOR), (engine::Color{0, 1, 0, 1}));
  world.StepSeconds(1.5f);
  EXPECT_EQ(ends, std::vector<MissionResult>{MissionResult::SUCCESS});
}

}  // namespace
