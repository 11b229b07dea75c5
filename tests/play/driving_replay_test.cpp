// Record and replay of a session where the state follows the input: a car on the test ground
// driven by the stick axes and a key, crates dropped at random spots, the progress saved every
// second. Played on a copy of the shipped data folder whose first scene is that ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/drivo/play_session.h"
#include "apps/drivo/session_record.h"
#include "apps/drivo/state_hash.h"
#include "core/game_data.h"
#include "core/game_timer.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_registry.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"
#include "tests/play/play_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::TempDir;

// The player's hands: gas, steering, the handbrake key, and the brake.
class ReplayTestDriver : public engine::Behaviour {
 public:
  void Start() override {
    car_ = GetComponent<Vexa_CarControllerV3>();
    if (car_) Vexa_CarControllerV3::SetEngineRunning(*car_, true);
    nextDrop_ = 0.5f;
    nextSave_ = 1;
  }
  void Update() override {
    if (!car_) return;
    float stick = engine::Input::GetAxis("Vertical");
    car_->gasInput = std::max(stick, 0.0f);
    car_->brakeInput = std::max(-stick, 0.0f);
    car_->steerInput = engine::Input::GetAxis("Horizontal");
    car_->handbrakeInput = engine::Input::GetKey(engine::KeyCode::Space) ? 1.0f : 0.0f;
    float now = engine::Time::time();
    if (now >= nextDrop_) {
      nextDrop_ += 0.5f;
      // A crate falls at a random spot ahead of the car: gameplay rolls placing bodies.
      engine::Vector3 at = transform().Position() + transform().Forward() * engine::Random::Range(6.0f, 14.0f) +
                           engine::Vector3(engine::Random::Range(-3.0f, 3.0f), 3, 0);
      engine::GameObject* crate = engine::GameObject::Create("Crate");
      crate->transform().SetPosition(at);
      crate->AddComponent<engine::BoxCollider>().size = {0.6f, 0.6f, 0.6f};
      crate->AddComponent<engine::Rigidbody>();
      GameData::SetInt("crates", GameData::GetInt("crates") + 1);
      engine::Debug::Log("Crate {0} dropped", GameData::GetInt("crates"));
    }
    if (now >= nextSave_) {
      nextSave_ += 1;
      GameData::SetFloat("odometer", engine::Vector3::Distance(transform().Position(), engine::Vector3::zero));
      GameData::Save();
    }
  }

 private:
  engine::Ref<Vexa_CarControllerV3> car_;
  float nextDrop_ = 0;
  float nextSave_ = 0;
};

constexpr int kFrames = 240;  // four seconds at 60 frames a second
constexpr int kChangedFrame = 100;
using play_test::Lines;
using play_test::WriteLines;

// What the test sees of a run, frame by frame: the state hash after each frame without the
// named axes (the input the run feeds besides them is the same in every run here), and where
// the car is.
struct Trace {
  std::vector<std::string> world;
  std::vector<engine::Vector3> car;
  int crates = 0;
};

class DrivingReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TypeRegistry::Global().Register<ReplayTestDriver>("ReplayTestDriver");
    // The shipped data, with the test ground as the first scene and a driven car on it.
    fs::copy(engine::testing::DataPath(), data.Path(), fs::copy_options::recursive);
    data.Write("scenes/scenes.json", R"({"scenes": ["vehicle_test_ground"]})");
    std::ifstream in(data.Path() / "scenes" / "vehicle_test_ground.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    engine::Json scene = engine::ParseJson(text.str());
    ASSERT_TRUE(scene.is_object());
    scene["objects"].push_back(engine::ParseJson(R"({
      "prefab": "prefabs/cars/car_sedan", "name": "Player Car", "position": [0, 0.6, 0],
      "overrides": {".:Vexa_EnterExitCar": {"isPlayerIn": true}},
      "components": [{"type": "ReplayTestDriver"}]})"));
    data.Write("scenes/vehicle_test_ground.json", engine::DumpJson(scene));
  }
  void TearDown() override { GameTimer::SetClock({}); }

  // Settles, drives off, swerves with the handbrake pulled, brakes. At kChangedFrame the gas is
  // set to `gasThen` for that frame only (1 as elsewhere in the base run).
  static void Drive(int frame, engine::InputFeed& feed, float gasThen) {
    switch (frame) {
      case 30: feed.SetAxis("Vertical", 1); break;
      case 90: feed.SetAxis("Horizontal", 0.6f); break;
      case kChangedFrame: feed.SetAxis("Vertical", gasThen); break;
      case kChangedFrame + 1: feed.SetAxis("Vertical", 1); break;
      case 150:
        feed.SetAxis("Horizontal", -0.4f);
        feed.PressKey(engine::KeyCode::Space);
        break;
      case 165: feed.ReleaseKey(engine::KeyCode::Space); break;
      case 200: feed.SetAxis("Vertical", -1); break;
    }
  }

  drivo::SessionOptions Options(Trace& trace) {
    drivo::SessionOptions o;
    o.dataPath = data.Path();
    o.seconds = kFrames / 60.0f;
    o.input = [&trace](int frame, engine::InputFeed&) {
      // Before frame n the world shows frame n - 1.
      if (frame == 1) return;
      engine::World& w = engine::World::Current();
      trace.world.push_back(drivo::StateHash::Of(w, engine::KeyValueStore::Instance(), {}, {}));
      auto* car = w.FindObjectOfType<Vexa_CarControllerV3>();
      trace.car.push_back(car ? car->transform().Position() : engine::Vector3::zero);
      trace.crates = static_cast<int>(w.FindObjectsOfType<engine::Rigidbody>().size()) - 1;
    };
    return o;
  }

  // Records a run from an empty save; the calendar clock starts at the same time for each.
  drivo::SessionOptions Record(const std::string& name, Trace& trace, float gasThen = 1, int seed = 7) {
    drivo::SessionOptions o = Options(trace);
    o.savePath = saves.Path() / name;
    fs::create_directories(o.savePath);
    o.seed = seed;
    o.recordPath = files.Path() / (name + ".jsonl");
    auto observe = o.input;
    o.input = [observe, gasThen](int frame, engine::InputFeed& feed) {
      observe(frame, feed);
      Drive(frame, feed, gasThen);
    };
    play_test::FixCalendarClock();
    EXPECT_EQ(drivo::RunSession(o), 0);
    return o;
  }

  int Replay(const fs::path& record, Trace& trace) {
    drivo::SessionOptions o = Options(trace);
    o.replayPath = record;
    return drivo::RunSession(o);
  }

  TempDir data, saves, files;
};

TEST_F(DrivingReplayTest, ADrivenRunReplaysStateForStateAndASecondSessionStartsClean) {
  engine::LogCapture log;
  Trace base;
  auto recording = Record("base", base);
  ASSERT_EQ(log.Count(engine::LogType::Error), 0);
  ASSERT_EQ(base.world.size(), static_cast<size_t>(kFrames - 1));

  // The run is not still: the car drove and turned, crates fell, the store took saves.
  EXPECT_GT(engine::Vector3::Distance(base.car.front(), base.car.back()), 10.0f);
  EXPECT_GT(std::abs(base.car.back().x - base.car.front().x), 1.0f);
  int moving = 0;
  for (size_t i = 1; i < base.car.size(); ++i) moving += base.car[i] != base.car[i - 1];
  EXPECT_GT(moving, kFrames / 2);
  EXPECT_GE(base.crates, 6);
  auto saved = engine::KeyValueStore::Open(recording.savePath);
  ASSERT_NE(saved, nullptr);
  EXPECT_NE(saved->GetString(GameData::FILE_NAME).find("odometer"), std::string::npos);
  saved.reset();

  // The same inputs in a second session of this process make the same file: nothing of the
  // first (its saved-game record, its assets) reaches the second.
  Trace again;
  auto second = Record("again", again);
  EXPECT_EQ(Lines(recording.recordPath), Lines(second.recordPath));
  EXPECT_EQ(again.world, base.world);

  // The replay goes through the same states, bit for bit, frame for frame.
  Trace replayed;
  log.Clear();
  EXPECT_EQ(Replay(recording.recordPath, replayed), 0);
  EXPECT_TRUE(log.Contains("Replay matches the record over 240 frames"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_EQ(replayed.world, base.world);
}

TEST_F(DrivingReplayTest, AChangedInputIsCaughtThroughWhatTheCarDid) {
  Trace base, lifted;
  auto recording = Record("base", base);
  // The gas lifted for one frame: the input differs at that frame only...
  auto changed = Record("lifted", lifted, 0);
  const std::vector<std::string> baseLines = Lines(recording.recordPath), liftedLines = Lines(changed.recordPath);
  ASSERT_EQ(baseLines.size(), static_cast<size_t>(kFrames + 1));
  ASSERT_EQ(liftedLines.size(), baseLines.size());
  for (int f = 1; f <= kFrames; ++f) {
    auto input = [](const std::string& line) { return engine::ParseJson(line).value("input", engine::Json()); };
    if (f == kChangedFrame)
      EXPECT_NE(input(baseLines[f]), input(liftedLines[f]));
    else
      EXPECT_EQ(input(baseLines[f]), input(liftedLines[f])) << "frame " << f;
  }
  // ...and the states drift apart soon after it through what the car did.
  // trace.world[i] is the state after frame i + 1.
  auto firstDiffering = std::mismatch(base.world.begin(), base.world.end(), lifted.world.begin()).first;
  ASSERT_NE(firstDiffering, base.world.end());
  const int diverged = static_cast<int>(firstDiffering - base.world.begin()) + 1;
  EXPECT_GE(diverged, kChangedFrame);
  EXPECT_LT(diverged, kChangedFrame + 30);
  EXPECT_NE(lifted.car.back(), base.car.back());

  // The replay catches it through the state, not the input: the base record is fed the lifted
  // gas at that frame, with that frame's hash taken from the run that saw that input, so the
  // input a frame saw is the same as the record's at every frame; it stops where the states
  // drift apart.
  std::vector<std::string> edited = baseLines;
  edited[kChangedFrame] = liftedLines[kChangedFrame];
  fs::path editedPath = files.Path() / "edited.jsonl";
  WriteLines(editedPath, edited);
  Trace caught;
  engine::LogCapture log;
  EXPECT_EQ(Replay(editedPath, caught), drivo::kReplayDiffers);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  const int stop = std::max(diverged, kChangedFrame + 1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Replay differs from the record at frame " + std::to_string(stop) + ":"), 1)
      << "the states drift apart after frame " << diverged;
}

TEST_F(DrivingReplayTest, TheSeedPlacesTheCrates) {
  Trace base, reseeded;
  Record("base", base);
  Record("reseeded", reseeded, 1, 8);
  // The same until the first crate falls (half a second), then apart.
  ASSERT_EQ(base.world.size(), reseeded.world.size());
  auto firstDiffering = std::mismatch(base.world.begin(), base.world.end(), reseeded.world.begin()).first;
  EXPECT_EQ(firstDiffering - base.world.begin() + 1, 30);
}

}  // namespace
