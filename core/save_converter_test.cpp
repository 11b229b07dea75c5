#include "core/save_converter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/game_data.h"
#include "core/player_coins.h"
#include "core/save_strings.h"
#include "core/string_extensions.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"

namespace {

using engine::KeyValueStore;
using engine::testing::TempDir;

std::string Hash(std::string_view name) { return StringExtensions::GetStableHashString(name); }

class SaveConverterTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    GameTimer::SetClock([this] { return now_; });
  }
  void ResetGame() override {
    GameData::Unload();
    GameTimer::SetClock({});
  }

  // A record written by an old version of the game, found in the store at the next start.
  void StoreOldRecord(const std::string& text) {
    KeyValueStore::Instance().SetString(GameData::FILE_NAME, text);
    Restart();
  }
  void UseKeyMap(std::string text) {
    auto asset = std::make_unique<engine::TextAsset>();
    asset->text = std::move(text);
    engine::Resources::Add(typeid(engine::TextAsset), SaveStrings::RESOURCE_NAME, std::move(asset));
  }
  // A new process: the store is reopened, the maps start empty.
  void Restart() {
    CloseStore();
    GameData::Unload();
  }
  static std::string Stored() { return KeyValueStore::Instance().GetString(GameData::FILE_NAME); }
  SaveConverter::Result Convert() { return SaveConverter().Convert(); }

  std::int64_t now_ = 638000000000000000LL;
};

TEST_F(SaveConverterTest, RenamesOldKeysOnceAndMarksTheRecord) {
  UseKeyMap("  my_key :  old_key  \nold_float\nkept : present_old\nnumber:old_float\n");
  const std::string keptHash = Hash("kept");
  StoreOldRecord(
      "{\"integers\":[{\"key\":\"present_old\",\"value\":3},{\"key\":\"" + keptHash +
      "\",\"value\":9}],\"floats\":[{\"key\":\"old_float\",\"value\":2.5}],"
      "\"strings\":[{\"key\":\"old_key\",\"value\":\"iBMAAA==\"}],\"longs\":[],"
      "\"lastSave\":637000000000000000,\"firstLaunch\":636000000000000000}");

  ASSERT_EQ(Convert(), SaveConverter::Result::Converted);
  EXPECT_EQ(GameData::GetString(Hash("my_key")), "iBMAAA==");
  EXPECT_FALSE(GameData::HasKey("old_key"));
  EXPECT_EQ(GameData::GetFloat(Hash("number")), 2.5f);
  EXPECT_FALSE(GameData::FloatValues().Contains("old_float"));
  EXPECT_FALSE(GameData::HasKey("present_old"));  // the current key already held a value: it wins
  EXPECT_EQ(GameData::GetInt(keptHash), 9);
  EXPECT_EQ(GameData::GetInt(SaveConverter::VERSION_KEY), SaveConverter::SAVE_VERSION);

  // Saved once, at once: the stored text is the converted record, stamped now, history kept.
  const std::string converted = Stored();
  GameData stored = GameData::FromJson(converted);
  EXPECT_EQ(converted, GameData::ToJson());
  EXPECT_EQ(stored.lastSave, now_);
  EXPECT_EQ(stored.firstLaunch, 636000000000000000LL);
  EXPECT_EQ(stored.FindInt(SaveConverter::VERSION_KEY), 1);

  // The next start finds the mark: nothing renamed, nothing saved.
  Restart();
  now_ += 10'000'000;
  GameData::SetString("old_key", "x");  // a value the current game itself keeps under that name
  EXPECT_EQ(Convert(), SaveConverter::Result::AlreadyConverted);
  EXPECT_EQ(GameData::GetString("old_key"), "x");
  EXPECT_EQ(Stored(), converted);
}

TEST_F(SaveConverterTest, AnEmptyOrMissingListOnlyMarksTheRecord) {
  TempDir noResources;
  for (bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "missing" : "empty");
    if (missing) {
      engine::Application::SetDataPath(noResources.Path());
      engine::Resources::UnloadAll();
    } else {
      UseKeyMap("");
    }
    StoreOldRecord("{\"integers\":[{\"key\":\"player_money\",\"value\":7}],\"floats\":[],\"strings\":[],"
                   "\"longs\":[],\"lastSave\":1,\"firstLaunch\":1}");
    EXPECT_EQ(Convert(), SaveConverter::Result::Converted);
    GameData stored = GameData::FromJson(Stored());
    EXPECT_EQ(stored.FindInt(SaveConverter::VERSION_KEY), 1);
    EXPECT_EQ(stored.FindInt("player_money"), 7);
    EXPECT_EQ(stored.lastSave, now_);
  }
}

// Start-up must finish even when converting fails: one error line, no save, the mark left unset
// and the old values where they were, so that the next start converts them.
TEST_F(SaveConverterTest, AFailedConversionLeavesTheRecordUnmarkedForTheNextStart) {
  const std::string old =
      "{\"integers\":[],\"floats\":[],\"strings\":[{\"key\":\"player_money\",\"value\":\"ECcAAA==\"}],"
      "\"longs\":[],\"lastSave\":1,\"firstLaunch\":1}";
  StoreOldRecord(old);
  engine::Resources::RegisterLoader(typeid(engine::TextAsset), [](const std::filesystem::path&, std::string_view) -> std::unique_ptr<engine::Object> {
    throw std::runtime_error("read error");
  });
  {
    engine::LogCapture log;
    EXPECT_EQ(Convert(), SaveConverter::Result::Failed);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot convert the saved game: read error"), 1);
  }
  EXPECT_FALSE(GameData::HasKey(SaveConverter::VERSION_KEY));
  EXPECT_EQ(Stored(), old);

  engine::RegisterAssetLoaders();
  engine::Resources::UnloadAll();
  Restart();
  EXPECT_EQ(Convert(), SaveConverter::Result::Converted);
  EXPECT_EQ(GameData::GetString(Hash("player_money")), "ECcAAA==");
}

// The shipped list, on a record of an early version: the coins kept under the plain name reach
// the balance, while plain keys that the current game uses as such stay where they are.
TEST_F(SaveConverterTest, ShippedListMovesEarlyPlainKeysToTheirHashes) {
  engine::World world;  // the coin balance's events live in a world
  StoreOldRecord(
      "{\"integers\":[{\"key\":\"canister_count\",\"value\":2},{\"key\":\"default_car_selected\",\"value\":1}],"
      "\"floats\":[],\"strings\":[{\"key\":\"player_money\",\"value\":\"ECcAAA==\"},"
      "{\"key\":\"camera_mode\",\"value\":\"FPS\"},{\"key\":\"player_car\",\"value\":\"car_priora\"}],"
      "\"longs\":[{\"key\":\"daily_bonus\",\"value\":5}],\"lastSave\":1,\"firstLaunch\":1}");
  ASSERT_EQ(Convert(), SaveConverter::Result::Converted);
  EXPECT_EQ(PlayerCoins::Coins(), 10000);
  EXPECT_EQ(GameData::GetInt(Hash("canister_count")), 2);
  EXPECT_EQ(GameData::GetLong(Hash("daily_bonus")), 5);
  for (const char* moved : {"player_money", "canister_count", "daily_bonus"}) EXPECT_FALSE(GameData::HasKey(moved));
  EXPECT_EQ(GameData::GetString("camera_mode"), "FPS");
  EXPECT_EQ(GameData::GetString("player_car"), "car_priora");
  EXPECT_EQ(GameData::GetInt("default_car_selected"), 1);
}

}  // namespace
