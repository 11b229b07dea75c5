// The small interface widgets driven through their engine controls.
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "engine/runtime/world.h"
#include "engine/log/debug.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/register_widgets.h"
#include "ui/drop_down_toggle.h"
#include "ui/millis_text.h"
#include "ui/register_ui.h"
#include "ui/screen_scale_for_blur.h"
#include "ui/slider_text.h"
#include "ui/slider_timer.h"
#include "ui/timer_button.h"
#include "ui/timer_text.h"
#include "ui/toggle_group_selection.h"
#include "ui/toggle_scaler.h"

namespace {

using engine::GameObject;

// Registers the widget and interface types before each test. Creating the world is left to the
// tests, since some need a fresh one for every case.
class UiWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterUiTypes(engine::TypeRegistry::Global());
  }
  static GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    return go;
  }
};

TEST_F(UiWidgetsTest, MillisTextShowsMinutesSecondsAndMilliseconds) {
  engine::World world;
  GameObject* go = GameObject::Create("Clock");
  auto& clock = go->AddComponent<MillisText>();
  clock.text = &Child(go, "Text")->AddComponent<engine::Text>();
  clock.millis = &Child(go, "Millis")->AddComponent<engine::Text>();
  // Hours are dropped: 3725.5 s is 1 h 2 min 5.5 s and reads "2:05" with ".500". A negative time
  // turns into dashes, while zero is an ordinary time.
  struct Case {
    float t;
    const char* text;
    const char* millis;
  } cases[] = {{75.25f, "1:15", ".250"}, {3725.5f, "2:05", ".500"}, {-1, "-:-", ".-"}, {0, "0:00", ".000"}};
  for (auto c : cases) {
    clock.SetTime(c.t);
    EXPECT_EQ(clock.text->text, c.text) << c.t;
    EXPECT_EQ(clock.millis->text, c.millis) << c.t;
  }
}

TEST_F(UiWidgetsTest, TimerTextAndTimerButton) {
  engine::World world;
  GameObject* go = GameObject::Create("Timer");
  auto& label = go->AddComponent<engine::Text>();
  go->AddComponent<TimerText>();
  // Seconds are cut, not rounded: 59.9 reads "59", and 59.9 + 1.6 = 61.5 reads "1:01". The minutes
  // appear only once there is a full one.
  world.StepSeconds(59.9f);
  EXPECT_EQ(label.text, "59");
  world.StepSeconds(1.6f);
  EXPECT_EQ(label.text, "1:01");

  // Enabled and disabled within a second: stays locked until enabled again and a second passes.
  GameObject* b = GameObject::Create("Reward");
  auto& button = b->AddComponent<engine::Button>();
  b->AddComponent<TimerButton>();
  EXPECT_FALSE(button.Interactable());
  world.StepSeconds(0.5f);
  b->SetActive(false);
  // Time spent disabled must not count towards unlocking.
  world.StepSeconds(2);
  EXPECT_FALSE(button.Interactable());
  b->SetActive(true);
  // Enabling starts a new second. If the earlier 0.5 s still counted, 0.5 + 0.9 = 1.4 s would have
  // unlocked the button here; instead it takes 0.9 + 0.2 = 1.1 s after enabling.
  world.StepSeconds(0.9f);
  EXPECT_FALSE(button.Interactable());
  world.StepSeconds(0.2f);
  EXPECT_TRUE(button.Interactable());
}

TEST_F(UiWidgetsTest, SliderTimerCountsAndFinishesOnce) {
  // Both directions run the same 90 s. Only the text differs: the slider shows the elapsed share
  // either way, 60 / 90 or about 0.67 after a minute.
  for (bool inverseTimer : {false, true}) {
    engine::World world;
    GameObject* go = GameObject::Create("Countdown");
    go->SetActive(false);
    auto& timer = go->AddComponent<SliderTimer>();
    auto& slider = Child(go, "Bar")->AddComponent<engine::Slider>();
    timer.timerText = &go->AddComponent<engine::Text>();
    timer.inverseTimer = inverseTimer;
    int finished = 0;
    timer.onFinished.AddListener([&] { ++finished; });
    std::vector<std::string> shown;
    timer.StartTimer(90);
    world.Step();
    shown.push_back(timer.timerText->text);
    world.StepSeconds(60);
    shown.push_back(timer.timerText->text);
    EXPECT_NEAR(slider.Value(), 60.0f / 90, 0.01f);
    // Runs past the end, as 60 + 40 exceeds 90. The text must stop at its final value, the object
    // must switch itself off, and the finish event must not repeat in the surplus time.
    world.StepSeconds(40);
    shown.push_back(timer.timerText->text);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(finished, 1);
    // The first step has already used a little of the 90 s, and the rest is cut to whole seconds,
    // so the countdown starts at "01:29" rather than "01:30".
    if (inverseTimer)
      EXPECT_EQ(shown, (std::vector<std::string>{"01:29", "00:29", "00:00"}));
    else
      EXPECT_EQ(shown, (std::vector<std::string>{"00:00", "01:00", "01:30"}));
  }
}

TEST_F(UiWidgetsTest, SliderTextFormatsPercentAsFloat) {
  engine::World world;
  GameObject* go = GameObject::Create("Volume");
  auto& slider = go->AddComponent<engine::Slider>();
  slider.maxValue = 2;
  GameObject* label = Child(go, "Label");
  auto& text = label->AddComponent<engine::Text>();
  auto& st = label->AddComponent<SliderText>();
  // With a maximum of 2, a value of 1.01 is 50.5 percent, which integerOnly cuts to 50. The same
  // flag turns 1.5 of 2 into "1/2". Without it the format decides, and 1.25 with one decimal
  // rounds up to "1.3".
  struct Case {
    SliderText::SliderTextType type;
    bool integerOnly;
    const char* format;
    float value;
    const char* shown;
  } cases[] = {
      {SliderText::SliderTextType::PERCENT, true, "{0}", 1.01f, "50"},
      {SliderText::SliderTextType::PERCENT, false, "{0}", 1.01f, "50.5"},
      {SliderText::SliderTextType::SHOW_WITH_MAX, true, "{0}/{1}", 1.5f, "1/2"},
      {SliderText::SliderTextType::SHOW_VALUE_ONLY, false, "{0:0.0}", 1.25f, "1.3"},
  };
  for (auto c : cases) {
    st.type = c.type;
    st.integerOnly = c.integerOnly;
    st.format = c.format;
    slider.SetValue(c.value);
    world.Step();
    EXPECT_EQ(text.text, c.shown) << c.format << " " << c.value;
  }
}

TEST_F(UiWidgetsTest, ToggleGroupSelectionRemembersTheChoice) {
  engine::World world;
  // Deliberately beyond the three toggles: the selection has to settle on the last one, index 2.
  GameData::SetInt("graphics_tab", 7);
  GameObject* root = GameObject::Create("Tabs");
  root->SetActive(false);
  std::vector<engine::Toggle*> toggles;
  int offCalls = 0;
  for (const char* n : {"Low", "Mid", "High"}) {
    auto& t = Child(root, n)->AddComponent<engine::Toggle>();
    // Silenced and done before the listener is attached, so the count below holds only what the
    // selection itself causes.
    t.SetIsOnWithoutNotify(false);
    t.onValueChanged.AddListener([&](bool on) { offCalls += on ? 0 : 1; });
    toggles.push_back(&t);
  }
  auto& sel = root->AddComponent<ToggleGroupSelection>();
  sel.prefsTag = "graphics_tab";
  root->SetActive(true);
  EXPECT_EQ(offCalls, 3);  // each listener heard "off" once at creation
  EXPECT_TRUE(toggles[2]->IsOn());
  EXPECT_EQ(sel.SelectedToggle(), 2);
  toggles[2]->SetIsOn(false);
  root->SetActive(false);  // none on: the stored value stays
  // Still 7 and not 2, so settling on the last toggle did not overwrite the stored number either.
  EXPECT_EQ(GameData::GetInt("graphics_tab", 0), 7);
  root->SetActive(true);
  toggles[1]->SetIsOn(true);
  // Leaves toggle 1 as the only one on, so its index replaces the stored 7.
  toggles[2]->SetIsOn(false);
  root->SetActive(false);
  EXPECT_EQ(GameData::GetInt("graphics_tab", 0), 1);
}

TEST_F(UiWidgetsTest, FadingTogglesFollowTheirToggle) {
  engine::World world;
  GameObject* go = GameObject::Create("Tab");
  auto& toggle = go->AddComponent<engine::Toggle>();
  // Switched off before the scaler is added, so the first half second must leave the scale at 1.
  toggle.SetIsOn(false);
  auto& scaler = go->AddComponent<ToggleScaler>();
  scaler.selectedScale = 1.5f;
  world.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 1.0f);
  toggle.SetIsOn(true);
  // One second is enough for the growth to finish, so the exact selected scale is expected.
  world.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 1.5f);

  // Neither graphic shows until the drop-down toggle is first enabled.
  GameObject* d = GameObject::Create("Option");
  d->SetActive(false);
  auto& t = d->AddComponent<engine::Toggle>();
  auto& check = Child(d, "Check")->AddComponent<engine::Image>();
  auto& uncheck = Child(d, "Uncheck")->AddComponent<engine::Image>();
  auto& ddt = d->AddComponent<DropDownToggle>();
  ddt.checkedGraphics = &check;
  ddt.uncheckedGraphics = &uncheck;
  // Set without a notification, so the drop-down toggle has to read the state itself when it is
  // activated.
  t.SetIsOnWithoutNotify(true);
  // Awake runs on first activation; until then the graphics are untouched, then faded from 0.
  d->SetActive(true);
  EXPECT_FLOAT_EQ(check.FadeColor().a, 0.0f);
  // A quarter of a second covers the whole fade: the graphic for the current state reaches full
  // alpha and the other stays at 0.
  world.StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(check.FadeColor().a, 1.0f);
  EXPECT_FLOAT_EQ(uncheck.FadeColor().a, 0.0f);
}

}  // namespace

namespace {

TEST_F(UiWidgetsTest, ScreenScaleForBlurWritesTheWholeWidthRatioBeforeTheFirstFrame) {
  struct Case {
    int screenWidth;
    float saved;  // through SaveScreenScale; negative keeps the default 800
    float scale;
  };
  // The scale is the screen width divided by the saved width, cut to a whole number: 1920 / 800 =
  // 2.4 gives 2, 720 / 800 = 0.9 gives 0, and 1920 / 959.9 is just over 2. A saved width of zero
  // must give 0 instead of an infinite ratio, and a huge one gives 0 as well.
  for (Case c : {Case{1920, -1, 2}, Case{720, -1, 0}, Case{2400, -1, 3}, Case{1920, 0, 0}, Case{1920, 959.9f, 2},
                 Case{1920, 3e30f, 0}}) {
    engine::World world;
    engine::Screen::SetResolution(c.screenWidth, 1080);
    engine::Material blur;
    GameObject* go = GameObject::Create("Blur");
    go->AddComponent<engine::Image>().material = &blur;
    auto& scaler = go->AddComponent<ScreenScaleForBlur>();
    if (c.saved >= 0) scaler.SaveScreenScale(c.saved);
    // Neither adding the component nor saving a width may write the property; the first step does.
    EXPECT_FALSE(blur.HasProperty("_ScreenScale"));
    world.Step();
    // Exact comparison works because the expected scales are small whole numbers, which a float
    // holds exactly.
    EXPECT_EQ(blur.GetFloat("_ScreenScale"), c.scale) << c.screenWidth << " / " << c.saved;
  }
  engine::World world;
  engine::LogCapture log;
  // An image without a material leaves nothing to write to, which must produce a single warning.
  GameObject* plain = GameObject::Create("Plain");
  plain->AddComponent<engine::Image>();
  plain->AddComponent<ScreenScaleForBlur>();
  world.Step();
  EXPECT_EQ(log.Count(engine::LogType::Warning, "has no image material"), 1);
}

}  // namespace
