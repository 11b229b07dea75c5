/*
 * Records short scripted sessions and plays them back, checking that a replay reaches the recorded
 * state hash in every frame and stops where it does not. The fixture fills two equal saves,
 * Recording and Replay build the options, and Record fixes the calendar clock before RunSession.
 * Tests then read, edit or break the record file and look at the return code and the log. Separate
 * tests check that StateHash reacts to changes in world, store, log and input, and that
 * ParseOptions refuses conflicting options.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/drivo/play_session.h"
#include "apps/drivo/session_record.h"
#include "apps/drivo/state_hash.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/log/debug.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/reflect/json.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"
#include "tests/play/play_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using engine::testing::TempDir;

// Reads in binary mode, so line breaks arrive untranslated and comparing two results compares the
// files' bytes.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

using play_test::Lines;
using play_test::WriteLines;

// A player's hands over two seconds: keys, a finger, the mouse, a stick axis and the tilt.
void Play(int frame, engine::InputFeed& feed) {
  // Frames count from 1, and a frame without a case feeds nothing. The tests below lean on these
  // numbers: the press at frame 3 is looked up as frames[2], the two mouse events of frame 20 as
  // frames[19], and edited records change frames 3, 11 and 30.
  switch (frame) {
    case 3: feed.PressKey(engine::KeyCode::A); break;
    case 5: feed.ReleaseKey(engine::KeyCode::A); break;
    case 10: feed.TouchBegin(0, {100.25f, 200.5f}); break;
    case 11: feed.TouchMove(0, {101.1f, 190.7f}); break;
    case 12: feed.TouchEnd(0); break;
    case 20:
      feed.MoveMouse({12.5f, 30.1f});
      feed.PressMouseButton(0);
      break;
    case 21: feed.ReleaseMouseButton(0); break;
    case 30: feed.SetAxis("Horizontal", 0.3f); break;
    case 40: feed.SetAcceleration({0.1f, -0.2f, -0.97f}); break;
    case 60: feed.TapKey(engine::KeyCode::Escape); break;
  }
}

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A save with a value of every kind, a byte string that is not UTF-8 among them.
    for (const auto* dir : {&saveA, &saveB}) {
      auto store = engine::KeyValueStore::Open(dir->Path());
      ASSERT_NE(store, nullptr);
      store->SetInt("player_money", 1500);
      store->SetFloat("volume", 0.35f);
      store->SetString("save.tz", "{\"coins\":12}");
      // The s suffix builds a three-byte std::string; as a plain literal the value would end at
      // its leading NUL and arrive empty.
      store->SetString("bytes\xff", "\0\xfe\x80"s);
    }
  }

  // The name gives both output files, so recordings with different names do not overwrite each
  // other. Two seconds come to 120 frames, the count the tests expect.
  drivo::SessionOptions Recording(const TempDir& save, const std::string& name) {
    drivo::SessionOptions o;
    o.dataPath = engine::testing::DataPath();
    o.savePath = save.Path();
    o.seed = 7;
    o.seconds = 2;
    o.input = Play;
    o.recordPath = files.Path() / (name + ".jsonl");
    o.hashOutPath = files.Path() / (name + ".hashes");
    return o;
  }

  // Runs a recording whose calendar clock starts at a fixed time, so that its record's header is
  // the same in every run.
  static int Record(const drivo::SessionOptions& o) {
    // Set again before every run, because a session may replace the clock.
    play_test::FixCalendarClock();
    return drivo::RunSession(o);
  }
  // The clock is static state of GameTimer, so it is put back even after a failed assertion; later
  // tests would otherwise inherit the fixed time.
  void TearDown() override { GameTimer::SetClock({}); }

  // Leaves seed, save folder, run length and input script unset, since the record supplies the
  // seed, the stored values, the length and the input. An empty hashOut means no hash file is
  // asked for.
  drivo::SessionOptions Replay(const fs::path& record, const std::string& hashOut = {}) {
    drivo::SessionOptions o;
    o.dataPath = engine::testing::DataPath();
    o.replayPath = record;
    if (!hashOut.empty()) o.hashOutPath = files.Path() / hashOut;
    return o;
  }

  TempDir saveA, saveB, files;
};

TEST_F(ReplayTest, ARecordedSessionReplaysWithTheSameStateHashEveryFrame) {
  auto first = Recording(saveA, "first");
  ASSERT_EQ(Record(first), 0);
  // The program itself is a function of its inputs: a second recording is the same file.
  auto second = Recording(saveB, "second");
  // This run starts from saveB, which SetUp filled like saveA, so nothing the first run may have
  // stored can reach it.
  ASSERT_EQ(Record(second), 0);
  EXPECT_EQ(ReadText(first.recordPath), ReadText(second.recordPath));

  std::string why;
  auto record = drivo::SessionRecord::Read(first.recordPath, why);
  ASSERT_TRUE(record) << why;
  EXPECT_EQ(record->seed, 7);
  EXPECT_EQ(record->frames.size(), 120u);
  ASSERT_EQ(record->store.size(), 4u);
  // Stored values are expected in key order, not in the order SetUp wrote them: bytes,
  // player_money, save.tz, volume. That puts volume at index 3, and player_money at index 1, where
  // the next test edits it.
  EXPECT_EQ(record->store[0], (drivo::SessionRecord::StoredValue{"bytes\xff", "\0\xfe\x80"s}));
  EXPECT_EQ(record->store[3], (drivo::SessionRecord::StoredValue{"volume", 0.35f}));
  EXPECT_EQ(record->frames[2].input.events.size(), 1u);
  EXPECT_EQ(record->frames[19].input.events.size(), 2u);
  EXPECT_EQ(record->frames[29].input.axes.size(), 1u);
  EXPECT_TRUE(record->frames[39].input.acceleration);
  EXPECT_TRUE(record->frames[0].input.empty());
  std::vector<std::string> hashes = Lines(first.hashOutPath);
  ASSERT_EQ(hashes.size(), 120u);
  EXPECT_EQ(hashes[0], "1 " + record->frames[0].hash);

  engine::LogCapture log;
  EXPECT_EQ(drivo::RunSession(Replay(first.recordPath, "replay.hashes")), 0);
  EXPECT_TRUE(log.Contains("Replay matches the record over 120 frames"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  // Compares the hashes the replay wrote itself, so the match does not rest on its log line alone.
  EXPECT_EQ(Lines(files.Path() / "replay.hashes"), hashes);
  // The replay played on its own copy: the recorded save is as it was.
  auto store = engine::KeyValueStore::Open(saveA.Path());
  EXPECT_EQ(store->GetInt("player_money"), 1500);
}

TEST_F(ReplayTest, AReplayStopsAtTheFirstFrameWhoseStateDiffers) {
  auto recording = Recording(saveA, "base");
  ASSERT_EQ(Record(recording), 0);
  const std::vector<std::string> base = Lines(recording.recordPath);
  ASSERT_EQ(base.size(), 121u);  // the header and 120 frames

  using Edit = std::function<void(std::vector<std::string>&)>;
  auto editFrame = [](int frame, std::function<void(engine::Json&)> change) -> Edit {
    return [=](std::vector<std::string>& lines) {
      engine::Json j = engine::ParseJson(lines[frame]);
      change(j);
      lines[frame] = engine::DumpJson(j);
    };
  };
  // An edit to the input shows at the frame that held it, a changed stored value already at frame
  // 1. The two length cases mirror each other: cut to 101 lines, the record ends at frame 100 and
  // the replay runs past it; with a 122nd line, the replay ends at 120 and the record goes on.
  struct Case {
    const char* what;
    Edit edit;
    const char* expected;
  } cases[] = {
      {"the key press of frame 3 is lost", editFrame(3, [](engine::Json& j) { j.erase("input"); }),
       "Replay differs from the record at frame 3:"},
      {"the finger moves elsewhere", editFrame(11, [](engine::Json& j) { j["input"][0]["x"] = 5.0; }),
       "Replay differs from the record at frame 11:"},
      {"the axis is set further", editFrame(30, [](engine::Json& j) { j["input"][0]["value"] = 0.4; }),
       "Replay differs from the record at frame 30:"},
      {"a stored value differs",
       editFrame(0, [](engine::Json& j) { j["store"][1]["int"] = 1501; }),
       "Replay differs from the record at frame 1:"},
      {"the recorded state of frame 50 differs",
       editFrame(50, [](engine::Json& j) { j["hash"] = "0000000000000000"; }),
       "Replay differs from the record at frame 50:"},
      {"the record stops early", [](std::vector<std::string>& lines) { lines.resize(101); },
       "Replay goes on past the record's last frame 100"},
      {"the record goes on",
       [](std::vector<std::string>& lines) { lines.push_back(R"({"frame":121,"hash":"0123456789abcdef"})"); },
       "Replay ended at frame 120; the record goes on to frame 121"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = base;
    c.edit(lines);
    fs::path path = files.Path() / "edited.jsonl";
    WriteLines(path, lines);
    engine::LogCapture log;
    EXPECT_EQ(drivo::RunSession(Replay(path)), drivo::kReplayDiffers);
    // One error in all, and that one the expected line: the replay reports the first difference
    // and not the frames after it. The colon after the frame number keeps frame 3 from passing for
    // frame 30.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, c.expected), 1);
  }
}

TEST_F(ReplayTest, AMalformedRecordIsRefusedWithOneLine) {
  const std::string header = R"({"drivo":"record","version":1,"seed":0,"fps":60,"seconds":1,"store":[]})";
  struct Case {
    std::string text;
    const char* expected;
  } cases[] = {
      {"", "the file is empty"},
      {"not json\n", "line 1: not a JSON record"},
      {R"({"drivo":5,"version":1})", "line 1: not a drivo record"},
      {R"({"drivo":"record","version":2,"seed":0,"fps":60,"seconds":1,"store":[]})", "unknown record version"},
      {R"({"drivo":"record","version":1,"seed":"x","fps":60,"seconds":1,"store":[]})", "line 1: no seed"},
      {R"({"drivo":"record","version":1,"seed":0,"fps":0,"seconds":1,"store":[]})", "line 1: no frame rate"},
      {R"({"drivo":"record","version":1,"seed":0,"fps":60,"seconds":-1,"store":[]})", "line 1: no run length"},
      {R"({"drivo":"record","version":1,"seed":0,"fps":60,"seconds":1,"clock":"noon","store":[]})",
       "line 1: no calendar time"},
      {R"({"drivo":"record","version":1,"seed":0,"fps":60,"seconds":1,"store":[{"key":"k"}]})",
       "line 1: stored value 0 is malformed"},
      {R"({"drivo":"record","version":1,"seed":0,"fps":60,"seconds":1,"store":[{"keyBytes":"zz","int":1}]})",
       "line 1: stored value 0 is malformed"},
      {header + "\n" + R"({"frame":2,"hash":"0123456789abcdef"})", "line 2: expected frame 1"},
      {header + "\n" + R"({"frame":1,"hash":"short"})", "line 2: no hash"},
      {header + "\n" + R"({"frame":1,"hash":"0123456789abcdef","input":[{"event":"Jump","code":1}]})",
       "line 2: input 0: unknown event"},
      {header + "\n" + R"({"frame":1,"hash":"0123456789abcdef","input":[{"event":"TouchMove","code":1}]})",
       "line 2: input 0: no position"},
      {header + "\n" + R"({"frame":1,"hash":"0123456789abcdef","input":[{"tilt":[1,2]}]})",
       "line 2: input 0: malformed tilt"},
      {header + "\n" + R"({"frame":1,"hash":"0123456789abcdef","input":{}})", "line 2: the input is not a list"},
      {header + "\n" + R"({"frame":1,"hash":"0123456789abcdef","input":[{"sunAngle":"dusk"}]})",
       "line 2: input 0: malformed sun angle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    fs::path path = files.Path() / "bad.jsonl";
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // RunSession reads it. It is written raw, as WriteLines would end every line with a break and
    // several cases have none at the end.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    engine::LogCapture log;
    EXPECT_EQ(drivo::RunSession(Replay(path)), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, c.expected), 1);
  }
  engine::LogCapture log;
  EXPECT_EQ(drivo::RunSession(Replay(files.Path() / "missing.jsonl")), 1);
  EXPECT_TRUE(log.Contains("cannot be replayed: cannot open the file"));
}

// Adds nothing of its own; it gives the car a behaviour the test can switch off.
class Steering : public engine::Behaviour {};

TEST(StateHashTest, EveryPartOfTheStateChangesTheHash) {
  using Change = std::function<void(engine::GameObject& car, engine::KeyValueStore& store,
                                    std::vector<engine::LogEntry>& log)>;
  // One frame of a small world: a car with a wheel child and a behaviour, a store, a log line.
  auto hash = [](const Change& change) {
    // Every call builds its own folder, store and world, so no change to them carries over to the
    // next call. The folder is declared first and thus destroyed last, after the store in it.
    TempDir dir;
    auto store = engine::KeyValueStore::Open(dir.Path());
    engine::World world;
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->AddComponent<Steering>();
    engine::GameObject::Create("Wheel")->transform().SetParent(&car->transform(), false);
    car->transform().SetPosition({1, 2, 3});
    store->SetInt("player_money", 10);
    std::vector<engine::LogEntry> log = {{engine::LogType::Log, "Mission started"}};
    if (change) change(*car, *store, log);
    world.Step();
    return drivo::StateHash::Of(world, *store, log, {"Horizontal"});
  };
  const std::string base = hash(nullptr);
  // Without this the inequalities below would also hold for a hash that differs from run to run.
  EXPECT_EQ(hash(nullptr), base);
  // Some changes are deliberately slight: the car moves by 0.0001, which a float near 3 still
  // resolves, and the stored type case keeps the number 10 but turns the int into a float.
  struct Case {
    const char* what;
    Change change;
  } cases[] = {
      {"moved", [](auto& car, auto&, auto&) { car.transform().SetPosition({1, 2, 3.0001f}); }},
      {"turned", [](auto& car, auto&, auto&) { car.transform().SetRotation(engine::Quaternion::Euler(0, 1, 0)); }},
      {"scaled", [](auto& car, auto&, auto&) { car.transform().SetLocalScale({1, 1, 2}); }},
      {"child moved", [](auto& car, auto&, auto&) { car.transform().GetChild(0)->SetLocalPosition({0, 0, 1}); }},
      {"renamed", [](auto& car, auto&, auto&) { car.SetName("Car2"); }},
      {"retagged", [](auto& car, auto&, auto&) { car.SetTag("Player"); }},
      {"deactivated", [](auto& car, auto&, auto&) { car.SetActive(false); }},
      {"behaviour disabled", [](auto& car, auto&, auto&) { car.template GetComponent<Steering>()->SetEnabled(false); }},
      {"object added", [](auto&, auto&, auto&) { engine::GameObject::Create("Cone"); }},
      {"stored value", [](auto&, auto& store, auto&) { store.SetInt("player_money", 11); }},
      {"stored type", [](auto&, auto& store, auto&) { store.SetFloat("player_money", 10); }},
      {"stored key", [](auto&, auto& store, auto&) { store.SetString("settings", ""); }},
      {"log line", [](auto&, auto&, auto& log) { log[0].message = "Mission failed"; }},
      {"log level", [](auto&, auto&, auto& log) { log[0].type = engine::LogType::Warning; }},
      {"key held", [](auto&, auto&, auto&) { engine::Input::Feed().PressKey(engine::KeyCode::Space); }},
      {"finger down", [](auto&, auto&, auto&) { engine::Input::Feed().TouchBegin(1, {5, 5}); }},
      {"axis", [](auto&, auto&, auto&) { engine::Input::Feed().SetAxis("Horizontal", 1); }},
      {"tilt", [](auto&, auto&, auto&) { engine::Input::Feed().SetAcceleration({0, 0, 1}); }},
  };
  for (const auto& c : cases) EXPECT_NE(hash(c.change), base) << c.what;
}

TEST(ReplayOptionsTest, RecordAndReplayOptionsAreParsedAndConflictsRefused) {
  // A replay takes seed and stored values from its record, so --seed and --save are refused beside
  // --replay, while --data and --hash-out stay allowed.
  struct Case {
    std::vector<const char*> args;
    bool ok;
  } cases[] = {
      {{"drivo", "--record", "r.jsonl", "--seed", "3", "--hash-out", "h"}, true},
      {{"drivo", "--replay", "r.jsonl", "--data", "d", "--hash-out", "h"}, true},
      {{"drivo", "--record", "a", "--replay", "b"}, false},
      {{"drivo", "--replay", "r.jsonl", "--seed", "3"}, false},
      {{"drivo", "--replay", "r.jsonl", "--save", "s"}, false},
      {{"drivo", "--replay"}, false},
  };
  for (auto& c : cases) {
    drivo::SessionOptions o;
    std::string error;
    EXPECT_EQ(drivo::ParseOptions(static_cast<int>(c.args.size()), const_cast<char**>(c.args.data()), o, error), c.ok)
        << c.args[1] << " " << error;
    // Holds both ways: a refusal must give a reason, and a success must leave the text empty.
    EXPECT_EQ(error.empty(), c.ok);
  }
}

}  // namespace
