#include "ownership/paint_ui.h"

#include <gtest/gtest.h>

#include "engine/runtime/world.h"

namespace {

// Two worlds in one process (an online test's peers) each keep their own editor place.
TEST(PaintUITest, TheEditorsPlaceBelongsToItsWorld) {
  engine::World first;
  PaintUI::SetState(MenuState::Painting);
  {
    engine::World second;
    second.MakeCurrent();
    EXPECT_EQ(PaintUI::state(), MenuState::Default);
    PaintUI::SetState(MenuState::ChangePaint);
    first.MakeCurrent();
    EXPECT_EQ(PaintUI::state(), MenuState::Painting);
    second.MakeCurrent();
    EXPECT_EQ(PaintUI::state(), MenuState::ChangePaint);
  }
  EXPECT_EQ(PaintUI::state(), MenuState::Painting);
}

}  // namespace
