#include "core/game_data.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>

#include "core/string_extensions.h"
#include "engine/log/debug.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"

namespace {

using engine::KeyValueStore;
using engine::LogCapture;

struct Pair {
  int id = 0;
  std::string name;
  bool operator==(const Pair&) const = default;
  void Describe(engine::Fields& f) {
    f("id", id);
    f("name", name);
  }
};

class GameDataTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    GameTimer::SetClock([this] { return now_; });
  }
  void TearDown() override {
    GameTimer::SetClock({});
    ResetFixture::TearDown();
  }
  void ResetGame() override { GameData::Unload(); }
  // A new process on the same device: the store is reopened and the maps start empty.
  void Restart() {
    CloseStore();
    GameData::Unload();
  }
  static std::string Stored() { return KeyValueStore::Instance().GetString(GameData::FILE_NAME); }

  std::int64_t now_ = 638000000000000000LL;  // a day in 2022
};

TEST_F(GameDataTest, RecordWithVersionMarkAndCoinsHasTheStoredForm) {
  GameData::Load();
  GameData::SetInt("save_version", 1);
  GameData::SetString(StringExtensions::GetStableHashString("player_money"), "iBMAAA==");  // 5000
  GameData::Save();
  EXPECT_EQ(Stored(),
            "{\"integers\":[{\"key\":\"save_version\",\"value\":1}],\"floats\":[],"
            "\"strings\":[{\"key\":\"929481820\",\"value\":\"iBMAAA==\"}],\"longs\":[],"
            "\"lastSave\":638000000000000000,\"firstLaunch\":638000000000000000}");
  std::vector<std::uint8_t> bytes = GameData::Serialize();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Stored());  // no byte-order mark
  EXPECT_EQ(GameData::SaveFileLength(), static_cast<int>(Stored().size()));
}

TEST_F(GameDataTest, ValuesTouchedBeforeTheFirstLoadSeeAndKeepTheStoredRecord) {
  GameData::SetInt("coins", 7);
  GameData::Save();
  Restart();
  EXPECT_EQ(GameData::GetInt("coins"), 7);  // read before any Load: the stored value
  Restart();
  GameData::SetInt("level", 3);  // written before any Load
  GameData::Save();
  Restart();
  EXPECT_EQ(GameData::GetInt("coins"), 7);
  EXPECT_EQ(GameData::GetInt("level"), 3);
}

TEST_F(GameDataTest, EveryKindRoundTripsThroughTheStore) {
  GameData::Load();
  GameData::SetInt("a", -7);
  GameData::SetFloat("a", 0.1f);
  GameData::SetFloat("tiny", 1e-40f);
  GameData::SetString("s", "quote \" slash \\ line\n ünï 🚗");
  GameData::SetLong("l", INT64_MIN);
  GameData::Save();
  GameData written = GameData::Local();
  Restart();
  GameData read = GameData::Local();
  EXPECT_EQ(read, written);
  EXPECT_EQ(GameData::GetFloat("a"), 0.1f);
  EXPECT_EQ(GameData::GetFloat("tiny"), 1e-40f);
  EXPECT_EQ(GameData::GetLong("l"), INT64_MIN);
  EXPECT_EQ(GameData::GetString("s"), "quote \" slash \\ line\n ünï 🚗");
  EXPECT_EQ(GameData::FromBytes(GameData::Serialize()), written);
  // Length in UTF-16 units: "ü" and "ï" take two bytes and one unit, the car four bytes and two.
  std::string text = GameData::ToJson();
  EXPECT_EQ(GameData::SaveFileLength(), static_cast<int>(text.size()) - 4);
  EXPECT_TRUE(GameData::HasLocalSave());
}

TEST_F(GameDataTest, SavesStampFirstLaunchOnceAndLastSaveEveryTime) {
  GameData::Save();
  GameData first = GameData::FromJson(Stored());
  EXPECT_TRUE(first.integers.empty() && first.floats.empty() && first.strings.empty() && first.longs.empty());
  EXPECT_EQ(first.firstLaunch, now_);
  EXPECT_EQ(first.lastSave, now_);
  now_ += 10'000'000;  // one second
  GameData::Save();
  GameData second = GameData::FromJson(Stored());
  EXPECT_EQ(second.firstLaunch, first.firstLaunch);
  EXPECT_EQ(second.lastSave, now_);
  EXPECT_EQ(second.TimeSinceSaveCreated(), 10'000'000);
  EXPECT_EQ(GameData::FirstLaunch(), first.firstLaunch);
  auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(second.LastSavedDate().time_since_epoch());
  EXPECT_EQ(unixSeconds.count(), (now_ - GameTimer::UNIX_EPOCH_TICKS) / 10'000'000);

  GameData::SetInt("x", 1);
  now_ += 10'000'000;
  GameData::DeleteAll();
  GameData cleared = GameData::FromJson(Stored());
  EXPECT_TRUE(cleared.integers.empty());
  EXPECT_EQ(cleared.firstLaunch, first.firstLaunch);
}

TEST_F(GameDataTest, GameTimerCountsTicksFromYearOne) {
  GameTimer::SetClock({});
  std::int64_t now = GameTimer::Now();
  // Between 2020-01-01 and 2200-01-01.
  EXPECT_GT(now, 637134336000000000LL);
  EXPECT_LT(now, 693937152000000000LL);
}

TEST_F(GameDataTest, KeyOperationsFollowTheMapOrder) {
  GameData::Load();
  GameData::SetInt("k", 1);
  GameData::SetString("k", "text");
  GameData::SetLong("only_long", 5);
  EXPECT_TRUE(GameData::HasKey("only_long"));
  GameData::DeleteKey("k");
  EXPECT_FALSE(GameData::IntValues().Contains("k"));
  EXPECT_EQ(GameData::GetString("k"), "text");

  GameData::SetInt("old", 1);
  GameData::SetInt("new", 2);
  EXPECT_TRUE(GameData::ChangeKey("old", "new"));
  EXPECT_FALSE(GameData::HasKey("old"));
  EXPECT_EQ(GameData::GetInt("new"), 2);
  EXPECT_TRUE(GameData::ChangeKey("new", "renamed"));
  EXPECT_EQ(GameData::GetInt("renamed"), 2);
  EXPECT_TRUE(GameData::ChangeKey("renamed", "renamed"));  // onto itself: the value stays
  EXPECT_EQ(GameData::GetInt("renamed", -1), 2);
  EXPECT_FALSE(GameData::ChangeKey("missing", "x"));
  EXPECT_FALSE(GameData::HasKey("x"));

  std::string hashed = StringExtensions::GetStableHashString("player_money");
  GameData::SetString(hashed, "iBMAAA==");
  EXPECT_FALSE(GameData::HasKey("player_money"));
}

TEST_F(GameDataTest, EntriesEnumerateInInsertionOrderReusingFreedSlots) {
  GameData::Load();
  for (const char* k : {"a", "b", "c"}) GameData::SetInt(k, 1);
  GameData::DeleteKey("b");
  GameData::SetInt("d", 1);
  GameData::SetInt("e", 1);
  std::vector<std::string> keys;
  for (const auto& e : GameData::Local().integers) keys.push_back(e.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "d", "c", "e"}));
}

TEST_F(GameDataTest, RecordsAndArraysAreStoredAsJsonText) {
  GameData::Load();
  GameData::Set("pair", Pair{3, "x"});
  EXPECT_EQ(GameData::GetString("pair"), "{\"id\":3,\"name\":\"x\"}");
  EXPECT_EQ(GameData::Get<Pair>("pair"), (Pair{3, "x"}));
  EXPECT_EQ(GameData::Get<Pair>("absent", Pair{9, "d"}), (Pair{9, "d"}));

  GameData::SetArray<std::string>("list", {"a", "b"});
  EXPECT_EQ(GameData::GetString("list"), "{\"array\":[\"a\",\"b\"]}");
  EXPECT_EQ(GameData::GetArray<std::string>("list"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(GameData::GetArray<int>("absent", {1}), (std::vector<int>{1}));

  LogCapture log;
  GameData::SetString("not_a_list", "plain text");
  EXPECT_EQ(GameData::GetArray<int>("not_a_list", {4}), (std::vector<int>{4}));
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot get value of key not_a_list"), 1);
  GameData::SetInt("int_only", 1);
  EXPECT_EQ(GameData::GetArray<int>("int_only", {5}), (std::vector<int>{5}));
}

TEST_F(GameDataTest, FromBytesOfNothingIsTheLocalRecord) {
  GameData::Load();
  GameData::SetInt("kept", 3);
  GameData fromNothing = GameData::FromBytes({});
  EXPECT_EQ(fromNothing.FindInt("kept"), 3);

  LogCapture log;
  const std::uint8_t bad[] = {'{', 0xC3, 0x28, '}'};
  GameData fromBad = GameData::FromBytes(bad);
  EXPECT_EQ(fromBad, GameData());
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot read data from bytes"), 1);
}

// Cloud bytes that are no record are told apart from an empty record, silently (the caller
// says why), and kept whole when set aside; zero bytes still mean the local record.
TEST_F(GameDataTest, TryFromBytesTellsUnreadableBytesFromRecords) {
  GameData::SetInt("kept", 3);
  GameData record;
  record.integers.push_back(IntValue("cloud", 7));
  const std::string json = GameData::ToJson(record);
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<int> kept, cloud;  // what the record holds; none: no record
  };
  const Case cases[] = {
      {"zero bytes", "", 3, 0},
      {"a record", json, 0, 7},
      {"not UTF-8", std::string("{\xC3\x28}"), std::nullopt, std::nullopt},
      {"cut short", json.substr(0, json.size() / 2), std::nullopt, std::nullopt},
      {"an empty object", "{}", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const auto* data = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
    std::optional<GameData> parsed = GameData::TryFromBytes(std::span(data, c.bytes.size()));
    EXPECT_EQ(log.Entries().size(), 0u);
    ASSERT_EQ(parsed.has_value(), c.kept.has_value());
    if (parsed) {
      EXPECT_EQ(parsed->FindInt("kept"), *c.kept);
      EXPECT_EQ(parsed->FindInt("cloud"), *c.cloud);
    }
  }
  const std::string bad("\xFF\x00not a record", 15);
  for (int i = 0; i < 2; ++i)
    GameData::KeepUnreadableCloud(std::span(reinterpret_cast<const std::uint8_t*>(bad.data()), bad.size()));
  auto& store = KeyValueStore::Instance();
  EXPECT_EQ(store.GetString(KeyValueStore::UnreadableKey(GameData::CLOUD_FILE_NAME, 0)), bad);
  EXPECT_FALSE(store.HasKey(KeyValueStore::UnreadableKey(GameData::CLOUD_FILE_NAME, 1)));  // the same bytes once
  EXPECT_FALSE(store.HasKey(GameData::CLOUD_FILE_NAME));
}

TEST_F(GameDataTest, LoadingARecordReplacesMapsAndStore) {
  GameData::Load();
  GameData::SetInt("local", 1);
  GameData cloud;
  cloud.strings.push_back({"cloud", "yes"});
  cloud.firstLaunch = 5;
  cloud.lastSave = 6;
  GameData::Load(cloud);
  EXPECT_FALSE(GameData::HasKey("local"));
  EXPECT_EQ(GameData::GetString("cloud"), "yes");
  EXPECT_EQ(GameData::FirstLaunch(), 5);
  EXPECT_EQ(GameData::FromJson(Stored()), cloud);
}

TEST_F(GameDataTest, DuplicateKeysInAStoredListKeepTheLastEntry) {
  KeyValueStore::Instance().SetString(
      GameData::FILE_NAME,
      R"({"integers":[{"key":"k","value":1},{"key":"k","value":2}],"floats":[],"strings":[],"longs":[],"lastSave":2,"firstLaunch":1})");
  LogCapture log;
  GameData::Load();
  EXPECT_EQ(GameData::GetInt("k"), 2);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "\"k\" twice"), 1);
  EXPECT_EQ(GameData::FirstLaunch(), 1);
}

// The written form is read by a pass of its own; every other form by the event reader. Either
// way the maps a start reads hold what the record reader and the described fields' reader read.
TEST_F(GameDataTest, StoredTextsOfEveryFormReadIntoTheMapsAsRecords) {
  const std::string written =
      R"({"integers":[{"key":"car_1_completed","value":1},{"key":"q\"k\\y","value":-2147483648}],)"
      R"("floats":[{"key":"929481820","value":0.37},{"key":"whole","value":-3.0},{"key":"big","value":3.4028235e+38}],)"
      R"("strings":[{"key":"1733066","value":"{\"chasisColor\":{\"r\":1.0}}"},{"key":"ünï","value":""}],)"
      R"("longs":[{"key":"finished","value":9223372036854775807},{"key":"l","value":-9223372036854775808}],)"
      R"("lastSave":638000000000000001,"firstLaunch":638000000000000000})";
  auto replaced = [&](std::string_view from, std::string_view to) {
    std::string text = written;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string texts[] = {
      written,
      replaced(R"(,"lastSave")", R"(, "lastSave")"),        // the last field spaced: read again from the start
      replaced(R"("ünï")", R"("\u00fcn\u00ef")"),          // a \u escape
      replaced(R"("value":-3.0})", R"("value":-3})"),      // a whole float written as an integer
      replaced(R"("value":1})", R"("value":1.0})"),        // a whole integer written as a float
      replaced(R"("value":1})", R"("value":true})"),       // a boolean integer
      replaced(R"({"key":"ünï","value":""})", "null"),     // a null entry
      replaced(R"("lastSave":638000000000000001,)", ""),   // a field left out
      replaced(R"({"integers")", R"({"extra":[1,{}],"integers")"),  // an unknown field
      replaced(R"("value":9223372036854775807)", R"("value":9223372036854775808)"),  // beyond 64 bits
      replaced(R"("value":-2147483648)", R"("value":-2147483649)"),                  // beyond 32 bits
      replaced(R"("value":0.37)", R"("value":1e39)"),                                // beyond a float
      replaced(R"("value":"")", R"("value":5)"),                                     // a number for a text
      written.substr(0, written.size() - 1),                                         // cut off
  };
  ASSERT_EQ(GameData::ToJson(GameData::FromJson(written)), written);
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    LogCapture log;
    std::optional<GameData> described = engine::JsonUtility::FromJson<GameData>(text);
    ASSERT_EQ(GameData::FromJson(text), described.value_or(GameData()));
    engine::testing::TempDir folder;
    KeyValueStore::SetDefaultFolder(folder.Path());
    Restart();
    KeyValueStore::Instance().SetString(GameData::FILE_NAME, text);
    GameData::Load();
    EXPECT_EQ(GameData::Local(), described.value_or(GameData()));
    EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot parse data json"), described ? 0 : 2);
  }
  KeyValueStore::SetDefaultFolder(store.Path());
}

TEST_F(GameDataTest, NonFiniteFloatsAreStoredAsZero) {
  GameData::Load();
  GameData::SetFloat("nan", std::nanf(""));
  LogCapture log;
  GameData::Save();
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
  Restart();
  GameData::Load();
  EXPECT_EQ(GameData::GetFloat("nan", 7), 0.0f);
}

// Stored texts that are not a record: each loads as the empty record, logs, and stays in the
// store under the backup key until something replaces it; the next save then succeeds.
TEST_F(GameDataTest, UnreadableStoredTextIsKeptAndTheRecordStartsEmpty) {
  const std::string valid =
      R"({"integers":[{"key":"save_version","value":1}],"floats":[{"key":"f","value":0.5}],"strings":[],"longs":[{"key":"l","value":3}],"lastSave":2,"firstLaunch":1})";
  const std::string cases[] = {
      valid.substr(0, valid.size() / 2),                                             // truncated
      "",                                                                            // empty
      R"({"integers":[{"key":"a","value":"one"}]})",                                 // wrong type
      R"({"integers":{"key":"a"}})",                                                 // list as record
      R"({"integers":[{"key":"a","value":3000000000}]})",                            // beyond 32 bits
      R"({"floats":[{"key":"a","value":1e39}]})",                                    // beyond float
      R"({"longs":[{"key":"a","value":1e30}]})",                                     // beyond 64 bits
      R"({"lastSave":18446744073709551615})",                                        // beyond 64 bits
      "{\"strings\":[{\"key\":\"a\",\"value\":\"\xC3\x28\"}]}",                      // invalid UTF-8
      "[1,2,3]",                                                                     // not a record
      R"({"integers":[{"key":"a","value":1}],"strings":[{"key":"b","value":)" + std::string(50000, '[') +
          std::string(50000, ']') + "}]}",                                           // nested 50,000 deep
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 80));
    engine::testing::TempDir folder;  // a device of its own
    KeyValueStore::SetDefaultFolder(folder.Path());
    Restart();
    KeyValueStore::Instance().SetString(GameData::FILE_NAME, text);
    LogCapture log;
    GameData record = GameData::Local();
    EXPECT_EQ(record, GameData());
    EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot parse data json"), 1);
    EXPECT_EQ(KeyValueStore::Instance().GetString(GameData::UNREADABLE_FILE_NAME), text);
    GameData::SetInt("after", 1);
    GameData::Save();
    EXPECT_EQ(KeyValueStore::Instance().GetString(GameData::UNREADABLE_FILE_NAME), text);  // still kept
    Restart();
    EXPECT_EQ(GameData::Local().FindInt("after"), 1);
  }
  KeyValueStore::SetDefaultFolder(store.Path());
}

// Backups are never lost: a later unreadable text takes the next backup key, a record loaded from elsewhere
// backs the stored one up too, and once every backup key is taken the oldest stays.
TEST_F(GameDataTest, EveryUnreadableTextIsBackedUpBeforeAnythingReplacesIt) {
  auto store = [] { return &KeyValueStore::Instance(); };
  auto backup = [&](int n) { return store()->GetString(KeyValueStore::UnreadableKey(GameData::FILE_NAME, n), "-"); };
  auto corrupt = [&](const std::string& text) {
    Restart();
    store()->SetString(GameData::FILE_NAME, text);
    Restart();  // the next start finds it
  };

  corrupt("broken 1");
  {
    LogCapture log;
    GameData::Load();
  }
  GameData::SetInt("coins", 5);
  GameData::Save();
  Restart();
  EXPECT_EQ(backup(0), "broken 1");
  EXPECT_EQ(GameData::Local().FindInt("coins"), 5);

  // A second unreadable text takes the next key; the first backup stays.
  corrupt("broken 2");
  {
    LogCapture log;
    GameData::Load();
  }
  GameData::Save();
  EXPECT_EQ(backup(0), "broken 1");
  EXPECT_EQ(backup(1), "broken 2");

  // A record from elsewhere, loaded before anything read the stored one.
  corrupt("broken 3");
  GameData cloud;
  cloud.integers.push_back({"cloud", 1});
  {
    LogCapture log;
    GameData::Load(cloud);
  }
  EXPECT_EQ(backup(2), "broken 3");
  Restart();
  EXPECT_EQ(GameData::Local(), cloud);

  // Full: the newest backup gives way, the oldest never does.
  for (int n = 4; n <= 7; ++n) {
    corrupt("broken " + std::to_string(n));
    LogCapture log;
    GameData::Load();
    GameData::Save();
  }
  EXPECT_EQ(backup(0), "broken 1");
  EXPECT_EQ(backup(1), "broken 2");
  EXPECT_EQ(backup(2), "broken 3");
  EXPECT_EQ(backup(3), "broken 4");
  EXPECT_EQ(backup(4), "broken 7");
  EXPECT_EQ(backup(5), "-");

  // Clearing the game's keys keeps the backups.
  KeyValueStore::Instance().DeleteAll();
  Restart();
  EXPECT_EQ(backup(0), "broken 1");
  EXPECT_FALSE(GameData::HasLocalSave());
}

// With no store at all the game plays from an empty record that is never stored: a store that
// comes back later in the run keeps its record, and the next start reads it.
TEST_F(GameDataTest, WithoutAStoreTheRecordIsNeverWrittenOverAStoredOne) {
  engine::testing::TempDir device;
  const auto folder = device.Path() / "data";
  {
    auto real = KeyValueStore::Open(folder);
    ASSERT_NE(real, nullptr);
    GameData stored;
    stored.integers.push_back({"coins", 900});
    real->SetString(GameData::FILE_NAME, GameData::ToJson(stored));
  }
  // The store's file cannot be opened this time (here: a folder stands where the file should be).
  std::filesystem::rename(folder, device.Path() / "away");
  std::filesystem::create_directories(folder / "prefs.db");
  KeyValueStore::SetDefaultFolder(folder);
  Restart();
  {
    LogCapture log;
    EXPECT_EQ(GameData::Local(), GameData());
    EXPECT_EQ(log.Count(engine::LogType::Error, "playing from an empty record that is not stored"), 1);
  }
  EXPECT_FALSE(GameData::IsStoreAvailable());
  GameData::SetInt("coins", 1);
  GameData::Save();

  // The file is back and the store reopens within the same run: the empty record stays out of it.
  std::filesystem::remove_all(folder);
  std::filesystem::rename(device.Path() / "away", folder);
  KeyValueStore::CloseInstance();
  GameData::Save();
  GameData::Load(GameData());
  EXPECT_FALSE(GameData::IsStoreAvailable());
  Restart();
  EXPECT_EQ(GameData::GetInt("coins"), 900);
  EXPECT_TRUE(GameData::IsStoreAvailable());
  KeyValueStore::SetDefaultFolder(store.Path());
}

// The extremes of every kind come back exactly, ±FLT_MAX included.
TEST_F(GameDataTest, ExtremeValuesRoundTrip) {
  GameData::Load();
  GameData::SetFloat("max", FLT_MAX);
  GameData::SetFloat("lowest", -FLT_MAX);
  GameData::SetFloat("denorm", std::numeric_limits<float>::denorm_min());
  GameData::SetInt("imin", INT32_MIN);
  GameData::SetInt("imax", INT32_MAX);
  GameData::SetLong("lmax", INT64_MAX);
  GameData::Save();
  GameData written = GameData::Local();
  Restart();
  LogCapture log;
  EXPECT_EQ(GameData::Local(), written);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_EQ(GameData::GetFloat("max"), FLT_MAX);
  EXPECT_EQ(GameData::GetFloat("lowest"), -FLT_MAX);
}

// The record's own writer gives the described fields' text byte for byte, for any keys and values.
TEST_F(GameDataTest, TheWrittenTextIsTheDescribedFieldsText) {
  std::mt19937 rng(3);
  auto text = [&] {
    std::string s;
    for (int k = static_cast<int>(rng() % 10); k > 0; --k) {
      switch (rng() % 4) {
        case 0: s += static_cast<char>(rng() & 0xff); break;
        case 1: s += "ünï🚗"; break;
        case 2: s += static_cast<char>(rng() % 0x20); break;
        default: s += "k\"\\{}"[rng() % 5]; break;
      }
    }
    return s;
  };
  for (int i = 0; i < 200; ++i) {
    GameData record;
    record.integers.push_back({text(), static_cast<std::int32_t>(rng())});
    record.floats.push_back({text(), std::bit_cast<float>(static_cast<std::uint32_t>(rng()))});
    record.strings.push_back({text(), text()});
    record.longs.push_back({text(), static_cast<std::int64_t>(rng()) << 31});
    record.lastSave = static_cast<std::int64_t>(rng());
    LogCapture log;  // non-finite floats warn, as they should
    ASSERT_EQ(GameData::ToJson(record), engine::JsonUtility::ToJson(record));
  }
}

// Killed at any instant while it saves in a loop, the game finds on its next start the record
// of the last Save that returned, or of the one under way: never an older or a damaged one.
TEST_F(GameDataTest, AKillAtAnyInstantLeavesTheOldOrTheNewRecord) {
  GameData::Load();
  for (int i = 0; i < 1500; ++i)  // about 100 KB: stored in pieces
    GameData::SetString(StringExtensions::GetStableHashString("car_" + std::to_string(i)),
                        "{\"chasisColor\":{\"r\":1.0,\"g\":0.5}}");
  GameData::SetInt("saves", 0);
  GameData::Save();
  Restart();
#ifdef __SANITIZE_ADDRESS__
  constexpr int kRuns = 60, kMaxDelayUs = 80000;  // every save is slow under the sanitizers
#else
  constexpr int kRuns = 300, kMaxDelayUs = 4000;
#endif
  std::mt19937 rng(2026);
  int acknowledged = 0;
  int midSave = 0;
  for (int run = 0; run < kRuns; ++run) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      int n = GameData::GetInt("saves");
      if (write(fds[1], &n, sizeof n) != sizeof n) _exit(2);  // started: the record is read
      for (;;) {
        GameData::SetInt("saves", ++n);
        GameData::SetString("last", std::string(static_cast<std::size_t>(n % 40), 'x'));  // the length changes
        GameData::Save();
        if (write(fds[1], &n, sizeof n) != sizeof n) _exit(2);
      }
    }
    close(fds[1]);
    int v = 0;
    ASSERT_EQ(read(fds[0], &v, sizeof v), static_cast<ssize_t>(sizeof v));
    usleep(static_cast<useconds_t>(rng() % kMaxDelayUs));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << run;
    int reported = acknowledged;
    while (read(fds[0], &v, sizeof v) == sizeof v) reported = v;
    close(fds[0]);
    LogCapture log;
    int found = GameData::GetInt("saves", -1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << run;
    ASSERT_TRUE(found == reported || found == reported + 1) << "run " << run << ": found " << found << ", acknowledged "
                                                           << reported;
    if (found == reported + 1) ++midSave;
    EXPECT_EQ(GameData::GetString("last"), std::string(static_cast<std::size_t>(found % 40), 'x'));
    acknowledged = found;
    Restart();
  }
  EXPECT_GT(acknowledged, 0);  // some kills fell after saves, not all before the first (how many depends on the machine)
  RecordProperty("killed_mid_save", midSave);
}

// Random byte mutations of a valid record never crash the reader; whatever it reads writes
// back to a text that reads to the same record.
TEST_F(GameDataTest, MutatedRecordsNeverCrashTheReader) {
  GameData::Load();
  GameData::SetInt("save_version", 1);
  GameData::SetFloat("max_speed_reached", 187.25f);
  GameData::SetString("929481820", "iBMAAA==");
  GameData::SetLong("daily", 638000000000000000LL);
  const std::string valid = GameData::ToJson();
  std::mt19937 rng(12345);
  LogCapture log;
  for (int i = 0; i < 3000; ++i) {
    std::string text = valid;
    int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      std::size_t at = rng() % text.size();
      switch (rng() % 3) {
        case 0: text[at] = static_cast<char>(rng() & 0xFF); break;
        case 1: text.erase(at, 1 + rng() % 8); break;
        default: text.insert(at, 1, "{}[]\",:0-e9\\"[rng() % 12]); break;
      }
      if (text.empty()) text = "x";
    }
    GameData record = GameData::FromJson(text);
    EXPECT_EQ(GameData::FromJson(GameData::ToJson(record)), record);
    // The record's own reader agrees with the described fields' reader on every text.
    EXPECT_EQ(record, engine::JsonUtility::FromJson<GameData>(text).value_or(GameData())) << text;
    log.Clear();
  }
}

}  // namespace
