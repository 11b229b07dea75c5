// The guided missions' stages on the real engine: a screen with stages of dialogs, stepped by
// Next and NextStage, with the two scene-wide stage events and the dialogs' decoration copies.
#include "missions/tutorial_mission_ui.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "missions/tutorial_mission_dialog.h"
#include "missions/tutorial_mission_stage.h"

namespace {

using engine::GameObject;

// Builds screens from lists of dialog counts in a live world and records which stages raised the
// start and completion events, in order.
class TutorialMissionUITest : public ::testing::Test {
 protected:
  // A screen whose stages hold the given numbers of dialogs; built inactive, then woken.
  TutorialMissionUI& Screen(const std::vector<int>& dialogsPerStage) {
    GameObject* root = GameObject::Create("Screen");
    // Kept inactive while it is built, so the screen's Awake runs at the activation below, when
    // all stages and dialogs are in place to be collected.
    root->SetActive(false);
    auto& screen = root->AddComponent<TutorialMissionUI>();
    for (size_t s = 0; s < dialogsPerStage.size(); ++s) {
      GameObject* stage = GameObject::Create("Stage" + std::to_string(s));
      stage->transform().SetParent(&root->transform());
      stage->AddComponent<TutorialMissionStage>();
      for (int d = 0; d < dialogsPerStage[s]; ++d) {
        GameObject* dialog = GameObject::Create("Dialog" + std::to_string(d));
        dialog->transform().SetParent(&stage->transform());
        dialog->AddComponent<TutorialMissionDialog>();
      }
    }
    root->SetActive(true);
    completeToken_ = TutorialMissionStage::onTutorialStageComplete.Subscribe(
        [this](TutorialMissionStage* stage) { completed.push_back(stage); });
    startToken_ = TutorialMissionStage::onTutorialStageStart.Subscribe(
        [this](TutorialMissionStage* stage) { started.push_back(stage); });
    return screen;
  }
  // One flag per dialog in hierarchy order: a stage of three dialogs that has just started gives
  // true, false, false.
  static std::vector<bool> Shown(const TutorialMissionStage& stage) {
    std::vector<bool> out;
    for (const auto& d : stage.dialogs) out.push_back(d->gameObject().ActiveSelf());
    return out;
  }
  void TearDown() override {
    TutorialMissionStage::onTutorialStageComplete.Unsubscribe(completeToken_);
    TutorialMissionStage::onTutorialStageStart.Unsubscribe(startToken_);
  }

  engine::World world;
  std::vector<TutorialMissionStage*> completed, started;
  int completeToken_ = -1, startToken_ = -1;
};

// Of the three dialogs, the first two calls of Next reach index 1 and 2. The third finds no
// successor, so it raises the completion and leaves the index at 2.
TEST_F(TutorialMissionUITest, AStageStepsThroughItsDialogsAndCompletesOnEveryNextAfterTheLast) {
  TutorialMissionUI& screen = Screen({3, 1});
  ASSERT_EQ(screen.stages.size(), 2u);
  for (const auto& s : screen.stages) EXPECT_FALSE(s->gameObject().ActiveSelf());

  screen.StartTutorial();
  TutorialMissionStage& stage = *screen.Stage();
  EXPECT_EQ(started, std::vector<TutorialMissionStage*>{&stage});
  EXPECT_TRUE(stage.gameObject().ActiveSelf());
  EXPECT_EQ(Shown(stage), (std::vector<bool>{true, false, false}));
  std::vector<int> changes;
  stage.onCurrentDialogChanged.Subscribe([&](TutorialMissionStage*, int n) { changes.push_back(n); });

  stage.Next();
  stage.Next();
  EXPECT_EQ(changes, (std::vector<int>{1, 2}));
  EXPECT_EQ(Shown(stage), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(completed.empty());
  stage.Next();  // past the last dialog: complete, and the screen hides the stage
  EXPECT_EQ(completed, std::vector<TutorialMissionStage*>{&stage});
  EXPECT_FALSE(stage.gameObject().ActiveSelf());
  EXPECT_EQ(stage.Current(), 2);
  // The stage is hidden by now, yet Next still raises the completion. No dialog change is raised,
  // so changes keeps its two entries.
  stage.Next();  // again
  EXPECT_EQ(completed.size(), 2u);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(TutorialMissionUITest, NextStagePastTheLastShowsNothingAndAStartBeginsAgainAtStageZero) {
  TutorialMissionUI& screen = Screen({1, 2});
  screen.StartTutorial();
  // The only dialog of stage 0 is passed, which completes and hides the stage but leaves the
  // screen's index at 0. The NextStage below moves it to 1.
  screen.Stage()->Next();
  screen.NextStage();
  TutorialMissionStage& second = *screen.Stage();
  EXPECT_EQ(screen.CurrentStage(), 1);
  EXPECT_TRUE(second.gameObject().ActiveSelf());
  second.Next();
  // This call takes the index to 2, already past the two stages, and the next one to 3. Neither
  // starts a stage.
  screen.NextStage();
  screen.NextStage();
  EXPECT_EQ(screen.CurrentStage(), 3);
  EXPECT_EQ(screen.Stage(), nullptr);
  for (const auto& s : screen.stages) EXPECT_FALSE(s->gameObject().ActiveSelf());

  // Sets the index from 3 back to 0, and StartStage shows the first dialog again although the
  // earlier Next had hidden it.
  screen.StartTutorial();
  EXPECT_EQ(screen.CurrentStage(), 0);
  EXPECT_TRUE(screen.stages[0]->gameObject().ActiveSelf());
  EXPECT_FALSE(screen.stages[1]->gameObject().ActiveSelf());
  EXPECT_EQ(Shown(*screen.stages[0]), std::vector<bool>{true});
  // Stage 0, stage 1 and stage 0 again; the calls past the end added none.
  EXPECT_EQ(started.size(), 3u);
}

// Covers both empty cases: a stage with nothing to step through still raises its events, so a
// listening mission is not left waiting, while a screen with no stages raises none.
TEST_F(TutorialMissionUITest, AStageWithoutDialogsCompletesAtOnceAndAScreenWithoutStagesShowsNothing) {
  engine::LogCapture log;
  TutorialMissionUI& screen = Screen({0});
  screen.StartTutorial();
  // StartStage raises the start and then the completion within the same call.
  EXPECT_EQ(started.size(), 1u);
  EXPECT_EQ(completed.size(), 1u);
  // With no dialogs, Next takes its own early exit: it logs a warning and raises the completion
  // once more.
  screen.stages[0]->Next();
  EXPECT_EQ(completed.size(), 2u);

  TutorialMissionUI& empty = Screen({});
  empty.StartTutorial();
  // The index becomes 1 with no stage behind it, so ShowStage returns without starting or logging
  // anything.
  empty.NextStage();
  EXPECT_EQ(empty.Stage(), nullptr);
  EXPECT_EQ(started.size(), 1u);
  int warnings = 0;
  // The comparison adds 1 for a message containing the word and 0 for others.
  for (const auto& e : log.Entries()) warnings += e.message.find("Tutorial") != std::string::npos;
  // One each from StartStage, from Next on the stage without dialogs, and from StartTutorial on
  // the screen without stages.
  EXPECT_EQ(warnings, 3);
}

// A hide removes the container's first child whatever it is, not the copy made by the latest show.
// The two halves of the test check this with two copies and then with a foreign child.
TEST_F(TutorialMissionUITest, ADialogBringsAFreshDecorationEachTimeAndAHideTakesTheFirstAway) {
  GameObject* templ = GameObject::Create("Sparkle");
  // The template is inactive, so the active copy checked below shows that OnEnable switches the
  // copy on itself.
  templ->SetActive(false);
  templ->transform().SetPosition({1, 2, 3});
  GameObject* container = GameObject::Create("Container");
  GameObject* go = GameObject::Create("Dialog");
  go->SetActive(false);
  auto& dialog = go->AddComponent<TutorialMissionDialog>();
  dialog.duplicateGameObject = templ;
  dialog.container = &container->transform();

  go->SetActive(true);
  go->SetActive(false);
  go->SetActive(true);
  // The hide only requests the destruction; the step carries it out, after which one child
  // remains.
  world.Step();
  // Shown twice: two copies came; the hide between took the first away.
  ASSERT_EQ(container->transform().ChildCount(), 1);
  engine::Transform* copy = container->transform().GetChild(0);
  EXPECT_TRUE(copy->gameObject().ActiveSelf());
  // The copy stands at the template's position, 1, 2, 3, and not at the container's origin.
  EXPECT_LT((copy->Position() - engine::Vector3(1, 2, 3)).magnitude(), 1e-4f);
  // OnEnable does not run again, so no further copy is added.
  go->SetActive(true);  // no change: already shown
  GameObject* extra = GameObject::Create("Other");
  extra->transform().SetParent(&container->transform());
  // The children are now the copy and then Other. The hide takes the copy because it comes first,
  // and Other stays.
  go->SetActive(false);
  world.Step();
  ASSERT_EQ(container->transform().ChildCount(), 1);
  EXPECT_EQ(container->transform().GetChild(0), &extra->transform());
}

}  // namespace
