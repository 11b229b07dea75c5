/*
 * Checks the event hub from both ends: raisers called with and without bound handlers, and the
 * behaviour whose operations forward to those raisers. A recording listener turns deliveries into
 * short strings, so a test can compare the whole sequence received, including its order and
 * repeats. Handlers belong to a world, so the fixture gives each test a fresh one and bindings do
 * not carry over from test to test.
 */
#include "core/global_events.h"

#include <gtest/gtest.h>

#include "core/global_events_behaviour.h"
#include "core/register_core.h"
#include "engine/runtime/world.h"

namespace {

class Listener {
 public:
  std::vector<std::string> seen;
  // The enum's number goes into the text, so the expectations below read CANCEL as end2 and
  // SUCCESS as end0.
  void OnMissionEnd(BaseMission*, MissionResult result) { seen.push_back("end" + std::to_string(int(result))); }
  void OnScene(int scene) { seen.push_back("scene" + std::to_string(scene)); }
  void OnUI(bool visible) { seen.push_back(visible ? "ui1" : "ui0"); }
  void OnArrested(const std::string& reason) { seen.push_back(reason); }
};

class GlobalEventsTest : public ::testing::Test {
 protected:
  // Outlives the locals of a test body, so a handler may still be bound when its listener is gone.
  // Raise nothing after that point.
  engine::World world;
};

// No handler is bound, so the null pointers reach nobody. The test passes when the calls simply
// return.
TEST_F(GlobalEventsTest, RaisersWithoutListenersDoNothing) {
  GlobalEvents::OnPlayerInCarStateChanged(true, nullptr);
  GlobalEvents::OnCarHorn(nullptr);
  GlobalEvents::OnCarMusic(nullptr, true);
  GlobalEvents::OnCarTrunk(nullptr, nullptr);
  GlobalEvents::OnQualitylevelChanged(2);
  GlobalEvents::SetInteractiveUIVisible(true);
  GlobalEvents::OnRestartPressed(nullptr);
  GlobalEvents::OnExitMissionPressed(nullptr);
  GlobalEvents::OnConnectMultiplayePressed();
  GlobalEvents::OnDisconnectMultiplayerPressed();
  GlobalEvents::OnIntentToSwitchScene(1);
  GlobalEvents::OnContinueGamePressed();
  GlobalEvents::OnRespawnPressed();
  GlobalEvents::OnDeadRestartPressed();
  GlobalEvents::OnMissionStart(nullptr);
  GlobalEvents::OnMissionEnd(nullptr, MissionResult::SUCCESS);
  GlobalEvents::OnRefuel(GlobalEvents::RefuelType::CANISTER);
  GlobalEvents::OnPlayerArrested("speeding");
  GlobalEvents::OnPlayerDrowned();
  GlobalEvents::OnDefaultCarSelected("car");
  GlobalEvents::OnCarDamageFirst(true);
  GlobalEvents::OnCarDamageChange(false);
  SUCCEED();
}

TEST_F(GlobalEventsTest, HandlersRunInBindingOrderAndUnbindByIdentity) {
  Listener a, b;
  GlobalEvents::onMissionEnd.Subscribe(&a, &Listener::OnMissionEnd);
  GlobalEvents::onMissionEnd.Subscribe(&b, &Listener::OnMissionEnd);
  GlobalEvents::onMissionEnd.Subscribe(&a, &Listener::OnMissionEnd);  // bound twice: called twice
  GlobalEvents::onPlayerArrested.Subscribe(&b, &Listener::OnArrested);
  std::vector<char> order;
  // Handlers without an object have no identity to unbind by except the token Subscribe returns.
  // It is dropped here, so both stay bound until their world ends.
  GlobalEvents::onRefuel.Subscribe([&](GlobalEvents::RefuelType) { order.push_back('x'); });
  GlobalEvents::onRefuel.Subscribe([&](GlobalEvents::RefuelType) { order.push_back('y'); });
  GlobalEvents::OnMissionEnd(nullptr, MissionResult::CANCEL);
  GlobalEvents::OnPlayerArrested("policeman hit");
  GlobalEvents::OnRefuel(GlobalEvents::RefuelType::GAS_STATION);
  EXPECT_EQ(a.seen, (std::vector<std::string>{"end2", "end2"}));
  EXPECT_EQ(b.seen, (std::vector<std::string>{"end2", "policeman hit"}));
  EXPECT_EQ(order, (std::vector<char>{'x', 'y'}));

  // One unbind for each of the two bindings of a. The next raise then reaches b alone: a stays at
  // two entries and b ends with end0.
  GlobalEvents::onMissionEnd.Unsubscribe(&a, &Listener::OnMissionEnd);
  GlobalEvents::onMissionEnd.Unsubscribe(&a, &Listener::OnMissionEnd);
  GlobalEvents::OnMissionEnd(nullptr, MissionResult::SUCCESS);
  EXPECT_EQ(a.seen.size(), 2u);
  EXPECT_EQ(b.seen.back(), "end0");
}

TEST_F(GlobalEventsTest, ListenerRemovedDuringARaiseIsSafe) {
  Listener later;
  int selfCalls = 0;
  // Declared first and captured by reference, because Subscribe returns the token after the lambda
  // is built. A captured copy would still hold 0.
  int token = 0;
  // The first handler unbinds itself and the next listener in the middle of a raise: the raise
  // goes on over the handlers it started with, and the next raise calls neither.
  token = GlobalEvents::onIntentToSwitchScene.Subscribe([&](int) {
    ++selfCalls;
    GlobalEvents::onIntentToSwitchScene.Unsubscribe(token);
    GlobalEvents::onIntentToSwitchScene.Unsubscribe(&later, &Listener::OnScene);
  });
  GlobalEvents::onIntentToSwitchScene.Subscribe(&later, &Listener::OnScene);
  // Raising 4 runs both handlers, although the first unbinds the second before its turn, so scene4
  // is recorded. Raising 5 finds nobody, so the counter stays at 1.
  GlobalEvents::OnIntentToSwitchScene(4);
  GlobalEvents::OnIntentToSwitchScene(5);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(later.seen, (std::vector<std::string>{"scene4"}));
  EXPECT_FALSE(GlobalEvents::onIntentToSwitchScene.HasListeners());
}

TEST_F(GlobalEventsTest, BehaviourOperationsRaiseTheHubEvents) {
  engine::World world;
  RegisterCoreTypes(engine::TypeRegistry::Global());
  auto* go = engine::GameObject::Create("Events");
  go->AddComponent<GlobalEventsBehaviour>();
  Listener l;
  GlobalEvents::onIntentToSwitchScene.Subscribe(&l, &Listener::OnScene);
  GlobalEvents::onInteractiveUIVisible.Subscribe(&l, &Listener::OnUI);
  std::vector<bool> inCar;
  GlobalEvents::onPlayerInCarStateChanged.Subscribe([&](bool in, Vexa_EnterExitCar*) { inCar.push_back(in); });
  // These two operations are reached by name through the Handlers table. The car operations are
  // not in that table, so they are called directly below.
  go->SendMessage("SwitchScene", 3);
  go->SendMessage("SetInteractiveUIVisible", false);
  auto* b = go->GetComponent<GlobalEventsBehaviour>();
  b->OnPlayerEnterCar(nullptr);
  b->OnPlayerExitCar(nullptr);
  EXPECT_EQ(l.seen, (std::vector<std::string>{"scene3", "ui0"}));
  EXPECT_EQ(inCar, (std::vector<bool>{true, false}));
}

}  // namespace
