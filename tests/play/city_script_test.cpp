// The shipped default script on the city, as scripts/run plays it: a second run on a save starts
// where the first left the player (in the car at its place, with its distance and the top speed
// kept, undamaged) and races the circuit against the stored best lap; two fresh runs with one
// seed give the same timeline and stored game; another seed plays through too. Each test plays
// at most two runs, so the three run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "apps/drivo/play_session.h"
#include "car_model/car_damage.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/scenes/game_controller.h"
#include "driving/odometer.h"
#include "engine/assets/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"
#include "ownership/car_manager_v2.h"
#include "ownership/garage_place.h"
#include "core/game_timer.h"

namespace {

using engine::testing::TempDir;

// What the play scene showed on its first frame with the driver and its car.
struct Start {
  bool seen = false, inCar = false;
  float fromPlace = -1, km = -1, damage = -1, topSpeed = -1;
};

struct Played {
  int code = -1;
  std::vector<std::string> timeline;  // the "[12.50 s] ..." lines, the lake's, props' and road post's reports
  std::vector<std::string> race;      // the circuit race's own log lines
  std::string record;                 // the stored game, save times taken out
  Start start;
  /// The most the player's car was dented during the run.
  float maxDamage = 0;
};

// The calendar moves on a second at every reading, from the first run's day plus `days`: a save
// made after the cloud copy is later than it, as on a phone, and the same run reads the same
// times.
Played Play(const std::filesystem::path& save, int seed, int days = 0) {
  Played run;
  engine::LogCapture log;
  drivo::SessionOptions o;
  o.dataPath = engine::testing::DataPath();
  o.savePath = save;
  o.seed = seed;
  o.seconds = 1700;
  o.scriptPath = o.dataPath / "scripts" / "default.json";
  o.input = [&run](int, engine::InputFeed&) {
    if (engine::SceneManager::GetActiveScene().name != "play") return;
    GameController* driver = GameController::Instance();
    if (!driver || !driver->CurrentCar) return;
    if (auto* damage = driver->CurrentCar.gameObject->GetComponent<CarDamage>())
      run.maxDamage = std::max(run.maxDamage, damage->DamageValue());
    if (run.start.seen) return;
    run.start.seen = true;
    run.start.inCar = driver->IsPlayerInCar();
    run.start.topSpeed = GameController::MaxReachedSpeed();
    if (GaragePlace* place = engine::World::Current().FindObjectOfType<CarManagerV2>()->FindPlaceOf(GameState::CurrentCar()))
      run.start.fromPlace = (driver->CurrentCar.transform->Position() - place->transform().Position()).magnitude();
    if (auto* odometer = driver->CurrentCar.gameObject->GetComponent<Odometer>()) run.start.km = odometer->mDistancePassed;
    if (auto* damage = driver->CurrentCar.gameObject->GetComponent<CarDamage>()) run.start.damage = damage->DamageValue();
  };
  GameTimer::SetClock([days, readings = 0LL]() mutable {
    return GameTimer::UNIX_EPOCH_TICKS + (1767225600LL + days * 86400LL + readings++) * 10000000;
  });
  run.code = drivo::RunSession(o);
  GameTimer::SetClock({});
  for (const auto& e : log.Entries())
    if (!e.message.empty() && (e.message.front() == '[' || e.message.rfind("Lake: ", 0) == 0 ||
                               e.message.rfind("Props: ", 0) == 0 || e.message.rfind("Police post ", 0) == 0))
      run.timeline.push_back(e.message);
    else if (e.message.find("Mission [RaceCircuit1] : ") != std::string::npos) run.race.push_back(e.message);
  auto store = engine::KeyValueStore::Open(save);
  if (store) {
    run.record = std::regex_replace(store->GetString(GameData::FILE_NAME), std::regex(R"re("(lastSave|firstLaunch)":-?\d+)re"), "");
  }
  return run;
}

bool Has(const Played& run, const std::string& text) {
  for (const auto& line : run.timeline)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

int Count(const Played& run, const std::string& text) {
  return static_cast<int>(std::count_if(run.timeline.begin(), run.timeline.end(),
                                        [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// The crashed props the run's summary stored.
int StoredCrashedProps(const Played& run) {
  int stored = 0;
  for (const auto& line : run.timeline)
    if (auto at = line.find("Stored crashed props: "); at != std::string::npos) stored = std::stoi(line.substr(at + 22));
  return stored;
}

bool RaceHas(const Played& run, const std::string& text) {
  return std::any_of(run.race.begin(), run.race.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(CityScriptTest, TheDefaultScriptPlaysTheCityAndItsSaveStartsTheNextRunInTheCar) {
  TempDir first;
  const Played a = Play(first.Path(), 0);
  ASSERT_EQ(a.code, 0);
  for (const char* step : {"(walk to GarageFree/Place1/DriverSide within 0.3 m) done",
                           "(tap the car's thumb EnterThumb) done", "Player got in the car",
                           "(drive to (14, -63) at 36 km/h within 1 m) done stopped against something",
                           "(tap the car's thumb Exit) done", "Player got out of the car",
                           "(set the sun's angle to 5) done",
                           "(click PauseCanvas/DeathScreen/Continue) done", "Scene \"main_menu\" loaded",
                           "Show room showroom: badge 4", "Car card: car_sedan, for coins",
                           "Bought car_sedan (for 15000 coins)", "Driven off in car_sedan: \"player_car\" \"car_sedan\"",
                           "Stored car: car_sedan", "Stored in car: 1",
                           "Stored places: garage_free_0 car_priora, garage_free_1 car_sedan",
                           "Stored tuning: turbo 1, spoiler 0, subwoofer 1",
                           "Service station PaintService: chasis_mat_1 applied to car_sedan",
                           "Service station PaintService: paint_1 applied to car_sedan",
                           "Mission ended: SUCCESS (shooting_gallery)", "Stored weapons: pistol",
                           "Lights on", "Lights off", "playing, audio state WITH_SUB",
                           "City limits: 0 cars, 0 pedestrians", "Arrested: speed_limit_reached",
                           "Police post PolicePost: fine 100 paid", "Mission ended: SUCCESS (police_car_accident)"})
    EXPECT_TRUE(Has(a, step)) << step;
  EXPECT_FALSE(Has(a, "skipped: no reachable object at PauseCanvas/DeathScreen/Continue"));
  // Each station's purchase takes its price off the balance.
  for (const auto& [station, price] : {std::pair{"CarService: turbo_1", 2000}, std::pair{"SoundService: subwoofer_1", 2000}}) {
    const std::regex applied(std::string("Service station ") + station + R"re( applied to car_sedan, coins (\d+) -> (\d+))re");
    std::smatch m;
    bool seen = false;
    for (const auto& line : a.timeline)
      if (std::regex_search(line, m, applied)) {
        seen = true;
        EXPECT_EQ(std::stoi(m[1]) - std::stoi(m[2]), price) << line;
      }
    EXPECT_TRUE(seen) << station;
  }
  // The rim's run takes its coin and passes the speed camera fast enough to be paid.
  const std::regex pass(R"re(Speed camera "speed_camera_rim" passed at (\d+) km/h: best (\d+) km/h, coins (\d+))re");
  auto passSpeed = [&](const Played& run) {
    std::smatch m;
    for (const auto& line : run.timeline)
      if (std::regex_search(line, m, pass)) return std::stoi(m[1]);
    return 0;
  };
  EXPECT_GE(passSpeed(a), 100);
  EXPECT_TRUE(Has(a, "Picked up \"Coin"));
  // The first start: on foot beside the car, which stands in its place.
  EXPECT_TRUE(a.start.seen);
  EXPECT_FALSE(a.start.inCar);
  EXPECT_LT(a.start.fromPlace, 0.5f);
  // The notice answered "on", the wall dented the car (the menu's show car, made offline,
  // clears the stored dents again, so the summary has none).
  EXPECT_GT(a.maxDamage, 1.0f);
  EXPECT_TRUE(Has(a, "Stored dents: 0"));

  // Driving out of the garage the car knocks the route's bin over with its effect (a first run's
  // tour may knock other props over before it, and the bin again once it stands back up), the
  // count is stored, and the lake reports its boats every 10 s in the city.
  EXPECT_GE(Count(a, "Prop \"Bin01\" knocked over (2 effects out), TotalCrashed "), 1);
  const int firstStored = StoredCrashedProps(a);
  EXPECT_GE(firstStored, 1);
  EXPECT_GE(Count(a, "Lake: boat ("), 3);

  // The next run on the first save: in the car at its place from the start, the distance and
  // the top speed as stored, the car without dents.
  auto stored = [&](const std::string& prefix) {
    for (const auto& line : a.timeline)
      if (auto at = line.find(prefix); at != std::string::npos) return line.substr(at + prefix.size());
    return std::string();
  };
  const Played c = Play(first.Path(), 0, 1);
  ASSERT_EQ(c.code, 0);
  EXPECT_TRUE(c.start.inCar);
  EXPECT_LT(c.start.fromPlace, 0.5f);
  EXPECT_EQ(engine::Format("{0:0.000} km", c.start.km), stored("Stored odometer: "));
  EXPECT_GT(c.start.km, 0.0f);
  EXPECT_EQ(c.start.damage, 0.0f);
  EXPECT_TRUE(Has(c, "(walk to GarageFree/Place1/DriverSide within 0.3 m) skipped: the player is in a car"));
  EXPECT_EQ(engine::Format("{0:0.0} km/h", c.start.topSpeed), stored("Stored top speed: "));
  EXPECT_GT(c.start.topSpeed, 30.0f);
  // The first run's menu turned the traffic off and, at its end, up to two cars and walkers.
  EXPECT_TRUE(Has(c, "City limits: 2 cars, 2 pedestrians"));
  // The coins and the camera's best speed of the first run are still there, and grow.
  auto number = [](const Played& run, const std::string& prefix) {
    for (const auto& line : run.timeline)
      if (auto at = line.find(prefix); at != std::string::npos) return std::stof(line.substr(at + prefix.size()));
    return -1.0f;
  };
  // The next run drives the car bought in the first from its own place (its card reading owned
  // is the show-room test's). The coins it had are kept.
  EXPECT_GE(number(c, "Stored coins: "), number(a, "Stored coins: "));
  EXPECT_GE(number(c, "Stored speed cameras: speed_camera_rim "), number(a, "Stored speed cameras: speed_camera_rim "));
  EXPECT_GE(number(a, "Stored speed cameras: speed_camera_rim "), 100.0f);

  // The circuit race: grid place, countdown, waypoints, two timed laps with places, the result
  // with place and coins, the own car back.
  for (const char* line : {"Best lap 0.000 s", "Grid place ", "Countdown 3", "Countdown 1", "Go", "Waypoint changed 12",
                           "Lap changed 1", "Lap changed 2", "Own car back"})
    EXPECT_TRUE(RaceHas(a, line)) << line;
  EXPECT_TRUE(RaceHas(a, "Finish SUCCESS") || RaceHas(a, "Finish FAILURE"));
  const std::regex lap(R"re(Lap time (\d+\.\d+) s, best (\d+\.\d+) s, place (\d))re");
  const std::regex result(R"re(Result (SUCCESS|FAILURE): place (\d) of 4, coins (\d+))re");
  float best = 0;
  std::string bestText;
  int results = 0;
  for (const auto& line : a.race) {
    std::smatch m;
    if (std::regex_search(line, m, lap)) best = std::stof(m[2]), bestText = m[2];
    results += std::regex_search(line, m, result);
  }
  EXPECT_GT(best, 0.0f);
  EXPECT_EQ(results, 1);
  // The next run drives its car from the garage to the circuit, whose panel starts from the best
  // lap the first run stored, and races it to a result.
  EXPECT_TRUE(RaceHas(c, "Best lap " + bestText + " s")) << bestText;
  EXPECT_TRUE(RaceHas(c, "Own car back"));
  EXPECT_TRUE(std::any_of(c.race.begin(), c.race.end(),
                          [&](const std::string& line) { return std::regex_search(line, result); }));

  // A prop knocked over in the next run (its car starts elsewhere and may miss the bin) is counted
  // on from the stored total, which is kept.
  const std::string knocked = "knocked over (2 effects out), TotalCrashed ";
  for (const auto& line : c.timeline) {
    if (auto at = line.find(knocked); at != std::string::npos) {
      EXPECT_GT(std::stoi(line.substr(at + knocked.size())), firstStored) << line;
    }
  }
  EXPECT_GE(StoredCrashedProps(c), firstStored);
}

TEST(CityScriptTest, OneSeedOnFreshSavesGivesOneRunDownToTheStoredGame) {
  TempDir first, again;
  const Played a = Play(first.Path(), 0);
  const Played b = Play(again.Path(), 0);
  ASSERT_EQ(a.code, 0);
  ASSERT_EQ(b.code, 0);
  EXPECT_EQ(a.timeline, b.timeline);
  EXPECT_EQ(a.record, b.record) << "but its save times";
  EXPECT_FALSE(a.record.empty());
}

TEST(CityScriptTest, AnotherSeedStillPlaysThroughTheRace) {
  TempDir other;
  const Played d = Play(other.Path(), 1);
  ASSERT_EQ(d.code, 0);
  EXPECT_TRUE(Has(d, "Script default.json done"));
  EXPECT_TRUE(RaceHas(d, "Lap changed 2"));
  EXPECT_TRUE(RaceHas(d, "Own car back"));
}

}  // namespace
