/*
 * Checks the popup's registration, its presets and the panel's timing in a world whose time is
 * stepped by hand. The fixture wires a root with a timed panel and three presets, so each test
 * starts with a registered popup and a hidden panel. The tests raise notices through the static
 * calls and read back the texts and the panel's state.
 */
#include "ui/ui_popup.h"

#include <gtest/gtest.h>

#include "core/register_core.h"
#include "core/system_language.h"
#include "core/text_localization_manager.h"
#include "core/timed_popup.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace {

using engine::GameObject;
using Type = UIPopup::PopupConfig::Type;

class UIPopupTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterCoreTypes(engine::TypeRegistry::Global());
    // The localized preset is compared with English wording, so the language is fixed here.
    DeviceLanguage::Set(SystemLanguage::English);
    GameObject* root = GameObject::Create("Popup");
    // Kept inactive while it is built: OnEnable searches the children for the panel, which must be
    // attached by then.
    root->SetActive(false);
    popup = &root->AddComponent<UIPopup>();
    GameObject* panelObject = GameObject::Create("Panel");
    panelObject->transform().SetParent(&root->transform(), false);
    panelObject->AddComponent<engine::CanvasGroup>();
    panel = &panelObject->AddComponent<TimedPopup>();
    // The labels are wired by reference, so they need not sit under the root.
    popup->title = &GameObject::Create("Title")->AddComponent<engine::Text>();
    popup->message = &GameObject::Create("Message")->AddComponent<engine::Text>();
    // Two entries share a kind so that the second can overwrite the first; only the middle one
    // goes through localization.
    popup->popups = {{Type::TRUNK_FULL, "First", "a", false},
                     {Type::MISSION_UNAVAILABLE_WITHOUT_TRUNK, "mission_complete", "mission_failed", true},
                     {Type::TRUNK_FULL, "Second", "b", false}};
    root->SetActive(true);
  }
  // Constructed with the fixture, so it already exists when SetUp creates its objects.
  engine::World world;
  UIPopup* popup = nullptr;
  TimedPopup* panel = nullptr;
};

TEST_F(UIPopupTest, EnablingMakesItTheInstanceAndHidesItsPanel) {
  EXPECT_EQ(UIPopup::Instance(), popup);
  EXPECT_EQ(popup->Panel(), panel);
  EXPECT_FALSE(panel->IsShown());
  popup->gameObject().SetActive(false);
  EXPECT_EQ(UIPopup::Instance(), nullptr);
  UIPopup::ShowPopup(Type::TRUNK_FULL, 8, 0.2f);  // dropped without a popup
  UIPopup::ShowPopup("t", "m", false, 8, 0.2f);
  EXPECT_EQ(popup->title->text, "");
}

// A kind shows each of its presets in turn, the last one staying; a kind with none shows nothing.
TEST_F(UIPopupTest, APresetKindShowsItsEntriesInOrderForItsTime) {
  GameObject::Create("Localization")->AddComponent<LocalizationWizard::TextLocalizationManager>();
  struct Case {
    Type type;
    bool shown;
    const char* title;
    const char* message;
  };
  const Case cases[] = {
      {Type::DISCONNECTED, false, "", ""},
      {Type::TRUNK_FULL, true, "Second", "b"},
      {Type::MISSION_UNAVAILABLE_WITHOUT_TRUNK, true, "Mission complete!", "Mission failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Without this reset, a panel or text left from the previous case could satisfy the checks by
    // itself.
    panel->gameObject().SetActive(false);
    popup->title->text = popup->message->text = "";
    UIPopup::ShowPopup(c.type, 8, 0.2f);
    EXPECT_EQ(panel->IsShown(), c.shown);
    EXPECT_EQ(popup->title->text, c.title);
    EXPECT_EQ(popup->message->text, c.message);
    if (!c.shown) continue;
    EXPECT_FLOAT_EQ(panel->durationSeconds, 8);
    EXPECT_FLOAT_EQ(panel->fadeDuration, 0.2f);
  }
}

// The panel stays for its time after its fade; a second notice meanwhile changes only the texts.
TEST_F(UIPopupTest, TheNoticeHidesAfterItsTimeAndASecondOneRestartsNothing) {
  UIPopup::ShowPopup(Type::TRUNK_FULL, 8, 0.2f);
  world.StepSeconds(5);
  UIPopup::ShowPopup("Later", "text", false, 60, 0.2f);
  EXPECT_EQ(popup->title->text, "Later");
  EXPECT_EQ(panel->CurrentStage(), GUIGroup::Stage::SHOWN);
  // The 0.2 s fade comes before the 8 s hold, so the hold ends near 8.2 s. At 5 + 3.1 = 8.1 s the
  // panel is still up, and at 8.6 s the closing fade is over too.
  world.StepSeconds(3.1f);
  EXPECT_TRUE(panel->IsShown());
  world.StepSeconds(0.5f);
  EXPECT_FALSE(panel->IsShown()) << "the first notice's 8 s hold, not the second's";
}

}  // namespace
