/*
 * Drives a pause object through whole world frames and checks the flag, time scale, volume, panel
 * and raised events together. The fixture builds a panel, a station and an event recorder, and
 * each pause test then calls MakePause. Tests that pause by hand or through focus first step three
 * frames, so that the start-up pause and its resume are over. The last test covers the back key of
 * MobileBehaviour instead.
 */
#include "core/game_pause.h"

#include <gtest/gtest.h>

#include "core/register_core.h"
#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "ownership/car_service_base.h"

// Stands in for the car's tuning component, which lives above core.
class TuningController : public engine::Behaviour {};

namespace {

using engine::Time;

class Station : public CarServiceBase {
 public:
  void SetCar(TuningController* c) { car_ = c; }
};

// Counts its per-frame handler: the pause screen's controls.
class PanelControls : public engine::Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class BackCounter : public MobileBehaviour {
 public:
  int backs = 0;
  void OnBackPressed() override { ++backs; }
};

class GamePauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCoreTypes(engine::TypeRegistry::Global());
    panel = engine::GameObject::Create("PauseUI");
    controls = &panel->AddComponent<PanelControls>();
    // Created before any pause object, since GamePause collects the stations once, in Awake.
    station = &engine::GameObject::Create("Station")->AddComponent<Station>();
    GamePause::onGamePaused.Subscribe([this](bool p) { raised.push_back(p); });
  }
  void TearDown() override {
    // The event and the hook are static and outlive the fixture: the subscribed lambda captures
    // this, and a leftover hook would make later tests run as online.
    GamePause::onGamePaused.Clear();
    GamePause::isMultiplayerConnected = nullptr;
  }
  // A pause object set up like a scene file does: fields first, then activation.
  GamePause& MakePause() {
    engine::GameObject* go = engine::GameObject::Create("Pause");
    // While the object is inactive, Awake waits. Without this, Awake's SetPause(false) would run
    // before pauseUI and the volume are set.
    go->SetActive(false);
    GamePause& p = go->AddComponent<GamePause>();
    p.pauseUI = panel;
    p.audioVolumeAtPause = 0.2f;
    go->SetActive(true);
    return p;
  }

  engine::World world;
  engine::GameObject* panel = nullptr;
  PanelControls* controls = nullptr;
  Station* station = nullptr;
  std::vector<bool> raised;
};

TEST_F(GamePauseTest, FirstFramePausesThenResumes) {
  GamePause& pause = MakePause();
  EXPECT_EQ(GamePause::Instance(), &pause);
  EXPECT_FALSE(GamePause::Paused());
  EXPECT_EQ(pause.carServices.size(), 1u);
  // Activation inside MakePause has already run Awake, whose SetPause(false) raised this single
  // event.
  EXPECT_EQ(raised, (std::vector<bool>{false}));
  world.Step();  // Start pauses; the routine resumes after the frame's updates
  world.Step();
  EXPECT_FALSE(GamePause::Paused());
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
}

TEST_F(GamePauseTest, OfflinePauseStopsTimeLowersVolumeAndKeepsThePanelRunning) {
  GamePause& pause = MakePause();
  // Gets past the start-up pause. Otherwise its pending resume would undo the pause made below.
  world.StepFrames(3);
  pause.SetPause(true);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.2f);
  pause.SetPause(true);  // again while paused: still one unscaled update
  pause.SetPause(true);
  int before = controls->updates;
  world.StepSeconds(1);
  // One second at 60 frames gives 60 ordinary updates. The unscaled routine adds one about every
  // 0.0333 s, so about 30 more; a second routine would add about 60 and break the upper bound.
  int extra = controls->updates - before - 60;  // beyond the world's own 60 frames
  EXPECT_GE(extra, 29);
  EXPECT_LE(extra, 31);
  pause.SetPause(false);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_FALSE(panel->ActiveSelf());
  world.StepFrames(5);
  // The panel's unscaled routine must end by itself once the game has resumed.
  EXPECT_EQ(world.RoutineCount(), 0);
}

TEST_F(GamePauseTest, OnlinePauseShowsThePanelButKeepsTimeRunning) {
  GamePause& pause = MakePause();
  world.StepFrames(3);
  GamePause::isMultiplayerConnected = [] { return true; };
  // Drops the three start-up events, so only the online pause is compared.
  raised.clear();
  pause.SetPause(true);
  EXPECT_TRUE(GamePause::Paused());
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_EQ(raised, (std::vector<bool>{true}));
}

TEST_F(GamePauseTest, LosingFocusPausesUnlessACarIsInAService) {
  MakePause();
  world.StepFrames(3);
  station->SetCar(&station->gameObject().AddComponent<TuningController>());
  world.SetApplicationFocus(false);
  EXPECT_FALSE(GamePause::Paused());
  // Returning focus lets the second half start from a focused, unpaused game, with only the
  // station's car changed.
  world.SetApplicationFocus(true);
  station->SetCar(nullptr);
  world.SetApplicationFocus(false);
  EXPECT_TRUE(GamePause::Paused());
}

TEST_F(GamePauseTest, BackKeyReleaseCallsOnBackPressed) {
  BackCounter& b = engine::GameObject::Create("Back")->AddComponent<BackCounter>();
  engine::Input::Feed().PressKey(engine::KeyCode::Escape);
  world.Step();
  EXPECT_EQ(b.backs, 0);
  engine::Input::Feed().ReleaseKey(engine::KeyCode::Escape);
  world.Step();
  EXPECT_EQ(b.backs, 1);
  // A further frame without key input shows that one release counts once.
  world.Step();
  EXPECT_EQ(b.backs, 1);
}

}  // namespace
