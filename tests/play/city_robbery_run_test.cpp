// The demo city's jewellery robbery played by script from a first start, on seed 5: the world's
// pistol taken, the store's glass and both cases shot, the trunk opened, three jewels tapped,
// the escape place and the end zone reached; the run pays 3 × 500 doubled and leaves the alarm
// silent, and a second run from the same seed gives the same timeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "apps/drivo/play_session.h"
#include "core/game_timer.h"
#include "crime_missions/alarm_system.h"
#include "engine/assets/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/json.h"
#include "engine/testing/test_support.h"

namespace {

using engine::testing::TempDir;

// The default play's guided first start ends with this click, the player in the car by the kerb.
constexpr const char* kFirstStartDone = "TutorialCanvas/GameTutorial/Stage10/Dialog0/Next";
// One JSON array in pieces: the opening and closing brackets are their own literals, and each raw
// piece but the last ends with a comma, so that the joined text parses. A piece inserted or moved
// has to keep that comma pattern. The order of the steps matters as well: the pistol is picked up
// before the store is reached, and the glass is shot before the walk to the cases.
constexpr const char* kRobbery = "["
    // the tutorial done, back off the kerb and down the main street to the world's pistol
    R"({"wait": 3},
{"driveTo": [0, 60], "speed": -8, "within": 2, "timeout": 15},
{"driveTo": [-2.5, 30], "speed": 30, "within": 4, "timeout": 30},
{"driveTo": [-2.5, -30], "speed": 30, "within": 4, "timeout": 30},
{"driveTo": [-9, -38], "speed": 10, "within": 2, "timeout": 20},
{"tapThumb": "Exit", "timeout": 5},
{"wait": 1.5},
{"walkTo": "Pickups/PistolPickup", "within": 0.8, "timeout": 15},
{"tapThumb": "Pickups/PistolPickup", "timeout": 5},
{"walkTo": "car_priora(Clone)/EnterThumb", "within": 0.6, "timeout": 15},
{"tapThumb": "EnterThumb", "timeout": 5},
{"wait": 1.5},)"
    // up the main street to the store's start zone
    R"({"driveTo": [-11, -46], "speed": 10, "within": 3, "timeout": 20},
{"driveTo": [-3, -51], "speed": 10, "within": 3, "timeout": 20},
{"driveTo": [2.5, -38], "speed": 12, "within": 3, "timeout": 20},
{"driveTo": [-1.5, -24], "speed": 20, "within": 3, "timeout": 20},
{"driveTo": [-1.5, -3], "speed": 15, "within": 3, "timeout": 30},
{"driveTo": [2.5, 10], "speed": 15, "within": 3, "timeout": 30},
{"driveTo": [2.5, 96], "speed": 40, "within": 4, "timeout": 40},
{"driveTo": [2.5, 110], "speed": 10, "within": 3, "timeout": 20},
{"driveTo": [-3, 117], "speed": 8, "within": 2, "timeout": 20},
{"driveTo": [-3, 117], "speed": 8, "within": 2, "timeout": 20, "optional": true},
{"driveTo": [-12, 120], "speed": 8, "within": 2, "timeout": 20},
{"waitWidget": "JewelryCanvas/TriggerUI/Panel/Details", "timeout": 5},
{"click": "JewelryCanvas/TriggerUI/Panel/Details"},
{"waitWidget": "JewelryCanvas/EntryDialog/Panel/Enter/Accept", "timeout": 5},
{"click": "JewelryCanvas/EntryDialog/Panel/Enter/Accept"},
{"wait": 1},
{"driveTo": [-15, 109], "speed": 10, "within": 2, "timeout": 20},
{"tapThumb": "Exit", "timeout": 5},
{"wait": 1.5},
{"walkTo": "car_priora(Clone)/Chassis/Separated/Trunk/Thumb", "within": 1.2, "timeout": 15},
{"tapThumb": "Chassis/Separated/Trunk/Thumb", "timeout": 5},
{"walkTo": "Missions/JewelryRobbery/Route/Aim", "within": 0.5, "timeout": 15},
{"hold": "FPSCanvas/WeaponControls/Fire", "seconds": 0.6, "onto": "FPSCanvas/WeaponControls/Menu/Button1"},
{"aimAt": "Missions/JewelryRobbery/Store/MainGlass", "within": 1, "timeout": 3},
{"wait": 0.3},
{"tap": "FPSCanvas/WeaponControls/Fire"},
{"wait": 0.5},
{"aimAt": "Missions/JewelryRobbery/Store/CaseA", "within": 1, "timeout": 3},
{"wait": 0.3},
{"tap": "FPSCanvas/WeaponControls/Fire"},
{"aimAt": "Missions/JewelryRobbery/Store/CaseB", "within": 1, "timeout": 3},
{"wait": 0.3},
{"tap": "FPSCanvas/WeaponControls/Fire"},
{"wait": 0.5},
{"walkTo": "Missions/JewelryRobbery/Route/CaseA", "within": 0.4, "timeout": 15},
{"tapThumb": "Missions/JewelryRobbery/Store/CaseAJewels/Jewel1/Thumb", "timeout": 5},
{"tapThumb": "Missions/JewelryRobbery/Store/CaseAJewels/Jewel2/Thumb", "timeout": 5},
{"walkTo": "Missions/JewelryRobbery/Route/CaseB", "within": 0.4, "timeout": 15},
{"tapThumb": "Missions/JewelryRobbery/Store/CaseBJewels/Jewel3/Thumb", "timeout": 5},
{"walkTo": "Missions/JewelryRobbery/Route/Aim", "within": 0.8, "timeout": 15},
{"walkTo": "Missions/JewelryRobbery/Route/PastCar", "within": 0.8, "timeout": 15},
{"walkTo": "car_priora(Clone)/EnterThumb", "within": 0.6, "timeout": 15},
{"tapThumb": "EnterThumb", "timeout": 5},
{"wait": 1.5},)"
    // by the store's south side to the escape place in the west, round and back east to the end
    R"({"driveTo": [-16, 94], "speed": 12, "within": 3, "timeout": 20},
{"driveTo": [-24, 91], "speed": 12, "within": 3, "timeout": 20},
{"driveTo": [-40, 92], "speed": 20, "within": 3, "timeout": 20},
{"driveTo": [-46, 89], "speed": 12, "within": 3, "timeout": 20},
{"driveTo": [-38, 86.5], "speed": 12, "within": 3, "timeout": 20},
{"driveTo": [-16, 92], "speed": 20, "within": 2, "timeout": 20},
{"waitLine": "Mission ended", "timeout": 10},
{"wait": 3})"
    "]";

// What one run leaves behind for the test. The timeline is what two runs are compared by; the exit
// code and the alarm fields are checked on the first run, and the places are printed only if that
// run fails.
struct Played {
  // Stays -1 until the session returns, so a 0 can only come from a session that ended.
  int code = -1;
  // The log messages that start with '[', in the order they were logged.
  std::vector<std::string> timeline;
  // Sticky: once true it stays true, whereas alarmLast is overwritten on each frame that sees the
  // alarm.
  bool alarmRang = false;
  /// The alarm on the run's last frame in the city (-1: never seen).
  int alarmLast = -1;
  std::vector<std::string> where;  // the walking player's place each second, for a failing run
};

// Builds the script by cutting the default one after the first start and adding the robbery and a
// quit step. The file lies in the caller's folder, so that folder has to outlive every play of it.
std::filesystem::path Script(const std::filesystem::path& dir) {
  std::ifstream in(engine::testing::DataPath() / "scripts" / "default.json");
  engine::Json script = engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
  auto& steps = script["steps"];
  // Stops at the first step with this click. The key is tested before it is read, since steps of
  // other kinds have no "click".
  auto done = std::find_if(steps.begin(), steps.end(), [](const engine::Json& step) {
    return step.contains("click") && step["click"] == kFirstStartDone;
  });
  // An ASSERT would not compile in a function that returns a value, so the failure is only
  // recorded here and the next line guards the erase: end() + 1 would be out of range.
  EXPECT_NE(done, steps.end());
  // Erasing from done + 1 keeps the click itself, which closes the first start.
  if (done != steps.end()) steps.erase(done + 1, steps.end());
  for (const auto& step : engine::ParseJson(kRobbery)) steps.push_back(step);
  steps.push_back(engine::ParseJson(R"({"quit": true})"));
  const auto path = dir / "robbery.json";
  // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
  // closed before its path is returned.
  std::ofstream(path) << script.dump();
  return path;
}

// Runs the script once in a world of its own: a new save folder, the same seed and a clock that
// starts over, so that nothing carries over from one call to the next.
Played Play(const std::filesystem::path& script) {
  Played run;
  TempDir save;
  engine::LogCapture log;
  drivo::SessionOptions o;
  o.dataPath = engine::testing::DataPath();
  o.savePath = save.Path();
  o.seed = 5;
  o.seconds = 900;
  o.scriptPath = script;
  // Serves as a per-frame probe: it reads the scene and leaves the input feed alone. Holding run
  // by reference is sound because the session ends before this function returns.
  o.input = [&run](int frame, engine::InputFeed&) {
    // Outside the city nothing is written, so alarmLast keeps the value from the last frame there.
    if (engine::SceneManager::GetActiveScene().name != "play") return;
    auto* alarm = engine::GameObject::Find("Missions/JewelryRobbery/Store/Alarm");
    AlarmSystem* system = alarm ? alarm->GetComponent<AlarmSystem>() : nullptr;
    if (!system) return;
    run.alarmRang |= system->IsOn;
    run.alarmLast = system->IsOn ? 1 : 0;
    // One sample per 60 frames, labelled by the quotient: frame 120 gives "2: x, z". No sample is
    // taken while the player object is inactive.
    if (frame % 60 == 0)
      if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"); player && player->ActiveInHierarchy()) {
        const engine::Vector3 at = player->transform().Position();
        run.where.push_back(std::to_string(frame / 60) + ": " + std::to_string(at.x) + ", " + std::to_string(at.z));
      }
  };
  // Each reading is one second (10,000,000 ticks) after the one before, however much real time has
  // passed: the first adds 0 s, the third 2 s. Time thus depends on the number of readings, which
  // a repeated run has to match. The count lives in the lambda, so each play starts again from 0.
  GameTimer::SetClock([readings = 0LL]() mutable {
    return GameTimer::UNIX_EPOCH_TICKS + (1767225600LL + readings++) * 10000000;
  });
  run.code = drivo::RunSession(o);
  // The clock is set through a static call, so the counting one would otherwise stay in place
  // after this run.
  GameTimer::SetClock({});
  for (const auto& e : log.Entries())
    if (!e.message.empty() && e.message.front() == '[') run.timeline.push_back(e.message);
  return run;
}

// Matches any part of a line, so the text before and after the fragment is free to vary. The
// position in the timeline is not looked at.
bool Has(const Played& run, const std::string& text) {
  for (const auto& line : run.timeline)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(CityRobberyRunTest, TheScriptedRobberyPaysTheJewelsAndSilencesTheStoreTheSameTwice) {
  TempDir dir;
  const auto script = Script(dir.Path());
  const Played a = Play(script);
  // Ends the test if the session failed, as the checks below would only repeat that. The lambda
  // builds the list of places only when the assertion fails.
  ASSERT_EQ(a.code, 0) << [&] {
    std::string out;
    for (const auto& w : a.where) out += w + "\n";
    return out;
  }();
  for (const char* line : {"(tap the car's thumb Pickups/PistolPickup) done", "Mission started",
                           "(hold FPSCanvas/WeaponControls/Fire 0.6 s onto FPSCanvas/WeaponControls/Menu/Button1) done",
                           "(tap the car's thumb Missions/JewelryRobbery/Store/CaseBJewels/Jewel3/Thumb) done",
                           "Mission ended: SUCCESS (jewelry_robbery), reward 3000"})
    EXPECT_TRUE(Has(a, line)) << line;
  // Needed beside the next check: a final 0 alone would also come from an alarm that never rang,
  // and the initial -1 fails that check if the alarm was never seen.
  EXPECT_TRUE(a.alarmRang);
  EXPECT_EQ(a.alarmLast, 0);
  // Compares whole vectors, so a line added, lost, changed or moved in the second run fails the
  // test.
  EXPECT_EQ(Play(script).timeline, a.timeline);
}

}  // namespace
