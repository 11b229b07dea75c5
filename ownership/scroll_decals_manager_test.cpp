/*
 * Drives the decal list through simulated presses, moves and taps and checks what reaches the
 * editor, the working list and the visible items. The fixture builds a small canvas by hand, joins
 * the manager to a test editor in both directions and applies three decals whose z positions act
 * as their identity. Gestures advance the world frame by frame, so hold times are measured in the
 * world's own time. Tests then compare the order of z values, the editor's recorded calls and the
 * state of frame, delete button and items.
 */
#include "ownership/scroll_decals_manager.h"

#include <gtest/gtest.h>

#include "car_model/image_decal_data.h"
#include "car_model/tuning_config.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widgets.h"
#include "ownership/draggable_decal.h"
#include "ownership/paint_editor_test_support.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr const char* CONTENT = "Canvas/List/Viewport/Content";

// The list beside the car: six items of 60 units stacked from the top of a 300-unit view, three
// of them showing the car's applied decals (told apart by where they sit on the flank).
class ScrollDecalsManagerTest : public PaintEditorTest {
 protected:
  // Also sets the content height: 6 * 60 = 360 units in a 300-unit view, which leaves 60 units to
  // scroll.
  static constexpr int ITEMS = 6;

  void SetUp() override {
    PaintEditorTest::SetUp();
    // Short frames let a hold be timed finely enough to tell 0.19 s from 0.2 s.
    world_.settings().frameTime = 0.01f;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform& list = Element(canvas, "List", {250, 0}, {200, 300});
    engine::RectTransform& viewport = Element(&list.gameObject(), "Viewport", {}, {200, 300});
    engine::RectTransform& content = Element(&viewport.gameObject(), "Content", {}, {200, ITEMS * 60});
    content.gameObject().AddComponent<engine::LayoutGroup>();
    auto& scroll = list.gameObject().AddComponent<engine::ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    scroll.horizontal = false;

    engine::RectTransform& gap = Element(canvas, "Gap", {}, {200, 60});
    // Kept inactive because it is only the template for the placeholder of a lifted item.
    gap.gameObject().SetActive(false);
    frame_ = &Element(canvas, "Frame", {}, {200, 60}).gameObject();
    engine::GameObject* remove = &Element(canvas, "Delete", {0, -250}).gameObject();
    remove->AddComponent<engine::Button>();

    for (int i = 0; i < ITEMS; ++i) {
      engine::RectTransform& item = Element(&content.gameObject(), "Item" + std::to_string(i), {}, {200, 60});
      item.gameObject().AddComponent<engine::Image>();
      // The items are children of the content and are not put into the manager's list, so
      // InitializeManager has to collect them itself.
      item.gameObject().AddComponent<DraggableDecal>().placeholderTemplate = &gap.gameObject();
    }
    manager_ = &list.gameObject().AddComponent<ScrollDecalsManager>();
    manager_->scrollRects = {&scroll};
    manager_->frame = frame_;
    manager_->scrollDelete = remove->GetComponent<engine::Button>();
    manager_->paintUI = editor_;
    // The link runs both ways: the manager calls the editor through paintUI, and the editor
    // rebuilds the list through this pointer.
    editor_->list = manager_;
    scroll_ = &scroll;

    // Three applied decals along the flank; the list shows them by priority.
    TuningState& state = tuning_->currentState;
    // Priority and z rise together: priorities 0, 1, 2 sit at z -1, 0, 1, so the applied order
    // reads -1, 0, 1.
    for (int i = 0; i < 3; ++i) {
      ImageDecalData d;
      d.priority = i;
      d.pos = Vector3(-1, 0, -1.0f + i);
      d.rot = engine::Quaternion::LookRotation(Vector3::right);
      d.color = engine::Color(1, 0, 0, 1);
      d.scale = Vector3(1, 1, 1);
      d.decalID = 1;
      state.imageDecals.list.push_back(d);
    }
    // The working list has to take up the applied decals before the manager reads its sorted
    // decals.
    save_->ResetDecals();
    manager_->InitializeManager(*save_, tuning_->config->paintConfig.paint);
    // One frame passes before any test reads item positions.
    world_.Step();
  }

  static std::string Path(int item) { return std::string(CONTENT) + "/Item" + std::to_string(item); }
  // Finds the item by its path under the content, so it works only while the item is in the list
  // and not lifted out of it.
  DraggableDecal& Item(int item) const {
    return *engine::GameObject::Find(Path(item))->GetComponent<DraggableDecal>();
  }
  // Gives the current position, which changes when the list scrolls or is reordered, so read it
  // right before the gesture.
  static Vector2 At(int item) {
    const Vector3 p = engine::GameObject::Find(Path(item))->GetComponent<engine::RectTransform>()->position();
    return {p.x, p.y};
  }
  // The decals' places on the flank in list order (-1, 0, 1 as applied).
  std::vector<int> Order() const {
    std::vector<int> out;
    // Rounding turns the float z into a whole number that can be compared exactly.
    for (const auto& d : save_->GetDecals()) out.push_back(static_cast<int>(std::lround(d->pos.z)));
    return out;
  }
  // Press on an item, hold, then drag it by steps to a point (one frame each) and let go.
  void HoldAndDrag(int item, float hold, Vector2 to) {
    // The start is read before the press, because the item itself may move during the drag.
    const Vector2 from = At(item);
    ASSERT_TRUE(engine::Widgets::Press(Path(item), from));
    Hold(hold);
    // Four equal steps, at 1/4, 2/4, 3/4 and the full distance, so the drag is seen over several
    // frames and ends exactly on the target.
    for (int i = 1; i <= 4; ++i) {
      ASSERT_TRUE(engine::Widgets::Move(Path(item), from + (to - from) * (i / 4.0f)));
      world_.Step();
    }
    ASSERT_TRUE(engine::Widgets::Release(Path(item)));
    world_.Step();
  }
  // Real time passes frame by frame (0.01 s each) until the hold has lasted that long.
  void Hold(float seconds) {
    // The small tolerance absorbs rounding in the summed frame times; without it a 0.2 s hold
    // could need a 21st frame.
    const double start = world_.time().realtime;
    while (world_.time().realtime - start < seconds - 1e-4) world_.Step();
  }
  // Relies on Find not returning an inactive object, so null means the button is hidden.
  bool DeleteShown() const { return engine::GameObject::Find("Canvas/Delete") != nullptr; }

  ScrollDecalsManager* manager_ = nullptr;
  engine::ScrollRect* scroll_ = nullptr;
  engine::GameObject* frame_ = nullptr;
};

TEST_F(ScrollDecalsManagerTest, ItemsShowTheDecalsByPriorityAndEmptyOnesStayEmpty) {
  for (int i = 0; i < ITEMS; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Item(i).CanDrag(), i < 3);
    // The applied decals are red and an emptied item falls back to white, so the colour shows
    // which items were filled.
    EXPECT_EQ(Item(i).Picture()->color, i < 3 ? engine::Color(1, 0, 0, 1) : engine::Color::white);
    EXPECT_EQ(Item(i).Picture()->sprite == nullptr, i < 3 ? false : true);
  }
  EXPECT_FALSE(DeleteShown());
  EXPECT_FALSE(frame_->ActiveSelf());
}

TEST_F(ScrollDecalsManagerTest, AHoldBelowTheLiftTimeScrollsAndOneAtItReorders) {
  struct Case {
    const char* name;
    float hold;
    bool reorders;
  };
  // The two holds are one frame apart, 19 frames against 20, which pins the lift time between
  // them.
  const Case cases[] = {{"0.19 s", 0.19f, false}, {"0.2 s", 0.2f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one fixture, so the applied order and the editor's records are reset before
    // each.
    save_->ResetDecals();
    manager_->UpdateDecals(save_->GetDecalPointers());
    editor_->opened.clear();
    editor_->moved.clear();
    const float before = scroll_->VerticalNormalizedPosition();
    // Starting halfway leaves room to scroll in both directions, so any movement shows as a value
    // other than 0.5.
    scroll_->SetVerticalNormalizedPosition(0.5f);
    HoldAndDrag(0, c.hold, At(2) + Vector2(0, -20));
    // True when the editor opened something exactly in the case that reorders.
    EXPECT_TRUE(editor_->opened.empty() == !c.reorders);
    if (c.reorders) {
      ASSERT_EQ(editor_->moved.size(), 1u);
      EXPECT_EQ(editor_->moved[0], std::make_pair(0, 2));
      // Moving place 0 to place 2 turns -1, 0, 1 into 0, 1, -1.
      EXPECT_EQ(Order(), (std::vector<int>{0, 1, -1}));
      EXPECT_EQ(manager_->currentDecal, 2);  // selected and opened at its new place
      EXPECT_EQ(editor_->opened.back(), 2);
    } else {
      EXPECT_TRUE(editor_->moved.empty());
      EXPECT_NE(scroll_->VerticalNormalizedPosition(), 0.5f);  // the drag scrolled the list
      EXPECT_EQ(manager_->currentDecal, -1);
    }
    EXPECT_EQ(Item(0).Picture()->color.a, 1);
    // An unchanged child count shows that no placeholder is left and that the lifted item is back.
    EXPECT_EQ(engine::GameObject::Find("Canvas/List/Viewport/Content")->transform().ChildCount(), ITEMS);
    (void)before;
  }
}

TEST_F(ScrollDecalsManagerTest, AReleaseWithoutDragSelectsAndOpensAndDeleteClearsTheSelection) {
  ASSERT_TRUE(engine::Widgets::Tap(Path(1), At(1)));
  EXPECT_EQ(manager_->currentDecal, 1);
  EXPECT_EQ(editor_->opened, std::vector<int>{1});
  EXPECT_TRUE(DeleteShown());
  EXPECT_TRUE(frame_->ActiveSelf());
  // The frame marks the selection by becoming a child of the selected item.
  EXPECT_EQ(frame_->transform().Parent(), &Item(1).transform());
  ASSERT_TRUE(engine::Widgets::Tap(Path(1), At(1)));  // already selected: nothing
  EXPECT_EQ(editor_->opened.size(), 1u);
  // An empty item neither selects nor lifts.
  ASSERT_TRUE(engine::Widgets::Tap(Path(4), At(4)));
  EXPECT_EQ(manager_->currentDecal, 1);

  ASSERT_TRUE(engine::Widgets::Click("Canvas/Delete"));
  EXPECT_EQ(editor_->deleted, std::vector<int>{1});
  EXPECT_EQ(manager_->currentDecal, -1);
  EXPECT_FALSE(frame_->ActiveSelf());
  EXPECT_FALSE(DeleteShown());
  // The decal at z 0 was second, so the outer two remain.
  EXPECT_EQ(Order(), (std::vector<int>{-1, 1}));
  EXPECT_FALSE(Item(2).CanDrag());  // the list was rebuilt from the working list
}

TEST_F(ScrollDecalsManagerTest, DropsOnAnEmptyItemOrTheirOwnPlaceSnapBack) {
  struct Case {
    const char* name;
    int target;
  };
  // Each case meets a different refusal in ChangePriority: equal indices for the first, a target
  // that can't be dragged for the second.
  const Case cases[] = {{"own place", 1}, {"an empty item", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldAndDrag(1, 0.2f, At(c.target) + Vector2(0, -5));
    EXPECT_TRUE(editor_->moved.empty());
    EXPECT_EQ(Order(), (std::vector<int>{-1, 0, 1}));
    // Checks the items' real sibling order as well as the data, since a snap back has to restore
    // both.
    for (int i = 0; i < ITEMS; ++i) EXPECT_EQ(Item(i).transform().GetSiblingIndex(), i);
  }
}

TEST_F(ScrollDecalsManagerTest, TappingAnotherAfterAReorderRestoresTheAppliedOrderFirst) {
  // Leaves an unapplied order behind, which the tap below has to undo.
  HoldAndDrag(0, 0.2f, At(2) + Vector2(0, -20));
  ASSERT_EQ(Order(), (std::vector<int>{0, 1, -1}));
  // Item 0 now shows the decal at z = 0, applied at place 1.
  ASSERT_TRUE(engine::Widgets::Tap(Path(0), At(0)));
  // The tapped decal is followed to its applied place: item 0 was tapped, yet place 1 is selected
  // and opened.
  EXPECT_EQ(Order(), (std::vector<int>{-1, 0, 1}));
  EXPECT_EQ(manager_->currentDecal, 1);
  EXPECT_EQ(editor_->opened.back(), 1);
}

TEST_F(ScrollDecalsManagerTest, ClosingTheEditorDuringAReorderPutsTheItemBack) {
  DraggableDecal& item = Item(1);
  ASSERT_TRUE(engine::Widgets::Press(Path(1), At(1)));
  Hold(0.2f);
  // 70 units is more than one item's height of 60, so the item has clearly left its own place.
  ASSERT_TRUE(engine::Widgets::Move(Path(1), At(1) + Vector2(0, -70)));
  world_.Step();
  ASSERT_TRUE(item.IsReordering());
  ASSERT_NE(item.Placeholder(), nullptr);
  // Switching the list off in mid-drag stands for closing the editor; the release has not happened
  // yet.
  manager_->gameObject().SetActive(false);
  manager_->gameObject().SetActive(true);
  world_.Step();
  EXPECT_FALSE(item.IsReordering());
  EXPECT_EQ(item.transform().Parent(), &engine::GameObject::Find(CONTENT)->transform());
  EXPECT_EQ(item.transform().GetSiblingIndex(), 1);
  EXPECT_EQ(engine::GameObject::Find(CONTENT)->transform().ChildCount(), ITEMS);
  EXPECT_EQ(item.Picture()->color.a, 1);
  // The item has to block raycasts again, or later presses would pass through it.
  EXPECT_TRUE(item.GetComponent<engine::CanvasGroup>()->blocksRaycasts);
  EXPECT_TRUE(editor_->moved.empty());
  // Ends the pointer's press before the next tap; its result doesn't matter here.
  engine::Widgets::Release(Path(1));
  // Reopened, the list takes presses again.
  ASSERT_TRUE(engine::Widgets::Tap(Path(1), At(1)));
  EXPECT_EQ(manager_->currentDecal, 1);
}

}  // namespace
