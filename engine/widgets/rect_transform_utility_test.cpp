/*
 * Checks the conversions between screen and element space in two setups: an overlay canvas at
 * scale factor 2 without a camera, and a world-space canvas seen through one. The first follows
 * pixels through anchors, scale, a move and a turn; the second covers a hit, a miss and the two
 * kinds of ray that never meet the plane.
 */
#include "engine/widgets/rect_transform_utility.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"

namespace engine {
namespace {

// Anchors and pivot stay at their centre defaults unless a test changes them, so the anchored
// position is an offset from the centre of the parent's rectangle.
RectTransform& Element(const char* name, Transform* parent, Vector2 anchored, Vector2 size = {100, 100}) {
  GameObject* go = GameObject::Create(name);
  if (parent) go->transform().SetParent(parent, false);
  auto& rt = go->AddComponent<RectTransform>();
  rt.anchoredPosition = anchored;
  rt.sizeDelta = size;
  return rt;
}

void ExpectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(RectTransformUtilityTest, OverlayCanvasMapsScreenPixelsThroughItsScaleFactor) {
  World world;
  RectTransform& root = Element("Canvas", nullptr, {});
  root.gameObject().AddComponent<Canvas>().scaleFactor = 2;
  // Bottom-left corner anchor, 40 canvas units in: 80 pixels from the corner at scale 2.
  RectTransform& panel = Element("Panel", &root.transform(), {40, 40}, {200, 100});
  panel.anchorMin = panel.anchorMax = {0, 0};
  RectTransform& knob = Element("Knob", &panel.transform(), {10, -5});
  EXPECT_FLOAT_EQ(root.rect().width, 960);  // the screen over the scale factor
  ExpectNear(RectTransformUtility::WorldToScreenPoint(nullptr, panel.position()), {80, 80});
  // The knob hangs from the panel's centre, which is also the panel's pivot: (40 + 10, 40 - 5) =
  // (50, 35) canvas units, or (100, 70) pixels.
  ExpectNear(RectTransformUtility::WorldToScreenPoint(nullptr, knob.position()), {100, 70});

  // The knob is 100 units wide, so its local x runs from -50 to 50. Pixel 200 is 100 pixels right
  // of the pivot, 50 units, exactly on the edge and still inside; pixel 202 gives 51 and falls
  // outside.
  struct Case {
    Vector2 screen, local;
    bool inside;
  } cases[] = {{{100, 70}, {0, 0}, true}, {{200, 70}, {50, 0}, true}, {{202, 70}, {51, 0}, false}, {{-2, 70}, {-51, 0}, false}};
  for (auto c : cases) {
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(knob, c.screen, nullptr, local));
    ExpectNear(local, c.local);
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(knob, c.screen, nullptr), c.inside);
  }

  // Moving an element to a world point changes its anchored position; turning it turns its space.
  Vector3 world3;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(knob, {300, 200}, nullptr, world3));
  knob.SetPosition(world3);
  // (300, 200) pixels are (150, 100) canvas units; less the panel's pivot at (40, 40) that leaves
  // (110, 60).
  ExpectNear(knob.anchoredPosition, {110, 60});
  knob.transform().SetLocalEulerAngles({0, 0, 90});
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(knob, {300, 220}, nullptr, local));
  // The point is 20 pixels, or 10 units, above the pivot; after a quarter turn the knob's own x
  // axis points up, so the offset shows as x.
  ExpectNear(local, {10, 0});
  // A stretched element spans its anchors.
  RectTransform& bar = Element("Bar", &root.transform(), {}, {-20, 10});
  bar.anchorMin = {0, 0};
  bar.anchorMax = {1, 0};
  // The anchors span the root's full 960 units and the size delta of -20 takes the rest off.
  EXPECT_FLOAT_EQ(bar.rect().width, 940);
}

TEST(RectTransformUtilityTest, WorldCanvasesMeetTheCameraRayAndRefuseRaysBesideThem) {
  World world;
  // At this size (400, 300) is the middle of the screen, so the ray through it runs straight ahead
  // of the unturned camera.
  Screen::SetResolution(800, 600);
  Camera& cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam.transform().SetPosition({0, 0, -10});
  RectTransform& board = Element("Board", nullptr, {}, {4, 2});
  board.gameObject().AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
  board.transform().SetPosition({3, 0, 5});
  Vector2 centre = RectTransformUtility::WorldToScreenPoint(&cam, board.position());
  Vector3 hit;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(board, centre, &cam, hit));
  EXPECT_NEAR((hit - Vector3(3, 0, 5)).magnitude(), 0, 1e-3f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(board, centre, &cam));
  // The board covers x from 1 to 5, while the middle ray stays at x = 0: it meets the plane but
  // misses the rectangle.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(board, {400, 300}, &cam));
  board.transform().SetEulerAngles({0, 90, 0});  // edge on: the ray runs beside its plane
  EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(board, {400, 300}, &cam, hit));
  board.transform().SetEulerAngles({0, 0, 0});
  board.transform().SetPosition({0, 0, -20});  // behind the camera
  // The plane now lies behind the ray's origin, so the distance along the ray is negative.
  EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(board, {400, 300}, &cam, hit));
}

}  // namespace
}  // namespace engine
