/*
 * Exercises the static marker calls in a real World, once with bare objects and once with a pooled
 * template. Each test creates its world first, since GameObject::Create and the statics are given
 * none and work on the current one. StepSeconds drives the delayed freeing, and checks at 29 s and
 * 31 s bracket the 30 s of HIDE_CACHE_TIME.
 */
#include "ui/camera_target_manager.h"

#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_registry.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/widgets/sprite.h"
#include "ui/camera_target_v2.h"
#include "ui/register_ui.h"

namespace {

using engine::GameObject;

TEST(CameraTargetManagerTest, MarkersAreShownFoundAndHiddenAsState) {
  engine::World world;
  GameObject* place = GameObject::Create("Place");
  // Without a manager nothing is shown.
  EXPECT_EQ(CameraTargetManager::ShowTarget(place->transform()), nullptr);
  EXPECT_FALSE(CameraTargetManager::HideTarget(place->transform()));

  // The calls below reach the manager through Instance() without a step in between, so
  // AddComponent has to enable it at once.
  auto& manager = GameObject::Create("Targets")->AddComponent<CameraTargetManager>();
  // Two distinct sprites let the image check prove that the caller's icon wins over defaultTarget.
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
  // The one-argument form sets no image, so not even the manager's fallback appears.
  EXPECT_EQ(second->Image(), nullptr);
  EXPECT_EQ(manager.ActiveTargets().size(), 2u);

  EXPECT_TRUE(CameraTargetManager::HideTarget(marker));
  EXPECT_FALSE(CameraTargetManager::HideTarget(marker));  // not shown any more
  EXPECT_FALSE(marker->gameObject().ActiveSelf());
  EXPECT_EQ(CameraTargetManager::FindTarget(place->transform()), second);
  // This hides the second marker, the only one left for the place.
  EXPECT_TRUE(CameraTargetManager::HideTarget(place->transform()));
  EXPECT_EQ(CameraTargetManager::FindTarget(place->transform()), nullptr);

  // Hidden markers are freed half a minute later.
  engine::Ref<CameraTargetV2> kept(second);
  // The Ref turns false once the marker is freed, where a raw pointer would dangle.
  world.StepSeconds(29);
  EXPECT_TRUE(kept);
  world.StepSeconds(2);
  EXPECT_FALSE(kept);
}

// With a template, markers are pooled copies: a hidden one waits in the pool and is handed out
// again (keeping its template-level looks), and is freed only after 30 s unused.
TEST(CameraTargetManagerTest, TemplateMarkersComeFromThePoolAndGoBackToItForHalfAMinute) {
  engine::World world;
  // The types are registered before the JSON is read, because the template names CameraTargetV2 by
  // string.
  RegisterUiTypes(engine::TypeRegistry::Global());
  auto prefab = engine::Prefab::FromJson(
      engine::ParseJson(R"({"name": "Marker", "components": [{"type": "CameraTargetV2", "DisplayDistance": false}]})"),
      "marker");
  ASSERT_NE(prefab, nullptr);
  auto& manager = GameObject::Create("Targets")->AddComponent<CameraTargetManager>();
  manager.targetTemplate = prefab.get();
  engine::Sprite fallback;
  manager.defaultTarget = &fallback;
  GameObject* place = GameObject::Create("Place");

  CameraTargetV2* first = CameraTargetManager::ShowTarget(place->transform(), "a", true, false, true, nullptr,
                                                          nullptr, true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().Parent(), &manager.transform());
  EXPECT_EQ(first->Image(), &fallback);
  EXPECT_TRUE(first->DisplayPreview);
  // The call passed true for displayDistance, yet the template's false stands.
  EXPECT_FALSE(first->DisplayDistance);  // the template's
  EXPECT_TRUE(CameraTargetManager::HideTarget(place->transform()));
  EXPECT_FALSE(first->gameObject().ActiveSelf());

  // 20 s lies within the 30 s wait, so the hidden copy is still there to be reused.
  world.StepSeconds(20);
  CameraTargetV2* again = CameraTargetManager::ShowTarget(place->transform(), "b", true, false, false, nullptr,
                                                          nullptr, true);
  EXPECT_EQ(again, first);  // the pooled copy, shown again
  EXPECT_TRUE(again->gameObject().ActiveSelf());
  EXPECT_EQ(again->transform().Parent(), &manager.transform());
  EXPECT_EQ(again->Text(), "b");
  // Passing false for showPreview must clear the flag the first showing left set on this same
  // object.
  EXPECT_FALSE(again->DisplayPreview);

  engine::Ref<CameraTargetV2> kept(again);
  EXPECT_TRUE(CameraTargetManager::HideTarget(again));
  // The wait counts from the second hide. This step ends 49 s after the first one, so a timer left
  // over from it would have freed the marker already.
  world.StepSeconds(29);
  EXPECT_TRUE(kept);
  world.StepSeconds(2);
  EXPECT_FALSE(kept);
}

}  // namespace
