#include "driving/gear_box_ui.h"

#include "core/global_audio_system.h"
#include "driving/mobile_controls_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/transform.h"

namespace {

using engine::Vector2;
using engine::Widgets;

constexpr const char* kHand = "MobileControls/GearBox/Hand";

TEST_F(MobileControlsTest, TheLeverShiftsOnlyWhenLetGoPastTheShiftPoint) {
  Vexa_MobileButtons& controls = MakeControls();
  engine::GameObject* box = controls.transform().Find("GearBox") ? &controls.transform().Find("GearBox")->gameObject() : nullptr;
  ASSERT_NE(box, nullptr);
  box->SetActive(true);
  GearBoxUI& ui = *box->GetComponent<GearBoxUI>();
  ASSERT_TRUE(ui.hand);
  auto clip = engine::AudioClip::Create("shift", 100, 1, 100);
  Vexa_Settings::Instance().gearShiftingClips = {clip.get()};
  std::vector<int> shifts;
  GearBoxUI::onGearSwitched.Subscribe([&](int d) { shifts.push_back(d); });
  auto oneShots = [] { return GlobalAudioSystem::Instance()->guiSource->OneShots().size(); };

  // The frame sits 180 px in from the right, at half height: its centre is the knob's origin.
  const Vector2 origin(1920 - 180, 540);
  struct Case {
    float pull, value;
    std::vector<int> shifts;
    std::size_t clips;
  } cases[] = {{85, 0.85f, {1}, 1}, {50, 0.5f, {}, 0}, {-90, -0.9f, {-1}, 1}, {300, 1, {1}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pull);
    shifts.clear();
    ASSERT_TRUE(Widgets::Press(kHand, origin));
    ASSERT_TRUE(Widgets::Move(kHand, origin + Vector2(0, c.pull)));
    Frames(2);  // the frame reads the lever's value a frame after it moves
    EXPECT_NEAR(ui.hand->Value, c.value, 1e-4f);
    if (c.value > 0.8f) {
      EXPECT_GT(ui.up->transform().LocalScale().x, 1);
    }
    const std::size_t before = oneShots();
    ASSERT_TRUE(Widgets::Release(kHand));
    EXPECT_EQ(shifts, c.shifts);
    EXPECT_EQ(oneShots() - before, c.clips);
    EXPECT_EQ(ui.hand->Value, 0);
    Frames(60);  // springs back
    EXPECT_NEAR(ui.hand->GetComponent<engine::RectTransform>()->anchoredPosition.y, 0, 1e-3f);
  }

  // No clips in the kit: the shift still counts, silently. A travel of 0 reads 0.
  Vexa_Settings::Instance().gearShiftingClips.clear();
  shifts.clear();
  ui.GearDown();
  EXPECT_EQ(shifts, (std::vector<int>{-1}));
  ui.hand->maxOffset = 0;
  Widgets::Press(kHand, origin);
  Widgets::Move(kHand, origin + Vector2(0, 50));
  Frames(1);
  EXPECT_EQ(ui.hand->Value, 0);
}

}  // namespace
