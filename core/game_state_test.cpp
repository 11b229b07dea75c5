/*
 * Checks the GameState accessors in three situations: a fresh game, values that go through a save
 * and a reload, and stored records that do not have the expected form. The fixture loads GameData
 * before each test, and Restart drops the loaded copy so that later reads come from what was
 * stored. The round trip also looks at the raw keys and texts, because a changed key or format
 * would still read back correctly through GameState alone.
 */
#include "core/game_state.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/string_extensions.h"
#include "engine/log/debug.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"

namespace {

using engine::KeyValueStore;

class GameStateTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    GameData::Load();
  }
  void ResetGame() override { GameData::Unload(); }
  // Imitates leaving and reopening the game. Save must come first, since Unload drops the values
  // in memory and Load then reads the stored ones.
  static void Restart() {
    GameData::Save();
    CloseStore();
    GameData::Unload();
    GameData::Load();
  }
};

TEST_F(GameStateTest, DefaultsOfAFreshGame) {
  EXPECT_EQ(GameState::CurrentCar(), "");
  EXPECT_FALSE(GameState::DefaultCarSelected());
  EXPECT_EQ(GameState::CameraMode(), "");
  EXPECT_EQ(GameState::CurrentWeapon(), "");
  EXPECT_EQ(GameState::ConnectionConfig(), DrivoConnectionConfig());
  EXPECT_EQ(GameState::ConnectionConfig().nickname, "Player");
  EXPECT_EQ(GameState::ConnectionConfig().roomLanguage, "system");
  EXPECT_FALSE(GameState::PrivacyPolicyAccepted());
  EXPECT_FALSE(GameState::IsPopupViewed("private_room"));
}

TEST_F(GameStateTest, ValuesRoundTripUnderTheirKeys) {
  GameState::SetCurrentCar("car_01");
  GameState::SetDefaultCarSelected(true);
  GameState::SetCameraMode("fps");
  GameState::SetCurrentWeapon("pistol");
  DrivoConnectionConfig config;
  config.nickname = "Ann";
  config.isPrivateRoom = true;
  config.customKey = "k1";
  // Empty differs from the default "system", so this shows that a stored empty text is kept and
  // not replaced by the default.
  config.roomLanguage = "";
  GameState::SetConnectionConfig(config);
  GameState::SetPrivacyPolicyAccepted(true);
  GameState::OnPopupViewed("private_room");
  // The second call must add nothing: the stored array is later expected to hold the id once.
  GameState::OnPopupViewed("private_room");
  Restart();

  EXPECT_EQ(GameState::CurrentCar(), "car_01");
  EXPECT_TRUE(GameState::DefaultCarSelected());
  EXPECT_EQ(GameState::CameraMode(), "fps");
  EXPECT_EQ(GameState::CurrentWeapon(), "pistol");
  EXPECT_EQ(GameState::ConnectionConfig(), config);
  EXPECT_TRUE(GameState::PrivacyPolicyAccepted());
  EXPECT_TRUE(GameState::IsPopupViewed("private_room"));

  // The stored forms other parts of the game read.
  EXPECT_EQ(GameData::GetString("player_car"), "car_01");
  EXPECT_EQ(GameData::GetInt("default_car_selected"), 1);
  EXPECT_EQ(GameData::GetString(StringExtensions::GetStableHashString("camera_mode")), "fps");
  EXPECT_FALSE(GameData::HasKey("camera_mode"));  // the plain key belongs to the car camera
  EXPECT_EQ(GameData::GetString("connection_config"),
            R"({"nickname":"Ann","isPrivateRoom":true,"customKey":"k1","roomLanguage":""})");
  EXPECT_EQ(GameData::GetString("viewed_popups"), R"({"array":["private_room"]})");
  EXPECT_EQ(KeyValueStore::Instance().GetInt("privacy_policy_accepted"), 1);

  GameState::SetDefaultCarSelected(false);
  EXPECT_EQ(GameData::GetInt("default_car_selected"), 0);
}

TEST_F(GameStateTest, UnreadableStoredRecordsGiveDefaults) {
  // A number where the nickname text belongs makes the whole record unreadable, so a default
  // record is expected.
  GameData::SetString("connection_config", "{\"nickname\":5}");
  // A bare array lacks the enclosing "array" object that the list is stored in.
  GameData::SetString("viewed_popups", "[\"a\"]");
  engine::LogCapture log;
  EXPECT_EQ(GameState::ConnectionConfig(), DrivoConnectionConfig());
  EXPECT_FALSE(GameState::IsPopupViewed("a"));
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot get value of key connection_config"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot get value of key viewed_popups"), 1);
}

}  // namespace
