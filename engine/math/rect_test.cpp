/*
 * Checks Rect's edge arithmetic, its half-open containment and its strict overlap test, using
 * exact float comparison for whole rectangles.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, Accessors) {
  Rect r(1, 2, 4, 6);
  EXPECT_EQ(r.xMax(), 5.0f);
  EXPECT_EQ(r.yMax(), 8.0f);
  EXPECT_EQ(r.center(), Vector2(3, 5));
  EXPECT_EQ(r.size(), Vector2(4, 6));
  EXPECT_EQ(r.position(), Vector2(1, 2));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
  // Moving the left edge from 1 to 0 keeps xMax at 5, so the width grows from 4 to 5. The
  // SetCenter check below builds on this changed rectangle.
  r.SetXMin(0);
  EXPECT_EQ(r, Rect(0, 2, 5, 6));
  r.SetCenter(Vector2::zero);
  EXPECT_EQ(r, Rect(-2.5f, -3, 5, 6));
}

TEST(Rect, ContainsIncludesMinEdgesOnly) {
  const Rect r(0, 0, 2, 1);
  struct Case { Vector2 p; bool in; };
  for (const Case& c : {Case{{0, 0}, true}, Case{{1, 0.5f}, true}, Case{{2, 0.5f}, false},
                        Case{{1, 1}, false}, Case{{-0.1f, 0.5f}, false}}) {
    EXPECT_EQ(r.Contains(c.p), c.in) << c.p.x << "," << c.p.y;
  }
  // The negative size mirrors to x in [0, 2) and y in [0, 1).
  EXPECT_TRUE(Rect(2, 1, -2, -1).Contains(Vector2(1, 0.5f)));
}

TEST(Rect, Overlaps) {
  const Rect r(0, 0, 2, 2);
  EXPECT_TRUE(r.Overlaps(Rect(1, 1, 2, 2)));
  EXPECT_FALSE(r.Overlaps(Rect(2, 0, 2, 2)));  // touching edge
  EXPECT_FALSE(r.Overlaps(Rect(0, 3, 1, 1)));
  // A rectangle wholly inside overlaps although no edges cross.
  EXPECT_TRUE(r.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
}

}  // namespace
}  // namespace engine
