#include "missions/countdown_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/global_audio_system.h"
#include "core/gui_group.h"
#include "core/register_core_services.h"
#include "engine/audio/register_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/text.h"
#include "missions/count_down_camera.h"
#include "missions/count_down_ui.h"

namespace {

using engine::GameObject;

// Notes every call with the game time it came at.
class Listener : public engine::Behaviour, public ICountDownCallback {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  bool throws = false;
  void Note(const std::string& what) {
    log->push_back(name + " " + what + " @" + std::to_string(static_cast<int>(std::lround(engine::Time::time() * 10))));
    if (throws) throw std::runtime_error("listener broke");
  }
  void OnCountdownStarted() override { Note("started"); }
  void OnCountdownUpdate(int time) override { Note(std::to_string(time)); }
  void OnCountdownCompleted() override { Note("completed"); }
  void OnCountdownCancelled() override { Note("cancelled"); }
};

class CountdownControllerTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    GameObject* go = GameObject::Create("CountdownController");
    go->SetActive(false);
    controller = &go->AddComponent<CountdownController>();
    cameraObject = GameObject::Create("CountDownCamera");
    controller->camera = &cameraObject->AddComponent<CountDownCamera>();
    GameObject* panel = GameObject::Create("CountDownUI");
    panelUI = &GameObject::Create("Number")->AddComponent<GUIGroup>();
    panelUI->fade = false;
    popup = &GameObject::Create("Go")->AddComponent<GUIGroup>();
    popup->fade = false;
    text = &GameObject::Create("Text")->AddComponent<engine::Text>();
    countDownUI = &panel->AddComponent<CountDownUI>();
    countDownUI->ui = panelUI;
    countDownUI->finalPopup = popup;
    countDownUI->countdownText = text;
    countDownUI->Awake();
    controller->countDownUI = countDownUI;
    go->SetActive(true);
  }
  Listener& Make(const std::string& name) {
    auto& l = GameObject::Create(name)->AddComponent<Listener>();
    l.log = &log;
    l.name = name;
    return l;
  }
  // Steps one frame and notes the interface sounds that began in it.
  void StepNotingSounds() {
    world.Step();
    for (const auto& shot : GlobalAudioSystem::Instance()->guiSource->OneShots())
      if (std::fabs(shot.time - 0.1f) < 1e-4f) sounds.push_back(shot.clip);  // one frame of audio has run
  }
  engine::World world{TenthSecondFrames()};
  static engine::World::Settings TenthSecondFrames() {
    engine::World::Settings s;
    s.frameTime = 0.1f;
    return s;
  }
  CountdownController* controller = nullptr;
  GameObject* cameraObject = nullptr;
  GUIGroup* panelUI = nullptr;
  GUIGroup* popup = nullptr;
  engine::Text* text = nullptr;
  CountDownUI* countDownUI = nullptr;
  std::vector<std::string> log;
  std::vector<engine::AudioClip*> sounds;
};

// A frame after the start "3", then "2" and "1" two seconds apart, completed two seconds after
// "1"; a tick with each number and the start sound after the completed calls. A listener added
// ahead comes first, and the panel comes before the caller.
TEST_F(CountdownControllerTest, NumbersComeTwoSecondsApartWithTicksThenTheStartSound) {
  EXPECT_FALSE(cameraObject->ActiveSelf());
  EXPECT_FALSE(panelUI->gameObject().ActiveSelf());
  auto& race = Make("race");
  auto& mission = Make("mission");
  world.Step();  // t = 0.1
  CountdownController::AddCallback(&race);
  CountdownController::StartCountDown(true, &mission);
  EXPECT_TRUE(CountdownController::isActive());
  EXPECT_TRUE(panelUI->IsShown());
  std::vector<bool> activeSeen;
  for (int i = 0; i < 70; ++i) {
    StepNotingSounds();
    activeSeen.push_back(CountdownController::isActive());
  }
  const std::vector<std::string> expected = {
      "race started @1", "mission started @1", "race 3 @2",         "mission 3 @2",
      "race 2 @22",      "mission 2 @22",      "race 1 @42",        "mission 1 @42",
      "race completed @62", "mission completed @62"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(CountdownController::isActive());
  EXPECT_TRUE(activeSeen[59]);
  EXPECT_FALSE(activeSeen[61]);
  EXPECT_EQ(text->text, "1");
  EXPECT_FALSE(panelUI->gameObject().ActiveSelf());
  EXPECT_TRUE(popup->IsShown());
  GlobalAudioSystemConfig* config = GlobalAudioSystem::Config();
  ASSERT_NE(config, nullptr);
  const std::vector<engine::AudioClip*> expectedSounds = {config->countdownClip, config->countdownClip,
                                                          config->countdownClip, config->raceStartClip};
  EXPECT_EQ(sounds, expectedSounds);
  // The list was emptied: a cancel now tells nobody.
  log.clear();
  CountdownController::Cancel();
  EXPECT_TRUE(log.empty());
}

// A cancel between "2" and "1": cancelled, never "1" or completed, silent, inactive, emptied.
// Without a countdown a cancel still tells those added ahead.
TEST_F(CountdownControllerTest, ACancelBetweenTwoAndOneTellsEveryListenerAndEmptiesTheList) {
  auto& mission = Make("mission");
  CountdownController::StartCountDownWithoutUI(false, &mission);
  world.StepSeconds(3);
  CountdownController::Cancel();
  world.StepSeconds(5);
  const std::vector<std::string> expected = {"mission started @0", "mission 3 @1", "mission 2 @21",
                                             "mission cancelled @30"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(CountdownController::isActive());
  EXPECT_TRUE(GlobalAudioSystem::Instance()->guiSource->OneShots().empty());
  log.clear();
  CountdownController::AddCallback(&mission);
  CountdownController::Cancel();
  CountdownController::Cancel();
  EXPECT_EQ(log, std::vector<std::string>{"mission cancelled @80"});
}

// A second start while one runs is ignored; a destroyed listener is skipped; a failing one is
// logged and the others are still told.
TEST_F(CountdownControllerTest, ASecondStartIsIgnoredAndBadListenersDoNotStopTheOthers) {
  engine::LogCapture capture;
  auto& broken = Make("broken");
  broken.throws = true;
  auto& gone = Make("gone");
  auto& mission = Make("mission");
  CountdownController::AddCallback(&broken);
  CountdownController::AddCallback(&gone);
  CountdownController::AddCallback(nullptr);
  CountdownController::StartCountDownWithoutUI(false, &mission);
  engine::Destroy(&gone.gameObject());  // gone at the end of the next frame, after "3"
  world.Step();
  CountdownController::StartCountDown(false, &mission);
  EXPECT_EQ(capture.Count("the second start is ignored"), 1);
  world.StepSeconds(7);
  const std::vector<std::string> expected = {
      "broken started @0", "gone started @0",  "mission started @0", "broken 3 @1",  "gone 3 @1", "mission 3 @1",
      "broken 2 @21",      "mission 2 @21",    "broken 1 @41",       "mission 1 @41", "broken completed @61",
      "mission completed @61"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(capture.Count(engine::LogType::Error, "listener broke"), 5);
}

// The controller switches its preview camera and points it at the target.
TEST_F(CountdownControllerTest, TheCameraIsSwitchedAndAimedThroughTheController) {
  GameObject* car = GameObject::Create("Car");
  CountdownController::SetCameraActive(true, &car->transform());
  EXPECT_TRUE(cameraObject->ActiveSelf());
  EXPECT_EQ(controller->camera->Target(), &car->transform());
  EXPECT_EQ(CountdownController::cameraCycleTime(), 2);
  CountdownController::SetCameraActive(false, nullptr);
  EXPECT_FALSE(cameraObject->ActiveSelf());
  EXPECT_EQ(controller->camera->Target(), nullptr);
}

}  // namespace
