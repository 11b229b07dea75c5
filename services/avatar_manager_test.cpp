/*
 * Drives the avatar requests with a local game service whose pictures the test supplies, stepping
 * the world's time to let the polling run. Covers waiting, sharing one sprite between requests,
 * and the removal of a second manager.
 */
#include "services/avatar_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/game_services.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

class AvatarManagerTest : public engine::testing::ResetFixture {
 protected:
  // Clears the pictures set by a test, so that a user starts without one in the next.
  void ResetGame() override { engine::LocalGameServices::Instance().Reset(); }
  engine::LocalGameServices& local = engine::LocalGameServices::Instance();
  engine::World world;
};

TEST_F(AvatarManagerTest, AnAvatarWaitsForThePlatformsImageThenComesFromTheCache) {
  std::vector<std::string> got;
  std::vector<engine::Sprite*> sprites;
  auto callback = [&](engine::Sprite* s, const std::string& user) {
    sprites.push_back(s);
    got.push_back(user);
  };
  AvatarManager::GetAvatar("rival", callback);
  AvatarManager::GetAvatar("rival", callback);  // both waiting requests get a sprite
  world.StepSeconds(9);                         // the wait has no limit
  EXPECT_TRUE(got.empty());
  local.SetUserImage("rival", engine::ProfileImage{96, 64});
  // Slightly more than one POLL_INTERVAL of 2 seconds, so both waiting routines look again at
  // least once.
  world.StepSeconds(2.1f);
  ASSERT_EQ(got, (std::vector<std::string>{"rival", "rival"}));
  ASSERT_NE(sprites[0], nullptr);
  EXPECT_EQ(sprites[0]->rect.width, 96);
  EXPECT_EQ(sprites[0]->rect.height, 64);
  EXPECT_EQ(sprites[0]->pivot, engine::Vector2(0.5f, 0.5f));
  // The same pointer, not an equal sprite: the later routine found the entry the earlier one had
  // filled.
  EXPECT_EQ(sprites[1], sprites[0]);

  AvatarManager::GetAvatar("rival", callback);
  EXPECT_EQ(got.size(), 3u);  // at once
  EXPECT_EQ(sprites[2], AvatarManager::cachedAvatars().at("rival"));
  EXPECT_EQ(world.FindObjectsOfType<AvatarManager>().size(), 1u);
}

TEST_F(AvatarManagerTest, ASecondManagerRemovesItself) {
  AvatarManager& first = AvatarManager::Instance();
  engine::GameObject::Create("AvatarManager")->AddComponent<AvatarManager>();
  // Gives the second manager's Start time to run and its object time to be destroyed.
  world.StepFrames(2);
  EXPECT_EQ(world.FindObjectsOfType<AvatarManager>().size(), 1u);
  EXPECT_EQ(&AvatarManager::Instance(), &first);
}

}  // namespace
