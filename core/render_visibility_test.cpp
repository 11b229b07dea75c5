/*
 * Moves a box out of view and checks that its watcher reports each change once and agrees with
 * IsVisible.
 */
#include <gtest/gtest.h>

#include "core/render_visibility.h"
#include "core/visibility_test_support.h"

namespace {

using RenderVisibilityTest = VisibilityTest;

TEST_F(RenderVisibilityTest, RaisesTheRenderersVisibilityChangesOnceEach) {
  auto& r = Box({0, 0, 10});
  RenderVisibility* rv = RenderVisibility::Of(&r);
  ASSERT_NE(rv, nullptr);
  EXPECT_EQ(RenderVisibility::Of(&r), rv);  // one watcher per renderer
  EXPECT_EQ(rv->Renderer(), &r);
  std::vector<bool> seen;
  rv->onVisibilityChanged.Subscribe([&](bool v) { seen.push_back(v); });
  // No frame has run yet, so nothing has been seen.
  EXPECT_FALSE(rv->IsVisible());
  world_.StepFrames(3);
  EXPECT_TRUE(rv->IsVisible());
  r.transform().SetPosition(BEHIND);
  world_.StepFrames(3);
  EXPECT_FALSE(rv->IsVisible());
  // Three frames ran in each state, yet only the change itself is reported.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(RenderVisibility::Of(nullptr), nullptr);
}

}  // namespace
