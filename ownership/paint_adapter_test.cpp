#include "ownership/paint_adapter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "car_model/image_decal_data.h"
#include "engine/input/input.h"
#include "engine/render/paint_finger_input.h"
#include "engine/render/texture2d.h"
#include "ownership/drag_manager.h"
#include "ownership/paint_editor_test_support.h"

namespace {

using engine::Vector3;

// The texel of the body's UV atlas (1024 x 1024) at a point of the left flank.
struct Texel {
  int x, y;
};
Texel LeftFlank(float y, float z) {
  return {static_cast<int>((0.74f + (y + 0.3f) * 0.18f) * 1024), static_cast<int>((z + 2) * 0.18f * 1024)};
}
float InkAt(engine::Texture2D* tex, Texel t) { return tex ? tex->GetPixel(t.x, t.y).a : -1; }

class PaintAdapterTest : public PaintEditorTest {};

TEST_F(PaintAdapterTest, AngleWrapsOnceAndScaleStepsGrowWithTheSizeWithinTheirBounds) {
  struct Case {
    const char* name;
    float angle;
    Vector3 scale;
    float rotate, dx, dy;
    float wantAngle;
    float wantX, wantY;
  };
  const Case cases[] = {
      {"turn past 180", 0, {1, 1, 1}, 190, 0, 0, -170, 1, 1},
      {"turn past -180", 0, {1, 1, 1}, -190, 0, 0, 170, 1, 1},
      {"turn inside", 170, {1, 1, 1}, 10, 0, 0, 180, 1, 1},
      {"scale upright", 0, {1, 1, 1}, 0, -10, 20, 0, 0.9f, 1.2f},
      {"scale turned 150", 150, {1, 1, 1}, 0, -10, 20, 150, 1.0134f, 0.7768f},
      {"tiny factor with no step", 0, {0.0005f, 0.0005f, 1}, 0, 0, 0, 0, 0.002f, 0.002f},
      {"small factors take small steps", 0, {0.05f, 1, 1}, 0, 100, 0, 0, 0.15f, 1},
      {"growth stops at 10", 0, {9.5f, 9.5f, 1}, 0, 100, 100, 0, 10, 10},
      {"shrinking stops at -10", 0, {-9.5f, -9.5f, 1}, 0, -100, -100, 0, -10, -10},
      {"a shrink through zero", 0, {0.05f, 1, 1}, 0, -100, 0, 0, -0.05f, 1},
  };
  PaintDecal& brush = *adapter_->Brush();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    brush.Angle = c.angle;
    adapter_->SetScale(c.scale);
    if (c.rotate != 0) adapter_->RotateChange(c.rotate);
    if (c.rotate == 0) adapter_->ScaleChange(c.dx, c.dy);
    EXPECT_NEAR(brush.Angle, c.wantAngle, 1e-4f);
    EXPECT_NEAR(brush.Scale.x, c.wantX, 1e-3f);
    EXPECT_NEAR(brush.Scale.y, c.wantY, 1e-3f);
    EXPECT_EQ(brush.Scale.z, 1);
  }
  // Defaults are seen only at the next redraw.
  brush.Color = engine::Color::red;
  adapter_->DefaultValues();
  EXPECT_EQ(brush.Angle, 0);
  EXPECT_EQ(brush.Scale, Vector3(1, 1, 1));
  EXPECT_EQ(brush.Color, engine::Color::black);
  EXPECT_FALSE(texture_->ShowsPreview());
}

TEST_F(PaintAdapterTest, TheFingerPreviewsFacingTheBodyAndAnApplyMarksItForGoodAndClearsTheFinger) {
  const Texel centre = LeftFlank(0, 0);
  PaintDecal& brush = *adapter_->Brush();
  brush.Color = engine::Color::red;

  // Nothing has landed yet: an apply records and paints nothing.
  EXPECT_FALSE(adapter_->PaintDecal());
  EXPECT_TRUE(save_->GetDecals().empty());

  adapter_->PositionChange(DragManager::TOUCH_ID, OnFlank(0, 0), true);
  EXPECT_FALSE(brush.Cache());  // the package looks at its fingers in its own update
  world_.Step();
  ASSERT_TRUE(brush.Cache());
  EXPECT_TRUE(brush.Cache()->preview);
  EXPECT_NEAR((brush.Cache()->position - FlankPoint(0, 0)).magnitude(), 0, 0.05f);
  // The hit looks into the surface: the flank's outward normal is -x.
  EXPECT_NEAR(Vector3::Dot(brush.Cache()->rotation * Vector3::forward, Vector3::right), 1, 1e-3f);
  EXPECT_TRUE(texture_->ShowsPreview());
  EXPECT_GT(InkAt(dynamic_cast<engine::Texture2D*>(texture_->Shown()), centre), 0.5f);
  EXPECT_EQ(InkAt(texture_->Current(), centre), 0);  // the preview is not painted in

  // One preview per move; a finger left alone gives none.
  int hits = 0;
  struct Counter final : engine::PaintHitReceiver {
    int* n;
    explicit Counter(int* count) : n(count) {}
    void HandleHitPoint(bool, int, float, int, const Vector3&, const engine::Quaternion&) override { ++*n; }
  } counter(&hits);
  hit_->SetReceivers({&counter});
  world_.StepFrames(3);
  EXPECT_EQ(hits, 0);
  adapter_->PositionChange(DragManager::TOUCH_ID, OnFlank(0, 0.2f), true);
  adapter_->PositionChange(DragManager::TOUCH_ID, OnFlank(0, 0.1f), true);
  world_.Step();
  EXPECT_EQ(hits, 1);
  // A real finger on the screen never paints.
  engine::Input::Feed().TouchBegin(0, OnFlank(0, 1));
  world_.Step();
  engine::Input::Feed().TouchEnd(0);
  world_.Step();
  EXPECT_EQ(hits, 1);
  adapter_->Init(texture_, tuning_->PaintTuning(), save_);

  adapter_->PositionChange(DragManager::TOUCH_ID, OnFlank(0, 0), true);
  world_.Step();
  hit_->priority = 0;
  ASSERT_TRUE(adapter_->PaintDecal());
  ASSERT_EQ(save_->GetDecals().size(), 1u);
  // Recorded in the texture's own space.
  EXPECT_NEAR((save_->GetDecals()[0]->pos - Vector3(-1, 0, 0)).magnitude(), 0, 0.05f);
  EXPECT_GT(InkAt(texture_->Current(), centre), 0.5f);
  EXPECT_FALSE(texture_->ShowsPreview());
  EXPECT_TRUE(engine::PaintFingerInput::Fingers().empty());

  // After the mark no preview follows until a finger is placed again.
  world_.StepFrames(3);
  EXPECT_FALSE(brush.Cache());
  EXPECT_FALSE(adapter_->PaintDecal());  // a second apply finds nothing to mark
  EXPECT_EQ(save_->GetDecals().size(), 1u);
  adapter_->PositionChange(DragManager::TOUCH_ID, OnFlank(0, 1), true);
  world_.Step();
  EXPECT_TRUE(brush.Cache());
}

TEST_F(PaintAdapterTest, AnOpenedDecalLeavesTheTextureAndShowsOnlyAsPreview) {
  const Texel first = LeftFlank(0, -1), second = LeftFlank(0, 1);
  for (float z : {-1.0f, 1.0f}) {
    hit_->priority = save_->HighestPriority() + 1;
    adapter_->PositionChange(DragManager::TOUCH_ID, OnFlank(0, z), true);
    world_.Step();
    ASSERT_TRUE(adapter_->PaintDecal());
  }
  ASSERT_EQ(save_->GetDecals().size(), 2u);

  adapter_->UpdateTexture(1);  // the second is being edited
  EXPECT_GT(InkAt(texture_->Current(), first), 0.5f);
  EXPECT_EQ(InkAt(texture_->Current(), second), 0);
  adapter_->DrawPreview(*save_->GetDecals()[1]);
  EXPECT_TRUE(texture_->ShowsPreview());
  EXPECT_GT(InkAt(dynamic_cast<engine::Texture2D*>(texture_->Shown()), second), 0.5f);
  EXPECT_EQ(InkAt(texture_->Current(), second), 0);
  adapter_->HidePreview();
  EXPECT_FALSE(texture_->ShowsPreview());

  adapter_->UpdateTexture();
  EXPECT_GT(InkAt(texture_->Current(), second), 0.5f);
  EXPECT_EQ(adapter_->Brush()->Scale, Vector3(1, 1, 1));  // back to the defaults
}

}  // namespace
