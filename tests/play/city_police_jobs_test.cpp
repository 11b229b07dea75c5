// The demo city's three police jobs on the real play scene (traffic on): each starts in the
// police car under the preview camera, hands it over after two camera cycles, and pays and moves
// its start; the accident's suspect and the hostage walk to the car and sit down; the pursuit's
// suspects are wrecked by ramming.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/player_coins.h"
#include "core/prefab_pool.h"
#include "core/spawn_points.h"
#include "core/timed_popup.h"
#include "core/scenes/game_controller.h"
#include "crime_missions/captured_hostage_place.h"
#include "crime_missions/car_accident.h"
#include "crime_missions/car_accident_mission.h"
#include "crime_missions/pursuit_camera.h"
#include "crime_missions/pursuit_mission.h"
#include "crime_missions/pursuit_mission_ui.h"
#include "crime_missions/release_hostage_mission.h"
#include "driving/button_thumb.h"
#include "driving/i_car_state_holder.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/layer_mask.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/math/random.h"
#include "ui/simple_tutorial_ui.h"
#include "missions/count_down_camera.h"
#include "missions/countdown_controller.h"
#include "missions/mission_human.h"
#include "missions/mission_manager.h"
#include "missions/mission_ui.h"
#include "missions/race_car_controller.h"
#include "tests/play/city_test_support.h"

namespace {

class PoliceJobsTest : public city_test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    GameData::SetInt("first_launch_completed", 1);
    GameController::SetPlayerInCarSaved(true);
    // Never completed: each test's first win is a first completion.
    for (const char* id : {"police_pursuit", "police_car_accident", "police_hostage"}) {
      GameData::SetInt(Mission::CompletedKey(id), 0);
      GameData::SetLong(Mission::FinishedKey(id), 1);
    }
    engine::Random::InitState(7);  // one seed, one run: whatever ran before in this process
    LoadCity();
    world_.StepSeconds(2);  // the own car settles; the missions are offered
    driver = GameController::Instance();
    ASSERT_TRUE(driver && driver->CurrentCar && driver->IsPlayerInCar());
    ownCar = driver->CurrentCar.gameObject.Get();
  }

  template <class T>
  T* Job(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }

  bool PreviewOn() const {
    CountdownController* countdown = CountdownController::Instance();
    return countdown && countdown->camera && countdown->camera->gameObject().ActiveSelf();
  }

  /// Starts the job and steps until its preview camera is on; the seconds that took.
  float StartToPreview(PoliceMission& job) {
    job.StartMission();
    float waited = 0;
    while (!PreviewOn() && waited < 5) {
      world_.Step();
      waited += engine::Time::deltaTime();
    }
    return waited;
  }

  /// Steps until the police car may be driven (at most `limit` seconds); the seconds that took.
  float UntilHandOver(PoliceMission& job, float limit = 10) {
    float waited = 0;
    while (waited < limit && !(job.MissionPlayerCar.controller && job.MissionPlayerCar.controller->canControl)) {
      world_.Step();
      waited += engine::Time::deltaTime();
    }
    return waited;
  }

  static std::string CarId(const CarManagerCar& car) { return car.stateHolder ? car.stateHolder->CarId() : ""; }

  /// Puts the police car at a place, at rest, and lets the distance checks see it.
  void PoliceCarTo(PoliceMission& job, const engine::Vector3& at, float seconds = 0.6f) {
    job.MissionPlayerCar.rigidbody->transform().SetPosition(at + engine::Vector3(0, 0.6f, 0));
    job.MissionPlayerCar.rigidbody->SetVelocity({});
    world_.StepSeconds(seconds);
  }

  int Stage(MissionHuman& human) const { return human.animator ? human.animator->GetInteger("stage") : -1; }

  GameController* driver = nullptr;
  engine::GameObject* ownCar = nullptr;
};

TEST_F(PoliceJobsTest, ThePoliceCarIsHandedOverAfterTwoPreviewCycles) {
  auto* job = Job<PursuitMission>("Missions/PolicePursuit");
  ASSERT_NE(job, nullptr);
  CountDownCamera* preview = CountdownController::Instance()->camera.Get();
  ASSERT_NE(preview, nullptr);
  for (float cycle : {2.0f, 3.0f}) {
    preview->cycleTime = cycle;
    StartToPreview(*job);
    ASSERT_TRUE(PreviewOn());
    EXPECT_EQ(CarId(job->MissionPlayerCar), "car_police");
    ASSERT_TRUE(job->MissionPlayerCar.controller);
    EXPECT_FALSE(job->MissionPlayerCar.controller->canControl);
    EXPECT_NEAR(UntilHandOver(*job), 2 * cycle, 0.05f) << cycle;
    EXPECT_FALSE(PreviewOn());
    EXPECT_TRUE(driver->carCamera->gameObject().ActiveSelf());
    job->FinishMission(MissionResult::CANCEL);
    world_.StepSeconds(3);
    job->ForceReset();
  }
}

TEST_F(PoliceJobsTest, ACancelDuringThePreviewNeverHandsTheCarOverAndTheViewEndsOnTheOwnCar) {
  auto* job = Job<CarAccidentMission>("Missions/CarAccident");
  ASSERT_NE(job, nullptr);
  StartToPreview(*job);
  world_.StepSeconds(2);
  job->ui->CloseMission();
  bool handedOver = false;
  for (int frame = 0; frame < 600; ++frame) {
    world_.Step();
    handedOver |= job->MissionPlayerCar.controller && job->MissionPlayerCar.controller->canControl;
  }
  EXPECT_FALSE(handedOver);
  EXPECT_FALSE(PreviewOn());
  EXPECT_EQ(MissionManager::Instance()->ActiveMission(), nullptr);
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
  EXPECT_TRUE(driver->carCamera->gameObject().ActiveSelf());
  // Nobody of the cancelled accident is left in the city's view.
  for (const auto& person : job->citizens) EXPECT_FALSE(person && person->gameObject().ActiveSelf());
}

TEST_F(PoliceJobsTest, TheFirstWinPaysDoubleMovesTheStartAndTheNextRunStartsThere) {
  auto* job = Job<ReleaseHostageMission>("Missions/HostageRelease");
  ASSERT_NE(job, nullptr);
  ASSERT_TRUE(job->StartTrigger && job->startTriggerPosAfterComplete);
  const engine::Vector3 moved = job->startTriggerPosAfterComplete->Position();
  EXPECT_TRUE(job->DoubleReward());
  struct Run {
    int paid;
  };
  for (const Run run : {Run{2000}, Run{1000}}) {
    const int coins = PlayerCoins::Coins();
    StartToPreview(*job);
    if (run.paid == 1000) {
      const engine::Vector3 at = job->MissionPlayerCar.transform->Position();
      EXPECT_NEAR(at.x, moved.x, 0.5f);
      EXPECT_NEAR(at.z, moved.z, 0.5f);
    }
    UntilHandOver(*job);
    job->FinishMission(MissionResult::SUCCESS);
    world_.StepSeconds(4);
    EXPECT_EQ(PlayerCoins::Coins() - coins, run.paid);
    EXPECT_NEAR((job->StartTrigger->Position() - moved).magnitude(), 0, 0.01f);
    EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
    job->ForceReset();
  }
}

// A police car made inside a wall, a kiosk or a bin cannot be driven away.
TEST_F(PoliceJobsTest, EveryPlaceAPoliceCarIsMadeAtIsClearOfSolidObjects) {
  auto* accident = Job<CarAccidentMission>("Missions/CarAccident");
  ASSERT_NE(accident, nullptr);
  std::vector<std::pair<std::string, engine::Transform*>> places;
  for (const char* path : {"Missions/PolicePursuit", "Missions/CarAccident", "Missions/HostageRelease"}) {
    auto* job = Job<PoliceMission>(path);
    ASSERT_NE(job, nullptr) << path;
    ASSERT_TRUE(job->playerCarSpawn) << path;
    places.emplace_back(std::string(path) + " spawn", job->playerCarSpawn.Get());
    if (job->startTriggerPosAfterComplete) places.emplace_back(std::string(path) + " moved", job->startTriggerPosAfterComplete.Get());
  }
  for (const auto& each : accident->carAccidents)
    places.emplace_back("accident " + each->gameObject().Name(), each->trigger.Get());
  // What moves by itself (traffic, walkers, the own car) may pass any place; the rest stays.
  const int passing = engine::LayerMask::GetMask({"Traffic", "Pedestrians"});
  for (const auto& [name, place] : places) {
    ASSERT_NE(place, nullptr) << name;
    const engine::Vector3 centre = place->Position() + place->Rotation() * engine::Vector3(0, 1.1f, 0);
    std::vector<std::string> solid;
    for (engine::Collider* c : engine::Physics::OverlapBox(centre, {1.0f, 0.6f, 2.4f}, place->Rotation(),
                                                            engine::Physics::DefaultRaycastLayers,
                                                            engine::QueryTriggerInteraction::Ignore)) {
      const engine::Rigidbody* body = c->attachedRigidbody();
      if ((passing & (1 << c->gameObject().Layer())) || (body && !body->isKinematic)) continue;
      solid.push_back(c->gameObject().Name());
    }
    EXPECT_TRUE(solid.empty()) << name << ": " << (solid.empty() ? "" : solid.front());
  }
}

TEST_F(PoliceJobsTest, TheAccidentsSuspectIsDetainedWalksToTheCarAndTheClockStartsAgain) {
  auto* job = Job<CarAccidentMission>("Missions/CarAccident");
  ASSERT_NE(job, nullptr);
  ASSERT_EQ(job->carAccidents.size(), 2u);
  struct Case {
    const char* accident;
    engine::Vector3 arrival;  // from the meeting place, along its street
    bool cancelMidWalk;
  };
  const Case cases[] = {{"NorthStreet", {14.9f, 0, 0}, false}, {"EastStreet", {0, 0, 14.9f}, false},
                        {"NorthStreet", {-14.9f, 0, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.accident) + (c.cancelMidWalk ? " cancelled" : ""));
    for (const auto& each : job->carAccidents)
      if (each->gameObject().Name() == c.accident) job->accident = each;
    job->missionTime = job->accident->missionTime;
    StartToPreview(*job);
    UntilHandOver(*job);
    ASSERT_TRUE(job->suspect);
    MissionHuman& suspect = *job->suspect;
    // A cancel takes his mission part away and may free the walker too: look at him through a Ref.
    const engine::Ref<engine::GameObject> walker(&suspect.gameObject());
    EXPECT_EQ(job->citizens.size(), job->accident->peoples.size());
    EXPECT_TRUE(job->IsTimerActive());
    EXPECT_FALSE(job->EndTrigger->gameObject().ActiveSelf());
    // Nobody can be detained before the police car is at the accident.
    EXPECT_FALSE(job->suspectThumb);
    // Arriving within 15 m stops the clock and puts the detain button on the suspect.
    const engine::Vector3 place = job->accident->missionPlace->Position();
    PoliceCarTo(*job, place + c.arrival);
    EXPECT_FALSE(job->IsTimerActive());
    ASSERT_TRUE(job->suspectThumb);
    // Held where it stopped, so passing traffic cannot shove it off the door he walks to.
    job->MissionPlayerCar.rigidbody->isKinematic = true;
    job->suspectThumb->onClick.Invoke();
    if (c.cancelMidWalk) {
      world_.StepSeconds(0.5f);
      job->ui->CloseMission();
      // Back in the pool within 1.5 s: looked at as it goes, since city life may hand the same
      // copy out again soon after.
      for (float waited = 0; waited < 1.5f && walker && walker->ActiveSelf(); waited += engine::Time::deltaTime())
        world_.Step();
      EXPECT_TRUE(!walker || !walker->ActiveSelf());
      world_.StepSeconds(20);
      MissionHuman* left = walker ? walker->GetComponent<MissionHuman>() : nullptr;
      EXPECT_TRUE(!left || !left->IsInCar());
      job->ForceReset();
      continue;
    }
    float waited = 0;
    while (!suspect.IsInCar() && waited < 30) {
      world_.StepSeconds(0.1f);
      waited += 0.1f;
    }
    ASSERT_TRUE(suspect.IsInCar());
    EXPECT_EQ(Stage(suspect), MissionHuman::STAGE_IN_CAR);
    EXPECT_TRUE(job->IsTimerActive());
    EXPECT_NEAR(job->MissionTimer(), job->missionTime, 0.2f);
    EXPECT_TRUE(job->EndTrigger->gameObject().ActiveSelf());
    job->FinishMission(MissionResult::SUCCESS);
    world_.StepSeconds(3);
    EXPECT_FALSE(suspect.IsInCar());
    // The bystanders and cars are back in the pool; the suspect walks off on his own.
    EXPECT_TRUE(job->citizens.empty());
    EXPECT_TRUE(job->trafficCars.empty());
    for (const auto& each : job->carAccidents) EXPECT_FALSE(each->gameObject().ActiveSelf());
    job->ForceReset();
  }
}

TEST_F(PoliceJobsTest, ArrestedBanditsStayArrestedTheOthersTurnAngryAndTheHostageIsSeatedOnce) {
  auto* job = Job<ReleaseHostageMission>("Missions/HostageRelease");
  ASSERT_NE(job, nullptr);
  StartToPreview(*job);
  UntilHandOver(*job);
  ASSERT_EQ(job->banditPrefabs.size(), 1u);
  ASSERT_NE(job->banditPrefabs[0], nullptr);
  ASSERT_TRUE(job->place);
  ASSERT_TRUE(job->place->hostage);
  ASSERT_EQ(job->place->bandits.size(), 3u);
  ASSERT_TRUE(job->hostage);
  ASSERT_TRUE(job->Started() && !job->Finished());
  ASSERT_EQ(job->bandits.size(), 3u);
  EXPECT_FALSE(job->EndTrigger->gameObject().ActiveSelf());
  PoliceCarTo(*job, job->missionPlace->Position() + engine::Vector3(-8, 0, 0));
  EXPECT_FALSE(job->IsTimerActive());
  MissionHuman& first = *job->bandits[0];
  MissionHuman& second = *job->bandits[1];
  MissionHuman& third = *job->bandits[2];
  job->OnBanditArrested(first);
  EXPECT_TRUE(job->banditsAngry);
  world_.StepSeconds(1);
  job->OnBanditArrested(second);
  world_.StepSeconds(6);
  EXPECT_EQ(Stage(first), MissionHuman::STAGE_ARRESTED);
  EXPECT_EQ(Stage(second), MissionHuman::STAGE_ARRESTED);
  EXPECT_EQ(Stage(third), ReleaseHostageMission::STAGE_ANGRY);
  // The one left faces the police car.
  const engine::Vector3 toCar = job->MissionPlayerCar.transform->Position() - third.transform().Position();
  const engine::Vector3 flat = engine::Vector3(toCar.x, 0, toCar.z).normalized();
  EXPECT_GT(engine::Vector3::Dot(third.transform().Forward(), flat), 0.99f);
  EXPECT_FALSE(job->thumb);
  job->OnBanditArrested(third);
  ASSERT_TRUE(job->thumb);
  EXPECT_FALSE(job->EndTrigger->gameObject().ActiveSelf());
  job->OnHostageReleased();
  job->OnHostageReleased();
  EXPECT_FALSE(job->thumb);
  float waited = 0;
  while (!job->hostageInCar && waited < 30) {
    world_.StepSeconds(0.1f);
    waited += 0.1f;
  }
  ASSERT_TRUE(job->hostageInCar);
  EXPECT_TRUE(job->hostage->IsInCar());
  EXPECT_TRUE(job->EndTrigger->gameObject().ActiveSelf());
  job->FinishMission(MissionResult::CANCEL);
  world_.StepSeconds(3);
  EXPECT_TRUE(job->bandits.empty());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
}

TEST_F(PoliceJobsTest, RammedSuspectsAreWreckedAndTheLastOneEndsThePursuitWithItsShot) {
  auto* job = Job<PursuitMission>("Missions/PolicePursuit");
  ASSERT_NE(job, nullptr);
  auto* screen = job->pursuitUI();
  ASSERT_NE(screen, nullptr);
  for (auto& suspect : job->aiCars) suspect.health = 150;
  engine::Random::InitState(7);
  StartToPreview(*job);
  UntilHandOver(*job);
  ASSERT_EQ(job->opponentCars.size(), 2u);
  for (const auto& car : job->opponentCars) EXPECT_FALSE(car.gameObject->ActiveSelf());
  // The tutorial waits while its panel is open.
  PoliceCarTo(*job, job->missionPlace->Position());
  if (job->tutorial && job->tutorial->gameObject().ActiveSelf()) job->tutorial->Hide();
  world_.StepSeconds(0.5f);
  for (const auto& car : job->opponentCars) EXPECT_TRUE(car.gameObject->ActiveSelf());
  EXPECT_TRUE(job->IsTimerActive());
  const int coins = PlayerCoins::Coins();
  for (std::size_t i = 0; i < job->opponentCars.size(); ++i) {
    auto* suspect = dynamic_cast<RaceCarController*>(job->opponentCars[i].aiController.Get());
    ASSERT_NE(suspect, nullptr);
    // Rammed from behind at 60 km/h until wrecked.
    for (int hit = 0; hit < 10 && !suspect->IsDestroyed(); ++hit) {
      engine::Transform& target = suspect->transform();
      engine::Rigidbody& police = *job->MissionPlayerCar.rigidbody;
      police.transform().SetPositionAndRotation(target.Position() - target.Forward() * 7 + engine::Vector3(0, 0.2f, 0),
                                                target.Rotation());
      police.SetVelocity(target.Forward() * 17);
      world_.StepSeconds(1);
    }
    ASSERT_TRUE(suspect->IsDestroyed()) << i;
    if (i == 0) {
      // The wreck popup; the run goes on while the other suspect drives.
      EXPECT_TRUE(screen->destroyedPopup->gameObject().ActiveSelf());
      auto* other = dynamic_cast<RaceCarController*>(job->opponentCars[1].aiController.Get());
      EXPECT_EQ(job->Finished(), other->IsDestroyed());
    }
  }
  world_.StepSeconds(0.5f);
  EXPECT_EQ(job->Result(), MissionResult::SUCCESS);
  ASSERT_TRUE(job->pursuitCamera);
  EXPECT_TRUE(job->pursuitCamera->gameObject().ActiveSelf());
  EXPECT_EQ(job->pursuitCamera->target.Get(), &job->lastDestroyedOpponent->transform());
  world_.StepSeconds(3.5f);
  EXPECT_TRUE(screen->finalPursuitUI->gameObject().ActiveSelf());
  world_.StepSeconds(3);
  EXPECT_FALSE(job->pursuitCamera->gameObject().ActiveSelf());
  EXPECT_TRUE(job->opponentCars.empty());
  EXPECT_EQ(PlayerCoins::Coins() - coins, 2000);
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
}

TEST_F(PoliceJobsTest, ASuspectWithoutACatalogueCarOrASpawnPointIsLeftOut) {
  auto* job = Job<PursuitMission>("Missions/PolicePursuit");
  ASSERT_NE(job, nullptr);
  ASSERT_EQ(job->aiSpawn->points().size(), 3u);
  // Entry 0 names no catalogue car; entries 3 and 4 have no spawn point.
  job->aiCars = {{"car_none", 0, 100}, {}, {}, {}, {}};
  StartToPreview(*job);
  UntilHandOver(*job);
  EXPECT_EQ(job->opponentCars.size(), 2u);
  EXPECT_TRUE(job->Started() && !job->Finished());
  job->FinishMission(MissionResult::CANCEL);
  world_.StepSeconds(3);
  EXPECT_TRUE(job->opponentCars.empty());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), ownCar);
}

TEST_F(PoliceJobsTest, OneSeedGivesOnePursuitAndAnotherSeedAnother) {
  auto run = [this](int seed) {
    engine::Random::InitState(seed);
    ReloadCity();
    world_.StepSeconds(2);
    auto* job = Job<PursuitMission>("Missions/PolicePursuit");
    std::vector<float> track;
    if (!job) return track;
    if (job->tutorial) {
      // Viewed once already, so every run starts its pursuit on arrival.
      job->tutorial->Show();
      job->tutorial->Hide();
    }
    StartToPreview(*job);
    UntilHandOver(*job);
    PoliceCarTo(*job, job->missionPlace->Position());
    for (int second = 0; second < 6; ++second) {
      world_.StepSeconds(1);
      for (const auto& car : job->opponentCars) {
        const engine::Vector3 at = car.transform->Position();
        track.insert(track.end(), {at.x, at.y, at.z});
      }
    }
    job->FinishMission(MissionResult::CANCEL);
    world_.StepSeconds(3);
    return track;
  };
  const std::vector<float> first = run(7);
  ASSERT_EQ(first.size(), 6u * 2 * 3);
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

}  // namespace
