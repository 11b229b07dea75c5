#include "missions/distance_trigger.h"

#include <gtest/gtest.h>

#include "core/render_visibility.h"
#include "engine/object/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace {

// The marker works only while its renderer is seen: unseen at creation it starts off, and the
// watcher's changes switch it.
TEST(DistanceTriggerTest, TheMarkerWorksOnlyWhileItsRendererIsSeen) {
  engine::World world;
  engine::GameObject* zone = engine::GameObject::Create("Zone");
  zone->SetActive(false);
  auto& renderer = zone->AddComponent<engine::MeshRenderer>();
  RenderVisibility* watcher = RenderVisibility::Of(&renderer);
  ASSERT_NE(watcher, nullptr);
  auto& trigger = zone->AddComponent<DistanceTrigger>();
  trigger.rendererVisibility = watcher;
  trigger.marker = &zone->transform();
  zone->SetActive(true);
  world.Step();
  EXPECT_FALSE(watcher->IsVisible());
  EXPECT_FALSE(trigger.Enabled());
  watcher->onVisibilityChanged.Raise(true);
  EXPECT_TRUE(trigger.Enabled());
  watcher->onVisibilityChanged.Raise(false);
  EXPECT_FALSE(trigger.Enabled());
  engine::DestroyImmediate(zone);
  world.Step();
}

}  // namespace
