/*
 * Drives scene loads one frame at a time and checks which scene is active, what the loader's
 * events report and what the progress label shows. SceneLoaderTest writes its own small build to a
 * temporary folder and records both events in vectors, while ShippedScenesTest runs the game's own
 * scene list. Both fixtures reload the build list in SetUp and TearDown, so that a list read for
 * one test does not serve another.
 */
#include "core/scene_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/game_data.h"
#include "core/game_pause.h"
#include "core/register_core.h"
#include "core/scene_loader_canvas.h"
#include "core/scene_switch.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/render/register_render.h"
#include "engine/widgets/register_widgets.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using TZ::SceneLoader;
using TZ::SceneLoaderCanvas;

// A build of four scenes on a temporary data folder; the last is the loading scene with its
// loader and progress label.
class SceneLoaderTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());
    // The place in this list is the build index: boot 0, menu 1, play 2 and loading 3, the last,
    // as LoadScene expects.
    data.Write("scenes/scenes.json", R"({"scenes":["boot","menu","play","loading"]})");
    for (const char* name : {"boot", "menu", "play"})
      data.Write(std::string("scenes/") + name + ".json",
                 std::string(R"({"objects":[{"name":")") + name + R"(Root"}]})");
    // The label starts as "?", so reading "0%" later proves that SceneLoaderCanvas has written it.
    data.Write("scenes/loading.json", R"({"objects":[
      {"name":"Loader","components":[{"type":"SceneLoader"}]},
      {"name":"Canvas","components":[{"type":"Canvas"},{"type":"SceneLoaderCanvas","progressText":"Canvas/Progress"}],
       "children":[{"name":"Progress","components":[{"type":"Text","text":"?"}]}]}]})");
    engine::Application::SetDataPath(data.Path());
    // Must follow SetDataPath, or the list would be read from the folder set before.
    SceneManager::ReloadBuildScenes();
    progressToken = SceneLoader::onSceneLoadingProgressChanged.Subscribe([this](float p) { progress.push_back(p); });
    stateToken = SceneLoader::onSceneLoadingStateChanged.Subscribe([this](bool s) { states.push_back(s); });
  }
  void TearDown() override {
    // An ASSERT that fails in the scene switch test leaves its body early, with hooks installed
    // that refer to a vector already destroyed. Clearing them here keeps a later switch from
    // calling them.
    TearDownHooks();
    SceneManager::ReloadBuildScenes();
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }
  static void TearDownHooks() {
    GamePause::isMultiplayerConnected = {};
    SceneSwitch::SetMultiplayerDisconnector({});
    SceneSwitch::SetInterstitialShower({});
  }

  static std::string ActiveScene() { return SceneManager::GetActiveScene().name; }
  // Gives a text no test expects when the object is not found, so a comparison fails with a
  // readable value instead of reading through null.
  static std::string Label() {
    GameObject* label = GameObject::Find("Canvas/Progress");
    return label ? label->GetComponent<engine::Text>()->text : "(no label)";
  }
  // Steps until the scene is active; false after a second of frames.
  bool StepUntilActive(const std::string& scene) {
    for (int i = 0; i < 60 && ActiveScene() != scene; ++i) world.Step();
    return ActiveScene() == scene;
  }

  // The frame time equals the physics step the easing is checked with, so one Step moves the
  // label's value exactly once.
  static engine::World::Settings OneFixedStepAFrame() {
    engine::World::Settings s;
    s.frameTime = 0.02f;
    return s;
  }

  engine::testing::TempDir data;
  engine::World world{OneFixedStepAFrame()};
  std::vector<float> progress;
  std::vector<bool> states;
  int progressToken = 0, stateToken = 0;
};

TEST_F(SceneLoaderTest, ThroughTheLoadingSceneTheTargetActivatesOnceTheHeldLoadReachesNinetyPercent) {
  ASSERT_TRUE(SceneManager::LoadScene(1));
  SceneLoader::LoadScene(2, true, false, engine::LoadSceneMode::Single);
  // Read before any step: the request is stored at once, while the loading scene itself opens only
  // over the following frames.
  EXPECT_EQ(SceneLoader::Storage::Instance()->sceneIndex, 2);
  EXPECT_TRUE(SceneLoader::Storage::Instance()->loadScene);
  ASSERT_TRUE(StepUntilActive("loading"));
  EXPECT_EQ(Label(), "0%");
  // The loader took the request and left a fresh one behind.
  auto* loader = GameObject::Find("Loader")->GetComponent<SceneLoader>();
  world.Step();
  // Index 2 comes through the component's own pointer and 0 through Instance, so the two must be
  // different Storage objects.
  EXPECT_EQ(loader->storage->sceneIndex, 2);
  EXPECT_FALSE(SceneLoader::Storage::Instance()->loadScene);
  EXPECT_EQ(SceneLoader::Storage::Instance()->sceneIndex, 0);
  EXPECT_EQ(states, std::vector<bool>{true});

  ASSERT_TRUE(StepUntilActive("play"));
  // Once per frame, so a frame that saw no change repeats its value.
  progress.erase(std::unique(progress.begin(), progress.end()), progress.end());
  ASSERT_EQ(progress.size(), 4u);
  // Engine progress of 0, 0.3, 0.6 and 0.9, each divided by 0.9 and times 100.
  const float expected[] = {0, 100.0f / 3, 200.0f / 3, 100};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(progress[i], expected[i], 1e-3f) << i;
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_FALSE(SceneManager::IsSceneLoaded("loading"));
  EXPECT_NE(GameObject::Find("playRoot"), nullptr);
}

TEST_F(SceneLoaderTest, DirectLoadsAreAtOnceOrOverFramesAndAdditiveOnesKeepTheOpenScene) {
  struct Case {
    const char* what;
    std::function<void()> load;
    int framesUntilLoaded;  // 0: before any frame
    int scenesAfter;
  };
  const Case cases[] = {
      {"at once", [] { SceneLoader::LoadScene(2, false, false, engine::LoadSceneMode::Single); }, 0, 1},
      {"over frames", [] { SceneLoader::LoadScene(2, false, true, engine::LoadSceneMode::Single); }, 4, 1},
      {"binding, at once", [] { GameObject::Find("menuRoot")->AddComponent<SceneLoader>().LoadSceneBehaviourSync(2); }, 0,
       1},
      {"additive", [] { SceneLoader::LoadSceneAdditive(2); }, 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Closes the play scene left open by the case before; otherwise IsSceneLoaded(2) would be true
    // at once and the frame count would stay 0. It also provides the menuRoot object that the
    // binding case needs.
    ASSERT_TRUE(SceneManager::LoadScene(1));
    c.load();
    int frames = 0;
    // The check comes before the step, so a load finished inside the call counts 0 frames. The
    // limit of 10 turns a load that never ends into a wrong count instead of a hang.
    for (; frames < 10 && !SceneManager::IsSceneLoaded(2); ++frames) world.Step();
    EXPECT_EQ(frames, c.framesUntilLoaded);
    EXPECT_EQ(SceneManager::sceneCount(), c.scenesAfter);
    // None of these ways may leave a request, or the next visit to the loading scene would start a
    // load nobody asked for.
    EXPECT_FALSE(SceneLoader::Storage::Instance()->loadScene);
  }
  // The additive scene goes again at the next frame.
  auto unload = SceneLoader::UnloadScene(2);
  world.Step();
  EXPECT_TRUE(unload->isDone);
  EXPECT_FALSE(SceneManager::IsSceneLoaded(2));
  EXPECT_TRUE(SceneManager::IsSceneLoaded(1));
  // Progress is raised by LoadRequested alone, so the record stays empty over all the cases and
  // the unload.
  EXPECT_TRUE(progress.empty());
}

// The loader is in the right scene here, but Start finds loadScene false and starts no routine.
// Thirty frames leave time for a wrongly started load to show itself in the scene or the events.
TEST_F(SceneLoaderTest, TheLoadingSceneOpenedDirectlyLoadsNothingAndShowsZero) {
  ASSERT_TRUE(SceneManager::LoadScene(3));
  world.StepFrames(30);
  EXPECT_EQ(ActiveScene(), "loading");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(Label(), "0%");
  EXPECT_TRUE(progress.empty());
  EXPECT_TRUE(states.empty());
}

// The loading scene opens all the same, since its index comes from the build count and not from
// the request. LoadRequested then raises true, finds the load for index 9 already done and raises
// false from its isDone branch.
TEST_F(SceneLoaderTest, ARequestForASceneOutsideTheBuildEndsTheLoadingStateAndStaysOnTheLoadingScene) {
  engine::LogCapture log;
  SceneLoader::LoadScene(9, true, true, engine::LoadSceneMode::Single);
  ASSERT_TRUE(StepUntilActive("loading"));
  world.StepFrames(3);
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
  EXPECT_EQ(log.Count(engine::LogType::Error, "invalid scene build index 9"), 1);
  EXPECT_EQ(ActiveScene(), "loading");
}

TEST_F(SceneLoaderTest, TheEnginesProgressUpToNinetyPercentIsShownAsZeroToHundred) {
  // Before the clamp, 1 would give about 111 and -0.5 about -56; the other values fall inside the
  // range.
  const std::pair<float, float> cases[] = {{0, 0}, {0.3f, 100.0f / 3}, {0.45f, 50}, {0.9f, 100}, {1, 100}, {-0.5f, 0}};
  for (auto [engineProgress, percent] : cases) EXPECT_NEAR(SceneLoader::ProgressPercent(engineProgress), percent, 1e-4f);
}

TEST_F(SceneLoaderTest, TheLabelShowsTheEasedPercentageTruncated) {
  ASSERT_TRUE(SceneManager::LoadScene(3));
  world.Step();
  auto* canvas = GameObject::Find("Canvas")->GetComponent<SceneLoaderCanvas>();
  std::vector<bool> sceneStates;
  canvas->onSceneLoadingStateChanged.AddListener([&](bool s) { sceneStates.push_back(s); });
  // Current and target are set alike, so easing leaves the value as it is and only the conversion
  // to text is tested. 49.99 and 99.999 would read 50% and 100% if the value were rounded.
  const std::pair<float, const char*> shown[] = {{49.99f, "49%"}, {0, "0%"}, {100, "100%"}, {99.999f, "99%"}};
  for (auto [percent, label] : shown) {
    canvas->currentProgress = canvas->targetProgress = percent;
    world.Step();
    EXPECT_EQ(Label(), label);
  }
  // The label eases: a tenth of the way per physics step of 0.02 s.
  canvas->currentProgress = 0;
  SceneLoader::onSceneLoadingProgressChanged.Raise(55);
  // The event sets the target at once, before any step; only FixedUpdate moves the current value,
  // to 0 + 55 * 0.1 = 5.5.
  EXPECT_FLOAT_EQ(canvas->targetProgress, 55);
  world.Step();
  EXPECT_FLOAT_EQ(canvas->currentProgress, 5.5f);
  EXPECT_EQ(Label(), "5%");
  SceneLoader::onSceneLoadingStateChanged.Raise(true);
  EXPECT_EQ(sceneStates, std::vector<bool>{true});
  // Disabled, it hears nothing; enabled again, it starts from zero.
  canvas->SetEnabled(false);
  SceneLoader::onSceneLoadingProgressChanged.Raise(80);
  EXPECT_FLOAT_EQ(canvas->targetProgress, 55);
  canvas->SetEnabled(true);
  EXPECT_FLOAT_EQ(canvas->targetProgress, 0);
  // No step has run since enabling, so this text comes from the ShowProgress call in OnEnable and
  // not from LateUpdate.
  EXPECT_EQ(Label(), "0%");
}

TEST_F(SceneLoaderTest, ASceneSwitchLeavesOnlinePlaySavesAndAsksForAnInterstitialThenLoadsThroughTheLoadingScene) {
  std::vector<std::string> steps;
  for (bool connected : {true, false}) {
    SCOPED_TRACE(connected);
    steps.clear();
    // Without the old record, the key can be in the store only if this switch has saved, which is
    // what the interstitial hook looks up.
    engine::KeyValueStore::Instance().DeleteKey(GameData::FILE_NAME);
    GamePause::isMultiplayerConnected = [connected] { return connected; };
    SceneSwitch::SetMultiplayerDisconnector([&] { steps.push_back("disconnect"); });
    // Looks at the store at the moment it is called, which turns the order of saving and showing
    // into a text that can be compared.
    SceneSwitch::SetInterstitialShower([&] {
      steps.push_back(engine::KeyValueStore::Instance().HasKey(GameData::FILE_NAME) ? "ad after save" : "ad before save");
    });
    ASSERT_TRUE(SceneManager::LoadScene(2));
    SceneSwitch::Run(1);
    const std::vector<std::string> expected =
        connected ? std::vector<std::string>{"disconnect", "ad after save"} : std::vector<std::string>{"ad after save"};
    // Checked before any step, so the hooks must have been called inside Run itself. In the second
    // pass the disconnector is installed but must stay silent, because the game reports no
    // connection.
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(StepUntilActive("menu"));
  }
  // With nothing installed the switch still saves and loads.
  TearDownHooks();
  // The switches in the loop have saved too, so the key is removed again to make the check below
  // speak for this Run alone.
  engine::KeyValueStore::Instance().DeleteKey(GameData::FILE_NAME);
  SceneSwitch::Run(2);
  EXPECT_TRUE(engine::KeyValueStore::Instance().HasKey(GameData::FILE_NAME));
  EXPECT_TRUE(StepUntilActive("play"));
}

// The shipped build: the loading scene is last and its label follows the loader.
class ShippedScenesTest : public engine::testing::ResetFixture {
 protected:
  // Render and audio types are registered besides the widgets and core, so that components of
  // those kinds do not add to the unknown-type errors the test lets through.
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());
    SceneManager::ReloadBuildScenes();
  }
  void TearDown() override {
    SceneManager::ReloadBuildScenes();
    ResetFixture::TearDown();
  }
};

// The menu scene holds types of the layers above core; a loader of its own stands in for its
// button here (core/menu tests the menu's own Play).
TEST_F(ShippedScenesTest, ALoaderReachesThePlaySceneThroughTheLoadingScene) {
  // The order matters as much as the names: the test asks for index 2, and LoadScene takes the
  // last entry as the loading scene.
  const std::vector<std::string> build = {"startup", "main_menu", "play", "online", "play_extra", "loading"};
  ASSERT_EQ(SceneManager::BuildScenes(), build);
  engine::World world;
  // Opened before the load so that it covers every scene read. At the end the total of errors must
  // equal the sum of two known messages, so an error with any other text fails the test.
  engine::LogCapture log;
  // This loader lies outside the loading scene, so its own Start leaves the pending request for
  // the loader there.
  GameObject::Create("SceneLoader")->AddComponent<SceneLoader>().LoadSceneBehaviour(2);
  std::vector<std::string> labels;
  for (int i = 0; i < 60 && SceneManager::GetActiveScene().name != "play"; ++i) {
    world.Step();
    // The object is missing until the loading scene opens, so those frames add nothing and the
    // first entry is the first text seen on the label.
    if (GameObject* label = GameObject::Find("Canvas/Progress")) labels.push_back(label->GetComponent<engine::Text>()->text);
  }
  EXPECT_EQ(SceneManager::GetActiveScene().name, "play");
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front(), "0%");
  EXPECT_NE(labels.back(), "0%");  // the label moved while the play scene loaded
  // The city is made of the upper folders' types, which core's tests do not register (nor can a
  // scene override reach a component of such a type inside a prefab).
  EXPECT_EQ(log.Count(engine::LogType::Error), log.Count(engine::LogType::Error, "unknown component type") +
                                                   log.Count(engine::LogType::Error, "no object or component at this path"));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

}  // namespace
