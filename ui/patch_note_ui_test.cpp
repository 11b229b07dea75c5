/*
 * Checks version parsing, the decision to show the news window, its paging and the loading of its
 * pages. The window tests build the object tree in code through Window(), which returns it
 * inactive; a test then either calls CheckVersion directly or sets the pages, activates the root
 * and steps the world so that Start does the work. Versions, the current car and the saved game
 * are shared static state, so each test sets those it relies on before the check runs.
 */
#include "ui/patch_note_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/game_data.h"
#include "core/game_state.h"
#include "core/gui_group.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "ui/patch_note_config.h"
#include "ui/patch_note_ui_element.h"
#include "ui/register_ui.h"
#include "ui/version_utility.h"

namespace {

using engine::GameObject;

// A version needs exactly three parts: the rejected inputs have too few, too many, none at all, or
// an empty one in the middle.
TEST(VersionUtilityTest, ParsesThreePartsAndPrintsWithAndWithoutPatch) {
  const auto v = VersionUtility::FromString("1.15.7");
  EXPECT_EQ(v, (VersionUtility::Version{1, 15, 7}));
  EXPECT_EQ(v.ToString(), "1.15.7");
  EXPECT_EQ(v.ToStringWithoutPatch(), "1.15");
  for (const char* bad : {"1.5", "1.5.0.1", "", "1..5"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(VersionUtility::FromString(bad), std::invalid_argument);
  }
  // The loop above already proves that "1.5" throws; this part pins the message, which
  // CheckVersion passes on to the log.
  try {
    VersionUtility::FromString("1.5");
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Could not parse version: 1.5");
  }
}

class PatchNoteUITest : public engine::testing::ResetFixture {
 protected:
  void ResetGame() override { GameData::Unload(); }
  // Window() adds both engine widgets and components from ui/, so both sets of types are
  // registered.
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterUiTypes(engine::TypeRegistry::Global());
  }
  // The window with three picture slots, inactive until the caller has set its pages.
  PatchNoteUI& Window() {
    GameObject* root = GameObject::Create("PatchNotes");
    // On an active object Start could run the check before the test has set the pages, and it
    // would store the installed version as well.
    root->SetActive(false);
    auto& ui = root->AddComponent<PatchNoteUI>();
    auto child = [root](const char* name) {
      GameObject* go = GameObject::Create(name);
      go->transform().SetParent(&root->transform(), false);
      return go;
    };
    ui.content.Reset(&child("Content")->AddComponent<GUIGroup>());
    // Hidden from the outset, so a shown content later can only be the work of Activate.
    ui.content->SetVisibleInsant(false);
    ui.headerText.Reset(&child("Header")->AddComponent<engine::Text>());
    ui.pageText.Reset(&child("Page")->AddComponent<engine::Text>());
    ui.versionText.Reset(&child("Version")->AddComponent<engine::Text>());
    ui.nextButton.Reset(&child("Next")->AddComponent<engine::Button>());
    ui.previousButton.Reset(&child("Previous")->AddComponent<engine::Button>());
    ui.imageElementsHolder.Reset(child("Images"));
    ui.textElementsHolder.Reset(child("Texts"));
    ui.textElement.Reset(&child("Body")->AddComponent<engine::Text>());
    ui.bigImagesHolder.Reset(child("Big"));
    // Caption and picture sit on one object, so switching that object off hides the whole slot.
    auto slot = [&child](const char* name) {
      GameObject* go = child(name);
      auto& e = go->AddComponent<PatchNoteUIElement>();
      e.text.Reset(&go->AddComponent<engine::Text>());
      e.image.Reset(&go->AddComponent<engine::Image>());
      return &e;
    };
    // Three slots are one more than the two values of the picture page below, which leaves a spare
    // one to be hidden.
    for (const char* name : {"Slot0", "Slot1", "Slot2"}) ui.UIElements.emplace_back(slot(name));
    ui.bigImageUIElements.Reset(slot("BigSlot"));
    return ui;
  }
  engine::World world;
};

// Due by major and minor number, never for an older build; without a stored version due for a
// returning player with a car only; an unreadable version is one log line and due. The installed
// version is stored and saved whatever the answer.
TEST_F(PatchNoteUITest, TheWindowIsDueForANewerMajorOrMinorVersionOfAPlayerWithACar) {
  const struct {
    const char* stored;  // null: none stored
    const char* installed;
    bool car;
    bool due;
    // Null means that no error may be logged.
    const char* log;
  } cases[] = {
      {"1.4.2", "1.5.0", true, true, nullptr},
      {"1.5.0", "1.5.7", true, false, nullptr},
      {"2.0.0", "1.9.9", true, false, nullptr},
      {"1.9.0", "2.0.0", true, true, nullptr},
      {nullptr, "1.5.0", true, true, "Wrond version format. No stored version"},
      {nullptr, "1.5.0", false, false, "Wrond version format. No stored version"},
      {"1.5", "1.5.0", true, true, "Wrond version format. Could not parse version: 1.5"},
      {"1.5.0", "1.5", true, true, "Wrond version format. Could not parse version: 1.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "-") + " " + c.installed);
    // Removes the version that the previous case stored; otherwise the cases without a stored one
    // would find it.
    GameData::DeleteAll();
    if (c.stored) GameData::SetString(PatchNoteUI::SAVE, c.stored);
    GameState::SetCurrentCar(c.car ? "car_sedan" : "");
    engine::Application::SetVersion(c.installed);
    // Made anew for each case, so the count below covers this check alone.
    engine::LogCapture log;
    // The window stays inactive here, so the direct call below is the only check that runs.
    PatchNoteUI& ui = Window();
    EXPECT_EQ(ui.CheckVersion(), c.due);
    // Exactly one line even with both versions at stake, since the first failure ends the parsing.
    EXPECT_EQ(log.Count(engine::LogType::Error), c.log ? 1 : 0);
    if (c.log) EXPECT_TRUE(log.Contains(c.log));
    // Dropping the loaded data and reading it again shows that the version was really saved and
    // not just set in memory.
    GameData::Unload();
    GameData::Load();
    EXPECT_EQ(GameData::GetString(PatchNoteUI::SAVE), c.installed);  // stored and saved
  }
}

// At creation a due window shows its first page; paging stops at the ends and the buttons show
// only where there is a page to go to; each kind of page fills its own holder.
TEST_F(PatchNoteUITest, PagesOfEveryKindAreShownInOrderAndPagingEndsAtTheLastOne) {
  engine::Sprite picture;
  TextPatchNoteConfig text;
  text.headerID = "patch_note_header";
  text.textID = "patch_note_text";
  ImagePatchNoteConfig images;
  images.baseValues = {{"patch_note_caption", &picture}, {"", nullptr}};
  CarPatchNoteConfig cars;
  cars.useBigImage = true;
  cars.carIDs = {"car_a", "", "car_missing"};
  // Knows only car_a. Of the three ids, the empty one is dropped before the lookup and car_missing
  // after it, so the page has one value.
  CarPatchNoteConfig::SetCarLookup([&picture](const std::string& id) {
    return CarPatchNoteConfig::CarLookup{id == "car_a", id == "car_a" ? &picture : nullptr};
  });
  // From 1.0.0 to 1.1.0 the minor number is newer, and with a car set the window is due.
  GameData::SetString(PatchNoteUI::SAVE, "1.0.0");
  GameState::SetCurrentCar("car_sedan");
  engine::Application::SetVersion("1.1.0");
  PatchNoteUI& ui = Window();
  ui.patchNoteConfigs = {&text, &images, &cars};
  // The pages are in place by now, so the check made by Start in the next step can open the first
  // one.
  ui.gameObject().SetActive(true);
  world.Step();
  EXPECT_TRUE(ui.content->IsShown());
  EXPECT_EQ(ui.versionText->text, "1.1.0");
  EXPECT_EQ(ui.pageText->text, "1/3");
  EXPECT_TRUE(ui.textElementsHolder->ActiveSelf());
  EXPECT_FALSE(ui.imageElementsHolder->ActiveSelf());
  EXPECT_FALSE(ui.previousButton->gameObject().ActiveSelf());
  EXPECT_TRUE(ui.nextButton->gameObject().ActiveSelf());

  ui.ChangePage(true);
  EXPECT_EQ(ui.pageText->text, "2/3");
  EXPECT_TRUE(ui.imageElementsHolder->ActiveSelf());
  EXPECT_FALSE(ui.bigImagesHolder->ActiveSelf());
  EXPECT_EQ(ui.UIElements[0]->image->sprite, &picture);
  // The slot is on although its caption and picture are empty: the number of values decides, not
  // their content.
  EXPECT_TRUE(ui.UIElements[1]->gameObject().ActiveSelf());
  EXPECT_EQ(ui.UIElements[1]->text->text, "");  // an empty id stays empty
  EXPECT_FALSE(ui.UIElements[2]->gameObject().ActiveSelf());

  ui.ChangePage(true);
  // Already on the last page, so the index goes to 3 and is clamped back to 2, which keeps the
  // counter at 3/3.
  ui.ChangePage(true);
  EXPECT_EQ(ui.pageText->text, "3/3");
  EXPECT_TRUE(ui.bigImagesHolder->ActiveSelf());
  EXPECT_EQ(ui.bigImageUIElements->image->sprite, &picture);
  EXPECT_FALSE(ui.nextButton->gameObject().ActiveSelf());
  EXPECT_TRUE(ui.previousButton->gameObject().ActiveSelf());
  EXPECT_EQ(cars.Values().size(), 1u);  // empty and unknown ids are skipped

  // A large-picture page none of whose cars is known shows an empty slot.
  cars.carIDs = {"car_missing"};
  // Values are asked for at every refresh, so the changed ids take effect without reopening the
  // window, and the old picture has to be cleared from the slot.
  ui.RefreshUI();
  EXPECT_EQ(ui.bigImageUIElements->image->sprite, nullptr);
  EXPECT_EQ(ui.bigImageUIElements->text->text, "");
}

// Without pages a due window stays closed with one log line.
TEST_F(PatchNoteUITest, WithoutPagesTheWindowStaysClosed) {
  // This test stores no version, and a missing one counts as due for a player with a car, so
  // Activate is reached and stops at the empty page list.
  GameState::SetCurrentCar("car_sedan");
  engine::Application::SetVersion("1.1.0");
  engine::LogCapture log;
  PatchNoteUI& ui = Window();
  ui.gameObject().SetActive(true);
  world.Step();
  EXPECT_FALSE(ui.content->IsShown());
  EXPECT_TRUE(log.Contains("no pages to show"));
}

// Page files name their kind; a field of the base type loads any kind.
TEST_F(PatchNoteUITest, ShippedPagesLoadAsTheirOwnKind) {
  // The request names only the base type, so the casts show that the file's "type" chose the
  // class.
  auto* text = dynamic_cast<TextPatchNoteConfig*>(engine::Resources::Load<PatchNoteConfig>("PatchNotes/news_text"));
  ASSERT_NE(text, nullptr);
  // A filled id shows that the fields were read too, not just that an object of the right kind was
  // created.
  EXPECT_FALSE(text->textID.empty());
  EXPECT_NE(dynamic_cast<ImagePatchNoteConfig*>(engine::Resources::Load<PatchNoteConfig>("PatchNotes/news_pictures")),
            nullptr);
  EXPECT_NE(dynamic_cast<CarPatchNoteConfig*>(engine::Resources::Load<PatchNoteConfig>("PatchNotes/news_cars")),
            nullptr);
}

}  // namespace
