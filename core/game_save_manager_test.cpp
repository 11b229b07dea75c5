#include "core/game_save_manager.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/game_data.h"
#include "core/game_timer.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"

namespace {

class GameSaveManagerTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    GameTimer::SetClock([this] { return now; });
  }
  void TearDown() override {
    GameTimer::SetClock({});
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }
  static GameData Stored() {
    return GameData::FromJson(engine::KeyValueStore::Instance().GetString(GameData::FILE_NAME));
  }
  std::int64_t now = 638'000'000'000'000'000;
};

// The minute between cloud uploads never holds back the local record: each save, with or
// without the period, stores the maps as they are at once.
TEST_F(GameSaveManagerTest, EverySaveWritesTheLocalRecordAtOnce) {
  const std::int64_t first = now;
  const bool ignorePeriod[] = {false, false, true, false};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    GameData::SetInt("coins_seen", i);
    now += 10'000'000;  // one second later each time
    GameSaveManager::Save(ignorePeriod[i]);
    const GameData stored = Stored();
    EXPECT_EQ(stored.FindInt("coins_seen", -1), i);
    EXPECT_EQ(stored.lastSave, now);
    EXPECT_EQ(stored.firstLaunch, first + 10'000'000);
  }
}

}  // namespace
