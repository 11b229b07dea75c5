/*
 * Drives the canvas through real thumbs and stepped frames, checking placement, element ownership,
 * the single template warning, fades and the highlight. Alpha checks in mid-fade use tolerances or
 * lower bounds, because the value depends on where the frames fall.
 */
#include "driving/interactive_canvas.h"

#include <gtest/gtest.h>

#include "core/global_events.h"
#include "driving/interactive_button_thumb.h"
#include "driving/thumb_test_support.h"
#include "engine/log/debug.h"
#include "engine/render/screen.h"

namespace {

// A fade's last value is that of its last frame within the fade time, up to two frames short.
constexpr float FADE_END = 0.04f;

class InteractiveCanvasTest : public ThumbTest {};

TEST_F(InteractiveCanvasTest, ElementFollowsThumbAndGoesAboveTheScreenBehindTheCamera) {
  engine::Camera& camera = MakeCamera({0, 1.5f, 0});
  MakeCanvas();
  struct Case {
    engine::Vector3 at;
    bool behind;
  };
  // The second point lies 5 units behind the camera, so the dot product with its forward axis is
  // negative. The third is far to the side but still 0.5 in front, and must keep its plain
  // projection.
  for (const Case& c : {Case{{1, 1, 5}, false}, Case{{1, 1, -5}, true}, Case{{-3, 2, 0.5f}, false}}) {
    auto& thumb = MakeThumb<InteractiveButtonThumb>(c.at);
    thumb.Show();
    world.Step();
    const engine::Vector3 placed = thumb.ThumbObject()->transform().Position();
    const engine::Vector3 projected = camera.WorldToScreenPoint(c.at);
    EXPECT_FLOAT_EQ(placed.x, projected.x);
    EXPECT_FLOAT_EQ(placed.y, c.behind ? 2.0f * engine::Screen::height() : projected.y);
    if (c.behind) {
      // Twice a screen height of 1080.
      EXPECT_FLOAT_EQ(placed.y, 2160);
    }
    // Gives the element back, so the next case starts with none on the canvas.
    thumb.Hide();
  }
}

TEST_F(InteractiveCanvasTest, OneElementPerThumbAndNoneOnceTheThumbIsGone) {
  MakeCamera();
  InteractiveCanvas& canvas = MakeCanvas();
  auto& thumb = MakeThumb<InteractiveButtonThumb>({0, 1, 0});
  thumb.Show();
  engine::RectTransform* first = thumb.ThumbObject();
  thumb.Show();
  EXPECT_EQ(thumb.ThumbObject(), first);
  EXPECT_EQ(canvas.ElementCount(), 1);
  EXPECT_EQ(first->gameObject().Name(), "ThumbButton(Clone)");  // the default template

  // The reference can be tested after the element is destroyed, which the raw pointer cannot.
  engine::Ref<engine::RectTransform> element(first);
  engine::Destroy(&thumb.gameObject());
  world.Step();
  world.Step();
  EXPECT_EQ(canvas.ElementCount(), 0);
  EXPECT_FALSE(element);
}

TEST_F(InteractiveCanvasTest, NoTemplateAtAllWarnsOnceAndMakesNoElement) {
  InteractiveCanvas& canvas = MakeCanvas();
  canvas.defaultTemplate = nullptr;
  engine::LogCapture log;
  auto& a = MakeThumb<InteractiveButtonThumb>({0, 1, 0});
  auto& b = MakeThumb<InteractiveButtonThumb>({0, 1, 1});
  a.Show();
  // The second request takes the same path but finds warnedTemplate_ already set, so the count
  // stays at 1.
  b.Show();
  EXPECT_EQ(a.ThumbObject(), nullptr);
  EXPECT_EQ(canvas.ElementCount(), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no default thumb template"), 1);
}

TEST_F(InteractiveCanvasTest, FadesReachEveryShownThumbButThoseThatIgnoreTheCanvas) {
  MakeCamera();
  InteractiveCanvas& canvas = MakeCanvas();
  auto& faded = MakeThumb<InteractiveButtonThumb>({0, 1, 0});
  auto& kept = MakeThumb<InteractiveButtonThumb>({0, 1, 1}, nullptr, 12,
                                                 [](InteractiveButtonThumb& t) { t.ignoreCanvasAlpha = true; });
  faded.Show();
  kept.Show();
  // The common alpha starts at MIN_ALPHA, so a thumb shown before any fade is nearly invisible.
  EXPECT_FLOAT_EQ(faded.button->image->color.a, InteractiveCanvas::MIN_ALPHA);
  EXPECT_FLOAT_EQ(kept.button->image->color.a, 1);

  GlobalEvents::SetInteractiveUIVisible(true);
  world.StepSeconds(0.25f);
  // Half of the 0.5 s fade: 0.01 + 0.79 * 0.5 = 0.405, with room for a frame either way.
  EXPECT_NEAR(canvas.interactiveUIAlpha, 0.4f, 0.03f);
  world.StepSeconds(0.5f);
  EXPECT_NEAR(canvas.interactiveUIAlpha, InteractiveCanvas::MAX_ALPHA, FADE_END);
  EXPECT_FLOAT_EQ(faded.button->image->color.a, canvas.interactiveUIAlpha);
  EXPECT_FLOAT_EQ(kept.button->image->color.a, 1);

  // A fade without duration jumps.
  canvas.StartRoutine(canvas.SetInteractiveCanvasAlpha(0.8f, 0.3f, 0));
  // No step is needed, since a fade time of 0 applies the target before the routine's first wait.
  EXPECT_FLOAT_EQ(canvas.interactiveUIAlpha, 0.3f);
}

TEST_F(InteractiveCanvasTest, HighlightIgnoresRequestsWhileRunningAndAStoppedOneIsCleared) {
  InteractiveCanvas& canvas = MakeCanvas();
  canvas.gameObject().SendMessage("HighlightInteractiveElements");  // as a scene control calls it
  EXPECT_TRUE(canvas.highlighted);
  world.StepSeconds(0.3f);
  const float rising = canvas.interactiveUIAlpha;
  // After 0.3 of 0.5 s the alpha is near 0.01 + 0.79 * 0.6 = 0.48; the bound leaves room for the
  // starting frame.
  EXPECT_GT(rising, 0.3f);
  canvas.HighlightInteractiveElements();  // changes nothing
  world.Step();
  // A restarted highlight would have dropped the alpha back to MIN_ALPHA, so a value still rising
  // shows that the request was ignored.
  EXPECT_GT(canvas.interactiveUIAlpha, rising);
  world.StepSeconds(3);
  EXPECT_NEAR(canvas.interactiveUIAlpha, InteractiveCanvas::MAX_ALPHA, FADE_END);
  // About 3.3 s in, the highlight is inside its 7 s hold.
  EXPECT_TRUE(canvas.highlighted);

  canvas.SetInteractiveUIVisible(false);
  // Checked before any step, because the flag must be free at once and not when the fade out ends.
  EXPECT_FALSE(canvas.highlighted);
  world.StepSeconds(1);
  EXPECT_NEAR(canvas.interactiveUIAlpha, InteractiveCanvas::MIN_ALPHA, FADE_END);
  canvas.HighlightInteractiveElements();
  EXPECT_TRUE(canvas.highlighted);
  world.StepSeconds(0.3f);
  EXPECT_GT(canvas.interactiveUIAlpha, 0.3f);
  // With the 0.3 s above this makes 8.3 s, just past the highlight's 8 s in all.
  world.StepSeconds(8);
  EXPECT_FALSE(canvas.highlighted);
  EXPECT_NEAR(canvas.interactiveUIAlpha, InteractiveCanvas::MIN_ALPHA, FADE_END);
}

}  // namespace
