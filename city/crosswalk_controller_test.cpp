/*
 * Drives whole junctions through simulated time and compares what their lights, points and
 * crossings show with the expected timetable. The fixture's Junction builds a controller with its
 * phases, and each light's event appends to changes. Run then steps the world and checks the phase
 * rules after each frame, and ExpectChanges compares the recorded log with a list worked out by
 * hand. The later tests load a scene from text or build single components, to cover waking order,
 * warnings and the navigation link.
 */
#include "city/crosswalk_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/city_life_settings.h"
#include "city/city_test_support.h"
#include "city/crosswalk_line.h"
#include "city/traffic_light.h"
#include "city/traffic_point.h"
#include "engine/assets/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/navigation/off_mesh_link.h"
#include "engine/runtime/time.h"
#include "engine/testing/test_support.h"

namespace {

using State = CrosswalkPhaseState;

// One change of what a phase shows, as its light reported it.
struct Change {
  // Index into the controller's phases, the same number that names the phase's light, point and
  // line objects.
  int phase;
  State state;
  float time;
};

// The changes log is filled by handlers that capture the fixture, so a test can read it after Run
// without subscribing to the lights itself.
class CrosswalkTest : public CityTest {
 protected:
  // A junction of `count` phases, each with one light, one traffic point and one crossing;
  // built inactive and woken once complete, as a scene load does.
  CrosswalkController& Junction(int count, int startPhase = 0) {
    engine::GameObject& root = Make("Junction");
    // With the root inactive, adding the controller does not wake it yet. Awake and OnEnable must
    // find the phases and the start index already filled in.
    root.SetActive(false);
    auto& controller = root.AddComponent<CrosswalkController>();
    controller.currentPhaseIndex = startPhase;
    for (int i = 0; i < count; ++i) {
      std::string n = std::to_string(i);
      auto& light = Make(("Light" + n).c_str()).AddComponent<TrafficLight>();
      // Points stand 10 apart along x, so three phases span 0 to 20; the bounds test relies on
      // this spacing.
      auto& point = Make(("Point" + n).c_str(), {float(i) * 10, 0, 0}).AddComponent<TrafficPoint>();
      engine::GameObject& lineObject = Make(("Line" + n).c_str());
      // A crossing reads its ends when it wakes, so its object stays inactive until both kerbs are
      // set. Otherwise it would log that it has no ends and carry no link.
      lineObject.SetActive(false);
      auto& line = lineObject.AddComponent<CrosswalkLine>();
      line.from.Reset(&Make("Kerb A").transform());
      line.to.Reset(&Make("Kerb B").transform());
      lineObject.SetActive(true);
      // The braces fill lights, points and crosswalks in declaration order; State keeps its
      // default, RED.
      controller.phases.push_back({{&light}, {&point}, {&line}});
      // Subscribed before the root is woken, so the states shown at time 0 are logged too.
      light.onStateChanged.Subscribe([this, i](TrafficLight*, State s) {
        // State(-1) equals no real state, so the first report of each light counts as a change,
        // even when it is RED.
        if (last_.size() <= std::size_t(i)) last_.resize(std::size_t(i) + 1, State(-1));
        // A light may be told the same state twice. Dropping repeats keeps the log to real
        // changes, so the expected lists need not know how often a state is set again.
        if (last_[std::size_t(i)] == s) return;
        last_[std::size_t(i)] = s;
        changes.push_back({i, s, engine::Time::time()});
      });
    }
    // Waking the root starts the controller with complete phases, and its opening states reach the
    // log before Junction returns.
    root.SetActive(true);
    return controller;
  }
  // Steps frames for seconds, checking after each one that at most one phase is green and that
  // each phase's points and crossings are open exactly while it is green.
  void Run(CrosswalkController& c, float seconds) {
    // Counts frames at 60 a second, and the added half rounds to the nearest one: 40 seconds are
    // 2400 steps.
    for (int f = 0; f < int(seconds * 60 + 0.5f); ++f) {
      world.Step();
      int greens = 0;
      for (auto& phase : c.phases) {
        const bool green = phase.State == State::GREEN;
        greens += green;
        // A failed ASSERT leaves only Run, not the test that called it, so the test's later checks
        // still run and may fail as well.
        ASSERT_EQ(phase.points[0]->IsCurrentCrosswalkPhase, green) << engine::Time::time();
        ASSERT_EQ(phase.crosswalks[0]->AvailableToCross, green) << engine::Time::time();
      }
      ASSERT_LE(greens, 1) << "two greens at " << engine::Time::time();
    }
  }
  void ExpectChanges(const std::vector<Change>& expected) {
    // The sizes are asserted first because the loop indexes both lists; on a mismatch the function
    // returns before it can read past the end of the shorter one.
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(changes[i].phase, expected[i].phase) << "change " << i;
      EXPECT_EQ(changes[i].state, expected[i].state) << "change " << i;
      // 0.05 seconds is three frames at 60 a second, which absorbs the rounding of each wait to
      // whole frames.
      EXPECT_NEAR(changes[i].time, expected[i].time, 0.05f) << "change " << i;
    }
  }
  engine::World world;
  std::vector<Change> changes;
  std::vector<State> last_;
};

TEST_F(CrosswalkTest, OnePhaseGoesGreenYellowRedYellowGreen) {
  CrosswalkController& c = Junction(1);
  std::vector<std::pair<bool, float>> crossing;
  // Subscribed after the junction woke, so the opening green at time 0 is not heard. That is why
  // five events are expected here, against six changes of the light.
  c.phases[0].crosswalks[0]->onStateChanged.Subscribe(
      [&](CrosswalkLine*, bool open) { crossing.push_back({open, engine::Time::time()}); });
  Run(c, 40);
  // With a single phase the next phase is the same one. The times add up as 15 green, 3 yellow,
  // 1.5 all red, 3 yellow, then 15 green again: 15, 18, 19.5, 22.5, 37.5. The next red would come
  // at 40.5, just after the run ends.
  ExpectChanges({{0, State::GREEN, 0},
                 {0, State::YELLOW, 15},
                 {0, State::RED, 18},
                 {0, State::YELLOW, 19.5f},
                 {0, State::GREEN, 22.5f},
                 {0, State::YELLOW, 37.5f}});
  // The crossing hears every change: closed on yellow and again on red, open on green.
  ASSERT_EQ(crossing.size(), 5u);
  // The first three entries are yellow, red and yellow: the crossing is closed already, yet it
  // raises its event each time.
  const bool open[] = {false, false, false, true, false};
  const float at[] = {15, 18, 19.5f, 22.5f, 37.5f};
  for (std::size_t i = 0; i < crossing.size(); ++i) {
    EXPECT_EQ(crossing[i].first, open[i]) << i;
    EXPECT_NEAR(crossing[i].second, at[i], 0.05f) << i;
  }
}

TEST_F(CrosswalkTest, TwoPhasesNeverShowTwoGreensAndWaitSevenAndAHalfSecondsBetween) {
  // Starting at phase 1 also tests the wrap, since the phase after the last one is phase 0.
  CrosswalkController& c = Junction(2, 1);
  EXPECT_EQ(c.CurrentPhase(), &c.phases[1]);
  Run(c, 46);
  // Phase 0 is logged red at time 0 although RED is its default, because the controller sets the
  // waiting phase as well as the green one.
  ExpectChanges({{0, State::RED, 0},
                 {1, State::GREEN, 0},
                 {1, State::YELLOW, 15},
                 {1, State::RED, 18},
                 {0, State::YELLOW, 19.5f},
                 {0, State::GREEN, 22.5f},
                 {0, State::YELLOW, 37.5f},
                 {0, State::RED, 40.5f},
                 {1, State::YELLOW, 42},
                 {1, State::GREEN, 45}});
  // Entry 2 is phase 1 turning yellow at 15 and entry 5 is phase 0 turning green at 22.5, so the
  // gap is 3 + 1.5 + 3 seconds.
  EXPECT_NEAR(changes[5].time - changes[2].time, 7.5f, 0.05f);
  EXPECT_EQ(c.currentPhaseIndex, 1);
}

TEST_F(CrosswalkTest, ReEnablingMidPhaseShowsItGreenAtOnceForAFullPhaseTime) {
  CrosswalkController& c = Junction(2);
  // Phase 1 turns yellow at 19.5 and would turn green at 22.5, so 20 seconds stop inside that
  // window.
  Run(c, 20);  // phase 1 is yellow, about to go green
  ASSERT_EQ(c.phases[1].State, State::YELLOW);
  c.SetEnabled(false);
  const std::size_t frozenAt = changes.size();
  Run(c, 10);
  EXPECT_EQ(changes.size(), frozenAt);  // disabled: every phase keeps its state
  EXPECT_EQ(c.phases[1].State, State::YELLOW);
  c.SetEnabled(true);
  // Checked before any further step, so the green must come from enabling itself and not from a
  // later frame of the cycle.
  EXPECT_EQ(c.phases[1].State, State::GREEN);
  const float enabledAt = engine::Time::time();
  // 16 seconds pass the full green of 15 but stop before the red at 18, so the last change is the
  // yellow.
  Run(c, 16);
  EXPECT_EQ(changes.back().phase, 1);
  EXPECT_EQ(changes.back().state, State::YELLOW);
  EXPECT_NEAR(changes.back().time - enabledAt, 15, 0.05f);
}

TEST_F(CrosswalkTest, CreationMarksItsPointsAndBoundsThem) {
  // Made before the junction and given to no phase, so it shows that a controller touches only the
  // points it lists.
  TrafficPoint& elsewhere = Make("Elsewhere").AddComponent<TrafficPoint>();
  CrosswalkController& c = Junction(3);
  for (auto& phase : c.phases) EXPECT_TRUE(phase.points[0]->IsCrosswalk);
  EXPECT_EQ(c.Bounds().min(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(c.Bounds().max(), (engine::Vector3{20, 0, 0}));
  EXPECT_EQ(CrosswalkController::Settings(), CityLifeSettings::Instance());
  Run(c, 30);
  EXPECT_FALSE(elsewhere.IsCrosswalk);
  EXPECT_TRUE(elsewhere.IsCurrentCrosswalkPhase);  // no controller lists it: open for ever
}

TEST_F(CrosswalkTest, AJunctionWithoutPhasesDoesNotCycleAndSaysSoOnce) {
  engine::LogCapture log;
  engine::GameObject& root = Make("Empty");
  // The root is active, so the controller wakes inside this call, with its phases still empty.
  auto& c = root.AddComponent<CrosswalkController>();
  EXPECT_EQ(c.CurrentPhase(), nullptr);
  EXPECT_EQ(world.RoutineCount(), 0);
  // Enabling a second time would repeat the warning if the controller did not remember having
  // given it.
  c.SetEnabled(false);
  c.SetEnabled(true);
  world.StepFrames(120);
  EXPECT_EQ(log.Count("has no phases"), 1);
  EXPECT_EQ(world.RoutineCount(), 0);
}

// Lamps switched by scene-bound calls: one light woken after its controller, one no controller
// lists.
constexpr const char* kJunctionScene = R"({"objects":[
  {"name":"Junction","components":[{"type":"CrosswalkController","phases":[
     {"lights":["Late:TrafficLight"],"points":["Point:TrafficPoint"],"crosswalks":["Line:CrosswalkLine"]}]}]},
  {"name":"Point","components":[{"type":"TrafficPoint"}]},
  {"name":"Line","components":[{"type":"CrosswalkLine","from":"Line/A","to":"Line/B"}],
   "children":[{"name":"A","position":[0,0,-5]},{"name":"B","position":[0,0,5]}]},
  {"name":"Late","components":[{"type":"TrafficLight",
     "onRedLightActive":[{"target":"Late/Red","method":"SetActive"}],
     "onYelowLightActive":[{"target":"Late/Yellow","method":"SetActive"}],
     "onGreenLightActive":[{"target":"Late/Green","method":"SetActive"}]}],
   "children":[{"name":"Red"},{"name":"Yellow"},{"name":"Green"}]},
  {"name":"Spare","components":[{"type":"TrafficLight",
     "onRedLightActive":[{"target":"Spare/Red","method":"SetActive"}],
     "onYelowLightActive":[{"target":"Spare/Yellow","method":"SetActive"}],
     "onGreenLightActive":[{"target":"Spare/Green","method":"SetActive"}]}],
   "children":[{"name":"Red"},{"name":"Yellow"},{"name":"Green"}]}
]})";

TEST_F(CrosswalkTest, ALightWokenAfterItsControllerKeepsWhatItWasSetTo) {
  engine::testing::TempDir dir;
  engine::LogCapture log;
  ASSERT_NE(engine::SceneManager::LoadSceneFile(dir.Write("scenes/junction.json", kJunctionScene)), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  // Joins the names of the lit lamps in the order Red, Yellow, Green. Two lamps lit at once would
  // give a string such as RedYellow, so comparing with one name also proves that the others are
  // off.
  auto lamps = [](const char* light) {
    std::string on;
    for (const char* lamp : {"Red", "Yellow", "Green"})
      if (engine::GameObject::Find(light)->transform().Find(lamp)->gameObject().ActiveSelf()) on += lamp;
    return on;
  };
  auto* late = engine::GameObject::Find("Late")->GetComponent<TrafficLight>();
  EXPECT_TRUE(late->Active);
  EXPECT_EQ(lamps("Late"), "Green");
  EXPECT_FALSE(engine::GameObject::Find("Spare")->GetComponent<TrafficLight>()->Active);
  EXPECT_EQ(lamps("Spare"), "");  // dark until a controller sets it
  // At 16 seconds the phase is one second into its yellow, which lasts from 15 to 18.
  world.StepSeconds(16);
  EXPECT_EQ(lamps("Late"), "Yellow");

  // The crossing's link runs kerb to kerb in the settings' crossing area, both ways.
  auto* line = engine::GameObject::Find("Line")->GetComponent<CrosswalkLine>();
  ASSERT_NE(line->NavLink(), nullptr);
  const engine::OffMeshLink& link = *line->NavLink();
  EXPECT_EQ(link.startTransform.Get(), &engine::GameObject::Find("Line/A")->transform());
  EXPECT_EQ(link.endTransform.Get(), &engine::GameObject::Find("Line/B")->transform());
  EXPECT_EQ(link.area, CityLifeSettings::Instance()->crosswalkArea);
  EXPECT_TRUE(link.biDirectional);
  EXPECT_TRUE(link.autoUpdatePositions);
}

TEST_F(CrosswalkTest, TheEditorToolMakesALinkAndALineWithoutEndsSaysSo) {
  engine::LogCapture log;
  engine::Transform& a = Make("KerbA", {0, 0, -4}).transform();
  engine::Transform& b = Make("KerbB", {0, 0, 4}).transform();
  // Both ends are set only after the component has been added, so this call also covers the moment
  // when the line has none.
  CrosswalkLine& made = CrosswalkLine::Create(a, b);
  EXPECT_EQ(&made.gameObject(), &a.gameObject());
  ASSERT_NE(made.NavLink(), nullptr);
  EXPECT_EQ(made.NavLink()->startTransform.Get(), &a);
  EXPECT_EQ(made.NavLink()->endTransform.Get(), &b);
  EXPECT_EQ(log.Count("has no ends"), 0);
  // Added directly, not through Create, so the missing ends are reported.
  Make("Loose").AddComponent<CrosswalkLine>();
  EXPECT_EQ(log.Count("has no ends"), 1);
}

}  // namespace
