/*
 * Tests the entry dialog, its config, the trigger panel and the completion popups on objects built
 * in code. The helpers at the top create panels without a fade and a full dialog, and the fixture
 * supplies the type registrations and a world whose time the tests step by hand. Assertions that
 * depend on a delay therefore follow a StepSeconds or StepFrames call, and the steps of one test
 * build on the state left by the steps before.
 */
#include "missions/enter_mission_ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/global_events.h"
#include "core/register_core_services.h"
#include "core/timed_popup.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/outline.h"
#include "engine/widgets/rect_transform.h"
#include "missions/enter_mission_ui_config.h"
#include "missions/girl_image_data.h"
#include "missions/mission_popup_controller.h"
#include "missions/on_mission_trigger_ui.h"
#include "missions/register_missions.h"
#include "missions/screens_test_support.h"
#include "services/twenty_min_bonus_controller.h"

namespace {

using engine::Color;
using engine::GameObject;

GameObject* Child(GameObject* parent, const char* name) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetParent(&parent->transform(), false);
  return go;
}

// The fade is switched off so that IsShown and the visible state can be checked right after a
// call, without stepping the world.
GUIGroup& Panel(GameObject* parent, const char* name) {
  GameObject* go = Child(parent, name);
  go->AddComponent<engine::RectTransform>();
  go->AddComponent<engine::CanvasGroup>();
  auto& panel = go->AddComponent<GUIGroup>();
  panel.fade = false;
  return panel;
}

template <class T>
T& Widget(GameObject* parent, const char* name) {
  GameObject* go = Child(parent, name);
  go->AddComponent<engine::RectTransform>();
  return go->AddComponent<T>();
}

// The dialog as the play scene builds it: a canvas of its own with every part.
EnterMissionUI& MakeDialog() {
  GameObject* go = GameObject::Create("EntryDialog");
  // Kept inactive while its references are assigned, so the dialog first becomes active with every
  // part in place.
  go->SetActive(false);
  auto& d = go->AddComponent<EnterMissionUI>();
  d.root = &go->AddComponent<engine::Canvas>();
  d.rootGroup = &Panel(go, "Panel");
  GameObject* p = &d.rootGroup->gameObject();
  d.missionNameText = &Widget<engine::Text>(p, "Name");
  d.missionDescriptionText = &Widget<engine::Text>(p, "Description");
  d.girlImage = &Widget<engine::Image>(p, "Girl");
  d.missionIconImage = &Widget<engine::Image>(p, "Icon");
  d.backgroundUp = &Widget<engine::Image>(p, "Up");
  d.backgroundLow = &Widget<engine::Image>(p, "Low");
  d.doubleReward = &Panel(p, "DoubleReward");
  d.money = Child(p, "Money");
  d.reward = &Widget<engine::Text>(d.money.Get(), "Reward");
  d.additionalTextGroup = &Panel(p, "Extra");
  d.additionalText = &Widget<engine::Text>(&d.additionalTextGroup->gameObject(), "Text");
  d.lockTimerUI = &Panel(p, "Lock");
  d.lockTimerText = &Widget<engine::Text>(&d.lockTimerUI->gameObject(), "Time");
  d.enterUI = &Panel(p, "Enter");
  d.acceptButton = &Widget<engine::Button>(&d.enterUI->gameObject(), "Accept");
  d.cancelButton = &Widget<engine::Button>(p, "Cancel");
  // Two distinct greys stand for the first look. They differ from the colours of the offers below,
  // so a restored colour cannot be mistaken for one left over from an offer.
  d.missionIconImage->color = Color(0.5f, 0.5f, 0.5f, 1);
  d.backgroundLow->color = Color(0.2f, 0.2f, 0.2f, 1);
  go->SetActive(true);
  return d;
}

// Each test gets a fresh fixture, and with it a world of its own. The world is a member, so it
// already exists when SetUp registers the types.
class EntryScreensTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterMissionTypes(engine::TypeRegistry::Global());
  }
  engine::World world;
};

// Each setting of the mission replaces the base only when it is set; colours count as set from a
// squared distance of 1e-10 from (0, 0, 0, 0).
TEST_F(EntryScreensTest, AMergeTakesOnlyWhatTheMissionSets) {
  GirlImageData girl;
  engine::Sprite* baseIcon = engine::Sprite::Create("base_icon", {0, 0, 8, 8}, {0.5f, 0.5f});
  engine::Sprite* ownIcon = engine::Sprite::Create("own_icon", {0, 0, 8, 8}, {0.5f, 0.5f});
  // Every field that a case could replace starts with a recognisable value, so a kept value can be
  // told from a default one.
  EnterMissionUIConfig base;
  base.nameID = "base_name";
  base.descriptionID = "base_description";
  base.missionImage = ImageData(baseIcon, Color(1, 0, 0, 1));
  base.backgroundColor = Color(0, 0, 1, 1);
  base.reward = 7;
  base.hasAdditionalText = true;

  struct Case {
    const char* what;
    BaseMission::UIConfig mission;
    std::string name;
    engine::Sprite* icon;
    Color iconColor;
    Color background;
    GirlImageData* girl;
  };
  BaseMission::UIConfig none;
  BaseMission::UIConfig own;
  own.name = "own_name";
  own.icon = ownIcon;
  own.girlImage = &girl;
  own.backgroundColor = Color(0, 1, 0, 1);
  // Only the alpha differs, by 0.01. Its square, 0.0001, is far above the limit of 1e-10, so even
  // this nearly invisible black replaces the red tint.
  BaseMission::UIConfig faint;
  faint.iconColor = Color(0, 0, 0, 0.01f);
  // Equal to the unset colour, so the distance is 0 and the base tint stays. A mission cannot ask
  // for fully transparent black this way.
  BaseMission::UIConfig clear;
  clear.iconColor = Color(0, 0, 0, 0);
  const Case cases[] = {
      {"nothing set", none, "base_name", baseIcon, Color(1, 0, 0, 1), Color(0, 0, 1, 1), nullptr},
      {"own name, icon, character, background", own, "own_name", ownIcon, Color(1, 0, 0, 1), Color(0, 1, 0, 1), &girl},
      {"(0, 0, 0, 0.01) replaces", faint, "base_name", baseIcon, Color(0, 0, 0, 0.01f), Color(0, 0, 1, 1), nullptr},
      {"(0, 0, 0, 0) keeps", clear, "base_name", baseIcon, Color(1, 0, 0, 1), Color(0, 0, 1, 1), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Merging into a new copy keeps the cases independent; merging into the base would carry one
    // case's icon into the next.
    EnterMissionUIConfig offer(base);
    offer.Merge(c.mission);
    EXPECT_EQ(offer.nameID, c.name);
    EXPECT_EQ(offer.descriptionID, "base_description");
    EXPECT_EQ(offer.missionImage.icon, c.icon);
    EXPECT_EQ(offer.missionImage.color, c.iconColor);
    EXPECT_EQ(offer.backgroundColor, c.background);
    EXPECT_EQ(offer.girlImageData, c.girl);
    // No case supplies a reward or an extra-text flag, and Merge does not touch either, so both
    // must come through from the base.
    EXPECT_EQ(offer.reward, 7);
    EXPECT_TRUE(offer.hasAdditionalText);
    // Each copy owns its image record: the base look never keeps a mission's icon.
    EXPECT_EQ(base.missionImage.icon, baseIcon);
    EXPECT_EQ(base.missionImage.color, Color(1, 0, 0, 1));
  }
}

// Covers both sides of the one-hour limit and the inputs that count as zero. 5400.5 seconds loses
// its fraction and splits into 1 hour, 30 minutes and 0 seconds; exactly 3600 stays in the minutes
// form.
TEST_F(EntryScreensTest, TheLockTextShowsHoursOnlyAboveAnHour) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{5400.5f, "1:30:00"}, {3600, "60:00"}, {3600.5f, "1:00:00"}, {59, "0:59"}, {0, "0:00"},
               {-5, "0:00"}, {std::nanf(""), "0:00"}, {std::numeric_limits<float>::infinity(), "0:00"}};
  for (const auto& c : cases) EXPECT_EQ(EnterMissionUI::LockText(c.seconds), c.text) << c.seconds;
  EnterMissionUI& d = MakeDialog();
  d.UpdateLockText(5400.5f);
  EXPECT_EQ(d.lockTimerText->text, "1:30:00");
}

// Filling: texts, character, colours, marks, the lock or the start panel, the reward; accept runs
// once and locks both buttons until the next filling; closing the dialog puts its first look back.
TEST_F(EntryScreensTest, FillingTheDialogShowsTheOfferAndItsButtonsRunOnce) {
  EnterMissionUI& d = MakeDialog();
  // Nothing is recorded until the first SetUI, which is what the next check of DefaultConfig
  // relies on.
  EXPECT_FALSE(d.DefaultConfig());
  // One mirrored character and one plain one, used in that order, show that scale and position are
  // both rewritten on a refill.
  GirlImageData mirrored;
  mirrored.flip = true;
  mirrored.xPosition = -300;
  GirlImageData plain;
  plain.xPosition = 120;
  EnterMissionUIConfig offer;
  offer.nameID = "mission_default_name";
  offer.missionImage.color = Color(1, 1, 0, 1);
  offer.backgroundColor = Color(0, 1, 1, 1);
  offer.reward = 1000;
  offer.girlImageData = &mirrored;
  int accepted = 0, closed = 0;
  d.SetUI(offer, true, false, [&] { ++accepted; }, [&] { ++closed; });
  ASSERT_TRUE(d.DefaultConfig());
  // The recorded colour is the grey from MakeDialog, not the offer's cyan, which shows that the
  // look was taken before the widgets were overwritten.
  EXPECT_EQ(d.DefaultConfig()->backgroundColor, Color(0.2f, 0.2f, 0.2f, 1));
  EXPECT_EQ(d.missionNameText->text, "mission_default_name");
  // The offer has no description ID, so the text is cleared without a lookup.
  EXPECT_EQ(d.missionDescriptionText->text, "");
  EXPECT_EQ(d.reward->text, "1.000");
  EXPECT_TRUE(d.doubleReward->IsShown());
  EXPECT_TRUE(d.money->ActiveSelf());
  EXPECT_FALSE(d.additionalTextGroup->IsShown());
  EXPECT_TRUE(d.enterUI->IsShown());
  EXPECT_FALSE(d.lockTimerUI->IsShown());
  EXPECT_EQ(d.missionIconImage->color, Color(1, 1, 0, 1));
  EXPECT_EQ(d.backgroundUp->color, Color(0, 1, 1, 1));
  EXPECT_EQ(d.girlImage->transform().LocalScale(), engine::Vector3(-1, 1, 1));
  EXPECT_EQ(d.girlImage->GetComponent<engine::RectTransform>()->anchoredPosition.x, -300);

  d.acceptButton->Click();
  // The first click has made the button unusable, so this one must not reach the action and the
  // count stays at 1.
  d.acceptButton->Click();
  EXPECT_EQ(accepted, 1);
  // Accepting locks the cancel button too, so the player cannot back out of a mission that is
  // being entered.
  EXPECT_FALSE(d.cancelButton->Interactable());

  offer.girlImageData = &plain;
  offer.isHideMoney = true;
  // Refills the same dialog with the opposite choices: locked, no double reward, no money line and
  // no accept action.
  d.SetUI(offer, false, true, nullptr, [&] { ++closed; });
  EXPECT_EQ(d.girlImage->transform().LocalScale(), engine::Vector3(1, 1, 1)) << "the next character is unmirrored";
  EXPECT_EQ(d.girlImage->GetComponent<engine::RectTransform>()->anchoredPosition.x, 120);
  EXPECT_FALSE(d.doubleReward->IsShown());
  EXPECT_FALSE(d.money->ActiveSelf());
  EXPECT_TRUE(d.lockTimerUI->IsShown());
  EXPECT_FALSE(d.enterUI->IsShown());
  // The refill has lifted the lock set by the accept click. The button is usable even though its
  // panel is hidden by the mission's lock.
  EXPECT_TRUE(d.acceptButton->Interactable());
  // Runs into the empty action, which must be skipped. The unchanged count also shows that the
  // first filling's listener was removed.
  d.acceptButton->Click();  // no action given
  EXPECT_EQ(accepted, 1);

  // The lock ends while the dialog is open: back to the start button.
  d.Show();
  // Needs the Show before it, because the reset is ignored unless both the canvas and the panel
  // are up.
  d.ResetEnterDialog();
  EXPECT_FALSE(d.lockTimerUI->IsShown());
  EXPECT_TRUE(d.enterUI->IsShown());

  // The accept click above locked both buttons again, so cancel can only be clicked after another
  // filling.
  d.SetUI(offer, false, false, nullptr, [&] { ++closed; });
  d.cancelButton->Click();
  EXPECT_EQ(closed, 1);
  // The cancel button hides the panel itself; the close action given here only counts.
  EXPECT_FALSE(d.IsShown());

  // Deactivating the object runs OnDisable, which refills the dialog from the recorded look.
  d.gameObject().SetActive(false);
  EXPECT_EQ(d.missionIconImage->color, Color(0.5f, 0.5f, 0.5f, 1)) << "back to its first look";
  // The upper background gets the grey of the lower one, since a config has a single background
  // colour and the look takes it from backgroundLow.
  EXPECT_EQ(d.backgroundUp->color, Color(0.2f, 0.2f, 0.2f, 1));
  EXPECT_TRUE(d.money->ActiveSelf());
  // The restoring SetUI ends by enabling the buttons, so the lock from the cancel click is gone as
  // well.
  EXPECT_TRUE(d.acceptButton->Interactable());
}

// A hide turns the canvas off 0.4 s later, unless a show comes first.
TEST_F(EntryScreensTest, AShowCancelsTheCanvasOffOfAnEarlierHide) {
  EnterMissionUI& d = MakeDialog();
  d.Show();
  d.Hide();
  // Half of the 0.4 s delay, so the canvas-off is still pending when the next Show comes.
  world.StepSeconds(0.2f);
  d.Show();
  // Now 0.7 s after the hide, well past the moment the dropped routine would have disabled the
  // canvas.
  world.StepSeconds(0.5f);
  EXPECT_TRUE(d.root->Enabled());
  EXPECT_TRUE(d.IsShown());
  d.Hide();
  // The same wait without a Show in between lets the delay run out, so the canvas goes off.
  world.StepSeconds(0.5f);
  EXPECT_FALSE(d.root->Enabled());
}

TEST_F(EntryScreensTest, TheTriggerPanelStaysHiddenWhileADialogIsOpenAndHidesWhenThePlayerGetsOut) {
  EnterMissionUI& dialog = MakeDialog();
  GameObject* go = GameObject::Create("TriggerUI");
  go->SetActive(false);
  auto& panel = go->AddComponent<OnMissionTriggerUI>();
  panel.root = &Panel(go, "Panel");
  panel.icon = &Widget<engine::Image>(&panel.root->gameObject(), "Icon");
  panel.missionName = &Widget<engine::Text>(&panel.root->gameObject(), "Name");
  panel.detailsButton = &Widget<engine::Button>(&panel.root->gameObject(), "Details");
  auto& outline = panel.missionName->gameObject().AddComponent<engine::Outline>();
  panel.outlines.emplace_back(&outline);
  // The panel knows the dialogs only through this list, so the dialog has to be entered here for
  // the check further down to mean something.
  panel.allEnterMissionUI.emplace_back(&dialog);
  go->SetActive(true);

  EnterMissionUIConfig offer;
  offer.nameID = "offer_name";
  offer.missionImage.color = Color(0, 1, 0, 1);
  int details = 0;
  panel.Set(offer, [&] { ++details; });
  // If the first action were still attached, the click below would give 11 instead of 10.
  panel.Set(offer, [&] { details += 10; });  // replaces the first action
  EXPECT_EQ(panel.missionName->text, "offer_name");
  EXPECT_EQ(panel.icon->color, Color(0, 1, 0, 1));
  panel.SetVisible(true);
  EXPECT_TRUE(panel.root->IsShown());
  EXPECT_TRUE(outline.Enabled());
  panel.detailsButton->Click();
  EXPECT_EQ(details, 10);

  panel.SetVisible(false);
  EXPECT_FALSE(panel.root->IsShown());
  EXPECT_FALSE(outline.Enabled());
  // Hiding also makes the button unusable, so a hidden panel cannot open the details.
  EXPECT_FALSE(panel.detailsButton->Interactable());
  dialog.Show();
  panel.SetVisible(true);
  EXPECT_FALSE(panel.root->IsShown()) << "an open dialog keeps the panel hidden";
  dialog.Hide();
  // Called right after the hide with no time stepped: the panel may return as soon as the dialog's
  // panel is down, although its canvas is still waiting to go off.
  panel.SetVisible(true);
  EXPECT_TRUE(panel.root->IsShown());
  // False means that the player is out of the car. The event alone has to hide the panel, without
  // a call to SetVisible.
  GlobalEvents::OnPlayerInCarStateChanged(false, nullptr);
  EXPECT_FALSE(panel.root->IsShown());
}

// Two popups of one mission 0.2 s apart, the layout on until the last is up; another mission's
// first completion shows neither.
TEST_F(EntryScreensTest, AFirstCompletionShowsItsPopupsOneAfterAnother) {
  auto& mission = test_missions::Make<test_missions::PlainMission>("popup_mission", "PopupMission");
  auto& other = test_missions::Make<test_missions::PlainMission>("other_mission", "OtherMission");
  GameObject* go = GameObject::Create("Popups");
  go->SetActive(false);
  go->AddComponent<engine::RectTransform>();
  auto& controller = go->AddComponent<MissionPopupController>();
  auto& layout = go->AddComponent<engine::LayoutGroup>();
  // Starts disabled, so finding it enabled after the completion shows that the controller switched
  // it on.
  layout.SetEnabled(false);
  controller.layout = &layout;
  TimedPopup* shown[3];
  for (int i = 0; i < 3; ++i) {
    GameObject* p = Child(go, "Popup");
    p->AddComponent<engine::RectTransform>();
    p->AddComponent<engine::CanvasGroup>();
    shown[i] = &p->AddComponent<TimedPopup>();
    shown[i]->fade = false;
    MissionPopupController::Popup entry;
    entry.popup = shown[i];
    // The first two popups belong to the completed mission and the third to the other one, which
    // never completes here.
    entry.missions.emplace_back(i < 2 ? &mission : &other);
    controller.popups.push_back(entry);
  }
  go->SetActive(true);
  for (TimedPopup* p : shown) EXPECT_FALSE(p->IsShown());

  Mission::onComplete.Raise(&mission);
  EXPECT_TRUE(layout.Enabled());
  // One frame is enough for the first popup but not for the second, which is due 0.2 s later.
  world.StepFrames(1);
  EXPECT_TRUE(shown[0]->IsShown());
  EXPECT_FALSE(shown[1]->IsShown());
  // Passes the 0.2 s step to the second popup but stays short of 0.4 s, so the layout must still
  // be on.
  world.StepSeconds(0.25f);
  EXPECT_TRUE(shown[1]->IsShown());
  EXPECT_TRUE(layout.Enabled());
  // Brings the total to a little over 0.45 s, past the 0.4 s that two popups of 0.2 s take.
  world.StepSeconds(0.2f);
  EXPECT_FALSE(layout.Enabled()) << "off 0.4 s after the completion";
  EXPECT_FALSE(shown[2]->IsShown());

  // The bonus popup comes after a zero wait; a disabled controller hears nothing.
  GameObject* b = Child(go, "Bonus");
  b->AddComponent<engine::CanvasGroup>();
  auto& bonus = b->AddComponent<TimedPopup>();
  bonus.fade = false;
  b->SetActive(false);
  controller.bonusPopup.popup = &bonus;
  TwentyMinBonusController::OnFinishTimer();
  // Even a zero wait goes through a routine, so a frame is stepped before looking.
  world.StepFrames(1);
  EXPECT_TRUE(bonus.IsShown());
  controller.SetEnabled(false);
  // This popup is still up from the first completion. It is taken down so that finding it shown
  // afterwards could only be due to the second raise.
  shown[0]->gameObject().SetActive(false);
  Mission::onComplete.Raise(&mission);
  world.StepFrames(2);
  EXPECT_FALSE(shown[0]->IsShown());
}

}  // namespace
