/*
 * Checks how often GetAvatar calls back, and with which sprite, using LocalGameServices. Each test
 * sets the sign-in state and the pictures, collects the sprites the callback receives, steps the
 * world so that the waiting routine can run, then compares the number of calls, their order and
 * the cache.
 */
#include "online/network_utility.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.h"
#include "engine/platform/game_services.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/sprite.h"

namespace {

class NetworkUtilityTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    utility = &engine::GameObject::Create("NetworkUtility")->AddComponent<NetworkUtility>();
    utility->imagePlaceholder = engine::Sprite::Create("placeholder", {0, 0, 8, 8}, {0.5f, 0.5f});
  }
  engine::LocalGameServices& services = engine::LocalGameServices::Instance();
  // Being a member, the world exists before SetUp creates the game object.
  engine::World world;
  NetworkUtility* utility = nullptr;
};

TEST_F(NetworkUtilityTest, ThePlaceholderComesAtOnceAndTheUserPictureLaterWhenSignedIn) {
  // Holds only if Awake has already registered the component, as Instance reads what Awake stored.
  EXPECT_EQ(NetworkUtility::Instance(), utility);
  struct Case {
    const char* name;
    bool signedIn;
    bool picture;
    int calls;      // callbacks in all
    bool pictureLast;
  };
  const Case cases[] = {
      {"signed out", false, true, 1, false},
      {"signed in, picture downloaded", true, true, 2, true},
      {"signed in, no picture yet", true, false, 1, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A fresh id for each case (rival_0, rival_1, rival_2), so no case finds a picture cached by
    // an earlier one.
    const std::string id = "rival_" + std::to_string(n++);
    services.SetSignedIn(c.signedIn);
    services.SetUserImage(id, c.picture ? std::optional<engine::ProfileImage>({64, 64}) : std::nullopt);
    std::vector<engine::Sprite*> got;
    utility->GetAvatar(id, [&](engine::Sprite* s) { got.push_back(s); });
    // ASSERT ends the test here when nothing came, since front() on an empty vector is undefined.
    ASSERT_FALSE(got.empty()) << c.name;
    EXPECT_EQ(got.front(), utility->imagePlaceholder) << c.name;
    // Three seconds allow a few looks at a POLL_INTERVAL of 1 but stay far below the 30 allowed,
    // so the case without a picture is still waiting.
    world.StepSeconds(3);
    EXPECT_EQ(static_cast<int>(got.size()), c.calls) << c.name;
    if (c.pictureLast) {
      EXPECT_NE(got.back(), utility->imagePlaceholder) << c.name;
      EXPECT_EQ(utility->imageCache.at(id), got.back()) << c.name;
      // Cached: the picture at once, once.
      std::vector<engine::Sprite*> again;
      utility->GetAvatar(id, [&](engine::Sprite* s) { again.push_back(s); });
      EXPECT_EQ(again, std::vector<engine::Sprite*>{got.back()});
    } else {
      EXPECT_EQ(utility->imageCache.count(id), 0u) << c.name;
    }
  }
}

// The cases share one cache and depend on their order: the third stores the picture of "rival",
// which the fourth then gets in a single call.
TEST_F(NetworkUtilityTest, ARoomPlayersAvatarIsTheirOwnPictureTheirIdsOrThePlaceholder) {
  services.SetSignedIn(true);
  services.SetUserImage("rival", engine::ProfileImage{32, 32});
  services.SetUserImage(services.UserId(), engine::ProfileImage{16, 16});
  auto player = [](bool local, const char* socialId) {
    engine::net::NetPlayer record;
    record.actorNumber = local ? 1 : 2;
    record.isLocal = local;
    // With a null socialId the property stays unset, which makes the player without an id.
    if (socialId) record.customProperties.Set(DrivoNetwork::NetworkPlayer::SOCIAL_ID_PROPERTY, std::string(socialId));
    return *DrivoNetwork::NetworkPlayer::With(&record);
  };
  struct Case {
    const char* name;
    DrivoNetwork::NetworkPlayer player;
    int calls;
    bool placeholderFirst;
  } cases[] = {
      {"the local player's own picture, at once and not cached", player(true, nullptr), 1, false},
      {"another player without an id", player(false, nullptr), 1, true},
      {"another player with an id: placeholder, then the picture", player(false, "rival"), 2, true},
      {"the same id again: the cached picture at once", player(false, "rival"), 1, false},
  };
  for (const Case& c : cases) {
    std::vector<engine::Sprite*> got;
    utility->GetAvatar(c.player, [&](engine::Sprite* s) { got.push_back(s); });
    world.StepSeconds(3);
    ASSERT_EQ(static_cast<int>(got.size()), c.calls) << c.name;
    EXPECT_EQ(got.front() == utility->imagePlaceholder, c.placeholderFirst) << c.name;
  }
  // Only "rival" was cached; the local player's sprite is made for the call and left out.
  EXPECT_EQ(utility->imageCache.size(), 1u);
  EXPECT_EQ(NetworkUtility::GetUserEmail(), "");  // no facade signed in here
}

}  // namespace
