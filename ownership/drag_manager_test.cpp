#include "ownership/drag_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/widgets/widgets.h"
#include "ownership/drag_obj.h"
#include "ownership/paint_editor_test_support.h"
#include "ownership/paint_touch_screen.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The gizmo on an overlay canvas over the whole 800 x 600 screen: the centre at the screen's
// middle, the position handle below it, the size handle up and right, and the rotation line
// through the centre along +x.
class DragManagerTest : public PaintEditorTest {
 protected:
  static constexpr float HANDLE_WIDTH = 20;

  void SetUp() override {
    PaintEditorTest::SetUp();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas_ = &canvas->AddComponent<engine::Canvas>();
    Element(canvas, "Touch", {}, {WIDTH, HEIGHT});
    touch_ = &engine::GameObject::Find("Canvas/Touch")->AddComponent<PaintTouchScreen>();
    touch_->clickAction.Subscribe([this] { ++taps_; });
    touch_->dragAction.Subscribe([this](engine::PointerEventData&) { ++orbits_; });

    gizmo_ = engine::GameObject::Create("Gizmo");
    gizmo_->SetActive(false);  // laid out first: the gizmo takes its rest layout when it wakes
    gizmo_->transform().SetParent(&canvas->transform(), false);
    gizmo_->AddComponent<engine::RectTransform>().sizeDelta = {WIDTH, HEIGHT};
    center_ = &Element(gizmo_, "Center", {});
    pos_ = &Element(gizmo_, "Position", {0, -60});
    size_ = &Element(gizmo_, "Size", {60, 60}, {HANDLE_WIDTH, HANDLE_WIDTH});
    lineSize_ = &Element(gizmo_, "SizeLine", {}, {84, 4});
    lineRot_ = &Element(gizmo_, "RotationLine", {}, {200, 4});
    const std::pair<engine::RectTransform*, Drags> handles[] = {
        {pos_, Drags::DragPosition}, {size_, Drags::DragSize}, {lineRot_, Drags::DragRotation}};
    for (auto [rect, kind] : handles) {
      auto& handle = rect->gameObject().AddComponent<DragObj>();
      handle.paintTouchScreen = touch_;
      handle.drags = kind;
    }
    manager_ = &gizmo_->AddComponent<DragManager>();
    manager_->center = center_;
    manager_->dragSize = size_;
    manager_->dragPos = pos_;
    manager_->lineSize = lineSize_;
    manager_->lineRot = lineRot_;
    manager_->adapter = adapter_;
    manager_->canvas = canvas_;
    manager_->paintTouchScreen = touch_;
    manager_->paintUI = editor_;
    manager_->carLayer = 1 << PAINT_LAYER;
    gizmo_->SetActive(true);
  }

  // Places the decal on the flank as the editor does: the finger follows two frames later.
  void Place(float y, float z) {
    manager_->InitDragPos(FlankPoint(y, z), camera_, 2);
    world_.StepFrames(3);
  }
  static Vector2 At(const engine::RectTransform& r) {
    const Vector3 p = r.position();
    return {p.x, p.y};
  }
  // A whole handle drag: press, moves, release, and the frame in which the state comes free.
  void DragHandle(const char* path, std::vector<Vector2> to) {
    const Vector2 from = At(*engine::GameObject::Find(path)->GetComponent<engine::RectTransform>());
    ASSERT_TRUE(engine::Widgets::Press(path, from));
    for (Vector2 p : to) {
      ASSERT_TRUE(engine::Widgets::Move(path, p));
      world_.Step();
    }
    ASSERT_TRUE(engine::Widgets::Release(path));
    world_.StepFrames(2);
  }

  engine::Canvas* canvas_ = nullptr;
  PaintTouchScreen* touch_ = nullptr;
  engine::GameObject* gizmo_ = nullptr;
  engine::RectTransform *center_ = nullptr, *pos_ = nullptr, *size_ = nullptr, *lineSize_ = nullptr,
                        *lineRot_ = nullptr;
  DragManager* manager_ = nullptr;
  int taps_ = 0, orbits_ = 0;
};

TEST_F(DragManagerTest, TheSizeLineFollowsTheHandleWithinHalfToFiveHandleWidths) {
  Place(0, 0);
  struct Case {
    Vector2 v;
    float width;
  };
  const Case cases[] = {{{5, 0}, 10}, {{0, 50}, 50}, {{-200, 0}, 100}, {{30, -40}, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const Vector2 from = At(*size_);
    ASSERT_TRUE(engine::Widgets::Press("Canvas/Gizmo/Size", from));
    ASSERT_TRUE(engine::Widgets::Move("Canvas/Gizmo/Size", At(*center_) + c.v));
    EXPECT_NEAR(lineSize_->sizeDelta.x, c.width, 1e-3f);
    // The line's negative x axis points at the handle.
    const Vector3 back = lineSize_->transform().Rotation() * -Vector3::right;
    EXPECT_NEAR(Vector3::Dot(back, Vector3(c.v.x, c.v.y, 0).normalized()), 1, 1e-3f);
    EXPECT_EQ(lineSize_->sizeDelta.y, 4);
    ASSERT_TRUE(engine::Widgets::Release("Canvas/Gizmo/Size"));
    world_.StepFrames(2);
    EXPECT_EQ(touch_->drags, Drags::Free);
  }
  // Back at rest the handle sits at its offset again.
  EXPECT_EQ(size_->anchoredPosition, center_->anchoredPosition + Vector2(60, 60));
}

TEST_F(DragManagerTest, TheRotationLineTurnsTheDecalByTheSignOfTheTurnAndSnapsBack) {
  Place(0, 0);
  PaintDecal& brush = *adapter_->Brush();
  const engine::Quaternion rest = lineRot_->transform().LocalRotation();
  struct Case {
    const char* name;
    Vector2 pointer;  // from the centre
    float angle;
  };
  const Case cases[] = {
      {"a quarter turn down", {0, -50}, 90},
      {"a quarter turn up", {0, 50}, -90},
      {"on the centre", {0, 0}, 0},
      {"along the line", {-50, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    brush.Angle = 0;
    ASSERT_TRUE(engine::Widgets::Press("Canvas/Gizmo/RotationLine", At(*center_) + Vector2(-50, 0)));
    ASSERT_TRUE(engine::Widgets::Move("Canvas/Gizmo/RotationLine", At(*center_) + c.pointer));
    EXPECT_NEAR(brush.Angle, c.angle, 0.01f);
    EXPECT_FALSE(std::isnan(lineRot_->transform().Rotation().z));
    ASSERT_TRUE(engine::Widgets::Release("Canvas/Gizmo/RotationLine"));
    world_.StepFrames(2);
    EXPECT_TRUE(lineRot_->transform().LocalRotation() == rest);
    EXPECT_NEAR(brush.Angle, c.angle, 0.01f);  // the decal keeps its turn
  }
}

TEST_F(DragManagerTest, APositionDragMovesTheFingerOverTheBodyAndItsEndKeepsTheLastBodyPoint) {
  PaintDecal& brush = *adapter_->Brush();
  // Before any hit, a drag over empty space leaves the decal's point alone.
  manager_->ToPosition(FlankPoint(0, 0), camera_);
  world_.Step();
  DragHandle("Canvas/Gizmo/Position", {{5, 5}, {10, 10}});
  EXPECT_FALSE(manager_->LastHit());
  EXPECT_EQ(manager_->WorldPos(), FlankPoint(0, 0));

  Place(0, 0);
  ASSERT_TRUE(brush.Cache());
  const Vector2 offset = pos_->anchoredPosition - center_->anchoredPosition;
  DragHandle("Canvas/Gizmo/Position", {OnFlank(0, 0.3f) + offset, OnFlank(0, 0.6f) + offset});
  EXPECT_NEAR((brush.Cache()->position - FlankPoint(0, 0.6f)).magnitude(), 0, 0.05f);
  EXPECT_NEAR((manager_->WorldPos() - FlankPoint(0, 0.6f)).magnitude(), 0, 0.05f);
  EXPECT_NEAR((editor_->focus.back() - FlankPoint(0, 0.6f)).magnitude(), 0, 0.05f);

  // Over empty space the gizmo moves with the pointer but the decal stays, and so does its
  // point once released.
  ASSERT_TRUE(engine::Widgets::Press("Canvas/Gizmo/Position", At(*pos_)));
  ASSERT_TRUE(engine::Widgets::Move("Canvas/Gizmo/Position", {5, 5}));
  world_.Step();
  EXPECT_NEAR(At(*center_).x, 5 - offset.x, 1e-3f);
  EXPECT_NEAR((brush.Cache()->position - FlankPoint(0, 0.6f)).magnitude(), 0, 0.05f);
  ASSERT_TRUE(engine::Widgets::Release("Canvas/Gizmo/Position"));
  world_.StepFrames(2);
  EXPECT_NEAR((manager_->WorldPos() - FlankPoint(0, 0.6f)).magnitude(), 0, 0.05f);
  EXPECT_NEAR((At(*center_) - OnFlank(0, 0.6f)).magnitude(), 0, 1);  // back over the decal
}

TEST_F(DragManagerTest, TheFirstDragOwnsTheStateAndTapsDuringItAreIgnored) {
  Place(0, 0);
  const Vector3 decal = adapter_->Brush()->Cache()->position;
  ASSERT_TRUE(engine::Widgets::Press("Canvas/Gizmo/Size", At(*size_)));
  ASSERT_TRUE(engine::Widgets::Move("Canvas/Gizmo/Size", At(*size_) + Vector2(10, 0)));
  EXPECT_EQ(touch_->drags, Drags::DragSize);
  // A second finger on the touch surface and one on another handle do nothing.
  EXPECT_TRUE(engine::Widgets::Drag("Canvas/Touch", {100, 100}, {200, 100}));
  EXPECT_TRUE(engine::Widgets::Tap("Canvas/Touch", {100, 100}));
  const engine::Quaternion line = lineRot_->transform().Rotation();
  EXPECT_TRUE(engine::Widgets::Drag("Canvas/Gizmo/RotationLine", At(*center_) + Vector2(-50, 0),
                                    At(*center_) + Vector2(0, -50)));
  EXPECT_EQ(orbits_, 0);
  EXPECT_EQ(taps_, 0);
  EXPECT_TRUE(lineRot_->transform().Rotation() == line);
  EXPECT_EQ(touch_->drags, Drags::DragSize);
  ASSERT_TRUE(engine::Widgets::Release("Canvas/Gizmo/Size"));
  world_.StepFrames(2);
  EXPECT_EQ(touch_->drags, Drags::Free);

  // Free again: a tap reaches the editor, and a drag on the surface orbits without moving the
  // decal; the state is free again at the end of that frame.
  EXPECT_TRUE(engine::Widgets::Tap("Canvas/Touch", {100, 100}));
  EXPECT_EQ(taps_, 1);
  EXPECT_TRUE(engine::Widgets::Drag("Canvas/Touch", {100, 100}, {300, 100}));
  EXPECT_EQ(orbits_, 4);
  EXPECT_EQ(touch_->drags, Drags::TouchScreen);
  world_.Step();
  EXPECT_EQ(touch_->drags, Drags::Free);
  EXPECT_EQ(adapter_->Brush()->Cache()->position, decal);
}

}  // namespace
