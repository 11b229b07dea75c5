/*
 * Exercises panel transitions, and the back buttons, timed popups and click locks that work with
 * panels, by stepping a world and reading alpha, stage and activity at chosen moments. The fixture
 * registers the widget and core interface types first; each test then makes its own world and
 * builds its objects in it. Expected values follow from frame counts: at 1/60 s a frame, 15 frames
 * are 0.25 s, half of a 0.5 s fade. Fades use real time while popup durations use game time, so a
 * time scale of 0 tells them apart.
 */
#include "core/gui_group.h"

#include <gtest/gtest.h>

#include "core/back_button.h"
#include "core/global_audio_system.h"
#include "core/register_core_services.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/register_audio.h"
#include "engine/runtime/application.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "core/button_click_propection.h"
#include "core/infinite_timed_popup.h"
#include "core/register_core_ui.h"
#include "core/timed_popup.h"
#include "core/toggle_click_protection.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/widgets/register_widgets.h"

namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::World;

class GUIGroupTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreUiTypes(engine::TypeRegistry::Global());
  }
  // The opacity group is added before the panel, so Group finds it instead of adding one with a
  // warning. The fade settings are assigned after AddComponent, and the panel starts active in
  // stage NONE because autoShow is off by default.
  template <class T = GUIGroup>
  T& Panel(const char* name, float fadeDuration, bool fade = true) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<CanvasGroup>();
    T& p = go->AddComponent<T>();
    p.fade = fade;
    p.fadeDuration = fadeDuration;
    return p;
  }
  static float Alpha(GUIGroup& p) { return p.Group()->alpha; }
  // The key is fed first and handled by the single frame that follows, so a press also moves the
  // panels on by one frame.
  void PressBack(World& world) {
    engine::Input::Feed().TapKey(engine::KeyCode::Escape);
    world.Step();
  }
};

TEST_F(GUIGroupTest, FadesInAndOutThroughItsAlphaOverTheFadeDurationInRealTime) {
  World world;  // frames of 1/60 s
  GUIGroup& p = Panel("Shop", 0.5f);
  // Switched off directly rather than by Hide, so the show below starts from an inactive panel
  // with no fade under way.
  p.gameObject().SetActive(false);
  engine::Time::SetTimeScale(0);  // fades run on real time, also while paused
  p.Show();
  EXPECT_TRUE(p.IsShown());
  EXPECT_EQ(p.CurrentStage(), GUIGroup::Stage::SHOWING);
  world.StepFrames(15);
  EXPECT_NEAR(Alpha(p), 0.5f, 1e-3);
  world.StepFrames(15);
  EXPECT_NEAR(Alpha(p), 1.0f, 1e-3);
  // The end check reads the clock before advancing it, so the stage turns SHOWN one frame after
  // alpha has reached 1.
  world.Step();
  EXPECT_EQ(p.CurrentStage(), GUIGroup::Stage::SHOWN);

  p.Hide();
  EXPECT_EQ(p.CurrentStage(), GUIGroup::Stage::HIDING);
  world.StepFrames(15);
  EXPECT_NEAR(Alpha(p), 0.5f, 1e-3);
  EXPECT_TRUE(p.IsShown());
  // With the 15 frames before, 31 passes take the clock from 0.5 to about -1/60. The panel is
  // deactivated on the next pass, which finds the clock below zero.
  world.StepFrames(16);
  EXPECT_NEAR(Alpha(p), 0.0f, 1e-3);
  world.Step();
  EXPECT_FALSE(p.IsShown());
  EXPECT_EQ(p.CurrentStage(), GUIGroup::Stage::NONE);
}

TEST_F(GUIGroupTest, TravelsFromItsShowRectangleToItsOriginPose) {
  World world;
  GameObject* from = GameObject::Create("CoinsIcon");
  auto& fromRect = from->AddComponent<engine::RectTransform>();
  fromRect.sizeDelta = {10, 10};
  GameObject* go = GameObject::Create("Reward");
  // Position and size are set before the panel component is added, because its Awake records them
  // as the pose to travel to.
  go->transform().SetPosition({100, 40, 0});
  auto& rect = go->AddComponent<engine::RectTransform>();
  rect.sizeDelta = {200, 100};
  go->AddComponent<CanvasGroup>();
  auto& p = go->AddComponent<GUIGroup>();
  p.fadeDuration = 0.5f;
  p.showFrom = &fromRect;
  p.Show();
  world.StepFrames(16);  // the travel samples the clock before it moves: t = 15/30
  // Halfway from x = 0 to 100 is 50, and halfway from width 10 to 200 is 105.
  EXPECT_NEAR(go->transform().Position().x, 50, 0.5f);
  EXPECT_NEAR(rect.sizeDelta.x, 105, 0.5f);
  world.StepFrames(20);
  EXPECT_NEAR(go->transform().Position().x, 100, 1e-3);
  EXPECT_NEAR(go->transform().Position().y, 40, 1e-3);
  EXPECT_NEAR(rect.sizeDelta.y, 100, 1e-3);
  EXPECT_EQ(p.CurrentStage(), GUIGroup::Stage::SHOWN);
}

TEST_F(GUIGroupTest, VisibilityEdgeCases) {
  World world;
  GUIGroup& p = Panel("Dialog", 0.1f);
  world.StepFrames(10);
  // SetVisible(true) on a shown panel changes nothing; Show restarts from transparent.
  p.SetVisible(true);
  // Still NONE, not SHOWN: the panel was active from the start and no show step has run.
  EXPECT_EQ(p.CurrentStage(), GUIGroup::Stage::NONE);
  p.Show();
  world.Step();
  // One frame of 1/60 s in a 0.1 s fade gives an alpha of about 0.17.
  EXPECT_LT(Alpha(p), 0.5f);

  // A panel hidden with fade off is inactive when Hide returns.
  GUIGroup& instant = Panel("Instant", 0.1f, false);
  instant.Hide();
  EXPECT_FALSE(instant.IsShown());

  // A delayed hide cancelled by Show.
  world.StepFrames(20);
  // The hide is due after 2 s. Show comes at 1 s and cancels it, and the 3 s that follow run well
  // past the due time.
  p.Hide(2);
  world.StepSeconds(1);
  p.Show();
  world.StepSeconds(3);
  EXPECT_TRUE(p.IsShown());
  EXPECT_EQ(p.CurrentStage(), GUIGroup::Stage::SHOWN);

  // Deactivating a parent during the hide still finishes it.
  GameObject* parent = GameObject::Create("Parent");
  p.transform().SetParent(&parent->transform());
  p.Hide();
  // The panel's OnDisable finds the stage HIDING and deactivates the panel itself, so it would
  // stay hidden if the parent came back.
  parent->SetActive(false);
  EXPECT_FALSE(p.gameObject().ActiveSelf());

  // Instant switches skip the fade.
  instant.SetVisibleInsant(true);
  EXPECT_TRUE(instant.IsShown());
  EXPECT_FLOAT_EQ(Alpha(instant), 1.0f);
}

TEST_F(GUIGroupTest, ShowAndHidePlayTheirClipsOnTheInterfaceChannel) {
  engine::RegisterAudioTypes(engine::TypeRegistry::Global());
  RegisterCoreServices(engine::TypeRegistry::Global());
  {
    World world;
    auto click = engine::AudioClip::Create("click", 4410, 1, 44100);
    GUIGroup& p = Panel("Shop", 0.1f);
    // One clip serves both directions, so the number of one-shots counts the plays: 1 after Show,
    // still 1 after the redundant SetVisible, 2 after Hide.
    p.showClip = p.hideClip = click.get();
    p.volume = 0.5f;
    p.Show();
    auto* source = GlobalAudioSystem::Instance()->guiSource.Get();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->OneShots().size(), 1u);
    p.SetVisible(true);  // already shown: no sound, no restart
    EXPECT_EQ(source->OneShots().size(), 1u);
    p.Hide();
    EXPECT_EQ(source->OneShots().size(), 2u);
  }
}

TEST_F(GUIGroupTest, BackKeyClicksOnlyTheTopBackButton) {
  World world;
  std::vector<GUIGroup*> panels;
  auto addPanel = [&](const char* name) {
    GUIGroup& p = Panel(name, 0.1f, false);
    GameObject* close = GameObject::Create("Close");
    close->transform().SetParent(&p.transform());
    // The capture refers to the panel component, not to the local name, so the listener stays
    // valid after addPanel returns.
    close->AddComponent<engine::Button>().onClick.AddListener([&p] { p.Hide(); });
    close->AddComponent<BackButton>();
    panels.push_back(&p);
    return &p;
  };
  GUIGroup* settings = addPanel("Settings");
  GUIGroup* confirm = addPanel("Confirm");
  world.Step();
  PressBack(world);
  // Confirm was added last and is on top, so one press closes it and leaves Settings open.
  EXPECT_TRUE(settings->IsShown());
  EXPECT_FALSE(confirm->IsShown());

  // A static switch, not tied to one button. It is turned on again because the presses below need
  // it.
  BackButton::IsActive = false;
  PressBack(world);
  EXPECT_TRUE(settings->IsShown());
  BackButton::IsActive = true;

  // A back click that opens another panel with a back button does not close it in the same frame.
  GUIGroup* quit = addPanel("Quit");
  quit->gameObject().SetActive(false);
  auto* settingsClose = settings->transform().Find("Close")->gameObject().GetComponent<engine::Button>();
  // The button's own hide action is replaced, so clicking it opens Quit and leaves Settings shown.
  // The first press opens Quit, the second closes it.
  settingsClose->onClick.RemoveAllListeners();
  settingsClose->onClick.AddListener([quit] { quit->Show(); });
  PressBack(world);
  EXPECT_TRUE(quit->IsShown());
  PressBack(world);
  EXPECT_FALSE(quit->IsShown());
  EXPECT_TRUE(settings->IsShown());
}

TEST_F(GUIGroupTest, BackButtonClickProtectionEndsWithoutAnAdManagerEvenWhenItsPanelCloses) {
  World world;
  GUIGroup& p = Panel("Shop", 0.1f, false);
  GameObject* close = GameObject::Create("Close");
  close->transform().SetParent(&p.transform());
  auto& button = close->AddComponent<engine::Button>();
  auto& back = close->AddComponent<BackButton>();
  back.ClickProtection();
  EXPECT_FALSE(button.Interactable());
  p.Hide();  // the panel closes during the lock
  // The lock lasts about a second, so it is checked at 0.9 s and at 1.1 s. It has to run out
  // although its panel is inactive by now.
  world.StepSeconds(0.9f);
  EXPECT_FALSE(button.Interactable());
  world.StepSeconds(0.2f);
  EXPECT_TRUE(button.Interactable());

  // A button destroyed during its lock is simply forgotten.
  back.ClickProtection();
  engine::Destroy(close);
  // Steps past the end of the lock; the test passes if nothing touches the destroyed button.
  world.StepSeconds(1.5f);
}

TEST_F(GUIGroupTest, TimedPopupCountsGameTimeAndInfinitePopupRestarts) {
  World world;
  auto& popup = Panel<TimedPopup>("Notice", 0.1f);
  popup.durationSeconds = 2;
  popup.gameObject().SetActive(false);
  engine::Time::SetTimeScale(0);
  popup.Show();
  // With game time stopped, three real seconds finish the fade but use up none of the popup's 2 s.
  world.StepSeconds(3);
  EXPECT_EQ(popup.CurrentStage(), GUIGroup::Stage::SHOWN);
  EXPECT_FLOAT_EQ(Alpha(popup), 1.0f);
  engine::Time::SetTimeScale(1);
  world.StepSeconds(1.5f);
  EXPECT_TRUE(popup.IsShown());
  // Game time now totals 2.5 s, enough for the 2 s duration and the 0.1 s fade out.
  world.StepSeconds(1.0f);
  EXPECT_FALSE(popup.IsShown());

  auto& loop = Panel<InfiniteTimedPopup>("Hint", 0.1f);
  loop.durationSeconds = 1;
  int restarts = 0;
  loop.onPopupRestart.AddListener([&] { ++restarts; });
  loop.Show();
  world.StepSeconds(5);
  EXPECT_TRUE(loop.IsShown());
  // A lower bound, not an exact count: each 1 s round may also spend time on its fades.
  EXPECT_GE(restarts, 3);
}

TEST_F(GUIGroupTest, ClickProtectionsLockAndUnlock) {
  World world;
  GameObject* go = GameObject::Create("Music");
  auto& toggle = go->AddComponent<engine::Toggle>();
  auto& guard = go->AddComponent<ToggleClickProtection>();
  toggle.SetIsOn(false);
  EXPECT_FALSE(toggle.Interactable());
  // The toggle's lock is longer than the button's: this steps just past 3 s.
  world.StepSeconds(3.1f);
  EXPECT_TRUE(toggle.Interactable());

  // Disabled during the lock: interactable again as soon as it is enabled.
  toggle.SetIsOn(true);
  go->SetActive(false);
  world.StepSeconds(5);
  // Five seconds exceed the lock, yet it stays pending while the object is inactive; enabling the
  // object is what releases it.
  EXPECT_TRUE(guard.IsLockPending());
  go->SetActive(true);
  EXPECT_TRUE(toggle.Interactable());

  GameObject* b = GameObject::Create("Buy");
  auto& button = b->AddComponent<engine::Button>();
  b->AddComponent<ButtonClickPropection>();
  EXPECT_TRUE(button.Click());
  EXPECT_FALSE(button.Click());
  world.StepSeconds(1.1f);
  EXPECT_TRUE(button.Click());

  // Both names reach the shared end-of-lock handler, and each says which control it misses.
  EXPECT_FALSE(button.Click());
  // The accepted click above began a new lock. The message ends it with no time passing, so the
  // next click is accepted at once.
  ASSERT_TRUE(b->SendMessage("ClickProtectionEnd", {}, true));
  EXPECT_TRUE(button.Click());
  // Capturing starts before the bare objects are made, because their warnings come when the
  // components are added.
  engine::LogCapture log;
  GameObject::Create("Bare")->AddComponent<ButtonClickPropection>();
  GameObject::Create("Bare")->AddComponent<ToggleClickProtection>();
  EXPECT_TRUE(log.Contains("ButtonClickPropection Bare has no Button"));
  EXPECT_TRUE(log.Contains("ToggleClickProtection Bare has no Toggle"));
}

}  // namespace
