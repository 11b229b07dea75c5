// The demo city's outlaw pursuits on the real play scene (traffic on, real physics, a fresh store):
// the car's health under hits, the busted scene and the exits, the police joining the destination
// pursuit as its spawn points are passed, the checkpoint pursuit's course and markers, and a whole
// seed-3 destination run, escaped and busted.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "city/map_projectable.h"
#include "core/game_data.h"
#include "core/scenes/game_controller.h"
#include "core/text_localization.h"
#include "crime_missions/car_health.h"
#include "crime_missions/checkpoint_pursuit_mission.h"
#include "crime_missions/destination_pursuit_mission.h"
#include "crime_missions/outlaw_pursuit_camera.h"
#include "crime_missions/outlaw_pursuit_ui.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/physics.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/assets/scene_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "missions/race_car_controller.h"
#include "missions/race_car_v2.h"
#include "missions/race_waypoint.h"
#include "tests/play/city_test_support.h"

namespace {

constexpr int kPoliceLayer = 10;

class OutlawPursuitTest : public city_test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    Begin();
  }

  /// The city freshly loaded on seed 3, the pursuits never completed.
  void Begin() {
    GameData::SetInt("first_launch_completed", 1);
    GameController::SetPlayerInCarSaved(true);
    for (const char* id : {"outlaw_destination", "outlaw_checkpoint"}) {
      GameData::SetInt(Mission::CompletedKey(id), 0);
      GameData::SetLong(Mission::FinishedKey(id), 1);
    }
    engine::Random::InitState(3);
    ASSERT_TRUE(engine::SceneManager::LoadScene(city_test::kPlayScene));
    W().StepSeconds(2);
    driver = GameController::Instance();
    ASSERT_TRUE(driver && driver->CurrentCar && driver->IsPlayerInCar());
    ownCar = driver->CurrentCar.gameObject.Get();
    destination = Job<DestinationPursuitMission>("Missions/OutlawDestination");
    checkpoint = Job<CheckpointPursuitMission>("Missions/OutlawCheckpoint");
    ASSERT_TRUE(destination && checkpoint);
  }

  template <class T>
  T* Job(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }

  static bool HasControl(OutlawPursuit& job) {
    return job.MissionPlayerCar.controller && job.MissionPlayerCar.controller->canControl;
  }

  /// Starts the pursuit and steps through its opening flight until the chase runs.
  void StartToChase(OutlawPursuit& job) {
    job.StartMission();
    for (int i = 0; i < 900 && !(job.IsTimerActive() && HasControl(job)); ++i) W().Step();
    ASSERT_TRUE(job.IsTimerActive() && HasControl(job));
  }

  /// Holds the mission car at a place (kinematic), at the height of the given point.
  static void HoldCarAt(OutlawPursuit& job, const engine::Vector3& at) {
    job.MissionPlayerCar.rigidbody->isKinematic = true;
    job.MissionPlayerCar.rigidbody->SetVelocity({});
    job.MissionPlayerCar.transform->SetPosition(at);
  }

  /// A spawn point of the test's own, at a place.
  engine::Transform& Point(const engine::Vector3& at) {
    engine::GameObject& go = *engine::GameObject::Create("TestPoint" + std::to_string(points_++));
    go.transform().SetPosition(at);
    return go.transform();
  }

  static CarHealth* HealthOf(OutlawPursuit& job) {
    return job.MissionPlayerCar.gameObject ? job.MissionPlayerCar.gameObject->GetComponent<CarHealth>() : nullptr;
  }

  void EndRun(OutlawPursuit& job) {
    job.FinishMission(MissionResult::CANCEL);
    W().StepSeconds(3);
    job.ForceReset();
    W().StepSeconds(0.5f);
  }

  /// The world the test steps: the fixture's, or one of a test's own.
  engine::World& W() { return world ? *world : world_; }

  engine::World* world = nullptr;
  GameController* driver = nullptr;
  engine::GameObject* ownCar = nullptr;
  DestinationPursuitMission* destination = nullptr;
  CheckpointPursuitMission* checkpoint = nullptr;
  int points_ = 0;
};

TEST_F(OutlawPursuitTest, HitsCostHealthByRelativeSpeedAndMassOnceEachAndBustBelowZero) {
  // A police car of the catalogue, parked well away: its own collider and body hit the car.
  const CarState* police = CarSettings::FindCarById("car_police");
  ASSERT_NE(police, nullptr);
  engine::GameObject* model = police->InstantiateAIModel({-150, 0.1f, -120}, engine::Quaternion::identity, nullptr);
  ASSERT_NE(model, nullptr);
  W().StepFrames(2);
  auto* policeBody = model->GetComponent<engine::Rigidbody>();
  engine::Collider* policeCollider = model->GetComponent<engine::Collider>();
  ASSERT_TRUE(policeBody && policeCollider);
  EXPECT_EQ(policeCollider->gameObject().Layer(), kPoliceLayer);
  engine::GameObject& wall = *engine::GameObject::Create("Wall");
  wall.SetLayer(kPoliceLayer);
  engine::Collider& bodyless = wall.AddComponent<engine::BoxCollider>();
  auto& health = ownCar->AddComponent<CarHealth>();
  auto* ownBody = ownCar->GetComponent<engine::Rigidbody>();
  engine::Collider* ownCollider = ownCar->GetComponent<engine::Collider>();
  ASSERT_TRUE(ownBody && ownCollider);
  int destroyed = 0;
  health.onCarDestroy.Subscribe([&destroyed] { ++destroyed; });

  struct Case {
    const char* name;
    std::vector<float> speeds;
    float massFactor;
    bool withBody;
    bool counting;
    std::vector<int> healths;
    int bustedAt;  // index of the hit that busts, -1 none
  };
  const Case cases[] = {
      {"2 m/s, equal masses", {2, 2, 2}, 1, true, true, {60, 20, -20}, 2},
      {"2.5 m/s: exactly 0 is alive", {2.5f, 2.5f, 2.5f}, 1, true, true, {50, 0, -50}, 2},
      {"exactly 1 m/s", {1.0f}, 1, true, true, {100}, -1},
      {"twice the mass: 80 off", {2}, 2, true, true, {20}, -1},
      {"a collider without a body", {5}, 1, false, true, {100}, -1},
      {"after the bust", {2.5f, 2.5f, 2.5f, 2.5f}, 1, true, true, {50, 0, -50, -50}, 2},
      {"while the flight holds contacts back", {3}, 1, true, false, {100}, -1},
      {"a hit beyond the int range", {1e30f}, 1, true, true, {100 - INT_MAX}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    policeBody->mass = ownBody->mass * c.massFactor;
    health.Init(100, 1 << kPoliceLayer, nullptr, nullptr);
    health.SetDamageEnabled(c.counting);
    destroyed = 0;
    for (std::size_t i = 0; i < c.speeds.size(); ++i) {
      engine::Collision hit(c.withBody ? policeCollider : &bodyless, ownCollider, {}, {}, {0, 0, c.speeds[i]});
      health.OnCollisionEnter(hit);
      EXPECT_EQ(health.currentHealth, c.healths[i]) << i;
      EXPECT_EQ(health.IsDestroyed(), c.bustedAt >= 0 && static_cast<int>(i) >= c.bustedAt) << i;
    }
    EXPECT_EQ(destroyed, c.bustedAt >= 0 ? 1 : 0);
  }
  // Layers outside the mask do nothing; no health to fill leaves the bar empty.
  OutlawPursuitUI* screen = destination->pursuitUI();
  ASSERT_TRUE(screen && screen->health);
  health.Init(100, 1 << 3, nullptr, screen);
  health.OnCollisionEnter(engine::Collision(policeCollider, ownCollider, {}, {}, {0, 0, 5}));
  EXPECT_EQ(health.currentHealth, 100);
  EXPECT_FLOAT_EQ(screen->health->FillAmount(), 1);
  health.Init(0, 1 << kPoliceLayer, nullptr, screen);
  EXPECT_FLOAT_EQ(screen->health->FillAmount(), 0);
}

TEST_F(OutlawPursuitTest, ARealRamCountsOnceAtItsBeginningNotWhileTheCarsStayInContact) {
  StartToChase(*destination);
  CarHealth* health = HealthOf(*destination);
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(health->currentHealth, 100);
  // Rolled against the mission car from behind at about 3 m/s, then left pressing on it.
  engine::Transform& car = *destination->MissionPlayerCar.transform;
  HoldCarAt(*destination, car.Position());
  destination->Update();
  CarManagerCar police = destination->CreateOpponent(Point(car.Position() - car.Forward() * 6));
  ASSERT_TRUE(police);
  if (auto* ai = dynamic_cast<RaceCarController*>(police.aiController.Get())) ai->SetEnabled(false);
  police.rigidbody->SetVelocity(car.Forward() * 3);
  engine::LogCapture log;
  W().StepSeconds(3);
  EXPECT_EQ(log.Count("Car health "), 1);
  EXPECT_LT(health->currentHealth, 100);
  EXPECT_GE(health->currentHealth, 0);
  EndRun(*destination);
}

TEST_F(OutlawPursuitTest, BustedInFirstPersonTheSceneCirclesFiveSecondsFailsAndTheExitLeavesTheOwnCarAtTheTeleportPlace) {
  auto* camera = driver->carCamera->gameObject().GetComponent<Vexa_Camera>();
  ASSERT_NE(camera, nullptr);
  OutlawPursuitUI* screen = destination->pursuitUI();
  ASSERT_TRUE(screen && screen->healthBar && destination->pursuitCamera && destination->teleportPlace);
  StartToChase(*destination);
  // The health bar shows only in the first-person view, and follows every change.
  for (CameraMode mode : {CameraMode::FPS, CameraMode::TPS, CameraMode::FPS}) {
    camera->ChangeCameraMode(mode);
    EXPECT_EQ(screen->healthBar->ActiveSelf(), mode == CameraMode::FPS);
  }
  // One police car chasing, one already out of play: the busted stop leaves the latter alone.
  engine::Transform& car = *destination->MissionPlayerCar.transform;
  destination->maxOpponents = 1;
  destination->inactiveSpawnPoints = {engine::Ref<engine::Transform>(&Point(car.Position() + engine::Vector3(60, 0, 0))),
                                      engine::Ref<engine::Transform>(&Point(car.Position() + engine::Vector3(-40, 0, 0)))};
  W().StepFrames(20);
  ASSERT_EQ(destination->opponents.size(), 2u);
  auto* dropped = dynamic_cast<RaceCarController*>(destination->opponents[0].aiController.Get());
  auto* chasing = dynamic_cast<RaceCarController*>(destination->opponents[1].aiController.Get());
  ASSERT_TRUE(dropped && chasing);
  EXPECT_FALSE(destination->opponents[0].gameObject->ActiveSelf());

  CarHealth* health = HealthOf(*destination);
  ASSERT_NE(health, nullptr);
  health->Damage(101);
  EXPECT_EQ(camera->cameraMode, CameraMode::TPS);
  EXPECT_TRUE(destination->isWrongCameraMode);
  EXPECT_TRUE(destination->pursuitCamera->IsShown());
  EXPECT_FALSE(HasControl(*destination));
  EXPECT_FALSE(chasing->Enabled());
  EXPECT_TRUE(dropped->Enabled());
  EXPECT_EQ(screen->failReasonText->text, TextLocalization::Localize("label_busted"));
  W().StepSeconds(4.9f);
  EXPECT_FALSE(destination->Finished());
  EXPECT_TRUE(destination->Started());
  W().StepSeconds(2);  // the finish shows its cover first; with no lock the mission is offered again
  EXPECT_FALSE(destination->Started());
  EXPECT_EQ(destination->Result(), MissionResult::FAILURE);
  W().StepSeconds(1);
  EXPECT_NE(camera->cameraMode, CameraMode::TPS);
  EXPECT_FALSE(destination->isWrongCameraMode);
  EXPECT_FALSE(destination->pursuitCamera->IsShown());
  for (const CarManagerCar& police : destination->opponents) EXPECT_FALSE(police.gameObject->ActiveSelf());
  // The fail screen's exit: the scene cleared, the own car at the teleport place.
  screen->ExitMission();
  W().StepSeconds(3);
  EXPECT_TRUE(destination->opponents.empty());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
  EXPECT_LT((ownCar->transform().Position() - destination->teleportPlace->Position()).magnitude(), 1.0f);
}

TEST_F(OutlawPursuitTest, ASuccessOrACancelLeavesTheOwnCarWhereTheMissionCarStood) {
  for (MissionResult result : {MissionResult::SUCCESS, MissionResult::CANCEL}) {
    SCOPED_TRACE(MissionResultName(result));
    StartToChase(*destination);
    const engine::Vector3 at = destination->MissionPlayerCar.transform->Position() + engine::Vector3(0, 0, 30);
    HoldCarAt(*destination, at);
    W().StepFrames(2);
    destination->FinishMission(result);
    W().StepSeconds(4);
    EXPECT_EQ(destination->Result(), result);
    EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
    EXPECT_LT((ownCar->transform().Position() - at).magnitude(), 1.0f);
    EXPECT_TRUE(destination->opponents.empty());
    destination->ForceReset();
    W().StepSeconds(0.5f);
  }
}

TEST_F(OutlawPursuitTest, SpawnPointsBringOnePoliceCarEachAndAtMostMaxOpponentsChase) {
  // The police cars are held where they were made, so the distances stay as set.
  auto steps = [this](int frames) {
    for (int i = 0; i < frames; ++i) {
      W().Step();
      for (CarManagerCar& police : destination->opponents)
        if (police.rigidbody) police.rigidbody->isKinematic = true;
    }
  };
  StartToChase(*destination);
  ASSERT_TRUE(destination->opponents.empty());  // nothing within range of the start
  const engine::Vector3 base = destination->MissionPlayerCar.transform->Position();
  HoldCarAt(*destination, base);
  engine::Transform& near = Point(base + engine::Vector3(99, 0, 0));
  engine::Transform& edge = Point(base + engine::Vector3(0, 0, -100));
  engine::Transform& third = Point(base + engine::Vector3(-30, 0, 0));
  destination->inactiveSpawnPoints = {engine::Ref<engine::Transform>(&near)};
  // 99 m: one car within 20 frames, never a second however long the car stays.
  steps(20);
  EXPECT_EQ(destination->opponents.size(), 1u);
  steps(120);
  EXPECT_EQ(destination->opponents.size(), 1u);
  EXPECT_TRUE(destination->inactiveSpawnPoints.empty());
  // Exactly 100.0 m counts.
  destination->inactiveSpawnPoints = {engine::Ref<engine::Transform>(&edge)};
  steps(20);
  ASSERT_EQ(destination->activeOpponents.size(), 2u);
  // With two chasing, a third makes the farther (the one at 100 m) drop first; it never comes back.
  const engine::Ref<engine::GameObject> farther = destination->opponents[1].gameObject;
  destination->inactiveSpawnPoints = {engine::Ref<engine::Transform>(&third)};
  steps(20);
  ASSERT_EQ(destination->opponents.size(), 3u);
  EXPECT_EQ(destination->activeOpponents.size(), 2u);
  EXPECT_FALSE(farther->ActiveSelf());
  EXPECT_TRUE(destination->opponents[0].gameObject->ActiveSelf());
  steps(60);
  EXPECT_FALSE(farther->ActiveSelf());
  EndRun(*destination);
  EXPECT_FALSE(farther);  // destroyed with the others at the exit
  EXPECT_TRUE(destination->activeOpponents.empty() && destination->inactiveSpawnPoints.empty());

  // Two points in one pass with at most one chasing (0 counts as 1): the later-listed one chases.
  destination->maxOpponents = 0;
  StartToChase(*destination);
  HoldCarAt(*destination, base);
  engine::Transform& first = Point(base + engine::Vector3(20, 0, 0));
  engine::Transform& later = Point(base + engine::Vector3(50, 0, 0));
  destination->inactiveSpawnPoints = {engine::Ref<engine::Transform>(&first), engine::Ref<engine::Transform>(&later)};
  W().StepFrames(20);
  ASSERT_EQ(destination->opponents.size(), 2u);
  ASSERT_EQ(destination->activeOpponents.size(), 1u);
  EXPECT_EQ(destination->activeOpponents[0].gameObject.Get(), destination->opponents[1].gameObject.Get());
  EXPECT_LT((destination->opponents[1].transform->Position() - later.Position()).magnitude(), 3.0f);
  EXPECT_FALSE(destination->opponents[0].gameObject->ActiveSelf());
  EndRun(*destination);
  destination->maxOpponents = 2;

  // A point near the start brings its car during the opening flight; an unknown police car none.
  struct Case {
    const char* aiCar;
    std::size_t cars;
  };
  for (const Case c : {Case{"car_police", 1}, Case{"car_unknown", 0}}) {
    SCOPED_TRACE(c.aiCar);
    destination->aiCar = c.aiCar;
    engine::LogCapture log;
    destination->StartMission();
    for (int i = 0; i < 300 && !destination->MissionPlayerCar; ++i) W().Step();
    ASSERT_TRUE(destination->MissionPlayerCar);
    destination->inactiveSpawnPoints.push_back(
        engine::Ref<engine::Transform>(&Point(destination->MissionPlayerCar.transform->Position() + engine::Vector3(0, 0, 50))));
    W().StepFrames(20);
    EXPECT_FALSE(HasControl(*destination));
    EXPECT_FALSE(HealthOf(*destination)->DamageEnabled());  // no bust in the flight
    EXPECT_EQ(destination->opponents.size(), c.cars);
    EXPECT_EQ(log.Contains("no catalogue car car_unknown"), c.cars == 0);
    EndRun(*destination);
  }
  destination->aiCar = "car_police";
}

TEST_F(OutlawPursuitTest, TheCheckpointCourseMovesItsMarkersAndItsLastCheckpointWins) {
  ASSERT_TRUE(checkpoint->waypoints && checkpoint->waypoints->Count() == 5);
  checkpoint->StartMission();
  for (int i = 0; i < 300 && checkpoint->opponents.empty(); ++i) W().Step();
  ASSERT_EQ(checkpoint->opponents.size(), 2u);
  for (const CarManagerCar& police : checkpoint->opponents)
    EXPECT_FLOAT_EQ(dynamic_cast<RaceCarController*>(police.aiController.Get())->maxSpeed, 5);
  for (int i = 0; i < 900 && !(checkpoint->IsTimerActive() && HasControl(*checkpoint)); ++i) W().Step();
  for (const CarManagerCar& police : checkpoint->opponents)
    EXPECT_FLOAT_EQ(dynamic_cast<RaceCarController*>(police.aiController.Get())->maxSpeed, checkpoint->opponentMaxSpeed);
  auto* progress = dynamic_cast<RaceCarV2*>(checkpoint->MissionPlayerCar.raceCar.Get());
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->CurrentWaypoint(), 1);
  auto scale = [](const engine::Ref<RaceWaypoint>& marker) {
    auto* map = marker->GetComponentInChildren<MapProjectable>(true);
    return map ? map->markerScale : -1.0f;
  };
  engine::LogCapture log;
  for (int w = 1; w <= 4; ++w) {
    SCOPED_TRACE(w);
    HoldCarAt(*checkpoint, checkpoint->waypoints->Get(w)->Position());
    W().StepFrames(6);
    const int next = (w + 1) % 5;
    if (w < 4) {
      EXPECT_EQ(progress->CurrentWaypoint(), next);
      ASSERT_TRUE(checkpoint->currentRaceWaypoint);
      EXPECT_LT((checkpoint->currentRaceWaypoint->transform().Position() - checkpoint->waypoints->Get(next)->Position())
                    .magnitude(), 0.01f);
      EXPECT_EQ(checkpoint->currentRaceWaypoint->finish->Enabled(), next == 4);
      EXPECT_EQ(checkpoint->currentRaceWaypoint->image->Enabled(), next != 4);
      EXPECT_TRUE(checkpoint->currentRaceWaypoint->triggerModel->ActiveSelf());
      EXPECT_FLOAT_EQ(scale(checkpoint->currentRaceWaypoint), 0.7f);
      if (next == 4) {
        EXPECT_FALSE(checkpoint->nextRaceWaypoint);
      } else {
        ASSERT_TRUE(checkpoint->nextRaceWaypoint);
        EXPECT_EQ(checkpoint->nextRaceWaypoint->finish->Enabled(), next == 3);
        EXPECT_FALSE(checkpoint->nextRaceWaypoint->triggerModel->ActiveSelf());
        EXPECT_FLOAT_EQ(scale(checkpoint->nextRaceWaypoint), 0.35f);
      }
      EXPECT_FALSE(checkpoint->Finished());
    }
  }
  EXPECT_EQ(log.Count("Waypoint changed "), 4);
  EXPECT_TRUE(log.Contains("Mission [OutlawCheckpoint] : Waypoint changed 2"));
  EXPECT_TRUE(log.Contains("Mission [OutlawCheckpoint] : Waypoint changed 0"));
  W().StepSeconds(3);
  EXPECT_TRUE(checkpoint->Finished());
  EXPECT_EQ(checkpoint->Result(), MissionResult::SUCCESS);
  EXPECT_FALSE(checkpoint->currentRaceWaypoint);
  EXPECT_FALSE(checkpoint->nextRaceWaypoint);
  checkpoint->ForceReset();
  W().StepSeconds(0.5f);

  // A course of one waypoint cannot be driven: logged and cancelled.
  engine::GameObject& shortCourse = *engine::GameObject::Create("ShortCourse");
  auto& container = shortCourse.AddComponent<Vexa_AIWaypointsContainer>();
  container.waypoints.push_back(engine::Ref<engine::Transform>(&Point({-200, 0, 100})));
  checkpoint->waypoints.Reset(&container);
  log.Clear();
  checkpoint->StartMission();
  W().StepSeconds(3);
  EXPECT_TRUE(log.Contains("at least 2 are needed: cancelled"));
  EXPECT_EQ(checkpoint->Result(), MissionResult::CANCEL);
  EXPECT_FALSE(checkpoint->MissionPlayerCar);
}

// A whole destination run on seed 3: the mission car is carried along the route (held kinematic,
// so the run is the same every time), the police and the traffic drive for real.
class DestinationRunTest : public OutlawPursuitTest {
 protected:
  struct Record {
    std::vector<std::string> lines;  // the mission's log
    std::vector<std::string> police;  // every police car's place, once a second
    std::size_t mostChasing = 0;
    bool reached = false;
  };

  /// Carries the car through the points at speed (m/s); stops early when the run ends.
  Record Drive(const std::vector<engine::Vector3>& route, float speed, float waitAtEnd) {
    Record r;
    engine::LogCapture log;
    StartToChase(*destination);
    engine::Transform& car = *destination->MissionPlayerCar.transform;
    HoldCarAt(*destination, car.Position());
    double nextSample = 0;
    auto frame = [&] {
      W().Step();
      r.mostChasing = std::max(r.mostChasing, destination->activeOpponents.size());
      if (engine::Time::time() >= nextSample) {
        nextSample = engine::Time::time() + 1;
        std::string places;
        for (const CarManagerCar& police : destination->opponents)
          if (police.transform)
            places += engine::Format("({0:0.00}, {1:0.00}) ", police.transform->Position().x, police.transform->Position().z);
        r.police.push_back(places);
      }
    };
    for (const engine::Vector3& goal : route) {
      while (destination->Started() && destination->MissionPlayerCar.transform && !HealthOf(*destination)->IsDestroyed()) {
        engine::Transform& t = *destination->MissionPlayerCar.transform;
        engine::Vector3 to = goal - t.Position();
        to.y = 0;
        const float step = speed * engine::Time::fixedDeltaTime();
        if (to.magnitude() <= step) break;
        t.SetPositionAndRotation(t.Position() + to.normalized() * step, engine::Quaternion::LookRotation(to));
        frame();
      }
    }
    r.reached = destination->Started();
    for (float waited = 0; waited < waitAtEnd && destination->Started(); waited += engine::Time::deltaTime()) frame();
    W().StepSeconds(3);
    for (const engine::LogEntry& e : log.Entries())
      if (e.message.rfind("Mission [OutlawDestination]", 0) == 0 || e.message.rfind("Car health", 0) == 0)
        r.lines.push_back(e.message);
    return r;
  }

  static int Count(const Record& r, const std::string& text) {
    int n = 0;
    for (const std::string& line : r.lines) n += line.find(text) != std::string::npos;
    return n;
  }

  // Up the west street, then over the open rim, clear of the corner's and the road post's queues.
  const std::vector<engine::Vector3> escape{{-197.5f, 0.1f, 165}, {-207, 0.1f, 212}, {-190, 0.1f, 226},
                                            {-80, 0.1f, 228}, {-70, 0.1f, 230}};
};

TEST_F(DestinationRunTest, OnSeedThreeTheCarEscapesToTheHideoutAndTwoRunsAreTheSame) {
  const Record first = Drive(escape, 22, 10);
  EXPECT_EQ(destination->Result(), MissionResult::SUCCESS);
  EXPECT_GE(Count(first, "Police car joined at Point"), 3);
  EXPECT_GE(Count(first, "Police car dropped out"), 1);
  EXPECT_EQ(first.mostChasing, 2u);
  EXPECT_EQ(Count(first, "Busted"), 0);
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);

  // The same run in a world of its own, from the same seed.
  auto own = std::make_unique<engine::World>();
  world = own.get();
  Begin();
  const Record second = Drive(escape, 22, 10);
  EXPECT_EQ(second.lines, first.lines);
  EXPECT_EQ(second.police, first.police);
  own.reset();
  world = nullptr;
}

TEST_F(DestinationRunTest, OnSeedThreeACarThatStopsIsRammedBustedAndLeftAtTheTeleportPlace) {
  OutlawPursuitUI* screen = destination->pursuitUI();
  ASSERT_NE(screen, nullptr);
  const Record run = Drive({{-197.5f, 0.1f, 60}}, 22, 60);
  EXPECT_EQ(Count(run, "Busted"), 1);
  EXPECT_EQ(destination->Result(), MissionResult::FAILURE);
  EXPECT_EQ(screen->failReasonText->text, TextLocalization::Localize("label_busted"));
  screen->ExitMission();
  W().StepSeconds(3);
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
  EXPECT_LT((ownCar->transform().Position() - destination->teleportPlace->Position()).magnitude(), 1.0f);
}

}  // namespace
