// The online mission manager's own steps: the speed cameras' groups hidden and shown, and each
// mission linked to the first screen of its exact type.
#include "online/play/online_mission_manager.h"

#include <gtest/gtest.h>

#include "city/speed_camera_trigger.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "missions/mission_ui.h"
#include "online/play/online_free_ride_race.h"
#include "online/play/online_free_ride_race_ui.h"

namespace {

class OnlineMissionManagerTest : public engine::testing::ResetFixture {
 protected:
  engine::World world;
};

// The manager and its screens are built by hand in one world, with no scene loaded, so the order
// in which objects are created here is part of the setup.
TEST_F(OnlineMissionManagerTest, HidesTheSpeedCameraGroupsAndGivesEachMissionItsScreenType) {
  // The camera group has to exist before the manager is added: the size check below follows
  // AddComponent directly, and nothing in the test fills the list. The entry is the parent
  // "SpeedCameras", not the object that carries the trigger.
  engine::GameObject* cameras = engine::GameObject::Create("SpeedCameras");
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  camera->transform().SetParent(&cameras->transform(), false);
  camera->AddComponent<engine::BoxCollider>();
  camera->AddComponent<SpeedCameraTrigger>();
  auto& manager = engine::GameObject::Create("OnlineMissions")->AddComponent<OnlineMissionManager>();
  ASSERT_EQ(manager.hideObjectsWhenRegistered.size(), 1u);
  manager.OnRegisterToMission();
  EXPECT_FALSE(cameras->ActiveSelf());
  manager.SetObjectsActive(true);
  EXPECT_TRUE(cameras->ActiveSelf());

  auto& race = engine::GameObject::Create("race_400")->AddComponent<OnlineFreeRideRace>();
  manager.missions.emplace_back(&race);
  auto& general = engine::GameObject::Create("MissionScreen")->AddComponent<MissionUI>();
  auto& raceScreen = engine::GameObject::Create("RaceScreen")->AddComponent<OnlineFreeRideRaceUI>();
  // A plain MissionUI is no match for a race, so its screen stays empty instead of falling back to
  // the general one.
  manager.SetUI({&general});
  EXPECT_EQ(race.ui.Get(), nullptr);
  // The race screen is found although it comes second in the list.
  manager.SetUI({&general, &raceScreen});
  EXPECT_EQ(race.ui.Get(), &raceScreen);
  EXPECT_EQ(race.RaceUI(), &raceScreen);
}

}  // namespace
