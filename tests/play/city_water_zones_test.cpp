// The city's volumes with the player's car: the extra district's zones load and unload it once
// each, and the lake drowns a player who stays in the car under water until the death screen's
// continue puts the car back at its place.
#include <gtest/gtest.h>

#include "core/gui_group.h"
#include "core/scenes/drowning_controller.h"
#include "core/scenes/game_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/widgets/widgets.h"
#include "ownership/car_manager_v2.h"
#include "ownership/garage_place.h"
#include "tests/play/city_test_support.h"

namespace {

using city_test::CityTest;
using city_test::kExtraScene;

// Seats the player in the car before each test, so what enters a zone or the lake is the car's
// body. Teleport then carries the car from spot to spot.
class CityInCarTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    // Saved before LoadCity so that the city comes up with the player seated; the assertion below
    // stops the test if that did not happen.
    GameController::SetPlayerInCarSaved(true);
    LoadCity();
    driver_ = GameController::Instance();
    ASSERT_TRUE(driver_ && driver_->CurrentCar && driver_->IsPlayerInCar());
  }

  // Puts the car at a point, still, and lets physics see it there.
  void Teleport(const engine::Vector3& at, float seconds = 0.5f) {
    // Sets the pose directly and clears the speed, so motion from the previous spot does not carry
    // the car away from the new one.
    driver_->CurrentCar.transform->SetPositionAndRotation(at, engine::Quaternion::identity);
    driver_->CurrentCar.rigidbody->SetVelocity(engine::Vector3::zero);
    world_.StepSeconds(seconds);
  }

  GameController* driver_ = nullptr;
};

TEST_F(CityInCarTest, TheZonesLoadAndUnloadTheExtraDistrictOnceEach) {
  int loads = 0, unloads = 0;
  // Both handlers hold references to the local counters, so they must be unsubscribed before the
  // test returns. An ASSERT added in between could return early and leave them subscribed.
  auto loaded = engine::SceneManager::sceneLoaded().Subscribe([&](engine::SceneData& s, engine::LoadSceneMode) {
    loads += s.name == "play_extra";
  });
  auto unloaded = engine::SceneManager::sceneUnloaded().Subscribe([&](engine::SceneData& s) { unloads += s.name == "play_extra"; });
  const engine::Vector3 load = engine::GameObject::Find("ExtraLoadZone")->transform().Position();
  const engine::Vector3 unload = engine::GameObject::Find("ExtraUnloadZone")->transform().Position();
  // Has to lie outside both zones: each pass returns here first, which makes the next teleport a
  // fresh entry.
  const engine::Vector3 road{0, 0.2f, -20};

  Teleport({unload.x, 0.2f, unload.z});  // nothing loaded: nothing to unload
  EXPECT_FALSE(engine::SceneManager::IsSceneLoaded(kExtraScene));
  for (int pass = 0; pass < 2; ++pass) {  // the second entry finds it loaded
    Teleport(road);
    Teleport({load.x, 0.2f, load.z}, 1);
  }
  EXPECT_TRUE(engine::SceneManager::IsSceneLoaded(kExtraScene));
  EXPECT_NE(engine::GameObject::Find("ExtraDistrict"), nullptr);
  // With the visit before loading, the car enters the unload zone three times, yet unloads must
  // end at 1: only the first of these two passes finds the district loaded.
  for (int pass = 0; pass < 2; ++pass) {
    Teleport(road);
    Teleport({unload.x, 0.2f, unload.z}, 1);
  }
  EXPECT_FALSE(engine::SceneManager::IsSceneLoaded(kExtraScene));
  EXPECT_EQ(engine::GameObject::Find("ExtraDistrict"), nullptr);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(unloads, 1);
  engine::SceneManager::sceneLoaded().Unsubscribe(loaded);
  engine::SceneManager::sceneUnloaded().Unsubscribe(unloaded);
}

TEST_F(CityInCarTest, DrowningInTheLakeAndContinuingPutsTheCarBackAtItsPlace) {
  auto* drowning = world_.FindObjectOfType<DrowningController>();
  ASSERT_NE(drowning, nullptr);
  // Must name the car the player is driving, since its place is the expected position after the
  // continue.
  GaragePlace* place = world_.FindObjectOfType<CarManagerV2>()->FindPlaceOf("car_priora");
  ASSERT_NE(place, nullptr);
  const engine::Vector3 lake = engine::GameObject::Find("Lake")->transform().Position();

  Teleport({lake.x, -3.5f, lake.z}, 1);  // on the lake bed, under water
  EXPECT_TRUE(drowning->IsPlayerDrowning());
  // The checks bracket the delay: 1 + 3.5 = 4.5 s after the teleport the player is still only
  // drowning, and at 5.5 s has drowned. A changed delay must stay between these or the waits need
  // adjusting.
  world_.StepSeconds(3.5f);
  EXPECT_FALSE(drowning->IsPlayerDrowned);
  world_.StepSeconds(1);
  EXPECT_TRUE(drowning->IsPlayerDrowned);
  ASSERT_NE(engine::GameObject::Find("PauseCanvas/DeathScreen"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("PauseCanvas/DeathScreen/Restart"), nullptr) << "no mission to restart";

  ASSERT_TRUE(engine::Widgets::Click("PauseCanvas/DeathScreen/Continue"));
  world_.StepSeconds(2);
  const engine::Vector3 at = driver_->CurrentCar.transform->Position();
  // Compares x and z only, so the height at which the car rests on its wheels does not matter.
  EXPECT_LT(engine::Vector2(at.x - place->transform().Position().x, at.z - place->transform().Position().z).magnitude(), 0.2f);
  EXPECT_LT(driver_->CurrentCar.rigidbody->Velocity().magnitude(), 0.5f);
  EXPECT_FALSE(drowning->IsPlayerDrowned);
  EXPECT_FALSE(drowning->IsPlayerDrowning());
  EXPECT_EQ(engine::GameObject::Find("PauseCanvas/DeathScreen"), nullptr);
  EXPECT_TRUE(driver_->IsPlayerInCar());
}

}  // namespace
