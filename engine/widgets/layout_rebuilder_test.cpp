#include "engine/widgets/layout_rebuilder.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/rect_transform.h"

namespace engine {
namespace {

RectTransform& Element(const char* name, Transform* parent, Vector2 size) {
  GameObject* go = GameObject::Create(name);
  if (parent) go->transform().SetParent(parent, false);
  auto& rect = go->AddComponent<RectTransform>();
  rect.sizeDelta = size;
  return rect;
}

// A hidden panel whose rows switch just before it shows is laid out at once, before any frame,
// down to the groups in its active rows; switched-off groups and hidden rows are left alone.
TEST(LayoutRebuilderTest, LaysAHiddenPanelOutNowAndCountsEachGroup) {
  World world;
  RectTransform& panel = Element("Panel", nullptr, {300, 300});
  panel.gameObject().SetActive(false);
  auto& column = panel.gameObject().AddComponent<LayoutGroup>();
  RectTransform& coins = Element("Coins", &panel.transform(), {200, 40});
  RectTransform& blueprints = Element("Blueprints", &panel.transform(), {200, 40});
  RectTransform& buttons = Element("Buttons", &panel.transform(), {200, 60});
  auto& row = buttons.gameObject().AddComponent<LayoutGroup>();
  row.axis = LayoutGroup::Axis::Horizontal;
  RectTransform& sell = Element("Sell", &buttons.transform(), {80, 60});
  RectTransform& close = Element("Close", &buttons.transform(), {50, 60});
  RectTransform& hidden = Element("Hidden", &panel.transform(), {200, 40});
  auto& hiddenGroup = hidden.gameObject().AddComponent<LayoutGroup>();
  Element("Inside", &hidden.transform(), {10, 10});
  hidden.gameObject().SetActive(false);
  RectTransform& settled = Element("Settled", &panel.transform(), {200, 40});
  auto& settledGroup = settled.gameObject().AddComponent<LayoutGroup>();
  settledGroup.SetEnabled(false);
  RectTransform& kept = Element("Kept", &settled.transform(), {10, 10});
  kept.anchoredPosition = {7, 7};

  coins.gameObject().SetActive(false);  // a price of 0 coins: its row goes
  EXPECT_EQ(LayoutRebuilder::ForceRebuildLayoutImmediate(panel), 2);
  EXPECT_EQ(blueprints.anchoredPosition, Vector2(0, -20)) << "the blueprint row moved up into the coin row's place";
  EXPECT_EQ(buttons.anchoredPosition, Vector2(0, -70));
  EXPECT_EQ(sell.anchoredPosition, Vector2(40, 0));
  EXPECT_EQ(close.anchoredPosition, Vector2(105, 0));
  EXPECT_EQ(kept.anchoredPosition, Vector2(7, 7));
  EXPECT_EQ(column.ImmediateRebuildCount(), 1);
  EXPECT_EQ(row.ImmediateRebuildCount(), 1);
  EXPECT_EQ(hiddenGroup.ImmediateRebuildCount(), 0);
  EXPECT_EQ(settledGroup.ImmediateRebuildCount(), 0);

  panel.gameObject().SetActive(true);
  world.Step();  // the frame's own layout passes are not immediate rebuilds
  EXPECT_EQ(column.ImmediateRebuildCount(), 1);
}

// Canvases brought up to date at once lay out each enabled root canvas's groups, nested
// canvases through their root, and leave a disabled canvas alone.
TEST(CanvasTest, UpdatingCanvasesAtOnceLaysOutEveryEnabledRoot) {
  World world;
  RectTransform& root = Element("Root", nullptr, {300, 300});
  root.gameObject().AddComponent<Canvas>();
  root.gameObject().AddComponent<LayoutGroup>();
  RectTransform& inner = Element("Inner", &root.transform(), {200, 100});
  inner.gameObject().AddComponent<Canvas>();
  inner.gameObject().AddComponent<LayoutGroup>();
  RectTransform& row = Element("Row", &inner.transform(), {200, 40});
  RectTransform& off = Element("Off", nullptr, {300, 300});
  off.gameObject().AddComponent<Canvas>().SetEnabled(false);
  off.gameObject().AddComponent<LayoutGroup>();
  EXPECT_EQ(Canvas::ForceUpdateCanvases(), 2);
  EXPECT_EQ(row.anchoredPosition, Vector2(0, -20));
}

// A view given a velocity glides by it, slowing down, and stops at its end; a drag stops it.
TEST(ScrollRectTest, AVelocityGlidesTheViewUntilItsEnd) {
  World world;
  RectTransform& view = Element("View", nullptr, {200, 100});
  RectTransform& content = Element("Content", &view.transform(), {200, 1100});
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.content = &content;
  scroll.viewport = &view;
  scroll.horizontal = false;
  scroll.SetVerticalNormalizedPosition(0.5f);
  scroll.SetVelocity({0, 100});  // content moving up: towards the bottom of the list
  world.Step();
  const float step = 0.5f - scroll.VerticalNormalizedPosition();
  EXPECT_NEAR(step, 100 * world.time().unscaledDeltaTime / 1000, 1e-5f);
  EXPECT_LT(scroll.velocity().y, 100);
  world.StepSeconds(1);
  EXPECT_LT(scroll.VerticalNormalizedPosition(), 0.5f - step);
  PointerEventData drag;
  scroll.OnBeginDrag(drag);
  EXPECT_EQ(scroll.velocity(), Vector2());
  scroll.OnEndDrag(drag);
  scroll.SetVelocity({0, 100000});
  world.Step();
  EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0);
  EXPECT_EQ(scroll.velocity(), Vector2());
}

}  // namespace
}  // namespace engine
