/*
 * Builds small cars with thumbs on and off the cabin layer and checks which of them the manager
 * shows. The conditions are driven from outside, through the stored camera mode, raised camera and
 * service events and the isPlayerIn flag, and frames are then stepped so that the manager's
 * interval check can run. Cars are assembled inactive, because the manager reads its mask and
 * collects its thumbs once, when it wakes.
 */
#include "driving/internal_thumbs_manager.h"

#include <gtest/gtest.h>

#include "driving/car_service_events.h"
#include "driving/interactive_button_thumb.h"
#include "driving/interactive_music_thumb.h"
#include "driving/thumb_test_support.h"
#include "driving/vexa_camera.h"
#include "driving/vexa_enter_exit_car.h"

namespace {

// Serves both as the layer number of the thumbs and as a bit of the manager's mask, where 1 << 13
// is 8192.
constexpr int CABIN_LAYER = 13;

class InternalThumbsManagerTest : public ThumbTest {
 protected:
  void SetUp() override {
    ThumbTest::SetUp();
    MakeCamera();
    MakeCanvas();
  }
  /// A car with a horn and a hazard thumb and a radio thumb in its cabin, and an outside thumb.
  InternalThumbsManager& MakeCar() {
    // No thumbs are added here: a bare car is enough for checking the flag that Awake() derives
    // from the stored mode.
    engine::GameObject* go = engine::GameObject::Create("CabinCar");
    go->SetActive(false);
    enterExit = &go->AddComponent<Vexa_EnterExitCar>();
    auto& manager = go->AddComponent<InternalThumbsManager>();
    manager.internalLayer = 1 << CABIN_LAYER;
    go->SetActive(true);
    return manager;
  }
  /// Cabin thumbs exist before the manager wakes; it collects them then.
  InternalThumbsManager& MakeFurnishedCar() {
    engine::GameObject* go = engine::GameObject::Create("CabinCar");
    go->SetActive(false);
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* t = engine::GameObject::Create("Button");
      t->SetLayer(CABIN_LAYER);
      t->transform().SetParent(&go->transform(), false);
      buttons.push_back(&t->AddComponent<InteractiveButtonThumb>());
    }
    engine::GameObject* r = engine::GameObject::Create("Radio");
    r->SetLayer(CABIN_LAYER);
    r->transform().SetParent(&go->transform(), false);
    radio = &r->AddComponent<InteractiveMusicThumb>();
    radio->thumbTemplate = Template("thumb_radio_toggle");
    engine::GameObject* o = engine::GameObject::Create("Door");
    // Layer 12 is not in the mask, so the manager must leave this thumb alone although it is a
    // child of the same car.
    o->SetLayer(12);
    o->transform().SetParent(&go->transform(), false);
    outside = &o->AddComponent<InteractiveButtonThumb>();
    enterExit = &go->AddComponent<Vexa_EnterExitCar>();
    auto& manager = go->AddComponent<InternalThumbsManager>();
    manager.internalLayer = 1 << CABIN_LAYER;
    go->SetActive(true);
    return manager;
  }
  bool ButtonsShown() const { return buttons[0]->IsShown() && buttons[1]->IsShown(); }
  // Not simply the opposite of ButtonsShown(): with one button shown and the other hidden both
  // return false, which is why the steps below check the two together.
  bool ButtonsHidden() const { return !buttons[0]->IsShown() && !buttons[1]->IsShown(); }

  Vexa_EnterExitCar* enterExit = nullptr;
  std::vector<InteractiveButtonThumb*> buttons;
  InteractiveMusicThumb* radio = nullptr;
  InteractiveButtonThumb* outside = nullptr;
};

TEST_F(InternalThumbsManagerTest, CollectsItsCabinLayerThumbsWithTheRadioApart) {
  InternalThumbsManager& manager = MakeFurnishedCar();
  // The two buttons only: the radio is held separately and the door thumb is on another layer.
  EXPECT_EQ(manager.Thumbs().size(), 2u);
  EXPECT_EQ(manager.MusicThumb(), radio);
}

TEST_F(InternalThumbsManagerTest, TheStoredCameraModeDecidesTheFirstPersonFlag) {
  struct Case {
    const char* stored;  // null: no entry
    bool fps;
  };
  // Letter case makes no difference to a known mode, and a missing or unknown entry, such as
  // "Hover", counts as first person.
  for (const Case& c : {Case{nullptr, true}, Case{"FPS", true}, Case{"fps", true}, Case{"tps", false},
                        Case{"WHEEL", false}, Case{"", true}, Case{"Hover", true}}) {
    if (c.stored)
      GameData::SetString("camera_mode", c.stored);
    else
      GameData::DeleteKey("camera_mode");
    // Each case needs a new car, because the stored entry is read only in Awake().
    EXPECT_EQ(MakeCar().IsFPS(), c.fps) << (c.stored ? c.stored : "none");
  }
}

TEST_F(InternalThumbsManagerTest, CabinThumbsShowOnlyForThePlayerInsideWithTheFirstPersonViewOutOfService) {
  GameData::SetString("camera_mode", "FPS");
  InternalThumbsManager& manager = MakeFurnishedCar();
  // Gives the interval check time to run, so that staying hidden is a decision of the manager and
  // not just the initial state.
  world.StepFrames(20);
  EXPECT_TRUE(ButtonsHidden());
  EXPECT_FALSE(radio->IsShown());

  struct Step {
    const char* what;
    std::function<void()> act;
    bool shown;
  };
  // The steps build on one another, each changing one condition. Returning to first person shows
  // the thumbs only because the player is still inside from the first step.
  const Step steps[] = {
      {"gets in", [&] { enterExit->isPlayerIn = true; }, true},
      {"third-person view", [&] { Vexa_Camera::onCameraChanged.Raise(nullptr, CameraMode::TPS); }, false},
      {"first-person view", [&] { Vexa_Camera::onCameraChanged.Raise(nullptr, CameraMode::FPS); }, true},
      {"enters a service", [&] { CarServiceEvents::onEnterService.Raise(nullptr); }, false},
      {"leaves it", [&] { CarServiceEvents::onExitService.Raise(nullptr); }, true},
      {"gets out", [&] { enterExit->isPlayerIn = false; }, false},
  };
  for (const Step& s : steps) {
    s.act();
    // The flag and the events do not touch the buttons themselves; the periodic check does, hence
    // the frames before looking.
    world.StepFrames(20);
    EXPECT_EQ(ButtonsShown(), s.shown) << s.what;
    EXPECT_EQ(ButtonsHidden(), !s.shown) << s.what;
    EXPECT_EQ(radio->IsShown(), s.shown) << s.what;
    EXPECT_EQ(manager.IsVisibility(), s.shown) << s.what;
  }
  EXPECT_FALSE(outside->IsShown());  // not a cabin thumb

  // Everything is shown once more so that the hiding below can only come from disabling the
  // manager. No frames are stepped after that, as OnDisable() hides the thumbs at once.
  enterExit->isPlayerIn = true;
  world.StepFrames(20);
  ASSERT_TRUE(ButtonsShown());
  manager.SetEnabled(false);
  EXPECT_TRUE(ButtonsHidden());
  EXPECT_FALSE(radio->IsShown());
}

TEST_F(InternalThumbsManagerTest, OnlineWithTheFirstPersonViewTheRadioShowsEvenWithTheCabinHidden) {
  GameData::SetString("camera_mode", "FPS");
  InternalThumbsManager& manager = MakeFurnishedCar();
  // The player never gets in during this test, so the online rule is the only thing that can show
  // the radio.
  manager.SetIsOnline(true);
  world.StepFrames(20);
  EXPECT_TRUE(ButtonsHidden());
  EXPECT_TRUE(radio->IsShown());
  // No frames are stepped from here on: while online, a camera change refreshes the radio
  // immediately.
  Vexa_Camera::onCameraChanged.Raise(nullptr, CameraMode::TPS);
  EXPECT_FALSE(radio->IsShown());
  manager.SetIsOnline(false);
  Vexa_Camera::onCameraChanged.Raise(nullptr, CameraMode::FPS);
  // Offline, the event above only restores the first-person flag. This repeated call makes the
  // manager judge the radio again, and now only the cleared online flag keeps it hidden.
  manager.SetIsOnline(false);
  EXPECT_FALSE(radio->IsShown());
}

}  // namespace
