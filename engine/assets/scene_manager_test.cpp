/*
 * Drives scene loading, saving and unloading, along with prefabs and clones, through small JSON
 * files written into a temporary data folder. The component and asset types below exist to be
 * filled from those files and to record the order in which they wake. A test writes its files,
 * makes a World, which becomes the current one, loads into it and then looks at the objects or at
 * the captured log. The build list and asset cache are global, so the fixture resets both around
 * each test. Frames advance only when a test steps the world, which lets it check the state
 * between a request and its effect.
 */
#include "engine/assets/scene_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"

namespace engine {
namespace {

// A minimal asset, read from Resources/Red.json when a component field names "Red".
class Tint : public Asset {
 public:
  Color color;
  void Describe(Fields& f) override { f("color", color); }
};

// A plain record that is neither component nor asset; it shows that a vector of such values is
// read through their own Describe.
struct Gear {
  float ratio = 1;
  std::string label;
  void Describe(Fields& f) {
    f("ratio", ratio);
    f("label", label);
  }
};

// Its one field has the same name as the key that holds a component's type in the file, which is
// the clash the "fields" record settles.
class Kind : public Behaviour {
 public:
  int type = 0;
  void Describe(Fields& f) override { f("type", type); }
};

// Carries one field of each sort that the loader must handle: numbers, a list of records,
// references to an object, a component and a transform, an asset and a curve.
class Part : public Behaviour {
 public:
  int power = 0;
  float weight = 0;
  std::vector<Gear> gears;
  Ref<GameObject> buddy;
  Ref<Part> other;
  Ref<Transform> wheel;
  Tint* tint = nullptr;
  AnimationCurve torque;
  // Where Awake and Start write their calls; null turns the recording off. It points at a test's
  // local vector, so a test that sets it must put it back to null before that vector goes.
  static std::vector<std::string>* order;
  void Awake() override {
    if (order) order->push_back("Awake " + Name());
  }
  void Start() override {
    if (order) order->push_back("Start " + Name());
  }
  void Describe(Fields& f) override {
    f("power", power);
    f("weight", weight);
    f("gears", gears);
    f("buddy", buddy);
    f("other", other);
    f("wheel", wheel);
    f("tint", tint);
    f("torque", torque);
  }
};
std::vector<std::string>* Part::order = nullptr;

// Hides another object when it wakes, as a breakable hides its fragments.
class Hider : public Behaviour {
 public:
  Ref<GameObject> target;
  bool sawTargetActive = false;
  void Awake() override {
    // Read before the target is hidden, since afterwards it would be false in any case.
    sawTargetActive = target && target->ActiveInHierarchy();
    if (target) target->SetActive(false);
  }
  void Describe(Fields& f) override { f("target", target); }
};

class SceneFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeRegistry::Global().Register<Part>("Part");
    TypeRegistry::Global().Register<Kind>("Kind");
    TypeRegistry::Global().Register<Tint>("Tint");
    TypeRegistry::Global().Register<Hider>("Hider");
    RegisterAssetLoaders();
    Application::SetDataPath(dir_.Path());
    Resources::UnloadAll();
    // A list cached from an earlier test must not be used for this folder; the new scenes.json is
    // read at the first lookup.
    SceneManager::ReloadBuildScenes();
    dir_.Write("Resources/Red.json", R"({"color":{"r":1,"g":0,"b":0,"a":1}})");
    dir_.Write("scenes/scenes.json", R"({"scenes":["first","second","third"]})");
  }
  void TearDown() override {
    Resources::UnloadAll();
    SceneManager::ReloadBuildScenes();
  }
  testing::TempDir dir_;
};

// Car and Garage refer to each other, so one of the two references always points at an object not
// yet built. "Car/Wheel" is a path to a child and "Garage:Part" names a component on an object.
// The second gear leaves out its label, and Wheel starts inactive.
constexpr const char* kScene = R"({"objects":[
  {"name":"Car","tag":"Player","layer":4,"position":[1,2,3],"rotation":[0,90,0],
   "components":[{"type":"Part","power":120,"weight":1.5,"gears":[{"ratio":3.5,"label":"1"},{"ratio":2}],
                  "buddy":"Car/Wheel","other":"Garage:Part","wheel":"Car/Wheel","tint":"Red",
                  "torque":{"keys":[{"time":0,"value":100},{"time":5000,"value":300}],"autoTangents":true}}],
   "children":[{"name":"Wheel","active":false}]},
  {"name":"Garage","components":[{"type":"Part","power":7,"other":"Car:Part"}]}
]})";

// Loads the scene, checks each sort of field, saves it, then loads the saved form into a second
// world and saves again. Equal texts show that nothing the writer puts out is lost on the way back
// in.
TEST_F(SceneFilesTest, LoadsFieldsReferencesAndAssetsAndSavesTheSameScene) {
  World world;
  auto file = dir_.Write("scenes/first.json", kScene);
  SceneData* scene = SceneManager::LoadSceneFile(file);
  ASSERT_NE(scene, nullptr);
  GameObject* car = GameObject::Find("Car");
  ASSERT_NE(car, nullptr);
  Part* p = car->GetComponent<Part>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->power, 120);
  EXPECT_FLOAT_EQ(p->weight, 1.5f);
  ASSERT_EQ(p->gears.size(), 2u);
  EXPECT_EQ(p->gears[0].label, "1");
  EXPECT_FLOAT_EQ(p->gears[1].ratio, 2);
  // Wheel is inactive, so this also shows that a reference can point at an object that is switched
  // off.
  EXPECT_EQ(p->buddy.Get(), &car->transform().Find("Wheel")->gameObject());
  EXPECT_FALSE(p->buddy->ActiveSelf());
  EXPECT_EQ(p->other->power, 7);
  // Car to Garage and back must end at the same component and not at a copy.
  EXPECT_EQ(p->other->other.Get(), p);
  ASSERT_NE(p->tint, nullptr);
  EXPECT_EQ(p->tint->color, Color::red);
  EXPECT_FLOAT_EQ(p->torque.Evaluate(5000), 300);
  EXPECT_EQ(car->Tag(), "Player");
  EXPECT_EQ(car->Layer(), 4);
  EXPECT_TRUE(car->transform().Position() == Vector3(1, 2, 3));

  Json saved = SceneManager::SaveScene(*scene);
  auto again = dir_.Write("scenes/second.json", DumpJson(saved));
  // The newer world becomes the current one, so the load and the Find calls below work on it and
  // not on the first.
  World second;
  SceneData* reloaded = SceneManager::LoadSceneFile(again);
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(DumpJson(SceneManager::SaveScene(*reloaded)), DumpJson(saved));
  Part* q = GameObject::Find("Car")->GetComponent<Part>();
  // The circle closes within the second world; a reference into the first one would fail here.
  EXPECT_EQ(q->other->other.Get(), q);
  EXPECT_EQ(q->wheel.Get(), q->transform().Find("Wheel"));  // a transform is saved as its object's path
}

// Pins down the activation order: all roots are active before the first Awake, yet each wakes in
// turn. Window can therefore hide Shards in time, and the Part on Shards neither wakes nor starts.
TEST_F(SceneFilesTest, AnObjectWakingFirstSeesLaterRootsActiveAndCanHideThemBeforeTheyWake) {
  World world;
  std::vector<std::string> order;
  Part::order = &order;
  auto file = dir_.Write("scenes/first.json", R"({"objects":[
    {"name":"Window","components":[{"type":"Hider","target":"Shards"}]},
    {"name":"Shards","components":[{"type":"Part"}]},
    {"name":"Sign","components":[{"type":"Part"}]}]})");
  ASSERT_NE(SceneManager::LoadSceneFile(file), nullptr);
  world.StepFrames(1);
  // Recording stops before the checks, because the vector is local and the world outlives it.
  Part::order = nullptr;
  auto* hider = GameObject::Find("Window")->GetComponent<Hider>();
  EXPECT_TRUE(hider->sawTargetActive);
  EXPECT_FALSE(hider->target->ActiveSelf());
  // Only Sign is listed; a "Awake Shards" entry would mean that objects woke before an earlier one
  // could hide them.
  EXPECT_EQ(order, (std::vector<std::string>{"Awake Sign", "Start Sign"}));
}

// Checks both directions of the "fields" record: a field called type is read from it, and the
// saver uses it again for the same component.
TEST_F(SceneFilesTest, FieldsNamedLikeReservedKeysGoInAFieldsRecord) {
  World world;
  auto file = dir_.Write("scenes/first.json", R"({"objects":[{"name":"Door","components":[{"type":"Kind","fields":{"type":3}}]}]})");
  SceneData* scene = SceneManager::LoadSceneFile(file);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(GameObject::Find("Door")->GetComponent<Kind>()->type, 3);
  std::string saved = DumpJson(SceneManager::SaveScene(*scene));
  EXPECT_NE(saved.find("{\"type\":\"Kind\",\"fields\":{\"type\":3}}"), std::string::npos) << saved;

  // Without a "fields" record the component's type name is not taken for its own field.
  LogCapture log;
  World second;
  auto bare = dir_.Write("scenes/second.json", R"({"objects":[{"name":"Door","components":[{"type":"Kind"}]}]})");
  ASSERT_NE(SceneManager::LoadSceneFile(bare), nullptr);
  EXPECT_EQ(GameObject::Find("Door")->GetComponent<Kind>()->type, 0);
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

// Every Awake must come before any Start, across objects, so a Start may rely on the whole scene
// being awake.
TEST_F(SceneFilesTest, AwakeAndEnableOfEveryObjectComeBeforeAnyStart) {
  std::vector<std::string> order;
  Part::order = &order;
  World world;
  SceneManager::LoadSceneFile(dir_.Write("scenes/first.json", kScene));
  // The Start calls belong to the first frame, so without this step only the two Awake entries
  // would be there.
  world.Step();
  Part::order = nullptr;
  EXPECT_EQ(order, (std::vector<std::string>{"Awake Car", "Awake Garage", "Start Car", "Start Garage"}));
}

// Three faults in one object each give a single line with the file and the path inside it, while
// the good field beside them and the next object still load.
TEST_F(SceneFilesTest, BadInputGivesOneLineNamingFileAndPathAndTheRestLoads) {
  World world;
  LogCapture log;
  auto file = dir_.Write("scenes/first.json", R"({"objects":[
    {"name":"A","components":[{"type":"NoSuchThing"},{"type":"Part","power":"strong","weight":2,"buddy":"Nowhere/X"}]},
    {"name":"B"}]})");
  ASSERT_NE(SceneManager::LoadSceneFile(file), nullptr);
  EXPECT_EQ(log.Count(LogType::Error, file.string() + ": /objects/0/components/0: unknown component type"), 1);
  EXPECT_EQ(log.Count(LogType::Error, file.string() + ": /objects/0/components/1/power: expected an integer"), 1);
  EXPECT_EQ(log.Count(LogType::Error, file.string() + ": /objects/0/components/1/buddy: dangling reference"), 1);
  Part* p = GameObject::Find("A")->GetComponent<Part>();
  ASSERT_NE(p, nullptr);
  // The refused value leaves the field at its default of 0 instead of some partial conversion.
  EXPECT_EQ(p->power, 0);
  EXPECT_FLOAT_EQ(p->weight, 2);
  EXPECT_NE(GameObject::Find("B"), nullptr);

  log.Clear();
  // The comma before the closing bracket breaks the syntax of the whole file, so here nothing is
  // loaded, unlike the field faults above.
  auto broken = dir_.Write("scenes/second.json", R"({"objects":[{"name":"A",]})");
  EXPECT_EQ(SceneManager::LoadSceneFile(broken, LoadSceneMode::Additive), nullptr);
  // The byte number is left out of the expected text, so the test does not depend on the parser's
  // way of counting.
  EXPECT_EQ(log.Count(LogType::Error, broken.string() + ": syntax error at byte"), 1);
}

// Repeats the opening text and then the closing text: "[", 2 and "]" give "[[]]".
std::string Nested(const std::string& open, int levels, const std::string& close) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

// Feeds in extreme files and expects either a clean refusal or a load with the bad part left out,
// with exactly the error lines listed.
TEST_F(SceneFilesTest, HostileFilesGiveTheirErrorLineAndNeverCrash) {
  struct Case {
    const char* what;
    std::string text;
    // An empty text means that the file must load without any error line.
    const char* line;  // after "<file>: "
    bool loads;
  };
  // 1e400 does not fit a double, so the whole file is refused, while 1e300 does fit and fails only
  // as a float position, so the object still loads. The last case holds 600 brackets, more than
  // the limit of 512, but inside a string, where they are not nesting.
  const std::vector<Case> cases = {
      {"number beyond a double", R"({"objects":[1e400]})", "number out of range; the scene is not loaded", false},
      {"deep nesting", R"({"objects":[)" + Nested(R"({"children":[)", 30000, "]}") + "]}",
       "nested deeper than 512 levels; the scene is not loaded", false},
      {"position beyond a float", R"({"objects":[{"name":"A","position":[1e300,0,0]}]})",
       "/objects/0/position: expected 3 numbers", true},
      {"brackets inside a string", R"({"objects":[{"name":")" + std::string(600, '[') + R"(\"{"}]})", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    LogCapture log;
    auto file = dir_.Write("scenes/hostile.json", c.text);
    EXPECT_EQ(SceneManager::LoadSceneFile(file) != nullptr, c.loads);
    const int lines = *c.line ? 1 : 0;
    EXPECT_EQ(log.Count(LogType::Error, file.string() + ": " + c.line), lines);
    // The empty text matches any error, so this also fails when a further, unexpected line is
    // logged.
    EXPECT_EQ(log.Count(LogType::Error, ""), lines);
  }
  // Prefab files get the same limit.
  LogCapture log;
  dir_.Write("Resources/Deep.json", R"({"root":)" + Nested(R"({"children":[)", 30000, "]}") + "}");
  EXPECT_EQ(Resources::Load<Prefab>("Deep"), nullptr);
  EXPECT_EQ(log.Count(LogType::Error, "Deep.json: nested deeper than 512 levels; the prefab is not loaded"), 1);
}

TEST_F(SceneFilesTest, ObjectsNestedBeyondTheLimitAreCutWithOneLine) {
  // A spec made in code skips the text check: the builder holds the same limit.
  Json spec = {{"name", "leaf"}};
  // Wraps the leaf 600 times, which makes a chain of 601 objects, well past the limit of 512.
  for (int i = 0; i < 600; ++i) {
    Json parent = {{"name", "level"}, {"children", Json::array()}};
    parent["children"].push_back(std::move(spec));
    spec = std::move(parent);
  }
  auto prefab = Prefab::FromJson(spec, "deep");
  World world;
  LogCapture log;
  GameObject* root = Instantiate(*prefab);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(log.Count(LogType::Error, "objects nested deeper than 512 levels"), 1);
  // The root counts as level 1, and the walk follows first children down to the deepest object
  // that was built.
  int levels = 1;
  for (Transform* t = &root->transform(); t->ChildCount() > 0; t = t->GetChild(0)) ++levels;
  EXPECT_EQ(levels, 512);
}

// Follows one prefab through a scene instance with overrides, a clone of that instance and a
// direct instance. References inside the prefab must point into each copy, while assets stay
// shared.
TEST_F(SceneFilesTest, PrefabInstancesAndClonesKeepTheirInnerReferences) {
  // "Lid" and ".:Part" are relative to the prefab's own root; the second names the Part on the
  // root itself.
  dir_.Write("Resources/Box.json", R"({"root":{"name":"Box","components":[{"type":"Part","power":3,"buddy":"Lid","other":".:Part"}],
                                        "children":[{"name":"Lid"}]}})");
  World world;
  auto file = dir_.Write("scenes/first.json", R"({"objects":[{"prefab":"Box","name":"Box1","position":[5,0,0],
      "overrides":{":Part":{"power":9,"tint":"Red"}}}]})");
  ASSERT_NE(SceneManager::LoadSceneFile(file), nullptr);
  GameObject* box = GameObject::Find("Box1");
  ASSERT_NE(box, nullptr);
  Part* p = box->GetComponent<Part>();
  // The override's 9 replaces the prefab's 3.
  EXPECT_EQ(p->power, 9);
  EXPECT_EQ(p->buddy.Get(), &box->transform().Find("Lid")->gameObject());
  // The instance is called Box1 and not Box, so the inner reference cannot depend on the name of
  // the root.
  EXPECT_EQ(p->other.Get(), p);
  EXPECT_NE(p->tint, nullptr);

  GameObject* clone = Instantiate(*box, Vector3(0, 1, 0), Quaternion::identity);
  Part* c = clone->GetComponent<Part>();
  EXPECT_EQ(c->power, 9);
  // The clone must refer to its own Lid; pointing at the original's would tie the two objects
  // together.
  EXPECT_EQ(c->buddy.Get(), &clone->transform().Find("Lid")->gameObject());
  EXPECT_EQ(c->other.Get(), c);
  // An asset is shared and not copied, so both fields hold the same pointer.
  EXPECT_EQ(c->tint, p->tint);
  EXPECT_TRUE(clone->transform().Position() == Vector3(0, 1, 0));

  // An asset made at run time (no file) is shared by the clone as well.
  auto madeTint = std::make_unique<Tint>();
  p->tint = madeTint.get();
  GameObject* clone2 = Instantiate(*box, Vector3(0, 2, 0), Quaternion::identity);
  EXPECT_EQ(clone2->GetComponent<Part>()->tint, madeTint.get());

  Prefab* prefab = Resources::Load<Prefab>("Box");
  ASSERT_NE(prefab, nullptr);
  GameObject* made = Instantiate(*prefab, Vector3(2, 0, 0), Quaternion::identity);
  // Back to 3: the override applied to the instance in the scene did not change the cached prefab.
  EXPECT_EQ(made->GetComponent<Part>()->power, 3);
}

// Covers the wait at 0.9, the activation that follows, and an object that is kept while a single
// load replaces its scene.
TEST_F(SceneFilesTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  dir_.Write("scenes/first.json", R"({"objects":[{"name":"Keep"}]})");
  dir_.Write("scenes/second.json", R"({"objects":[{"name":"Next"}]})");
  World world;
  // No frame is running, so the scene is built before the call returns and Keep can be found on
  // the next line.
  ASSERT_TRUE(SceneManager::LoadScene("first"));
  DontDestroyOnLoad(*GameObject::Find("Keep"));
  auto op = SceneManager::LoadSceneAsync(1);
  op->allowSceneActivation = false;
  // Three frames bring progress to 0.9; the other seven show that it stays there.
  world.StepFrames(10);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(GameObject::Find("Next"), nullptr);
  op->allowSceneActivation = true;
  // One frame is enough, because the scene was already read and only waited for permission.
  world.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(GameObject::Find("Next"), nullptr);
  EXPECT_NE(GameObject::Find("Keep"), nullptr);  // kept across the load
  EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
  // The index given to the request is carried through the queue to the finished scene.
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);

  ASSERT_TRUE(SceneManager::LoadScene("first", LoadSceneMode::Additive));
  // The scenes second and first; the one holding Keep is not counted.
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  LogCapture log;
  EXPECT_FALSE(SceneManager::LoadScene("missing"));
  EXPECT_EQ(log.Count(LogType::Error, "not in the build"), 1);
}

// Covers an unload that succeeds, those refused when asked for, and one refused only when its
// frame comes.
TEST_F(SceneFilesTest, AsyncUnloadTakesTheSceneAtTheNextFrameAndRefusesWhatIsNotThere) {
  dir_.Write("scenes/first.json", R"({"objects":[{"name":"Base"}]})");
  dir_.Write("scenes/second.json", R"({"objects":[{"name":"Zone"}]})");
  World world;
  ASSERT_TRUE(SceneManager::LoadScene("first"));
  ASSERT_TRUE(SceneManager::LoadScene(1, LoadSceneMode::Additive));
  EXPECT_TRUE(SceneManager::IsSceneLoaded(1));
  EXPECT_TRUE(SceneManager::IsSceneLoaded("second"));
  std::vector<std::string> unloaded;
  // Copies the name, since the scene is destroyed soon after the event.
  SceneManager::sceneUnloaded().Subscribe([&](SceneData& s) { unloaded.push_back(s.name); });

  auto op = SceneManager::UnloadSceneAsync(1);
  EXPECT_FALSE(op->isDone);
  // Asking changes nothing yet: the scene stays in the world until the next frame begins.
  EXPECT_TRUE(SceneManager::IsSceneLoaded(1));
  int completions = 0;
  op->completed.Subscribe([&](AsyncOperation&) { ++completions; });
  world.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(op->failed);
  EXPECT_FLOAT_EQ(op->progress, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(unloaded, std::vector<std::string>{"second"});
  EXPECT_FALSE(SceneManager::IsSceneLoaded(1));
  EXPECT_FALSE(SceneManager::IsSceneLoaded("second"));
  EXPECT_EQ(GameObject::Find("Zone"), nullptr);
  EXPECT_NE(GameObject::Find("Base"), nullptr);
  // A scene being loaded is not loaded yet.
  auto loading = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
  EXPECT_FALSE(SceneManager::IsSceneLoaded(1));
  // Three frames raise progress to 0.9 and the fourth builds the scene.
  world.StepFrames(4);
  ASSERT_TRUE(loading->isDone);
  EXPECT_TRUE(SceneManager::IsSceneLoaded(1));

  struct Refusal {
    // A function and not a ready operation, so that the refusal is logged while the loop's own
    // LogCapture is listening.
    std::function<std::shared_ptr<AsyncOperation>()> unload;
    const char* line;
  };
  const Refusal refusals[] = {
      {[] { return SceneManager::UnloadSceneAsync(2); }, "Cannot unload scene 2: it is not loaded"},
      {[] { return SceneManager::UnloadSceneAsync("nowhere"); }, "Cannot unload scene 'nowhere': it is not loaded"},
      {[] { return SceneManager::UnloadSceneAsync(-1); }, "Cannot unload scene -1: it is not loaded"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.line);
    LogCapture log;
    auto refused = r.unload();
    // Refused operations are finished on return, so no frame is stepped here.
    EXPECT_TRUE(refused->isDone);
    EXPECT_TRUE(refused->failed);
    EXPECT_EQ(log.Count(LogType::Error, r.line), 1);
  }

  // Both scenes asked away in one frame: the second would leave the world empty, so it stays.
  LogCapture log;
  // Two scenes are loaded at this point, so both requests are accepted now and the limit is
  // applied in the frame below, in the order of asking.
  auto a = SceneManager::UnloadSceneAsync(1);
  auto b = SceneManager::UnloadSceneAsync("first");
  world.Step();
  EXPECT_FALSE(a->failed);
  EXPECT_TRUE(b->failed);
  EXPECT_EQ(log.Count(LogType::Error, "Cannot unload scene 'first': it is the last loaded scene"), 1);
  EXPECT_TRUE(SceneManager::IsSceneLoaded("first"));
  // Only one scene is left, so this request is refused at once, without a step. The line shows the
  // index, while the refusal above shows the scene's name.
  EXPECT_TRUE(SceneManager::UnloadSceneAsync(0)->failed);
  EXPECT_EQ(log.Count(LogType::Error, "Cannot unload scene 0: it is the last loaded scene"), 1);
}

}  // namespace
}  // namespace engine
