#include "core/scenes/game_save_conflict_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "car_model/register_car_model.h"
#include "core/encoded_amount.h"
#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"

namespace {

using engine::GameObject;

// The dialog built as the start-up scene holds it: a holder that listens, the panel under it
// with one column of texts, an icon and a button per side.
class GameSaveConflictUITest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    RegisterCarModelTypes(engine::TypeRegistry::Global());
  }
  void ResetGame() override { GameData::Unload(); }
  GameSaveConflictUI& Build() {
    GameObject::Create("GameSaveManager")->AddComponent<GameSaveManager>();
    GameObject* holder = GameObject::Create("SaveConflict");
    holder->SetActive(false);
    panel = &GameObject::Create("Panel")->AddComponent<GUIGroup>();
    panel->fade = false;
    panel->transform().SetParent(&holder->transform(), false);
    auto& dialog = holder->AddComponent<GameSaveConflictUI>();
    dialog.ui.Reset(panel);
    for (auto* side : {&dialog.local, &dialog.cloud}) {
      auto text = [&] {
        auto& t = GameObject::Create("Text")->AddComponent<engine::Text>();
        t.transform().SetParent(&panel->transform(), false);
        return engine::Ref<engine::Text>(&t);
      };
      side->carName = text();
      side->coins = text();
      side->blueprints = text();
      side->lastSave = text();
      side->created = text();
      side->icon.Reset(&GameObject::Create("Icon")->AddComponent<engine::Image>());
      side->button.Reset(&GameObject::Create("Button")->AddComponent<engine::Button>());
    }
    holder->SetActive(true);
    return dialog;
  }
  static std::string Text(const engine::Ref<engine::Text>& t) { return t->text; }

  engine::World world;
  GUIGroup* panel = nullptr;
};

// Two records of different histories: the dialog opens with both sides filled (an empty money
// entry shows its default, a field that cannot be read shows "Error" and spoils nothing else),
// and the side chosen, once, is the record applied.
TEST_F(GameSaveConflictUITest, DifferentHistoriesAreSettledByThePlayersChoice) {
  constexpr std::int64_t T = 638'000'000'000'000'000;
  GameSaveConflictUI& dialog = Build();
  EXPECT_FALSE(panel->gameObject().ActiveSelf());

  GameData local;
  local.strings.push_back(StringValue(PlayerBlueprints::PREFS_BLUEPRINTS_TAG, "not base64!"));
  local.integers.push_back(IntValue("marker", 1));
  local.firstLaunch = T;
  local.lastSave = T + 36'000'000'000;  // an hour later
  GameData cloud;
  cloud.strings.push_back(StringValue("player_car", "car_sedan"));
  cloud.strings.push_back(StringValue(PlayerCoins::PREFS_COINS_TAG, EncodedAmount::Encode(-40)));
  cloud.strings.push_back(StringValue(PlayerBlueprints::PREFS_BLUEPRINTS_TAG, EncodedAmount::Encode(12)));
  cloud.integers.push_back(IntValue("marker", 2));
  cloud.firstLaunch = T + 1;
  cloud.lastSave = T + 1;
  engine::KeyValueStore::Instance().Apply(
      [&](engine::KeyValueStore::Batch& b) { b.SetString(GameData::FILE_NAME, GameData::ToJson(local)); });
  int resolved = 0;
  GameSaveManager::onConflictResolved.Subscribe([&](const GameData&) { ++resolved; });

  EXPECT_FALSE(GameSaveManager::TryToResolveConflict(local, cloud));

  EXPECT_TRUE(panel->IsShown());
  struct Row {
    const char* field;
    engine::Ref<engine::Text> GameSaveConflictUI::UIConfig::*text;
    std::string local;
    std::string cloud;
  };
  using C = GameSaveConflictUI::UIConfig;
  const Row rows[] = {
      {"coins", &C::coins, "5000", "-40"},
      {"blueprints", &C::blueprints, "Error", "12"},
      {"last save", &C::lastSave, "09/28/2022 23:13:20", "09/28/2022 22:13:20"},
      {"created", &C::created, "09/28/2022 22:13:20", "09/28/2022 22:13:20"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.field);
    EXPECT_EQ(Text(dialog.local.*r.text), r.local);
    EXPECT_EQ(Text(dialog.cloud.*r.text), r.cloud);
  }
  // No car of its own: the catalogue's first.
  EXPECT_NE(Text(dialog.local.carName), "Error");
  EXPECT_NE(Text(dialog.local.carName), Text(dialog.cloud.carName));

  dialog.cloud.button->onClick.Invoke();
  dialog.local.button->onClick.Invoke();  // a second tap before the panel has gone
  EXPECT_EQ(resolved, 1);
  EXPECT_EQ(GameData::GetInt("marker"), 2);
  EXPECT_EQ(GameData::FromJson(engine::KeyValueStore::Instance().GetString(GameData::FILE_NAME)).FindInt("marker"), 2);
  world.Step();
  EXPECT_FALSE(panel->IsShown());
}

}  // namespace
