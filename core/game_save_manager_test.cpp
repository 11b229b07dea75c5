#include "core/game_save_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "core/game_data.h"
#include "core/game_timer.h"
#include "engine/log/debug.h"
#include "engine/runtime/world.h"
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
  static GameData Record(std::int64_t lastSave, std::int64_t firstLaunch, int marker) {
    GameData r;
    r.integers.push_back(IntValue("marker", marker));
    r.lastSave = lastSave;
    r.firstLaunch = firstLaunch;
    return r;
  }
  std::int64_t now = 638'000'000'000'000'000;
  engine::World world;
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

// The conflict rule between the local record and the cloud one: which side is applied (and
// stored), or that the player is asked, with the log line of each decision.
TEST_F(GameSaveManagerTest, ConflictRuleAppliesOneSideOrAsksThePlayer) {
  constexpr std::int64_t T = 638'000'000'000'000'000;
  struct Case {
    const char* name;
    bool localStored;
    GameData local, cloud;
    bool decided;
    int appliedMarker;  // the marker of the applied side; 0 when the player is asked
    const char* line;
  };
  const Case cases[] = {
      {"no local record", false, Record(T + 9, T, 1), Record(T + 5, T + 1, 2), true, 2,
       "Local data is empty. Apply cloud data"},
      {"same first launch, later local", true, Record(T + 9, T, 1), Record(T + 5, T, 2), true, 1, "Apply local data"},
      {"same first launch, later cloud", true, Record(T + 5, T, 1), Record(T + 9, T, 2), true, 2, "Apply cloud data"},
      {"same first launch, equal times", true, Record(T + 5, T, 1), Record(T + 5, T, 2), true, 2, "Apply cloud data"},
      {"different first launch", true, Record(T + 9, T, 1), Record(T + 9, T + 1, 2), false, 0, nullptr},
      {"first launch 0 on both", true, Record(0, 0, 1), Record(0, 0, 2), false, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::Unload();
    auto& store = engine::KeyValueStore::Instance();
    store.Apply([&](engine::KeyValueStore::Batch& b) {
      if (c.localStored)
        b.SetString(GameData::FILE_NAME, GameData::ToJson(c.local));
      else
        b.DeleteKey(GameData::FILE_NAME);
    });
    std::optional<int> detected, resolved;
    const int d = GameSaveManager::onConflictDetected.Subscribe(
        [&](const GameData& l, const GameData& r) { detected = l.FindInt("marker") * 10 + r.FindInt("marker"); });
    const int r = GameSaveManager::onConflictResolved.Subscribe(
        [&](const GameData& record) { resolved = record.FindInt("marker"); });
    engine::LogCapture log;

    EXPECT_EQ(GameSaveManager::TryToResolveConflict(c.local, c.cloud), c.decided);

    GameSaveManager::onConflictDetected.Unsubscribe(d);
    GameSaveManager::onConflictResolved.Unsubscribe(r);
    EXPECT_TRUE(log.Contains("Local data: last save "));
    EXPECT_TRUE(log.Contains("Cloud data: last save "));
    if (c.decided) {
      EXPECT_EQ(log.Count(c.line), 1);
      EXPECT_TRUE(log.Contains("Conflict resolved"));
      EXPECT_EQ(resolved, c.appliedMarker);
      EXPECT_FALSE(detected);
      EXPECT_EQ(GameData::GetInt("marker"), c.appliedMarker);
      EXPECT_EQ(Stored().FindInt("marker"), c.appliedMarker);
    } else {
      EXPECT_EQ(detected, 12);  // local first, cloud second
      EXPECT_FALSE(resolved);
      EXPECT_FALSE(log.Contains("Conflict resolved"));
      EXPECT_EQ(Stored().FindInt("marker"), 1);  // nothing replaced the local record
    }
  }
}

// Save times are shown as invariant UTC text, whatever the device's language.
TEST_F(GameSaveManagerTest, DatesAreInvariantUtcText) {
  EXPECT_EQ(GameSaveManager::DateText(0), "01/01/0001 00:00:00");
  // 2026-12-30 13:45:07 UTC.
  EXPECT_EQ(GameSaveManager::DateText(GameTimer::UNIX_EPOCH_TICKS + 1'798'638'307LL * 10'000'000), "12/30/2026 13:45:07");
}

}  // namespace
