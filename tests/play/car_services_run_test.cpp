// The shipped default script on the city's car services: the car gets dirty on the dirt track,
// is washed for coins and comes out clean; a second run on the same save starts with the dirt
// and the fuel the save holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/drivo/play_session.h"
#include "car_model/dirt_controller.h"
#include "core/game_data.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "core/string_extensions.h"
#include "driving/gasoline.h"
#include "engine/assets/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"

namespace {

using engine::testing::TempDir;

struct Played {
  int code = -1;
  std::vector<std::string> log;
  float firstDirt = -1, firstFuel = -1;  // the player's car on the first frame in it
  float maxDirt = 0;
  bool cleanAfterDirty = false;  // dirt 0 again after it had reached 1
  bool paidWash = false;  // the coins fell by the wash's price in one frame
};

Played Play(const std::filesystem::path& save, float seconds) {
  Played run;
  engine::LogCapture log;
  drivo::SessionOptions o;
  o.dataPath = engine::testing::DataPath();
  o.savePath = save;
  o.seconds = seconds;
  o.scriptPath = o.dataPath / "scripts" / "default.json";
  int coins = -1;
  o.input = [&](int, engine::InputFeed&) {
    if (engine::SceneManager::GetActiveScene().name != "play") return;
    GameController* driver = GameController::Instance();
    if (!driver || !driver->CurrentCar || !driver->IsPlayerInCar()) return;
    auto* dirt = driver->CurrentCar.gameObject->GetComponent<DirtController>();
    auto* fuel = driver->CurrentCar.gameObject->GetComponent<Gasoline>();
    if (!dirt || !fuel) return;
    if (run.firstDirt < 0) {
      run.firstDirt = dirt->Dirtiness();
      run.firstFuel = fuel->gasoline;
    }
    run.maxDirt = std::max(run.maxDirt, dirt->Dirtiness());
    if (run.maxDirt == 1 && dirt->Dirtiness() == 0) run.cleanAfterDirty = true;
    const int now = PlayerCoins::Coins();
    if (coins >= 0 && coins - now == 2000) run.paidWash = true;
    coins = now;
  };
  run.code = drivo::RunSession(o);
  for (const auto& e : log.Entries()) run.log.push_back(e.message);
  return run;
}

int Count(const Played& run, const std::string& text) {
  return static_cast<int>(std::count_if(run.log.begin(), run.log.end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

std::string Key(const char* format, const char* car) {
  return StringExtensions::GetStableHashString(engine::Format(format, car));
}

TEST(CarServicesRunTest, TheCarGetsDirtyIsWashedCleanAndTheNextRunKeepsDirtAndFuel) {
  TempDir save;
  const Played a = Play(save.Path(), 650);
  ASSERT_EQ(a.code, 0);
  EXPECT_EQ(a.firstDirt, 0);
  EXPECT_EQ(a.maxDirt, 1) << "the dirt track";
  EXPECT_EQ(Count(a, "Car wash: washing car_priora(Clone) (dirt 1)"), 1);
  EXPECT_EQ(Count(a, "Car wash: car_priora(Clone) clean"), 1);
  EXPECT_TRUE(a.paidWash);
  EXPECT_TRUE(a.cleanAfterDirty);

  // The save holds the car's dirt (the city's grass soils it again after the wash); left with
  // other values there, the next run starts with exactly those.
  auto store = engine::KeyValueStore::Open(save.Path());
  ASSERT_NE(store, nullptr);
  GameData record = GameData::FromJson(store->GetString(GameData::FILE_NAME));
  const std::string dirtKey = Key(DirtController::DIRT_FORMAT, "car_priora");
  const std::string fuelKey = Gasoline::GasolineKey("car_priora");
  EXPECT_GE(record.FindFloat(dirtKey, -1), 0);
  int set = 0;
  for (auto& v : record.floats) {
    if (v.key == dirtKey) v.value = 0.4f, ++set;
    if (v.key == fuelKey) v.value = 0.3f, ++set;
  }
  if (set < 2) record.floats.push_back({fuelKey, 0.3f});
  record.lastSave += 600LL * 10000000;  // later than the cloud copy
  store->SetString(GameData::FILE_NAME, GameData::ToJson(record));
  store.reset();

  // (its first frames in the car are all it needs)
  const Played b = Play(save.Path(), 60);
  ASSERT_EQ(b.code, 0);
  EXPECT_FLOAT_EQ(b.firstDirt, 0.4f);
  EXPECT_NEAR(b.firstFuel, 0.3f, 1e-4f);  // the engine has just started
}

}  // namespace
