/*
 * Runs the mission manager in a small world with missions and objects built by hand, and checks
 * what it shows, hides and lets through. Make, Object and Manager build each part on an inactive
 * game object, fill in its fields and only then switch it on. The tests then start and finish
 * missions directly or raise global events, step the world so that routines can run, and read the
 * outcome from the active mission, the objects' active flags and the captured log. Missions must
 * exist before the manager that lists them.
 */
#include "missions/mission_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/global_events.h"
#include "core/register_core_services.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "missions/mission_object.h"
#include "missions/register_missions.h"
#include "ui/debug_screen.h"

namespace {

using engine::GameObject;

// The least a mission needs to be created: no reward, and start and end routines that finish at
// once, so a run's length depends on the base class alone.
class PlainMission : public Mission {
 public:
  int GetReward() override { return 0; }
  int GetFinalReward() override { return 0; }

 protected:
  engine::Routine OnMissionStart() override { co_return; }
  engine::Routine OnMissionEnd(MissionResult) override { co_return; }
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
};

class MissionManagerTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterMissionTypes(engine::TypeRegistry::Global());
    GameData::Load();
  }
  void ResetGame() override { GameData::Unload(); }
  // Builds a mission that can be started right away. Missions given the same id count as one for
  // hiding, which the first test relies on.
  PlainMission& Make(const std::string& name, const std::string& id, Mission::Type type = Mission::Type::MAIN) {
    GameObject* go = GameObject::Create(name);
    // Kept inactive while the fields are set, so the mission wakes with its id and type already in
    // place.
    go->SetActive(false);
    auto& m = go->AddComponent<PlainMission>();
    m.missionID = id;
    m.type = type;
    // The tests count the mission's show, hide and finish lines in the log, so it has to write
    // them.
    m.logs = true;
    // Without preloaders and a lock the tests can step 0.2 seconds after a start, or one second
    // after a finish, and expect the change to be done.
    m.startWithPreloader = false;
    m.endWithPreloader = false;
    m.lockAfterComplete = 0;
    go->SetActive(true);
    return m;
  }
  MissionObject& Object(const char* name, int mask, bool online = false) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    auto& o = go->AddComponent<MissionObject>();
    o.missionMask = mask;
    o.supportOnline = online;
    go->SetActive(true);
    return o;
  }
  // Fills both lists while the manager is inactive, so waking and enabling already see them.
  // Pointers are taken in the order given.
  MissionManager& Manager(std::vector<Mission*> missions, std::vector<MissionObject*> objects = {}) {
    GameObject* go = GameObject::Create("MissionManager");
    go->SetActive(false);
    auto& manager = go->AddComponent<MissionManager>();
    for (Mission* m : missions) manager.missions.emplace_back(m);
    for (MissionObject* o : objects) manager.objects.emplace_back(o);
    go->SetActive(true);
    return manager;
  }
  // A member, so it exists before SetUp runs and until after TearDown; the game objects and
  // Instance need a current world.
  engine::World world;
};

// Starting one mission hides the others except those sharing its id; its end shows them again;
// the end of a mission that is not the active one keeps the active one but shows the rest.
TEST_F(MissionManagerTest, MissionsOfOneIdNeverHideEachOther) {
  auto& a = Make("A", "race_1");
  auto& twin = Make("Twin", "race_1");
  auto& b = Make("B", "parking_1");
  auto& manager = Manager({&a, &twin, &b});
  EXPECT_EQ(MissionManager::Instance(), &manager);
  engine::LogCapture log;
  a.StartMission();
  world.StepSeconds(0.2f);
  EXPECT_EQ(manager.ActiveMission(), &a);
  EXPECT_EQ(log.Count("Mission [B] : Hide"), 1);
  // Twin has the id of the running mission, race_1, so it is passed over while B is hidden.
  EXPECT_EQ(log.Count("Mission [Twin] : Hide"), 0);
  log.Clear();
  // The end of B shows the missions with an id other than parking_1, so A and Twin each log one
  // show although A is still running.
  GlobalEvents::OnMissionEnd(&b, MissionResult::CANCEL);  // not the active one
  EXPECT_EQ(manager.ActiveMission(), &a);
  EXPECT_EQ(log.Count("Mission [A] : Show"), 1);
  EXPECT_EQ(log.Count("Mission [Twin] : Show"), 1);
  log.Clear();
  a.FinishMission(MissionResult::SUCCESS);
  world.StepSeconds(1);
  EXPECT_EQ(manager.ActiveMission(), nullptr);
  // Now race_1 ends: B is shown again, while Twin shares that id and logs nothing.
  EXPECT_EQ(log.Count("Mission [B] : Show"), 1);
  EXPECT_EQ(log.Count("Mission [Twin] : Show"), 0);
}

// The listed objects hide while a mission of a type in their mask runs; destroyed ones are
// skipped; disabling the manager turns every object back on.
TEST_F(MissionManagerTest, ObjectsHideByTheMissionTypeInTheirMask) {
  auto& main = Make("Main", "main_1", Mission::Type::MAIN);
  auto& side = Make("Side", "side_1", Mission::Type::SIDE);
  // A mask has one bit for each mission type: 1 is matched by MAIN, 2 by SIDE, and -1 has every
  // bit set and so matches both.
  auto& mainOnly = Object("Barrier", 1);
  auto& any = Object("Cones", -1);
  auto& sideOnly = Object("Sign", 2);
  auto& gone = Object("Gone", -1);
  auto& manager = Manager({&main, &side}, {&mainOnly, &any, &sideOnly, &gone});
  // The manager's list still holds the entry, but its reference now tests false and the loop
  // passes over it. The variable gone must not be used from here on.
  engine::DestroyImmediate(&gone.gameObject());
  const struct {
    PlainMission* mission;
    // For MAIN the bit is 1: Barrier has it (1|1 is 1) and goes off, Sign does not (2|1 is 3) and
    // stays on. For SIDE the bit is 2 and the two swap. Cones go off both times.
    bool mainOnly, any, sideOnly;
  } cases[] = {{&main, false, false, true}, {&side, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission->missionID);
    c.mission->StartMission();
    world.StepSeconds(0.2f);
    ASSERT_EQ(manager.ActiveMission(), c.mission);
    EXPECT_EQ(mainOnly.gameObject().ActiveSelf(), c.mainOnly);
    EXPECT_EQ(any.gameObject().ActiveSelf(), c.any);
    EXPECT_EQ(sideOnly.gameObject().ActiveSelf(), c.sideOnly);
    c.mission->FinishMission(MissionResult::CANCEL);
    world.StepSeconds(1);
    // After each finish all three must be on again, or the next case would start from objects left
    // over from this one.
    EXPECT_TRUE(mainOnly.gameObject().ActiveSelf() && any.gameObject().ActiveSelf() && sideOnly.gameObject().ActiveSelf());
  }
  // Runs a mission once more so that Barrier and Cones are off when the manager is disabled;
  // turning them on is then the work of OnDisable, not of a finish. Sign was never off in this
  // run, so it is not checked.
  main.StartMission();
  world.StepSeconds(0.2f);
  manager.SetEnabled(false);
  EXPECT_TRUE(mainOnly.gameObject().ActiveSelf() && any.gameObject().ActiveSelf());
}

// Restart needs restartAvailable; exit needs an active mission; events naming no mission do
// nothing.
TEST_F(MissionManagerTest, RestartAndExitReachOnlyTheMissionTheyMayReach) {
  auto& a = Make("A", "a");
  auto& manager = Manager({&a});
  engine::LogCapture log;
  // No mission is active yet, so even an exit that names A must not finish it.
  GlobalEvents::OnExitMissionPressed(&a);
  GlobalEvents::OnExitMissionPressed(nullptr);
  GlobalEvents::OnRestartPressed(nullptr);
  GlobalEvents::OnMissionStart(nullptr);
  GlobalEvents::OnMissionEnd(nullptr, MissionResult::CANCEL);
  world.StepSeconds(1);
  EXPECT_EQ(log.Count("Mission [A] : Finish"), 0);
  a.StartMission();
  world.StepSeconds(0.2f);
  GlobalEvents::OnRestartPressed(&a);  // restartAvailable is off
  EXPECT_FALSE(a.IsRestarting());
  // The same null exit as before, now with a mission running: it must not be taken to mean the
  // active one.
  GlobalEvents::OnExitMissionPressed(nullptr);
  world.StepSeconds(1);
  EXPECT_EQ(manager.ActiveMission(), &a);
  GlobalEvents::OnExitMissionPressed(&a);
  world.StepSeconds(1);
  EXPECT_EQ(manager.ActiveMission(), nullptr);
  EXPECT_EQ(a.Result(), MissionResult::CANCEL);
  // A is no longer running here, so the flag alone decides that this restart is accepted where the
  // earlier one was refused.
  a.restartAvailable = true;
  GlobalEvents::OnRestartPressed(&a);
  EXPECT_TRUE(a.IsRestarting());
}

// Online every mission hides and only objects that support online play stay; back offline every
// mission shows again and every object is on.
TEST_F(MissionManagerTest, OnlineHidesTheMissionsAndTheObjectsWithoutOnlineSupport) {
  auto& a = Make("A", "a");
  auto& b = Make("B", "b");
  auto& local = Object("Local", -1);
  auto& shared = Object("Shared", -1, true);
  auto& manager = Manager({&a, &b}, {&local, &shared});
  engine::LogCapture log;
  manager.SetObjectsEnabledOnline(true);
  // The pattern leaves out the mission's name, so 2 means one hide line from each of the two
  // missions.
  EXPECT_EQ(log.Count(" : Hide"), 2);
  EXPECT_FALSE(local.gameObject().ActiveSelf());
  EXPECT_TRUE(shared.gameObject().ActiveSelf());
  manager.SetObjectsEnabledOnline(false);
  EXPECT_EQ(log.Count(" : Show"), 2);
  EXPECT_TRUE(local.gameObject().ActiveSelf());
}

// The debug screen's reset reaches every mission in the manager's order, and only while none runs.
TEST_F(MissionManagerTest, TheDebugResetShowsEveryMissionOnlyWhileNoneRuns) {
  auto& a = Make("A", "race_1");
  auto& b = Make("B", "parking_1");
  Manager({&a, &b});
  auto& screen = GameObject::Create("Debug")->AddComponent<DebugScreen>();
  engine::LogCapture log;
  a.StartMission();
  world.StepSeconds(0.2f);
  // Drops the lines written by the start, so the count below holds only what the reset does.
  log.Clear();
  screen.ResetMissions();
  EXPECT_EQ(log.Count(" : Show"), 0);
  a.FinishMission(MissionResult::SUCCESS);
  world.StepSeconds(1);
  // The finish of A shows B by itself; without this clear B would be counted twice.
  log.Clear();
  screen.ResetMissions();
  EXPECT_EQ(log.Count("Mission [A] : Show"), 1);
  EXPECT_EQ(log.Count("Mission [B] : Show"), 1);
}

}  // namespace
