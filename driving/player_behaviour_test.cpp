/*
 * Checks the scan through real worlds: a player made from the prefab stands on flat ground, thumbs
 * and walls are placed around it, and time is stepped until a scan has run. The waits that expect
 * a new result exceed the scan period of 0.3333 s, so shortening them below it could read a stale
 * state.
 */
#include "driving/player_behaviour.h"

#include <gtest/gtest.h>

#include "driving/interactive_button_thumb.h"
#include "driving/player_test_support.h"
#include "driving/thumb_test_support.h"
#include "ui/camera_target_v2.h"

namespace {

using engine::Vector3;

// A layer the shipped player looks for interactive objects on.
constexpr int kInteractive = 3;

// Extends the thumb fixture with what the player prefab needs: the character types must be
// registered before a test instantiates it.
class PlayerBehaviourTest : public ThumbTest {
 protected:
  void SetUp() override {
    ThumbTest::SetUp();
    engine::RegisterCharacterTypes(engine::TypeRegistry::Global());
    Ground();
    MakeCamera();
    MakeCanvas();
  }
  /// The shipped player standing at the origin.
  PlayerBehaviour& MakeFpsPlayer(const Vector3& feet = {0, 0, 0}) {
    // The leading :: picks the shared helper, which this member's name would otherwise hide;
    // prefabs_ keeps the prefab alive for the test.
    return *::MakeFpsPlayer(prefabs_, feet).GetComponent<PlayerBehaviour>();
  }
  /// An interactive object: a small trigger carrying a thumb.
  InteractiveButtonThumb& MakeObject(const Vector3& position, int layer = kInteractive) {
    return MakeThumb<InteractiveButtonThumb>(position, nullptr, layer, [](InteractiveButtonThumb& thumb) {
      auto& box = thumb.gameObject().AddComponent<engine::BoxCollider>();
      box.size = {0.2f, 0.2f, 0.2f};
      box.isTrigger = true;
    });
  }

 private:
  std::vector<std::unique_ptr<engine::Prefab>> prefabs_;
};

TEST_F(PlayerBehaviourTest, ThumbsWithinReachShowUnlessAWallStandsBetween) {
  struct Case {
    const char* name;
    Vector3 object;
    int layer;
    const char* between;  // "", "wall" or "trigger"
    bool shown;
  } cases[] = {
      {"within reach", {0, 1, 1.5f}, kInteractive, "", true},
      {"out of reach", {0, 1, 3}, kInteractive, "", false},
      {"behind a wall", {0, 1, 1.5f}, kInteractive, "wall", false},
      {"behind a trigger", {0, 1, 1.5f}, kInteractive, "trigger", true},
      {"the thumb controller's layer", {0, 1, 1.5f}, InteractiveThumbController::THUMB_LAYER, "", false},
      {"the default layer", {0, 1, 1.5f}, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a world of its own, so ground, camera and canvas are made again and no box or
    // thumb carries over from the previous case.
    engine::World w;
    GameData::Load();
    Ground();
    MakeCamera();
    MakeCanvas();
    const std::string between = c.between;
    // The box spans z 0.75 to 0.85, between the player at z 0 and the thumb at z 1.5; as a trigger
    // it must not block, because the wall test ignores triggers.
    if (!between.empty()) MakeBox({0, 1, 0.8f}, {3, 3, 0.1f}, between == "trigger");
    PlayerBehaviour& player = MakeFpsPlayer();
    InteractiveButtonThumb& thumb = MakeObject(c.object, c.layer);
    w.StepSeconds(0.5f);
    EXPECT_EQ(thumb.IsShown(), c.shown);
    EXPECT_EQ(player.interactiveThumbs.size(), c.shown ? 1u : 0u);
  }
}

TEST_F(PlayerBehaviourTest, TheWallResultIsKeptUntilThePlayerMovesMoreThanFourTenths) {
  PlayerBehaviour& player = MakeFpsPlayer();
  InteractiveButtonThumb& thumb = MakeObject({0, 1, 1.5f});
  world.StepSeconds(0.5f);
  ASSERT_TRUE(thumb.IsShown());

  // A wall appears: the scans keep the result until the player has walked far enough.
  MakeBox({0, 1, 1}, {3, 3, 0.1f});
  // Offsets count from the start, not from the previous step. 0.35 squared is 0.1225, under 0.16,
  // so the old result holds; 0.5 gives 0.25 and the new line meets the wall at z 1. 0.6 is only
  // 0.1 from that check, so the blocked result is kept.
  struct Walk {
    float z;
    bool shown;
  } walks[] = {{0.3f, true}, {0.35f, true}, {0.5f, false}, {0.6f, false}};
  const Vector3 start = player.transform().Position();
  for (const Walk& s : walks) {
    player.transform().SetPosition(start + Vector3(0, 0, s.z));
    world.StepSeconds(0.4f);
    EXPECT_EQ(thumb.IsShown(), s.shown) << s.z;
    EXPECT_EQ(player.posState, !s.shown) << s.z;
  }
}

TEST_F(PlayerBehaviourTest, EnablingSetsTheMarkerDistanceAndDisablingHidesEverything) {
  // A value unlike the radius, so the check below shows that enabling wrote it.
  CameraTargetV2::ClosestDistance = 1.4f;
  PlayerBehaviour& player = MakeFpsPlayer();
  EXPECT_FLOAT_EQ(CameraTargetV2::ClosestDistance, player.radius);
  InteractiveButtonThumb& a = MakeObject({0, 1, 1});
  InteractiveButtonThumb& b = MakeObject({1, 1, 0});
  world.StepSeconds(0.5f);
  ASSERT_TRUE(a.IsShown() && b.IsShown());

  // An object destroyed in reach loses its entry at the next pass; the others stay.
  engine::Destroy(&b.gameObject());
  world.StepSeconds(0.4f);
  EXPECT_EQ(player.interactiveThumbs.size(), 1u);

  // Hiding happens inside the disable call, so the checks follow without stepping the world.
  player.gameObject().SetActive(false);
  EXPECT_FALSE(a.IsShown());
  EXPECT_TRUE(player.interactiveThumbs.empty());
  world.StepSeconds(1);
  EXPECT_FALSE(a.IsShown());  // no scan while the player drives
  player.gameObject().SetActive(true);
  EXPECT_FALSE(player.posState);
  world.StepSeconds(0.5f);
  EXPECT_TRUE(a.IsShown());
}

}  // namespace
