/*
 * Follows one highlight through its life: looked up, moved onto a place, hidden by a mission
 * start, disabled, destroyed and replaced. The order matters, since later steps rely on the lookup
 * cached earlier.
 */
#include "core/highlight_controller.h"

#include <gtest/gtest.h>

#include "core/global_events.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"

namespace {

using engine::GameObject;

TEST(HighlightControllerTest, FoundOnceMovedOntoAPlaceAndHiddenWhenAMissionStarts) {
  engine::World world;
  // The failed lookup must not stick: the same call finds the controller once it exists.
  EXPECT_EQ(HighlightController::Instance(), nullptr);
  GameObject* go = GameObject::Create("Highlight");
  GameObject* marker = GameObject::Create("Marker");
  marker->SetActive(false);
  auto& highlight = go->AddComponent<HighlightController>();
  highlight.highlightPlace = marker;
  EXPECT_EQ(HighlightController::Instance(), &highlight);

  GameObject* place = GameObject::Create("Place");
  place->transform().SetPositionAndRotation({3, 0, 4}, engine::Quaternion::Euler({0, 90, 0}));
  highlight.SetPositionAndRotationAndActivate(place->transform());
  EXPECT_TRUE(marker->ActiveSelf());
  EXPECT_EQ(marker->transform().Position(), place->transform().Position());
  GlobalEvents::OnMissionStart(nullptr);
  EXPECT_FALSE(marker->ActiveSelf());

  // Disabled, it no longer hears missions.
  highlight.SetActive(true);
  // Disabling unbinds the mission handler but leaves the marker as it is, so it stays visible
  // through the raise.
  highlight.SetEnabled(false);
  GlobalEvents::OnMissionStart(nullptr);
  EXPECT_TRUE(marker->ActiveSelf());

  // A destroyed highlight is replaced by the next one found.
  engine::DestroyImmediate(go);
  auto& next = GameObject::Create("Other")->AddComponent<HighlightController>();
  EXPECT_EQ(HighlightController::Instance(), &next);
}

}  // namespace
