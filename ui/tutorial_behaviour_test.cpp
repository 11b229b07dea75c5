#include "ui/tutorial_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/back_button.h"
#include "core/game_data.h"
#include "core/gui_group.h"
#include "core/register_core.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/widgets.h"
#include "ui/register_ui.h"
#include "ui/tutorial_button.h"
#include "ui/tutorial_canvas.h"
#include "ui/tutorial_controller.h"
#include "ui/tutorial_stage.h"
#include "ui/tutorial_stage_gui.h"

namespace {

using engine::GameObject;

GameObject* Child(GameObject* parent, const char* name) {
  GameObject* go = GameObject::Create(name);
  if (parent) go->transform().SetParent(&parent->transform());
  go->AddComponent<engine::RectTransform>();
  return go;
}

std::string PathOf(const GameObject& go) {
  std::string path = go.Name();
  for (const engine::Transform* t = go.transform().Parent(); t; t = t->Parent()) path = t->gameObject().Name() + "/" + path;
  return path;
}

// A scene with the tutorial overlay; tutorials are made inactive and switched on by each test.
class TutorialTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    // The overlay's copies are made through the registry, as scene objects are.
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());
    RegisterUiTypes(engine::TypeRegistry::Global());
    GameData::Load();
    ui = Child(nullptr, "UI");
    GameObject* overlayObject = Child(ui, "Overlay");
    overlayObject->AddComponent<engine::CanvasGroup>();
    overlay = &overlayObject->AddComponent<GUIGroup>();
    overlay->fade = false;
    overlayObject->SetActive(false);
    canvas = &ui->AddComponent<TutorialCanvas>();
    canvas->overlay = overlay;
    BackButton::IsActive = true;
  }
  void ResetGame() override { GameData::Unload(); }

  /// A tutorial object (inactive) with GUI stages named by `names`.
  template <typename T = TutorialBehaviour>
  T& Tutorial(const char* tag, std::vector<const char*> names = {}) {
    GameObject* go = Child(ui, tag);
    go->SetActive(false);
    T& tutorial = go->AddComponent<T>();
    tutorial.prefsTag = tag;
    for (const char* name : names) {
      GameObject* stageObject = Child(go, name);
      auto& stage = stageObject->AddComponent<TutorialStageGUI>();
      GameObject* popup = Child(stageObject, "Popup");
      popup->SetActive(false);
      stage.popupUI = &popup->GetComponent<engine::RectTransform>()[0];
      stage.completeButtonInPopup = true;
      GameObject* next = Child(popup, "Next");
      next->AddComponent<engine::Button>();
      next->AddComponent<TutorialButton>();
    }
    return tutorial;
  }

  engine::World world;
  GameObject* ui = nullptr;
  GUIGroup* overlay = nullptr;
  TutorialCanvas* canvas = nullptr;
};

// Starting by itself follows the viewed flags; one without stages is done at once.
TEST_F(TutorialTest, StartsByItselfOnlyWhenItNeedsTo) {
  auto& plain = Tutorial("plain");
  plain.runOnStart = true;
  auto& orphan = Tutorial("orphan", {"A"});
  orphan.runOnStart = true;
  orphan.hyerarhycal = true;
  auto& waiting = Tutorial("waiting", {"A"});
  waiting.runOnStart = true;
  waiting.depended = true;
  waiting.dependedTutorialId = "other";
  for (auto* t : {&plain, &orphan, &waiting}) t->gameObject().SetActive(true);
  world.Step();
  EXPECT_EQ(GameData::GetInt("plain"), 1);
  EXPECT_FALSE(plain.IsActive());
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_FALSE(waiting.IsActive());
  EXPECT_FALSE(waiting.NeedToStart());
  GameData::SetInt("other", 1);
  EXPECT_TRUE(waiting.NeedToStart());
  EXPECT_FALSE(plain.NeedToStart());  // viewed: never again by itself
}

// One press of a marked button completes one stage; the done stage's button does nothing more.
// Stage lines are logged only with logStates.
TEST_F(TutorialTest, EachPressCompletesOneStageAndLogsOnlyWhenAsked) {
  for (bool logStates : {false, true}) {
    const std::string tag = logStates ? "logged" : "quiet";
    auto& tutorial = Tutorial(tag.c_str(), {"First", "Second", "Third"});
    tutorial.logStates = logStates;
    tutorial.gameObject().SetActive(true);
    engine::LogCapture log;
    tutorial.StartTutorial();
    const std::string root = PathOf(tutorial.gameObject());
    EXPECT_TRUE(engine::Widgets::Click(root + "/First/Popup/Next"));
    EXPECT_EQ(tutorial.currentStageIndex, 1);
    engine::Widgets::Click(root + "/First/Popup/Next");  // inactive now, and no longer listened to
    tutorial.Current()->gameObject().transform().Find("Popup/Next")->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(tutorial.currentStageIndex, 2);
    EXPECT_TRUE(tutorial.IsActive());
    EXPECT_EQ(log.Count("Activate stage First"), logStates ? 1 : 0);
    EXPECT_EQ(log.Count("Complete stage Second"), logStates ? 1 : 0);
    EXPECT_EQ(GameData::GetInt(tag), 0);
  }
}

// The controller: each copied "next" advances one stage; the last stores the flag, hides the
// overlay and gives the back key back; switched off mid-run it gives the key back too.
TEST_F(TutorialTest, TheControllersLastPressStoresHidesAndFreesTheBackKey) {
  for (bool finish : {true, false}) {
    auto& tutorial = Tutorial<TutorialController>(finish ? "controller" : "cut");
    for (const char* name : {"One", "Two"}) {
      GameObject* panel = Child(&tutorial.gameObject(), name);
      panel->SetActive(false);
      GameObject* next = Child(panel, "Next");
      next->AddComponent<engine::Button>();
      next->AddComponent<TutorialButton>();  // also marked: still one step per press
      tutorial.stages.push_back({&next->GetComponent<engine::RectTransform>()[0], &panel->GetComponent<engine::RectTransform>()[0]});
    }
    tutorial.gameObject().SetActive(true);
    tutorial.StartTutorial();
    EXPECT_FALSE(BackButton::IsActive);
    EXPECT_TRUE(overlay->IsShown());
    ASSERT_EQ(overlay->transform().ChildCount(), 1);
    EXPECT_TRUE(engine::Widgets::Click(PathOf(overlay->transform().GetChild(0)->gameObject())));
    EXPECT_EQ(tutorial.currentStage, 1);
    if (!finish) {
      tutorial.gameObject().SetActive(false);
      EXPECT_TRUE(BackButton::IsActive);
      EXPECT_EQ(GameData::GetInt("cut"), 0);
      continue;
    }
    ASSERT_EQ(overlay->transform().ChildCount(), 1);
    engine::Widgets::Click(PathOf(overlay->transform().GetChild(0)->gameObject()));
    EXPECT_EQ(GameData::GetInt("controller"), 1);
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_TRUE(BackButton::IsActive);
  }
}

}  // namespace
