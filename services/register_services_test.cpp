#include "services/register_services.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "engine/log/debug.h"
#include "engine/platform/game_services.h"
#include "engine/platform/saved_games.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "services/social_cloud.h"

namespace {

using Call = engine::LocalSavedGames::Call;

// The save manager reaching the real cloud slot through the hook the registration installs.
class CloudSaveThroughTheHookTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterServices(engine::TypeRegistry::Global());
    engine::GameObject::Create("GameSaveManager")->AddComponent<GameSaveManager>();
    // Each slot call answers after a second, so a save, being an open and then a commit, takes
    // about two.
    slots.SetDelay(1);
  }
  // These singletons and the loaded record outlive a test, so they are cleared for the next one.
  void ResetGame() override {
    engine::LocalGameServices::Instance().Reset();
    engine::LocalSavedGames::Instance().Reset();
    GameData::Unload();
  }
  engine::World world;
  engine::LocalGameServices& services = engine::LocalGameServices::Instance();
  engine::LocalSavedGames& slots = engine::LocalSavedGames::Instance();
};

TEST_F(CloudSaveThroughTheHookTest, SavesDuringACloudSaveLeadToOneMoreWithThePeriodIgnored) {
  services.SetSignedIn(true);
  engine::LogCapture log;
  GameSaveManager::Save(false);
  ASSERT_TRUE(SocialCloud::RequestInProgress());
  // The first save is still running, so these three must merge into a single waiting one.
  for (int coins : {1, 2, 3}) {
    GameData::SetInt("coins", coins);
    GameSaveManager::Save(false);
    // Each one is written locally at once.
    EXPECT_EQ(engine::KeyValueStore::Instance().GetString(GameData::FILE_NAME), GameData::ToJson()) << coins;
  }
  EXPECT_EQ(slots.Calls(Call::Open), 1);
  world.StepSeconds(2.5f);  // the first ends; the waiting one starts at once, within the period
  EXPECT_EQ(slots.Calls(Call::Open), 2);
  world.StepSeconds(2.5f);
  EXPECT_FALSE(SocialCloud::RequestInProgress());
  EXPECT_EQ(slots.Calls(Call::Commit), 2);
  // The second upload starts right after the first ends; without the ignored period it would have
  // been turned away here.
  EXPECT_EQ(log.Count("Pass autosave."), 0);
  // The waiting save carries the newest record, with 3 coins, not the one that was current when it
  // was asked for.
  EXPECT_EQ(slots.StoredBytes(SocialCloud::SAVE_NAME), GameData::Serialize());
  // Later saves within the minute stay local.
  GameData::SetInt("coins", 4);
  GameSaveManager::Save(false);
  EXPECT_EQ(log.Count("Pass autosave. Too much requests. Next save in "), 1);
  EXPECT_EQ(slots.Calls(Call::Open), 2);
}

TEST_F(CloudSaveThroughTheHookTest, SignedOutLocalSavesGoOn) {
  engine::LogCapture log;
  for (int coins : {5, 6}) {
    GameData::SetInt("coins", coins);
    GameSaveManager::Save(true);
  }
  world.StepSeconds(3);
  EXPECT_EQ(log.Count("User not authentificated. Abort saving."), 2);
  EXPECT_EQ(slots.Calls(Call::Open), 0);
  // Save returns before any state change when nobody is signed in.
  EXPECT_EQ(SocialCloud::CurrentState(), SocialCloud::State::NONE);
  // Dropping the record from memory makes the next read come from the local store.
  GameData::Unload();
  GameData::Load();
  EXPECT_EQ(GameData::GetInt("coins"), 6);
}

TEST_F(CloudSaveThroughTheHookTest, AThrowingOpenNeverLeavesAWaitingSaveStuck) {
  services.SetSignedIn(true);
  slots.SetThrows(Call::Open, true);
  GameSaveManager::Save(true);
  // The flag falls inside the failed call itself, with no step of the world, so the next save can
  // start at once.
  EXPECT_FALSE(SocialCloud::RequestInProgress());
  EXPECT_EQ(SocialCloud::CurrentState(), SocialCloud::State::SAVING_ERROR);
  slots.SetThrows(Call::Open, false);
  GameSaveManager::Save(true);
  world.StepSeconds(2.5f);
  EXPECT_EQ(SocialCloud::CurrentState(), SocialCloud::State::SAVED);
}

}  // namespace
