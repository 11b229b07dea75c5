#include "ui/camera_target_manager.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/widgets/sprite.h"
#include "ui/camera_target_v2.h"

namespace {

using engine::GameObject;

TEST(CameraTargetManagerTest, MarkersAreShownFoundAndHiddenAsState) {
  engine::World world;
  GameObject* place = GameObject::Create("Place");
  // Without a manager nothing is shown.
  EXPECT_EQ(CameraTargetManager::ShowTarget(place->transform()), nullptr);
  EXPECT_FALSE(CameraTargetManager::HideTarget(place->transform()));

  auto& manager = GameObject::Create("Targets")->AddComponent<CameraTargetManager>();
  engine::Sprite fallback, icon;
  manager.defaultTarget = &fallback;
  manager.defaultColor = {0, 1, 0, 1};
  CameraTargetV2* marker = CameraTargetManager::ShowTarget(place->transform(), "free_place", false, false, false,
                                                           &icon, nullptr, false);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->target.Get(), &place->transform());
  EXPECT_EQ(marker->Text(), "free_place");
  EXPECT_EQ(marker->Image(), &icon);
  EXPECT_EQ(marker->Color, manager.defaultColor);
  EXPECT_FALSE(marker->alwaysInScreen);
  EXPECT_EQ(CameraTargetManager::FindTarget(place->transform()), marker);
  // A second marker for the same target; the first is what FindTarget gives.
  CameraTargetV2* second = CameraTargetManager::ShowTarget(place->transform());
  EXPECT_EQ(second->Image(), nullptr);
  EXPECT_EQ(manager.ActiveTargets().size(), 2u);

  EXPECT_TRUE(CameraTargetManager::HideTarget(marker));
  EXPECT_FALSE(CameraTargetManager::HideTarget(marker));  // not shown any more
  EXPECT_FALSE(marker->gameObject().ActiveSelf());
  EXPECT_EQ(CameraTargetManager::FindTarget(place->transform()), second);
  EXPECT_TRUE(CameraTargetManager::HideTarget(place->transform()));
  EXPECT_EQ(CameraTargetManager::FindTarget(place->transform()), nullptr);

  // Hidden markers are freed half a minute later.
  engine::Ref<CameraTargetV2> kept(second);
  world.StepSeconds(29);
  EXPECT_TRUE(kept);
  world.StepSeconds(2);
  EXPECT_FALSE(kept);
}

}  // namespace
