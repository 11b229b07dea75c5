#include "core/game_save_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "core/game_data.h"
#include "core/game_timer.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/platform/game_services.h"
#include "engine/platform/saved_games.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "services/register_services.h"
#include "services/social_cloud.h"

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
  // Frames of an eighth of a second: every time the cloud compares is exact.
  static engine::World::Settings EighthFrames() {
    engine::World::Settings s;
    s.frameTime = 0.125f;
    return s;
  }
  std::int64_t now = 638'000'000'000'000'000;
  engine::World world{EighthFrames()};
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
  // A hostile record's times stay within the calendar instead of wrapping around.
  EXPECT_EQ(GameSaveManager::DateText(std::numeric_limits<std::int64_t>::min()), "01/01/0001 00:00:00");
  EXPECT_EQ(GameSaveManager::DateText(std::numeric_limits<std::int64_t>::max()), "12/31/9999 23:59:59");
}

// The manager with the real cloud service on the local saved-game client: slots in their own
// store, answers after a second of real time.
class GameSaveManagerCloudTest : public GameSaveManagerTest {
 protected:
  void SetUp() override {
    GameSaveManagerTest::SetUp();
    RegisterServices(engine::TypeRegistry::Global());
    engine::GameObject::Create("GameSaveManager")->AddComponent<GameSaveManager>();
    services.SetSignedIn(true);
    slots.SetDelay(1);
    saved = SocialCloud::onGameSaved.Subscribe([this] { ++savedEvents; });
    failed = SocialCloud::onSavingFail.Subscribe([this](int) { ++failedEvents; });
  }
  void TearDown() override {
    SocialCloud::onGameSaved.Unsubscribe(saved);
    SocialCloud::onSavingFail.Unsubscribe(failed);
    CloudSaveHook::Install({});
    GameSaveManagerTest::TearDown();
  }
  void ResetGame() override {
    GameSaveManagerTest::ResetGame();
    engine::LocalGameServices::Instance().Reset();
    engine::LocalSavedGames::Instance().Reset();
  }
  void StepSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 8); ++i) world.Step();
  }
  int Commits() const { return slots.Calls(engine::LocalSavedGames::Call::Commit); }
  std::optional<GameData> Slot() {
    auto bytes = slots.StoredBytes(SocialCloud::SAVE_NAME);
    if (!bytes) return std::nullopt;
    return GameData::TryFromBytes(*bytes);
  }

  engine::LocalGameServices& services = engine::LocalGameServices::Instance();
  engine::LocalSavedGames& slots = engine::LocalSavedGames::Instance();
  int saved = 0, failed = 0, savedEvents = 0, failedEvents = 0;
};

// Saves asked while a cloud save runs are each stored locally at once and lead to exactly one
// further cloud save, with the minute between uploads ignored, once the running one ends.
TEST_F(GameSaveManagerCloudTest, SavesDuringACloudSaveLeadToOneMoreUpload) {
  GameSaveManager::Save(true);
  ASSERT_TRUE(SocialCloud::RequestInProgress());
  for (int i = 1; i <= 3; ++i) {
    GameData::SetInt("step", i);
    GameSaveManager::Save(false);
    EXPECT_EQ(Stored().FindInt("step"), i);  // the local write happened at once
  }
  EXPECT_TRUE(GameSaveManager::HasWaitingSaveRequest());
  EXPECT_EQ(Commits(), 0);

  engine::LogCapture log;
  StepSeconds(6);
  EXPECT_EQ(savedEvents, 2);
  EXPECT_EQ(Commits(), 2);
  EXPECT_FALSE(GameSaveManager::HasWaitingSaveRequest());
  EXPECT_FALSE(log.Contains("Pass autosave"));
  ASSERT_TRUE(Slot());
  EXPECT_EQ(Slot()->FindInt("step"), 3);
  EXPECT_EQ(*Slot(), Stored());
}

// The period after a finished upload holds back the next one but never the local record;
// signed out, every save stays local and raises nothing.
TEST_F(GameSaveManagerCloudTest, ThePeriodAndSigningOutOnlyHoldBackTheCloud) {
  GameSaveManager::Save(true);
  for (int i = 0; i < 80 && savedEvents == 0; ++i) world.Step();
  ASSERT_EQ(savedEvents, 1);

  while (world.time().unscaledTime < SocialCloud::lastSaved() + 10) world.Step();
  engine::LogCapture log;
  GameData::SetInt("step", 1);
  GameSaveManager::Save(false);
  EXPECT_EQ(log.Count("Pass autosave. Too much requests. Next save in 50 seconds"), 1);
  EXPECT_EQ(Stored().FindInt("step"), 1);

  services.SetSignedIn(false);
  GameData::SetInt("step", 2);
  GameSaveManager::Save(true);
  EXPECT_EQ(Stored().FindInt("step"), 2);
  StepSeconds(3);
  EXPECT_EQ(Commits(), 1);
  EXPECT_EQ(savedEvents, 1);
  EXPECT_EQ(failedEvents, 0);
  EXPECT_EQ(Slot()->FindInt("step", -1), -1);
}

// A record that could not be read from a store that failed to open is an empty stand-in: it
// is never uploaded over the cloud copy.
TEST_F(GameSaveManagerCloudTest, ARecordWithoutAStoreIsNeverUploaded) {
  engine::testing::TempDir device;
  // The store's file cannot be opened (a folder stands where the file should be).
  std::filesystem::create_directories(device.Path() / "prefs.db");
  engine::KeyValueStore::SetDefaultFolder(device.Path());
  engine::KeyValueStore::CloseInstance();
  GameData::Unload();
  slots.Store(SocialCloud::SAVE_NAME, GameData::Serialize(), "other device");
  const auto before = slots.StoredBytes(SocialCloud::SAVE_NAME);
  ASSERT_FALSE(GameData::IsStoreAvailable());

  GameData::SetInt("step", 1);
  GameSaveManager::Save(true);
  StepSeconds(3);
  EXPECT_EQ(Commits(), 0);
  EXPECT_EQ(slots.StoredBytes(SocialCloud::SAVE_NAME), before);
  engine::KeyValueStore::SetDefaultFolder(store.Path());
  engine::KeyValueStore::CloseInstance();
}

}  // namespace
