/*
 * Builds a small map scene in the fixture, steps the world and compares positions, zoom or active
 * state with numbers worked out by hand. Markers are configured while inactive, because enabling
 * one is what projects it. The cases cover static and dynamic placement, the disc that holds
 * markers, category filters, a marker with its own Awake, and the pinch.
 */
#include "city/interactive_map.h"

#include <gtest/gtest.h>

#include "city/city_test_support.h"
#include "city/map_projectable.h"
#include "city/map_touch_handler.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/log/debug.h"
#include "engine/widgets/event_trigger.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/register_widgets.h"

namespace {

// A 400 x 400 m square on a 400 x 400 picture behind a 200 x 200 window.
class InteractiveMapTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    // Marker objects are copies of templates: their interface components must be known types.
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    engine::GameObject& root = Make("Map");
    // Kept inactive until the references are set, so the map's creation and enabling steps find
    // its corners and picture in place.
    root.SetActive(false);
    map = &root.AddComponent<InteractiveMap>();
    auto rect = [&](const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at = {}) {
      engine::GameObject& go = Make(name);
      go.transform().SetParent(parent, false);
      auto& rt = go.AddComponent<engine::RectTransform>();
      rt.sizeDelta = size;
      rt.anchoredPosition = at;
      return &rt;
    };
    map->maskRect = rect("Mask", &root.transform(), {200, 200});
    map->minimapRect = rect("Picture", &map->maskRect->transform(), {400, 400});
    map->container = rect("Markers", &map->minimapRect->transform(), {400, 400});
    map->positionRect = rect("Player", &map->maskRect->transform(), {10, 10});
    // World (-200, -200) in x and z pairs with picture (-200, -200), and (200, 200) with (200,
    // 200): one metre is one picture unit, and the target belongs at (50, 20).
    map->bottomLeft.pos2dTransform = &rect("BL", &map->minimapRect->transform(), {1, 1}, {-200, -200})->transform();
    map->topRight.pos2dTransform = &rect("TR", &map->minimapRect->transform(), {1, 1}, {200, 200})->transform();
    map->bottomLeft.pos3dTransform = &Make("SW", {-200, 0, -200}).transform();
    map->topRight.pos3dTransform = &Make("NE", {200, 0, 200}).transform();
    player = &Make("Target", {50, 0, 20}).transform();
    map->target = player;
    root.SetActive(true);
  }
  // Returned inactive, so a test can still set flags or a category before activation projects the
  // marker.
  MapProjectable& Marker(const char* name, engine::Vector3 at) {
    engine::GameObject& go = Make(name, at);
    go.SetActive(false);
    auto& m = go.AddComponent<MapProjectable>();
    m.mainMap = map;
    return m;
  }
  engine::RectTransform* RectOf(MapProjectable& m) {
    return map->MarkerObject(m)->GetComponent<engine::RectTransform>();
  }
  engine::World world;
  InteractiveMap* map = nullptr;
  engine::Transform* player = nullptr;
};

TEST_F(InteractiveMapTest, TheStaticMapOpensOnThePlayerAndDragsWithinItsOffset) {
  EXPECT_EQ(map->CalculateScreenPosition({50, 0, 20}), engine::Vector3(50, 20, 0));
  // Past the right edge the x distance loses its sign.
  EXPECT_EQ(map->CalculateScreenPosition({250, 0, 0}), engine::Vector3(150, 0, 0));
  world.Step();
  // The offset is the player's picture position negated, which puts his marker at the window's
  // centre.
  EXPECT_EQ(map->offset, engine::Vector2(-50, -20));
  EXPECT_EQ(map->minimapRect->anchoredPosition, engine::Vector2(-50, -20));
  EXPECT_EQ(map->positionRect->anchoredPosition, engine::Vector2::zero);
  map->SetZoomFactor(2);
  // A drag is divided by the zoom: 20 / 2 moves the offset from -50 to -40. The picture then
  // stands at -40 * 2 = -80 and the player at 50 * 2 - 80 = 20.
  map->OnMove({20, 0});
  EXPECT_EQ(map->offset, engine::Vector2(-40, -20));
  world.Step();
  EXPECT_EQ(map->minimapRect->anchoredPosition, engine::Vector2(-80, -40));
  EXPECT_EQ(map->positionRect->anchoredPosition, engine::Vector2(20, 0));
  EXPECT_EQ(map->minimapRect->transform().LocalScale(), engine::Vector3(2, 2, 2));
  // The offset's length is limited to maxOffset, not each axis: with y at -20, limiting x alone
  // would give about 201.
  map->OnMove({10000, 0});
  EXPECT_FLOAT_EQ(map->offset.magnitude(), 200);

  // A dynamic map ignores the drag: the picture moves under the centred player.
  map->type = InteractiveMap::MapType::DYNAMIC;
  // The zoom is still 2, so the picture goes to the player's (50, 20) doubled and negated.
  world.Step();
  EXPECT_EQ(map->minimapRect->anchoredPosition, engine::Vector2(-100, -40));
  EXPECT_EQ(map->positionRect->anchoredPosition, engine::Vector2::zero);
}

TEST_F(InteractiveMapTest, AHeldMarkerStaysOnTheDiscOfTheDynamicMap) {
  map->type = InteractiveMap::MapType::DYNAMIC;
  engine::GameObject& templ = Make("Template");
  templ.SetActive(false);
  templ.AddComponent<engine::RectTransform>().sizeDelta = {6, 8};
  map->objectTemplate = &templ;
  // Both markers belong at (50, 180), 160 above the player. The disc's radius of 100 - 10 = 90
  // pulls only the held one back, to 20 + 90 = 110.
  MapProjectable& far = Marker("Far", {50, 0, 180});
  far.holdInMap = true;
  MapProjectable& free = Marker("Free", {50, 0, 180});
  far.gameObject().SetActive(true);
  free.gameObject().SetActive(true);
  world.Step();
  // The disc: half the window (100) less the marker's diagonal (10), at zoom 1, around the player.
  EXPECT_EQ(RectOf(far)->anchoredPosition, engine::Vector2(50, 110));
  EXPECT_EQ(RectOf(free)->anchoredPosition, engine::Vector2(50, 180));
  // Projected first, the held marker still ends up after the free one among the siblings, and so
  // is drawn over it.
  EXPECT_EQ(map->MarkerObject(far)->transform().GetSiblingIndex(), 1);
}

TEST_F(InteractiveMapTest, HiddenCategoriesHideTheirLivingObjectsAndNewOnesShowUntilHiddenAgain) {
  MapProjectable& a = Marker("A", {0, 0, 0});
  a.designation = MapDesignation::Garage;
  a.gameObject().SetActive(true);
  map->HideMapObjects(MapDesignation::Garage);
  EXPECT_FALSE(map->MarkerObject(a)->ActiveSelf());
  map->HideMapObjects(MapDesignation::Police);  // never used: nothing
  // Hiding acts on the objects present at the call and is not remembered, so a later marker of the
  // category starts visible.
  MapProjectable& b = Marker("B", {10, 0, 0});
  b.designation = MapDesignation::Garage;
  b.gameObject().SetActive(true);
  EXPECT_TRUE(map->MarkerObject(b)->ActiveSelf());
  // Switching A off removes its object; the next hide must pass over it and still reach B.
  a.gameObject().SetActive(false);
  world.Step();
  map->HideMapObjects(MapDesignation::Garage);
  EXPECT_FALSE(map->MarkerObject(b)->ActiveSelf());
  map->ShowMapObjects(MapDesignation::Garage);
  EXPECT_TRUE(map->MarkerObject(b)->ActiveSelf());
  EXPECT_EQ(map->MarkerCount(), 1);
}

// A derived marker whose creation step does not run the base one still finds the scene's map and
// stands at its object.
class OwnAwakeMarker final : public MapProjectable {
 public:
  void Awake() override {}
};

TEST_F(InteractiveMapTest, AMarkerWithoutTheBaseCreationStepStillFindsItsMapAndPlace) {
  engine::GameObject& go = Make("Own", {-30, 0, 40});
  go.SetActive(false);
  // With the base Awake skipped, activation relies on Project to look for the map and on
  // SelfTransform to fall back to the object's own transform.
  auto& marker = go.AddComponent<OwnAwakeMarker>();
  go.SetActive(true);
  ASSERT_NE(map->MarkerObject(marker), nullptr);
  world.Step();
  EXPECT_NEAR(RectOf(marker)->anchoredPosition.x, -30, 1e-4f);
  EXPECT_NEAR(RectOf(marker)->anchoredPosition.y, 40, 1e-4f);
}

TEST_F(InteractiveMapTest, APinchZoomsAndStopsTheDragWhileOneFingerDrags) {
  auto& area = Make("Area").AddComponent<engine::EventTrigger>();
  auto& handler = Make("Touch").AddComponent<MapTouchHandler>();
  handler.map = map;
  handler.trigger = &area;
  engine::Input::Feed().TouchBegin(0, {100, 100});
  world.Step();
  EXPECT_TRUE(area.Enabled());
  // The fingers land 100 apart. A touch that has just begun counts as no change, so the zoom stays
  // 1.
  engine::Input::Feed().TouchBegin(1, {200, 100});
  world.Step();
  EXPECT_FALSE(area.Enabled());
  EXPECT_FLOAT_EQ(map->ZoomFactor(), 1);
  // The distance grows from 100 to 102, and at zoomSpeed 1 that change of 2 takes the zoom from 1
  // to 3.
  engine::Input::Feed().TouchMove(1, {202, 100});
  world.Step();
  EXPECT_FLOAT_EQ(map->ZoomFactor(), 3);
  // A blocker forbids the pinch.
  engine::GameObject& blocker = Make("Blocker");
  handler.blockers.emplace_back(&blocker);
  engine::Input::Feed().TouchMove(1, {300, 100});
  world.Step();
  EXPECT_FLOAT_EQ(map->ZoomFactor(), 3);
  engine::Input::Feed().TouchEnd(1);
  engine::Input::Feed().TouchEnd(0);
  world.Step();
  world.Step();
  EXPECT_TRUE(area.Enabled());
  EXPECT_EQ(handler.previosTouchDistance, 0);
}

}  // namespace
