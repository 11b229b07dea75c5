/*
 * Drives worlds by hand, frame by frame, and checks what their objects, routines, systems and
 * clocks did. Small behaviours and systems write their callbacks to a log that a test compares
 * with the exact order it expects, while routines report through pointers to the test's locals.
 * The logs are reached through file-wide pointers, which must be set before a callback writes to
 * them. Several tests destroy or move things in the middle of a callback or frame, where the world
 * must neither skip a survivor nor reach something freed.
 */
#include "engine/runtime/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/event.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

// Where Recorder writes. It is null outside a WorldTest, so a Recorder needs that fixture; the
// fixture's log_ outlives the worlds, which are locals of the test bodies.
std::vector<std::string>* journal = nullptr;

class Recorder : public Behaviour {
 public:
  // A tag set on the result of AddComponent comes too late for an active object's Awake and
  // OnEnable, which are logged under "r".
  std::string tag = "r";
  int fixedInFrame = 0;
  void Log(const std::string& s) { journal->push_back(tag + ":" + s); }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override {
    Log("FixedUpdate");
    // Inside a fixed step deltaTime reads as the fixed step length, not the length of the frame.
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
  }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void Ping() { Log("Ping"); }
  void Take(int v) { Log("Take" + std::to_string(v)); }
  // Gives the names that Invoke and SendMessage use to reach these methods; a name left out here
  // cannot be called that way.
  static void Handlers(HandlerTable& h) {
    h("Ping", &Recorder::Ping);
    h("Take", &Recorder::Take);
  }
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal = &log_;
    // SetUp runs before every test of the fixture, so the same type is registered under the same
    // name again and again in one process.
    TypeRegistry::Global().Register<Recorder>("Recorder");
  }
  void TearDown() override { journal = nullptr; }
  int CountOf(const std::string& s) const { return static_cast<int>(std::count(log_.begin(), log_.end(), s)); }
  std::vector<std::string> log_;
};

TEST_F(WorldTest, LifecycleRunsInTheEngineOrder) {
  // A new World becomes the current one, and GameObject::Create makes its objects there, which is
  // why the tests can leave the world out of most calls.
  World world;
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  EXPECT_EQ(log_, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  log_.clear();
  world.settings().frameTime = 0.05f;  // 2.5 fixed steps per frame on average
  // Start is held back until this first frame and comes before the fixed steps. Of the 2.5 steps
  // due, 2 run and half a step is carried, so the next frame has 3.
  world.Step();
  EXPECT_EQ(log_, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
  log_.clear();
  world.Step();
  EXPECT_EQ(CountOf("r:FixedUpdate"), 3);  // the carried half step completes
  log_.clear();
  go->SetActive(false);
  EXPECT_EQ(log_, (std::vector<std::string>{"r:OnDisable"}));
  go->SetActive(true);
  Destroy(go);
  EXPECT_EQ(CountOf("r:OnDestroy"), 0);  // deferred to the end of the frame
  world.Step();
  EXPECT_EQ(log_.back(), "r:OnDestroy");
}

class ChildCounter : public Behaviour {
 public:
  size_t seen = 0;
  void Awake() override { seen = GetComponentsInChildren<Recorder>().size(); }
};

TEST_F(WorldTest, ActivatingATreeMarksItActiveBeforeAnyCallback) {
  World world;
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("C");
  // The child's own flag stays on, but under an inactive parent it is inactive in the hierarchy,
  // so the Recorder added next gets no Awake until the parent is activated.
  child->transform().SetParent(&parent->transform());
  child->AddComponent<Recorder>();
  auto& counter = parent->AddComponent<ChildCounter>();
  log_.clear();
  parent->SetActive(true);
  EXPECT_EQ(counter.seen, 1u);  // the child was already active in hierarchy during the parent's Awake
  EXPECT_EQ(log_, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(log_.back(), "r:OnDisable");
  EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(WorldTest, RefTurnsFalseAtTheEndOfTheFrameOfDestroy) {
  World world;
  GameObject* go = GameObject::Create("A");
  Recorder& r = go->AddComponent<Recorder>();
  Ref<Recorder> ref(r);
  Ref<GameObject> goRef(go);
  Destroy(go);
  // Destroy takes effect at the end of the frame, so both references still hold until the Step
  // below.
  EXPECT_TRUE(ref);
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  EXPECT_EQ(ref.Get(), nullptr);
}

Routine WaitGame(int* done) {
  co_await Wait::Seconds(1.0f);
  *done = 1;
}
Routine WaitReal(int* done) {
  co_await Wait::Realtime(1.0f);
  *done = 1;
}

TEST_F(WorldTest, GameTimeWaitsStopAtTimeScaleZeroRealTimeWaitsDoNot) {
  World world;
  Recorder& r = GameObject::Create("A")->AddComponent<Recorder>();
  int game = 0, real = 0;
  r.StartRoutine(WaitGame(&game));
  r.StartRoutine(WaitReal(&real));
  Time::SetTimeScale(0);
  // Two stepped seconds pass the one-second real-time wait, while game time stands still and its
  // wait gets no nearer.
  world.StepSeconds(2);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1);
  // Stepping 1.1 s leaves a margin over the full second that the game-time wait still has to run.
  world.StepSeconds(1.1f);
  EXPECT_EQ(game, 1);
}

// Counts before it first waits, and StartRoutine runs a routine up to its first wait, so starting
// it already gives one tick.
Routine Counter(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await Wait::NextFrame();
  }
}

TEST_F(WorldTest, RoutinesEndWithTheirObjectAndAreRefusedWhenInactive) {
  World world;
  GameObject* go = GameObject::Create("A");
  Recorder& r = go->AddComponent<Recorder>();
  int ticks = 0;
  r.StartRoutine(Counter(&ticks));
  world.StepFrames(3);
  // One tick from the start and one for each of the three frames.
  EXPECT_EQ(ticks, 4);
  // Deactivating the object ends its routines for good; activating it again brings back none of
  // them.
  go->SetActive(false);
  go->SetActive(true);
  world.StepFrames(3);
  EXPECT_EQ(ticks, 4);  // never resumes
  go->SetActive(false);
  LogCapture capture;
  // Starting a routine on an inactive object gives a handle that tests false and logs one error.
  EXPECT_FALSE(r.StartRoutine(Counter(&ticks)));
  EXPECT_EQ(capture.Count(LogType::Error, "inactive"), 1);
}

Routine Nested(std::vector<std::string>* out) {
  out->push_back("inner start");
  co_await Wait::NextFrame();
  out->push_back("inner end");
}
Routine Outer(std::vector<std::string>* out, Behaviour* self) {
  co_await Nested(out);
  out->push_back("outer");
  // Stopping from inside does not cut the body off at this line: it runs on to its next co_await
  // and is ended there, so "after stop" is logged and "never" is not.
  self->StopAllRoutines();  // safe from inside
  out->push_back("after stop");
  co_await Wait::NextFrame();
  out->push_back("never");
}

TEST_F(WorldTest, NestedRoutinesAndStoppingFromInside) {
  World world;
  Recorder& r = GameObject::Create("A")->AddComponent<Recorder>();
  std::vector<std::string> out;
  r.StartRoutine(Outer(&out, &r));
  world.StepFrames(3);
  EXPECT_EQ(out, (std::vector<std::string>{"inner start", "inner end", "outer", "after stop"}));
  EXPECT_EQ(world.RoutineCount(), 0);
}

// The Ref is taken by value so that the routine holds its own copy across frames. The flag is a
// pointer, so the predicate sees the value the test writes later.
Routine WaitForFlag(Ref<Recorder> self, bool* flag, int* done) {
  auto ready = [self, flag] { return !self || *flag; };  // named: see the note in routine.h
  co_await Wait::Until(ready);
  ++*done;
}

TEST_F(WorldTest, UntilWaitsForItsPredicateAndKeepsWhatItCaptures) {
  World world;
  Recorder& r = GameObject::Create("A")->AddComponent<Recorder>();
  bool flag = false;
  int done = 0;
  r.StartRoutine(WaitForFlag(Ref<Recorder>(r), &flag, &done));
  world.StepFrames(3);
  EXPECT_EQ(done, 0);
  flag = true;
  world.Step();
  EXPECT_EQ(done, 1);
  // The finished routine's frame held copies in its parameter and in the predicate. A count above
  // 1 would mean that one of them leaked.
  EXPECT_EQ(r.Life().use_count(), 1);  // every copy of the captured Ref is gone, none twice
}

Routine StopsItselfWhileAsking(Behaviour* self, int* asked, int* after) {
  auto ask = [self, asked] {
    ++*asked;
    // The predicate still returns true after this, but the routine has been stopped, so the line
    // after the wait must not run and after stays 0.
    self->StopAllRoutines();  // from inside its own predicate
    return true;
  };
  co_await Wait::Until(ask);
  ++*after;
}

TEST_F(WorldTest, APredicateMayStopItsOwnRoutine) {
  World world;
  Recorder& r = GameObject::Create("A")->AddComponent<Recorder>();
  int asked = 0, after = 0;
  r.StartRoutine(StopsItselfWhileAsking(&r, &asked, &after));
  world.StepFrames(2);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(world.RoutineCount(), 0);
}

// A local of a routine whose end stops its owner's other routines (a clean-up on the way out).
struct StopsOthersOnExit {
  Behaviour* owner;
  // Runs when the routine's frame is destroyed, so the owner must still be there at that moment.
  ~StopsOthersOnExit() { owner->StopAllRoutines(); }
};
Routine WaitsForever() {
  for (;;) co_await Wait::NextFrame();
}
Routine CleansUpOnExit(Behaviour* self) {
  // A local lives in the routine's frame. Freeing the suspended routine destroys it, which calls
  // StopAllRoutines again while the outer StopAllRoutines is still at work.
  StopsOthersOnExit cleanUp{self};
  for (;;) co_await Wait::NextFrame();
}

// Stopping every routine of a behaviour frees each once even when a freed routine's frame stops
// the others itself.
TEST_F(WorldTest, StoppingRoutinesWhoseEndStopsTheOthersFreesEachOnce) {
  World world;
  Recorder& r = GameObject::Create("A")->AddComponent<Recorder>();
  r.StartRoutine(WaitsForever());
  r.StartRoutine(WaitsForever());
  r.StartRoutine(CleansUpOnExit(&r));  // newest: freed first
  r.StartRoutine(WaitsForever());
  world.Step();
  EXPECT_EQ(world.RoutineCount(), 4);
  r.StopAllRoutines();
  EXPECT_EQ(world.RoutineCount(), 0);
  int ticks = 0;
  // Fresh routines show that the bookkeeping survived the nested stop: both are counted, and two
  // ticks at the start plus two in the next frame make 4.
  r.StartRoutine(Counter(&ticks));
  r.StartRoutine(Counter(&ticks));
  EXPECT_EQ(world.RoutineCount(), 2);
  world.Step();
  EXPECT_EQ(ticks, 4);
}

TEST_F(WorldTest, InvokeAndMessagesByHandlerName) {
  World world;
  GameObject* go = GameObject::Create("A");
  Recorder& r = go->AddComponent<Recorder>();
  r.Invoke("Ping", 0.5f);
  r.InvokeRepeating("Ping", 1.0f, 1.0f);
  EXPECT_TRUE(r.IsInvoking("Ping"));
  world.StepSeconds(3.05f);
  EXPECT_EQ(CountOf("r:Ping"), 4);  // 0.5, then 1, 2, 3
  // With no name given, this drops every pending call, including the repeating one, which would
  // otherwise go on each second.
  r.CancelInvoke();
  EXPECT_FALSE(r.IsInvoking());
  log_.clear();
  // SendMessage tells whether a handler took the message: "Take" is in the table and gets the 7,
  // "Missing" is not and gives false.
  EXPECT_TRUE(go->SendMessage("Take", 7));
  EXPECT_FALSE(go->SendMessage("Missing"));
  EXPECT_EQ(log_, (std::vector<std::string>{"r:Take7"}));
}

TEST_F(WorldTest, StartWaitsUntilFirstEnabled) {
  World world;
  GameObject* go = GameObject::Create("A");
  Recorder& r = go->AddComponent<Recorder>();
  r.SetEnabled(false);
  log_.clear();
  world.Step();
  EXPECT_EQ(CountOf("r:Start"), 0);  // disabled before its first frame
  // Enabling does not lose the Start that was held back: the next frame runs it once, and Update
  // in the same frame.
  r.SetEnabled(true);
  world.Step();
  EXPECT_EQ(CountOf("r:Start"), 1);
  EXPECT_EQ(CountOf("r:Update"), 1);
}

// Passes the same kind of wait three times, with kind choosing which. The name is taken by value
// because the string made for the call is gone long before the later frames use it.
Routine Named(std::vector<std::string>* out, std::string name, int kind) {
  for (int i = 0; i < 3; ++i) {
    if (kind == 0) co_await Wait::Seconds(0.05f);
    if (kind == 1) co_await Wait::NextFrame();
    if (kind == 2) co_await Wait::Realtime(0.05f);
    if (kind == 3) {
      // Even a predicate that is true at once gives up the rest of the frame; otherwise until0,
      // until1 and until2 would all come first in the expected output.
      auto always = [] { return true; };
      co_await Wait::Until(always);
    }
    out->push_back(name + std::to_string(i));
  }
}

TEST_F(WorldTest, RoutinesDueTogetherResumeInStartOrderWhateverTheirWait) {
  World::Settings s;
  s.frameTime = 0.1f;  // every wait above is due each frame
  World world(s);
  Recorder& r = GameObject::Create("A")->AddComponent<Recorder>();
  std::vector<std::string> out;
  r.StartRoutine(Named(&out, "until", 3));
  r.StartRoutine(Named(&out, "game", 0));
  r.StartRoutine(Named(&out, "next", 1));
  r.StartRoutine(Named(&out, "real", 2));
  // Each frame resumes all four routines in the order they were started, though they wait on
  // different clocks and conditions. Sorting them by kind of wait would break the expected order.
  world.StepFrames(3);
  EXPECT_EQ(out, (std::vector<std::string>{"until0", "game0", "next0", "real0", "until1", "game1", "next1", "real1",
                                           "until2", "game2", "next2", "real2"}));
  EXPECT_EQ(world.RoutineCount(), 0);
}

Routine Sleep(int* done, float seconds) {
  co_await Wait::Seconds(seconds);
  ++*done;
}

TEST_F(WorldTest, TimedWaitsResumeWhenDueAndStoppedOnesNever) {
  World world;  // 1/60 s frames
  Recorder& r = GameObject::Create("A")->AddComponent<Recorder>();
  Recorder& other = GameObject::Create("B")->AddComponent<Recorder>();
  std::vector<int> done(4, 0);
  r.StartRoutine(Sleep(&done[0], 0.5f));
  RoutineHandle stopped = r.StartRoutine(Sleep(&done[1], 0.25f));
  other.StartRoutine(Sleep(&done[2], 0.25f));
  r.StartRoutine(Sleep(&done[3], 1.0f));
  r.StopRoutine(stopped);
  // The stopped routine is taken off the count at once, without waiting for its quarter second to
  // pass.
  EXPECT_EQ(world.RoutineCount(), 3);
  world.StepSeconds(0.2f);
  EXPECT_EQ(done, (std::vector<int>{0, 0, 0, 0}));
  // Now at 0.3 s: the other owner's 0.25 s wait is over, the stopped one of the same length stays
  // at 0, and the 0.5 s wait follows in the next stretch.
  world.StepSeconds(0.1f);
  EXPECT_EQ(done, (std::vector<int>{0, 0, 1, 0}));
  world.StepSeconds(0.3f);
  EXPECT_EQ(done, (std::vector<int>{1, 0, 1, 0}));
  // Of r's routines only the 1.0 s wait is left at 0.6 s, so done[3] must stay 0 when the clock
  // passes its due time.
  r.StopAllRoutines();  // the other owner's routines are not touched
  world.StepSeconds(1);
  EXPECT_EQ(done, (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(world.RoutineCount(), 0);

  // A handle of an ended routine never stops the routine that took its slot.
  RoutineHandle fresh;
  int started = 0;
  // Starts routines until one lands in the stopped routine's slot. The limit of 8 makes a change
  // in how slots are reused fail the assertion below instead of looping forever.
  while (fresh.slot != stopped.slot && started < 8) {
    fresh = r.StartRoutine(Sleep(&done[1], 0.1f));
    ++started;
  }
  ASSERT_EQ(fresh.slot, stopped.slot);
  // The slot is the same but the handles differ, so a handle must be compared whole and not by its
  // slot.
  EXPECT_NE(fresh, stopped);
  r.StopRoutine(stopped);
  EXPECT_EQ(world.RoutineCount(), started);
  world.StepSeconds(0.2f);
  // Nobody had raised done[1] before, so it equals started only if the old handle stopped none of
  // the new routines.
  EXPECT_EQ(done[1], started);
}

TEST_F(WorldTest, DestroyingATreeCallsEveryoneOnceAndDelayedDestroysKeepTheirOrder) {
  World world;
  std::vector<GameObject*> roots;
  for (int i = 0; i < 3; ++i) {
    GameObject* root = GameObject::Create("R" + std::to_string(i));
    root->AddComponent<Recorder>().tag = "r" + std::to_string(i);
    GameObject* child = GameObject::Create("C" + std::to_string(i));
    child->AddComponent<Recorder>().tag = "c" + std::to_string(i);
    child->transform().SetParent(&root->transform());
    roots.push_back(root);
  }
  world.Step();
  log_.clear();
  // These two fall due at the same moment and are asked for in the reverse of creation order, so
  // r2 going before r0 shows that the order of the calls decides.
  Destroy(roots[2], 0.1f);
  Destroy(roots[0], 0.1f);
  Destroy(roots[1]);
  // Returns the disable and destroy lines logged since the last call and empties the log, so each
  // check sees just its own stretch of frames.
  auto ending = [&] {
    std::vector<std::string> out;
    for (auto& line : log_)
      if (line.ends_with("OnDisable") || line.ends_with("OnDestroy")) out.push_back(line);
    log_.clear();
    return out;
  };
  world.Step();
  // The whole tree is disabled, parent first, before anything in it gets OnDestroy.
  EXPECT_EQ(ending(), (std::vector<std::string>{"r1:OnDisable", "c1:OnDisable", "r1:OnDestroy", "c1:OnDestroy"}));
  world.StepSeconds(0.1f);
  EXPECT_EQ(ending(), (std::vector<std::string>{"r2:OnDisable", "c2:OnDisable", "r2:OnDestroy", "c2:OnDestroy",
                                                "r0:OnDisable", "c0:OnDisable", "r0:OnDestroy", "c0:OnDestroy"}));
  EXPECT_EQ(world.Objects().size(), 0u);
  EXPECT_EQ(world.ActiveScene().rootCount(), 0);
}

// Moves to another parent when it is disabled (a camera rig going back to the root) or destroyed.
class Leaver : public Behaviour {
 public:
  // Null means the root of the scene.
  Transform* to = nullptr;
  bool onDestroy = false;
  void OnDisable() override {
    if (!onDestroy) transform().SetParent(to, true);
  }
  void OnDestroy() override {
    if (onDestroy) transform().SetParent(to, true);
  }
  // Empty, but it puts the component on the Update list, whose size the test checks.
  void Update() override {}
};

TEST_F(WorldTest, AnObjectLeavingATreeAsItGoesLivesOnAndTheTreeGoesAsItStands) {
  World world;
  GameObject* car = GameObject::Create("Car");
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Leaver>().to = &other->transform();  // never disabled here
  auto child = [&](const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&car->transform());
    return go;
  };
  child("Rig")->AddComponent<Leaver>();                                         // out to the root
  child("Passenger")->AddComponent<Leaver>().to = &other->transform();          // into a live tree
  // Late has no target, so it asks for the root, but from OnDestroy. The move is refused with the
  // one warning expected below, and Late goes with the car.
  Leaver& late = child("Late")->AddComponent<Leaver>();                         // too late: OnDestroy
  late.onDestroy = true;
  world.Step();
  LogCapture log;
  Destroy(car);
  world.Step();
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_TRUE(log.Contains("Cannot change the parent of Late while it or its new parent is being destroyed"));
  GameObject* rig = GameObject::Find("Rig");
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->transform().Parent(), nullptr);
  EXPECT_TRUE(rig->ActiveInHierarchy());
  // The passenger moved under Other from its OnDisable, before the car's tree was destroyed, so it
  // lives on there.
  EXPECT_EQ(other->transform().ChildCount(), 1);
  EXPECT_EQ(GameObject::Find("Late"), nullptr);
  EXPECT_EQ(world.Objects().size(), 3u) << "Other, Rig, Passenger";
  EXPECT_EQ(world.CallbackListSize(CallbackKind::Update), 3u);
  world.Step();

  // A scene's teardown also takes what its roots put at its root while they went.
  GameObject* truck = GameObject::Create("Truck");
  // Unloading disables Rig along with the truck, and its Leaver then moves it back to the root. A
  // count of zero shows that this late root was taken too.
  rig->transform().SetParent(&truck->transform());
  world.UnloadScene(world.ActiveScene());
  EXPECT_EQ(world.Objects().size(), 0u);
  EXPECT_EQ(world.CallbackListSize(CallbackKind::Update), 0u);
  world.Step();
}

// Destroys itself at once from one chosen callback, as a component that finds itself not needed.
class Quitter : public Behaviour {
 public:
  // Names the one callback that quits. The callbacks that the destruction itself sets off do not
  // match it and do nothing.
  std::string when;
  void Awake() override { QuitIf("Awake"); }
  void OnEnable() override { QuitIf("OnEnable"); }
  void OnDisable() override { QuitIf("OnDisable"); }
  void OnDestroy() override { QuitIf("OnDestroy"); }
  void Update() override {}

 private:
  void QuitIf(const char* callback) {
    // Nothing follows this call, so no member is read after the component has destroyed itself.
    if (when == callback) gameObject().world().DestroyImmediate(this);
  }
};

// A component leaving in the middle of its object's callbacks must not make the world skip the
// next component, nor list the one that left.
TEST_F(WorldTest, AComponentLeavingInItsCallbackSkipsNoSibling) {
  struct Case {
    const char* when;
    bool startActive;
    std::function<void(World&, GameObject&)> act;
    std::vector<std::string> expected;
    std::size_t updatesAfter;
  };
  const std::vector<Case> cases = {
      {"Awake", false, [](World&, GameObject& go) { go.SetActive(true); }, {"r:Awake", "r:OnEnable"}, 1},
      {"OnEnable", false, [](World&, GameObject& go) { go.SetActive(true); }, {"r:Awake", "r:OnEnable"}, 1},
      {"OnDisable", true, [](World&, GameObject& go) { go.SetActive(false); }, {"r:OnDisable"}, 0},
      {"OnDestroy", true, [](World& w, GameObject& go) { w.DestroyImmediate(&go); }, {"r:OnDisable", "r:OnDestroy"}, 0},
  };
  for (const Case& c : cases) {
    World world;
    GameObject* go = world.CreateObject("Car");
    // The "Awake" and "OnEnable" cases start inactive because when is set after AddComponent
    // returns; on an active object both callbacks would already have run with it empty.
    go->SetActive(c.startActive);
    go->AddComponent<Quitter>().when = c.when;
    // Added after the Quitter, so it is the sibling that would be skipped if the Quitter's removal
    // moved the list under the walk.
    go->AddComponent<Recorder>();
    log_.clear();
    c.act(world, *go);
    EXPECT_EQ(log_, c.expected) << c.when;
    // The Quitter must be off the list in every case. The 1 is the Recorder alone, and 0 means
    // that it was disabled or destroyed as well.
    EXPECT_EQ(world.CallbackListSize(CallbackKind::Update), c.updatesAfter) << c.when;
    world.StepFrames(2);
  }
}

// Destroying worlds in any order leaves the newest live world current, or none, and never a freed one.
TEST(WorldLifetimeTest, DestroyingWorldsInAnyOrderLeavesALiveWorldCurrent) {
  // Starts sorted because next_permutation reaches all six orders only from the lowest one. In the
  // order 2, 0, 1 the current world is world 1, then still world 1, then none.
  std::vector<int> order = {0, 1, 2};
  do {
    std::vector<std::unique_ptr<World>> worlds;
    for (int i = 0; i < 3; ++i) worlds.push_back(std::make_unique<World>());
    for (int victim : order) {
      worlds[static_cast<size_t>(victim)].reset();
      World* newest = nullptr;
      // The vector keeps creation order, so the last entry still set is the newest live world.
      for (auto& w : worlds)
        if (w) newest = w.get();
      EXPECT_EQ(World::TryCurrent(), newest) << order[0] << order[1] << order[2] << " after " << victim;
      if (newest) Random::value();  // reaches the current world's streams
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

class WorldKeeper : public Behaviour {
 public:
  // Points at the test's own pointer, so the test sees it turn null. It must be set before the
  // first Update; a later Update resets an empty pointer, which does nothing.
  std::unique_ptr<World>* victim = nullptr;
  void Update() override { victim->reset(); }
};

// A world that was current when another began its frame may be freed during that frame; the
// frame then does not hand back the freed one.
TEST(WorldLifetimeTest, AFrameDoesNotRestoreAWorldFreedDuringIt) {
  World host;
  host.CreateObject("Keeper")->AddComponent<WorldKeeper>();
  auto guest = std::make_unique<World>();  // current now
  host.FindObjectOfType<WorldKeeper>()->victim = &guest;
  // The guest is current when this begins, so it is the world the frame would normally make
  // current again at its end.
  host.Step();  // the keeper's Update frees the guest
  EXPECT_EQ(guest, nullptr);
  EXPECT_EQ(World::TryCurrent(), &host);
}

std::vector<std::string>* hookLog = nullptr;

// Each kOrder is a type of its own, so GetSystem makes a separate system for each number.
template <int kOrder>
struct OrderedSystem : WorldSystem {
  explicit OrderedSystem(World&) {}
  int Order() const override { return kOrder; }
  void PreUpdate(float) override { hookLog->push_back("pre" + std::to_string(kOrder)); }
  void LateFrame(float) override { hookLog->push_back("late" + std::to_string(kOrder)); }
};

// Made on first use from inside another system's hook (as WorldLocal and WorldEvents are).
struct MakingSystem : WorldSystem {
  explicit MakingSystem(World& w) : world(w) {}
  int Order() const override { return 10; }
  void PreUpdate(float) override {
    hookLog->push_back("pre10");
    // Putting 0 ahead of 10 in a list being walked by position would run 10 twice, and putting 20
    // behind it would run 20 in this same pass.
    world.GetSystem<OrderedSystem<0>>();   // sorts before this one
    world.GetSystem<OrderedSystem<20>>();  // and after it
  }
  World& world;
};

// A system made during a hook's pass joins from the next hook: the pass runs every system once.
TEST(WorldSystemTest, ASystemMadeDuringAHookJoinsFromTheNextHook) {
  std::vector<std::string> log;
  hookLog = &log;
  World world;
  world.GetSystem<OrderedSystem<-10>>();
  world.GetSystem<MakingSystem>();
  world.Step();
  // The new systems miss this frame's PreUpdate but take part in its LateFrame. MakingSystem has
  // no LateFrame of its own, so there is no late10.
  EXPECT_EQ(log, (std::vector<std::string>{"pre-10", "pre10", "late-10", "late0", "late20"}));
  log.clear();
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"pre-10", "pre0", "pre10", "pre20", "late-10", "late0", "late20"}));
  hookLog = nullptr;
}

// A system that only holds state is found like any other but never walked by the hooks.
TEST(WorldSystemTest, AStateOnlySystemIsNeverCalledByTheFrame) {
  struct StateOnly : OrderedSystem<5> {
    using OrderedSystem<5>::OrderedSystem;
    // Its inherited hooks would log pre5 and late5 if the frame called them, so their absence
    // below is the proof.
    bool TakesHooks() const override { return false; }
  };
  std::vector<std::string> log;
  hookLog = &log;
  World world;
  StateOnly& s = world.GetSystem<StateOnly>();
  EXPECT_EQ(world.FindSystem<StateOnly>(), &s);
  world.GetSystem<OrderedSystem<-10>>();
  world.StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"pre-10", "late-10", "pre-10", "late-10"}));
  hookLog = nullptr;
}

TEST(EventTest, RaiseSnapshotsAndUnbindsByIdentity) {
  struct L {
    int n = 0;
    void On(int v) { n += v; }
  } a, b;
  Event<int> e;
  e.Raise(1);  // no listener: nothing
  e.Subscribe(&a, &L::On);
  e.Subscribe(&a, &L::On);
  int token = 0;
  // The token is captured by reference because its value is known only once Subscribe has
  // returned. The handler then removes itself and adds a listener while the raise is running.
  token = e.Subscribe([&](int) { e.Unsubscribe(token); e.Subscribe(&b, &L::On); });
  e.Raise(2);
  EXPECT_EQ(a.n, 4);  // bound twice, called twice
  EXPECT_EQ(b.n, 0);  // bound during the raise: from the next one
  // Takes off one of the two equal bindings, so the next raise adds 1 to a.n once: 4 becomes 5.
  e.Unsubscribe(&a, &L::On);
  e.Raise(1);
  EXPECT_EQ(a.n, 5);
  EXPECT_EQ(b.n, 1);
}

}  // namespace
}  // namespace engine

#include <thread>

#include "engine/runtime/main_thread.h"

namespace engine {
namespace {

TEST(MainThreadTest, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
  World world;
  int ran = 0;
  // The join makes sure the work is posted before the check below. The posted work runs in Step,
  // on the test's thread, so ran needs no lock.
  std::thread([&] { MainThread::Post([&] { ++ran; }); }).join();
  EXPECT_EQ(ran, 0);
  world.Step();
  EXPECT_EQ(ran, 1);
  world.Step();
  EXPECT_EQ(ran, 1);
}

TEST(TimeTest, FrameCountAndClocksAdvanceAsTheFramesSay) {
  World::Settings s;
  s.frameTime = 0.1f;
  World world(s);
  // The count starts at 0 for a new world, whatever frames earlier tests have stepped.
  EXPECT_EQ(Time::frameCount(), 0);
  world.StepFrames(10);
  EXPECT_EQ(Time::frameCount(), 10);
  EXPECT_NEAR(Time::time(), 1.0f, 1e-5);
  Time::SetTimeScale(0.5f);
  world.StepFrames(10);
  // Ten more frames of 0.1 s at half speed add 0.5 s of game time to the first 1.0, while the
  // unscaled clocks add the full second. The tolerance is for adding 0.1f repeatedly, which is not
  // exact.
  EXPECT_NEAR(Time::time(), 1.5f, 1e-5);
  EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-5);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-5);
}

}  // namespace
}  // namespace engine
