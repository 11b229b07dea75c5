/*
 * Drives the online screens through their widgets and handlers, then checks what reaches the
 * dialog's config, GameState and the key-value store. A helper builds the connection dialog from
 * bare game objects, and the tests switch toggles, type text and call the button handlers
 * directly. Settings travel through GameState, so what is stored before the dialog is built
 * decides how it starts. The room key and language rules are tested on a config alone, without
 * widgets.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game_data.h"
#include "core/game_state.h"
#include "core/gui_group.h"
#include "core/scriptable_language_rooms.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"
#include "online/multiplayer_connection_ui_dialog.h"
#include "online/network_ui.h"
#include "online/online_language_dropdown.h"

namespace {

class OnlineScreensTest : public engine::testing::ResetFixture {
 protected:
  // Settings must not leak between tests: one stores a private room for "Max", while another
  // expects a public room and the name "Player".
  void ResetGame() override { GameData::Unload(); }

  engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    return go;
  }

  // The dialog as the scene builds it: three mode toggles in a group, the language list under
  // the system-language toggle, the key field under the private part.
  MultiplayerConnectionUIDialog& MakeDialog() {
    engine::GameObject* root = engine::GameObject::Create("Dialog");
    // The root stays inactive while the references are wired, so the dialog wakes at
    // SetActive(true) with its toggles, dropdown and fields in place.
    root->SetActive(false);
    auto& dialog = root->AddComponent<MultiplayerConnectionUIDialog>();
    dialog.ui.Reset(&Child(root, "Panel")->AddComponent<GUIGroup>());
    dialog.nicknameField.Reset(&Child(root, "Nickname")->AddComponent<engine::InputField>());
    dialog.modeToggleGroup.Reset(&Child(root, "Modes")->AddComponent<engine::ToggleGroup>());
    for (std::size_t i = 0; i < dialog.roomModes.size(); ++i) {
      auto& toggle = Child(root, ("Mode" + std::to_string(i)).c_str())->AddComponent<engine::Toggle>();
      // Switched off without raising the change event, so a toggle found on after the build was
      // set by the dialog itself.
      toggle.SetIsOnWithoutNotify(false);
      dialog.roomModes[i].toggle.Reset(&toggle);
    }
    dialog.dropdownLanguage.Reset(
        &Child(&dialog.roomModes[1].toggle->gameObject(), "Language")->AddComponent<engine::Dropdown>());
    dialog.privateRoomSettings.Reset(Child(root, "Private"));
    dialog.customRoomKeyField.Reset(&Child(dialog.privateRoomSettings.Get(), "Key")->AddComponent<engine::InputField>());
    root->SetActive(true);
    world.Step();
    return dialog;
  }
  // gtest constructs the fixture anew for each test, so no two tests share a world.
  engine::World world;
};

TEST_F(OnlineScreensTest, TheDialogStartsFromTheStoredModeAndEachModeSetsTheSettings) {
  DrivoConnectionConfig stored;
  stored.nickname = "Max";
  stored.isPrivateRoom = true;
  stored.customKey = "test";
  stored.roomLanguage = "";
  // Has to come before MakeDialog: the checks right after it expect mode 2 and a visible key part,
  // which the dialog takes from this stored config.
  GameState::SetConnectionConfig(stored);

  MultiplayerConnectionUIDialog& dialog = MakeDialog();
  EXPECT_TRUE(dialog.roomModes[2].toggle->IsOn());
  EXPECT_TRUE(dialog.privateRoomSettings->ActiveSelf());
  EXPECT_FALSE(dialog.dropdownLanguage->Interactable());

  // mode is an index into roomModes: 0 is public for all languages, 1 public for the player's own
  // language, 2 private. The dropdown is usable in mode 1 alone and the key part shows in mode 2
  // alone.
  struct Case {
    std::size_t mode;
    bool isPrivate;
    const char* language;
    bool dropdown;
    bool keyShown;
  } cases[] = {
      {0, false, "all", false, false},
      {1, false, "system", true, false},
      {2, true, "", false, true},
      {1, false, "system", true, false},
  };
  // The dialog starts in mode 2 and the rows go 0, 1, 2, 1, so each SetIsOn(true) is a real
  // change. The last row proves that leaving the private room clears its flag and hides the key
  // part again.
  for (const Case& c : cases) {
    dialog.roomModes[c.mode].toggle->SetIsOn(true);
    EXPECT_EQ(dialog.connectionConfig.isPrivateRoom, c.isPrivate) << c.mode;
    EXPECT_EQ(dialog.connectionConfig.roomLanguage, c.language) << c.mode;
    EXPECT_EQ(dialog.dropdownLanguage->Interactable(), c.dropdown) << c.mode;
    EXPECT_EQ(dialog.privateRoomSettings->ActiveSelf(), c.keyShown) << c.mode;
    // The toggles exclude each other: for mode 2 they must read false, false, true.
    for (std::size_t other = 0; other < 3; ++other)
      EXPECT_EQ(dialog.roomModes[other].toggle->IsOn(), other == c.mode) << c.mode << " " << other;
  }
}

TEST_F(OnlineScreensTest, ConfirmAndCancelBothStoreTheEditsAndOnlyConfirmGoesOn) {
  MultiplayerConnectionUIDialog& dialog = MakeDialog();
  // A fresh saved game: public, own language.
  EXPECT_TRUE(dialog.roomModes[1].toggle->IsOn());
  EXPECT_TRUE(dialog.dropdownLanguage->Interactable());

  // An optional tells "not called" apart from "called with false", which is what a cancel reports.
  std::optional<std::pair<bool, DrivoConnectionConfig>> result;
  auto remember = [&](bool ok, const DrivoConnectionConfig& config) { result.emplace(ok, config); };

  dialog.Show(remember);
  EXPECT_TRUE(dialog.ui->IsShown());
  EXPECT_EQ(dialog.nicknameField->GetText(), "Player");
  dialog.nicknameField->SetText("Racer");
  dialog.roomModes[0].toggle->SetIsOn(true);
  dialog.Cancel();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->first);
  // Cancelling reports false but still saves the edits, so the new name and the "all" language are
  // already in GameState.
  EXPECT_EQ(GameState::ConnectionConfig().nickname, "Racer");
  EXPECT_EQ(GameState::ConnectionConfig().roomLanguage, "all");
  // The callback is dropped once it has fired, which is why the next round needs its own Show.
  EXPECT_FALSE(dialog.onDialogResult);

  result.reset();
  dialog.Show(remember);
  dialog.roomModes[2].toggle->SetIsOn(true);
  dialog.customRoomKeyField->SetText("test");
  dialog.OnEnterNicknameButtonPressed();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->first);
  // In a private room the typed key itself becomes the room mode.
  EXPECT_EQ(result->second.GetRoomMode(), "test");
  EXPECT_EQ(result->second.GetRoomLanguage(), "all");
  const DrivoConnectionConfig saved = GameState::ConnectionConfig();
  EXPECT_TRUE(saved.isPrivateRoom);
  EXPECT_EQ(saved.customKey, "test");
  // The name was not typed again; it carries over from the cancelled round.
  EXPECT_EQ(saved.nickname, "Racer");

  // A second confirm without an opener tells nobody.
  result.reset();
  dialog.OnEnterNicknameButtonPressed();
  EXPECT_FALSE(result);
}

TEST_F(OnlineScreensTest, RoomKeysAndLanguagesFollowTheMode) {
  struct Case {
    bool isPrivate;
    const char* roomLanguage;
    const char* customKey;
    const char* mode;
    // Empty for the public "system" row. The private row carries "system" too but yields "all", so
    // the private flag wins; in the public rows the key "abc" is ignored and the mode is
    // "free_ride".
    std::optional<std::string> language;
  } cases[] = {
      {true, "system", "abc", "abc", "all"},
      {false, "system", "abc", "free_ride", std::nullopt},
      {false, "all", "abc", "free_ride", "all"},
  };
  for (const Case& c : cases) {
    DrivoConnectionConfig config;
    config.isPrivateRoom = c.isPrivate;
    config.roomLanguage = c.roomLanguage;
    config.customKey = c.customKey;
    EXPECT_EQ(config.GetRoomMode(), c.mode);
    EXPECT_EQ(config.GetRoomLanguage(), c.language);
  }
}

TEST_F(OnlineScreensTest, TheLanguageListStoresAChoiceInsideItAndTheNetworkPanelsCloseIsHeard) {
  ScriptableLanguageRooms rooms;
  rooms.LanguageStates = {{"English", RoomLanguage::English, nullptr}, {"Russian", RoomLanguage::Russian, nullptr}};
  engine::GameObject* go = engine::GameObject::Create("Language");
  // Kept inactive until languageRooms is set, because the options are filled from that list by the
  // time the object is active.
  go->SetActive(false);
  go->AddComponent<engine::Dropdown>();
  auto& list = go->AddComponent<OnlineLanguageDropdown>();
  list.languageRooms = &rooms;
  go->SetActive(true);
  ASSERT_EQ(list.dropdown->options.size(), 2u);
  EXPECT_EQ(list.dropdown->options[1].text, "Russian");
  list.dropdown->SetValue(1);
  EXPECT_EQ(engine::KeyValueStore::Instance().GetString(ScriptableLanguageRooms::ONLINE_LANGUAGE_PREF_TAG), "Russian");
  // With two options the valid indexes are 0 and 1, so 7 and -1 must leave the stored Russian
  // untouched.
  list.OnValueChanged(7);
  list.OnValueChanged(-1);
  EXPECT_EQ(rooms.OnlineLanguage(), RoomLanguage::Russian);

  engine::GameObject* panel = engine::GameObject::Create("Network");
  auto& ui = panel->AddComponent<NetworkUI>();
  int closed = 0;
  // onClosed is static and the handler refers to a local counter, so it must be unsubscribed
  // before the test returns.
  const int token = NetworkUI::onClosed.Subscribe([&] { ++closed; });
  ui.Cancel();
  EXPECT_EQ(closed, 1);
  NetworkUI::onClosed.Unsubscribe(token);
}

}  // namespace
