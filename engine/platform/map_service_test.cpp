/*
 * Checks the current map service by reading single pixels back from a drawn plan and by counting
 * the errors logged for requests it must refuse. Both tests start from Square(); the second spoils
 * one field of it per pass.
 */
#include "engine/platform/map_service.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/testing/reset_fixture.h"

namespace engine {
namespace {

class MapServiceTest : public testing::ResetFixture {};

// A 100 x 100 m square on 100 x 50 pixels: one pixel is 1 m east and 2 m north.
MapPlanRequest Square() {
  MapPlanRequest r;
  r.width = 100;
  r.height = 50;
  r.bottomLeft = {{-50, -50}, {0, 0}};
  r.topRight = {{50, 50}, {100, 50}};
  // The shapes are deliberately out of painting order: without the sort by kind, the ground would
  // cover the building and the road.
  r.shapes = {{MapShapeKind::Building, Rect::MinMaxRect(10, 10, 20, 20)},
              {MapShapeKind::Road, Rect::MinMaxRect(-5, -50, 5, 50)},
              {MapShapeKind::Ground, Rect::MinMaxRect(-50, -50, 50, 50)},
              {MapShapeKind::Water, Rect::MinMaxRect(-40, -40, -30, -30)}};
  return r;
}

TEST_F(MapServiceTest, ShapesLandOnTheirPixelsInKindOrder) {
  auto plan = MapService::Current().DrawPlan(Square());
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->width(), 100);
  EXPECT_EQ(plan->height(), 50);
  struct Case {
    Vector2 world;
    MapShapeKind kind;
  } cases[] = {{{0, 0}, MapShapeKind::Road},       {{0, 40}, MapShapeKind::Road},
               {{15, 15}, MapShapeKind::Building}, {{-35, -35}, MapShapeKind::Water},
               {{30, -30}, MapShapeKind::Ground},  {{-8, 0}, MapShapeKind::Ground}};
  for (const Case& c : cases) {
    // World (15, 15) becomes pixel (65, 32), inside the building's columns 60 to 69 and rows 30 to
    // 34. World x -8 becomes column 42, just left of the road's 45 to 54.
    const int x = static_cast<int>(c.world.x + 50), y = static_cast<int>((c.world.y + 50) / 2);
    EXPECT_EQ(plan->GetPixel(x, y), LocalMapService::ColorOf(c.kind)) << c.world.x << "," << c.world.y;
  }
}

TEST_F(MapServiceTest, ReferencePointsSharingACoordinateDrawNothing) {
  // The unary plus turns each lambda into a plain function pointer, giving the list the one
  // element type it needs.
  for (auto edit : {+[](MapPlanRequest& r) { r.topRight.world.x = r.bottomLeft.world.x; },
                    +[](MapPlanRequest& r) { r.topRight.world.y = r.bottomLeft.world.y; },
                    +[](MapPlanRequest& r) { r.topRight.pixel.y = r.bottomLeft.pixel.y; },
                    +[](MapPlanRequest& r) { r.width = 0; }}) {
    MapPlanRequest r = Square();
    edit(r);
    LogCapture log;
    EXPECT_EQ(MapService::Current().DrawPlan(r), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1);
  }
}

}  // namespace
}  // namespace engine
