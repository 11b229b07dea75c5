/*
 * Runs the thumb controller in a small scene: a test makes the controller, usually a player and
 * some thumbs, moves them or raises a game event, steps the world and reads which thumbs are
 * shown. The controller is made before the thumbs, because a thumb reports to it on being enabled,
 * and distances and walls are looked at only during a step. Events and disabling act at once, so
 * those checks need no step. Cast counts and the owner map are read as well, since caching and
 * grouping cannot be seen from visibility alone.
 */
#include "driving/interactive_thumb_controller.h"

#include <gtest/gtest.h>

#include "core/global_events.h"
#include "driving/car_behaviour.h"
#include "driving/car_service_events.h"
#include "driving/interactive_button_thumb.h"
#include "driving/jewelry_lookup.h"
#include "driving/thumb_test_support.h"
#include "ui/camera_target_v2.h"

namespace {

class InteractiveThumbControllerTest : public ThumbTest {
 protected:
  void SetUp() override {
    ThumbTest::SetUp();
    MakeCamera();
    MakeCanvas();
  }
  // The lookup is installed through a static call and would carry over into later tests, so it is
  // removed here even for tests that never installed one.
  void TearDown() override {
    JewelryLookup::Uninstall();
    ThumbTest::TearDown();
  }
  /// A bare car body at position: the owner of the thumbs under it.
  static engine::Transform& MakeCarBody(const engine::Vector3& position) {
    engine::GameObject* go = engine::GameObject::Create("Car");
    go->transform().SetPosition(position);
    go->AddComponent<CarBehaviour>();
    return go->transform();
  }
};

TEST_F(InteractiveThumbControllerTest, CreationSetsTheMarkerDistanceAndReadsTheStoredInCarFlag) {
  struct Case {
    int stored;
    bool inCar;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
    // Starts from a value other than 2, so the check below proves that creating the controller
    // wrote it.
    CameraTargetV2::ClosestDistance = 1.4f;
    // Stored before the controller is made, which reads it on creation. The case of 2 shows that
    // only 1 means in a car, not any nonzero value.
    GameData::SetInt("player_in_car", c.stored);
    InteractiveThumbController& controller = MakeController();
    EXPECT_EQ(controller.inCarState, c.inCar) << c.stored;
    EXPECT_FLOAT_EQ(CameraTargetV2::ClosestDistance, 2);
    engine::Destroy(&controller.gameObject());
    world.Step();
  }
}

TEST_F(InteractiveThumbControllerTest, OnlyLayerTwelveThumbsAreManaged) {
  InteractiveThumbController& controller = MakeController();
  MakePlayer({0, 0, 0});
  auto& managed = MakeThumb<InteractiveButtonThumb>({0, 0, 1});
  auto& other = MakeThumb<InteractiveButtonThumb>({0, 0, 1}, nullptr, 0);
  world.Step();
  EXPECT_TRUE(managed.IsShown());
  EXPECT_FALSE(other.IsShown());
  EXPECT_EQ(controller.ActiveThumbs().size(), 1u);

  other.Show();  // shown by someone else: the controller never hides it
  managed.transform().SetPosition({0, 0, 3});
  other.transform().SetPosition({0, 0, 3});
  world.Step();
  EXPECT_FALSE(managed.IsShown());
  EXPECT_TRUE(other.IsShown());
  // Disabling would hide a managed thumb at once. On layer 0 the report is ignored, so this one
  // stays shown.
  other.gameObject().SetActive(false);
  EXPECT_TRUE(other.IsShown());
}

TEST_F(InteractiveThumbControllerTest, CarThumbsShareOneWallCheckTowardTheirAveragePosition) {
  // The near thumb is 1.9 m away; the car's two thumbs average 3.95 m away, behind the box.
  struct Case {
    const char* between;
    bool shown;
  };
  // The box stands at z 3, past the near thumb at 1.9 but short of the average (1.9 + 6) / 2 =
  // 3.95. The near thumb has a free line of its own and is hidden only through the shared check. A
  // trigger box does not count as a wall.
  for (const Case& c : {Case{"nothing", true}, Case{"wall", false}, Case{"trigger", true}}) {
    SCOPED_TRACE(c.between);
    // Each case has its own world, so game data, camera and canvas are set up again inside it and
    // w is stepped instead of the fixture's world.
    engine::World w;
    GameData::Load();
    MakeCamera();
    MakeCanvas();
    MakeController();
    MakePlayer({0, 1, 0});
    engine::Transform& car = MakeCarBody({0, 0, 4});
    if (std::string(c.between) != "nothing") MakeBox({0, 1, 3}, {4, 4, 0.2f}, std::string(c.between) == "trigger");
    auto& near = MakeThumb<InteractiveButtonThumb>({0, 1, 1.9f}, &car);
    MakeThumb<InteractiveButtonThumb>({0, 1, 6}, &car);
    w.StepFrames(2);
    EXPECT_EQ(near.IsShown(), c.shown);
    EXPECT_EQ(InteractiveThumbController::Instance()->OutsideThumbs().size(), 1u);
  }
}

TEST_F(InteractiveThumbControllerTest, OwnersFiveMetresAwayOrMoreKeepTheirThumbsAsTheyAre) {
  MakeController();
  MakePlayer({0, 0, 0});
  struct Case {
    float carDistance;
    bool keeps;
  };
  // The thumb is shown by hand out of range, so a controller that looks at its owner hides it.
  // That happens at 4.9; at exactly 5 the owner is already skipped, so the limit is exclusive.
  for (const Case& c : {Case{4.9f, false}, Case{5, true}, Case{8, true}}) {
    engine::Transform& car = MakeCarBody({c.carDistance, 0, 0});
    auto& thumb = MakeThumb<InteractiveButtonThumb>({c.carDistance, 0, 1}, &car);  // beyond 2 m
    thumb.Show();
    world.StepFrames(3);
    EXPECT_EQ(thumb.IsShown(), c.keeps) << c.carDistance;
  }
}

TEST_F(InteractiveThumbControllerTest, WallsAreRecomputedOnlyAfterWalkingMoreThanFourTenths) {
  InteractiveThumbController& controller = MakeController();
  engine::Transform& player = MakePlayer({0, 1, 0});
  auto& a = MakeThumb<InteractiveButtonThumb>({0, 1, 1.5f});
  MakeThumb<InteractiveButtonThumb>({1, 1, 1});
  MakeThumb<InteractiveButtonThumb>({-1, 1, 1});
  world.Step();
  // Thumbs without an owner cost one cast each, and all three are within 2 m.
  EXPECT_EQ(controller.WallCasts(), 3);
  EXPECT_TRUE(a.IsShown());

  // A wall appears between the player and thumb a; a short walk keeps the cached result.
  MakeBox({0, 1, 1}, {0.5f, 3, 0.1f});
  struct Step {
    float z;
    long casts;
    bool shown;
  };
  // The walk is measured from the last recomputation, not from the previous frame: 0.3 keeps the
  // cache, 0.5 is more than 0.4 from 0 and casts three more, and 0.8 is only 0.3 from 0.5.
  for (const Step& s : {Step{0.3f, 3, true}, Step{0.3f, 3, true}, Step{0.5f, 6, false}, Step{0.8f, 6, false}}) {
    player.SetPosition({0, 1, s.z});
    world.Step();
    EXPECT_EQ(controller.WallCasts(), s.casts) << s.z;
    EXPECT_EQ(a.IsShown(), s.shown) << s.z;
  }
}

TEST_F(InteractiveThumbControllerTest, InCarAndInServiceTheControllerLetsThumbsBe) {
  InteractiveThumbController& controller = MakeController();
  MakePlayer({0, 0, 0});
  engine::Transform& car = MakeCarBody({0, 0, 2});
  auto& carThumb = MakeThumb<InteractiveButtonThumb>({0, 0, 1}, &car);
  auto& loose = MakeThumb<InteractiveButtonThumb>({0, 0, -1});
  world.Step();
  ASSERT_TRUE(carThumb.IsShown() && loose.IsShown());

  GlobalEvents::OnPlayerInCarStateChanged(true, nullptr);
  EXPECT_TRUE(controller.inCarState);
  EXPECT_FALSE(carThumb.IsShown());
  EXPECT_FALSE(loose.IsShown());
  // The loose thumb is still 1 m away, so this step would show it again if the controller kept
  // working in a car.
  world.Step();
  EXPECT_FALSE(loose.IsShown());
  GlobalEvents::OnPlayerInCarStateChanged(false, nullptr);
  world.Step();
  EXPECT_TRUE(loose.IsShown());

  CarServiceEvents::onEnterService.Raise(nullptr);
  EXPECT_TRUE(controller.inService);
  // Now 3 m away, yet it stays shown until the service is left and a step has passed.
  loose.transform().SetPosition({0, 0, -3});
  world.Step();
  EXPECT_TRUE(loose.IsShown());
  CarServiceEvents::onExitService.Raise(nullptr);
  world.Step();
  EXPECT_FALSE(loose.IsShown());
}

TEST_F(InteractiveThumbControllerTest, RemovingHidesAndDropsEmptyOwnersButAnUnknownOwnerKeepsEverything) {
  InteractiveThumbController& controller = MakeController();
  MakePlayer({0, 0, 0});
  engine::Transform& car = MakeCarBody({0, 0, 2});
  auto& a = MakeThumb<InteractiveButtonThumb>({0, 0, 1}, &car);
  auto& b = MakeThumb<InteractiveButtonThumb>({0, 0, 1.2f}, &car);
  world.Step();
  a.gameObject().SetActive(false);
  EXPECT_FALSE(a.IsShown());
  ASSERT_EQ(controller.OutsideThumbs().size(), 1u);
  EXPECT_EQ(controller.OutsideThumbs().begin()->second.thumbs.size(), 1u);
  engine::Destroy(&b.gameObject());
  world.Step();
  EXPECT_TRUE(controller.OutsideThumbs().empty());

  // A thumb that was never registered (it joined layer 12 late) under a car nobody registered.
  engine::Transform& other = MakeCarBody({0, 0, 3});
  auto& late = MakeThumb<InteractiveButtonThumb>({0, 0, 3}, &other, 0);
  late.Show();
  late.gameObject().SetLayer(12);
  // It was enabled on layer 0 and so never registered, but its removal now counts. It must be
  // hidden without an owner entry being made for it.
  late.gameObject().SetActive(false);
  EXPECT_FALSE(late.IsShown());
  EXPECT_TRUE(controller.OutsideThumbs().empty());
  EXPECT_TRUE(controller.ActiveThumbs().empty());
}

TEST_F(InteractiveThumbControllerTest, AShowcaseFromTheInstalledLookupOwnsItsThumbs) {
  JewelryLookup::Install([](engine::Transform& from, bool includeInactive) -> engine::Transform* {
    for (engine::Transform* t = &from; t; t = t->Parent())
      if (t->gameObject().Name() == "Showcase" && (includeInactive || t->gameObject().ActiveInHierarchy())) return t;
    return nullptr;
  });
  InteractiveThumbController& controller = MakeController();
  MakePlayer({0, 0, 0});
  engine::GameObject* showcase = engine::GameObject::Create("Showcase");
  showcase->transform().SetPosition({0, 0, 1});
  auto& thumb = MakeThumb<InteractiveButtonThumb>({0, 0, 1}, &showcase->transform());
  // No step has run yet: grouping happens when the thumb registers.
  ASSERT_EQ(controller.OutsideThumbs().size(), 1u);
  EXPECT_EQ(controller.OutsideThumbs().begin()->second.owner.Get(), &showcase->transform());
  world.Step();
  EXPECT_TRUE(thumb.IsShown());
  showcase->SetActive(false);  // inactive parents still name the owner on removal
  EXPECT_FALSE(thumb.IsShown());
  EXPECT_TRUE(controller.OutsideThumbs().empty());
}

}  // namespace
