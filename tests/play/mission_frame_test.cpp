// The demo city's mission frame: the scene's mission manager with timed missions, the countdown
// with its preview camera and panel, and the day and night cycle, as the play scene holds them.
#include <gtest/gtest.h>

#include <vector>

#include "core/global_events.h"
#include "core/timed_popup.h"
#include "engine/object/game_object.h"
#include "engine/widgets/text.h"
#include "missions/count_down_camera.h"
#include "missions/count_down_ui.h"
#include "missions/countdown_controller.h"
#include "missions/mission_manager.h"
#include "missions/timed_mission.h"
#include "engine/log/debug.h"
#include "tests/play/city_test_support.h"
#include "ui/environment_controller.h"

namespace {

using city_test::CityTest;

class Steps final : public engine::Behaviour, public ICountDownCallback {
 public:
  std::vector<int> shown;
  bool completed = false;
  void OnCountdownStarted() override {}
  void OnCountdownUpdate(int time) override { shown.push_back(time); }
  void OnCountdownCompleted() override { completed = true; }
  void OnCountdownCancelled() override {}
};

// A timed mission with nothing of its own.
class Delivery final : public TimedMission {
 public:
  int GetReward() override { return 0; }
  int GetFinalReward() override { return 0; }

 protected:
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
};

// In the city, the scene's manager runs one timed mission at a time: the other hides, a second
// start is refused, the pause screen's exit cancels the running one and the other shows again.
TEST_F(CityTest, TheScenesManagerRunsOneTimedMissionAtATime) {
  FirstStart();
  LoadCity();
  MissionManager* manager = MissionManager::Instance();
  ASSERT_NE(manager, nullptr);
  Delivery* missions[2] = {};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* go = engine::GameObject::Create(i ? "Second" : "First");
    go->SetActive(false);
    auto& m = go->AddComponent<Delivery>();
    m.missionID = i ? "delivery_2" : "delivery_1";
    m.logs = true;
    m.startWithPreloader = false;
    m.endWithPreloader = false;
    m.missionTime = 60;
    go->SetActive(true);
    manager->missions.emplace_back(&m);
    missions[i] = &m;
  }
  engine::LogCapture log;
  missions[0]->StartMission();
  world_.StepSeconds(1);
  EXPECT_EQ(manager->ActiveMission(), missions[0]);
  EXPECT_TRUE(missions[0]->IsTimerActive());
  EXPECT_LT(missions[0]->MissionTimer(), 60);
  EXPECT_EQ(log.Count("Mission [Second] : Hide"), 1);
  missions[1]->StartMission();
  EXPECT_EQ(log.Count("Cannot start mission delivery_2! Another mission is already started!"), 1);
  GlobalEvents::OnExitMissionPressed(missions[0]);
  world_.StepSeconds(2);
  EXPECT_EQ(manager->ActiveMission(), nullptr);
  EXPECT_EQ(missions[0]->Result(), MissionResult::CANCEL);
  EXPECT_FALSE(missions[0]->IsTimerActive());
  EXPECT_EQ(log.Count("Mission [Second] : Show"), 1);
}

// The countdown runs its panel in the city: each number on the label, then the final popup,
// which hides itself; the preview camera starts off and circles its target when switched on.
TEST_F(CityTest, TheCountdownShowsItsNumbersAndItsCameraCirclesItsTarget) {
  FirstStart();
  LoadCity();
  CountdownController* controller = CountdownController::Instance();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(controller->camera && controller->countDownUI);
  EXPECT_FALSE(controller->camera->gameObject().ActiveSelf());
  CountDownUI& panel = *controller->countDownUI;
  ASSERT_TRUE(panel.ui && panel.finalPopup && panel.countdownText);
  EXPECT_FALSE(panel.ui->gameObject().ActiveSelf());
  EXPECT_NE(dynamic_cast<TimedPopup*>(panel.finalPopup.Get()), nullptr);
  ASSERT_NE(MissionManager::Instance(), nullptr);

  auto& steps = engine::GameObject::Create("Listener")->AddComponent<Steps>();
  CountdownController::StartCountDown(true, &steps);
  world_.Step();
  EXPECT_TRUE(panel.ui->IsShown());
  EXPECT_EQ(panel.countdownText->text, "3");
  world_.StepSeconds(2.1f);
  EXPECT_EQ(panel.countdownText->text, "2");
  world_.StepSeconds(4);
  EXPECT_TRUE(steps.completed);
  EXPECT_EQ(steps.shown, (std::vector<int>{3, 2, 1}));
  EXPECT_FALSE(panel.ui->gameObject().ActiveSelf());
  EXPECT_TRUE(panel.finalPopup->gameObject().ActiveSelf());
  world_.StepSeconds(3);
  EXPECT_FALSE(panel.finalPopup->gameObject().ActiveSelf());

  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform().SetPosition({5, 0, -40});
  engine::Transform& car = target->transform();
  CountdownController::SetCameraActive(true, &car);
  world_.StepSeconds(1);
  const engine::Vector3 offset = controller->camera->transform().Position() - car.Position();
  EXPECT_NEAR(offset.y, 3.7f, 0.05f);
  EXPECT_NEAR(engine::Vector3(offset.x, 0, offset.z).magnitude(), 5.196f, 0.05f);
  CountdownController::SetCameraActive(false, nullptr);
  EXPECT_FALSE(controller->camera->gameObject().ActiveSelf());
}

// The city starts at noon with its lights off; the sun turns, and put below the horizon it
// switches the lights on once.
TEST_F(CityTest, TheDayCycleStartsAtNoonAndSwitchesTheLightsAtDusk) {
  FirstStart();
  LoadCity();
  EnvironmentController* environment = EnvironmentController::Instance();
  ASSERT_NE(environment, nullptr);
  ASSERT_TRUE(environment->sun);
  EXPECT_FALSE(environment->IsLightsEnabled());
  EXPECT_GT(environment->DayFactor(), 0.99f);
  std::vector<bool> lights;
  environment->onLightsStateChanged.AddListener([&](bool on) { lights.push_back(on); });
  const float noon = environment->SunAngle();
  world_.StepSeconds(10);
  EXPECT_NE(environment->SunAngle(), noon);  // the sun moved on
  environment->SetSunAngle(-5);
  world_.StepSeconds(1);
  EXPECT_TRUE(environment->IsLightsEnabled());
  EXPECT_EQ(lights, std::vector<bool>{true});
}

}  // namespace
