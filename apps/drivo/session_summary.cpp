/*
 * Reads the saved game back through the game's own readers and turns it into text lines in a fixed
 * order. StoredSummary closes and reloads the store first, so the lines show what was saved and
 * not what the session still held in memory, and closes it again at the end. The current car's id
 * is read early because the odometer, tuning and dents are looked up by it. Lists that turn out
 * empty print "none", so a line is never missing.
 */
#include "apps/drivo/session_summary.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "car_model/car_damage.h"
#include "car_model/car_settings.h"
#include "car_model/tuning_controller.h"
#include "car_model/vector_array_store.h"
#include "city/weapon_state.h"
#include "city/weapons_config.h"
#include "core/dynamic_object.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "core/string_extensions.h"
#include "driving/odometer.h"
#include "engine/log/format.h"
#include "engine/assets/resources.h"
#include "engine/platform/analytics.h"
#include "engine/platform/game_services.h"
#include "engine/reflect/json.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "ownership/garage_place.h"
#include "services/play/new_year_present_controller.h"
#include "services/timed_bonus_controller.h"
#include "services/twenty_min_bonus_controller.h"

namespace drivo {
namespace {

// A garage place's key is "{garage id}_{place id}" and its value a car id or the free mark.
bool IsPlace(std::string_view key, const std::string& value) {
  // The last underscore counts, since the garage id may contain others: "a_b_12" has the place id
  // "12". A key ending in an underscore must be refused here, because all_of below is true for an
  // empty range.
  const auto underscore = key.rfind('_');
  if (underscore == std::string_view::npos || underscore + 1 == key.size()) return false;
  if (!std::all_of(key.begin() + underscore + 1, key.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // Other stored strings may also have keys ending in a number, so the value must be the free mark
  // or a known car id too.
  return value == GaragePlace::CAR_NONE || CarSettings::FindCarById(value) != nullptr;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string list;
  // The separator goes before every item but the first.
  for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
  return list.empty() ? std::string("none") : list;
}

// Every analytics event the save folder's events file holds, counted by name.
std::string AnalyticsCounts() {
  std::map<std::string, int> counts;
  std::ifstream in(engine::LocalAnalytics::EventsFile());
  // If the file cannot be opened, the loop does not run and the result is "none".
  for (std::string line; std::getline(in, line);) {
    engine::Json event = engine::ParseJson(line);
    // Lines that do not parse, or have no event name as a string, are skipped without stopping the
    // count.
    if (!event.is_discarded() && event.is_object() && event.contains("event") && event["event"].is_string())
      ++counts[event["event"].get<std::string>()];
  }
  std::vector<std::string> items;
  // The map is ordered by name, so the same events give the same text whatever order they were
  // logged in.
  for (const auto& [name, n] : counts) items.push_back(engine::Format("{0} {1}", name, n));
  return Joined(items);
}

// What the player has earned at the game services, unlocked ones first.
std::string Achievements() {
  const engine::LocalGameServices& services = engine::LocalGameServices::Instance();
  std::vector<std::string> items = services.AllUnlocked();
  for (const auto& [id, steps] : services.AllSteps()) items.push_back(engine::Format("{0} {1} steps", id, steps));
  return Joined(items);
}

std::string Scores() {
  std::vector<std::string> items;
  for (const auto& [board, value] : engine::LocalGameServices::Instance().OwnBestScores())
    items.push_back(engine::Format("{0} {1}", board, value));
  return Joined(items);
}

}  // namespace

std::vector<std::string> StoredSummary() {
  // The readers are the game's own, and some keep their caches in a world.
  engine::World reader;
  // Closing and unloading must come before Load, or the readers could answer from values left in
  // memory.
  engine::KeyValueStore::CloseInstance();
  GameData::Unload();
  GameData::Load();
  std::vector<std::string> out;
  const std::string car = GameState::CurrentCar();
  out.push_back("Stored car: " + car);
  out.push_back(engine::Format("Stored in car: {0}", GameController::PlayerInCarSaved() ? 1 : 0));
  out.push_back(engine::Format("Stored coins: {0}", PlayerCoins::Coins()));
  out.push_back(engine::Format("Stored top speed: {0:0.0} km/h", GameController::MaxReachedSpeed()));
  // The key is the hash of the distance key with the car's id in it; a car with no stored distance
  // reads as 0.
  const float km = GameData::GetFloat(StringExtensions::GetStableHashString(engine::Format(Odometer::PASSED_DISTANCE_FORMAT, car)), 0);
  out.push_back(engine::Format("Stored odometer: {0:0.000} km", km));
  std::vector<std::pair<std::string, std::string>> places;
  // Every stored string is looked at, because places have no list of their own here. Keys arrive
  // as views and are copied, as they are kept past the call.
  GameData::StringValues().ForEach([&](std::string_view key, const std::string& value) {
    if (IsPlace(key, value)) places.emplace_back(std::string(key), value == GaragePlace::CAR_NONE ? "-" : value);
  });
  // Sorted as text, so the line does not depend on the store's order; "a_10" therefore comes
  // before "a_2".
  std::sort(places.begin(), places.end());
  std::string list;
  for (const auto& [key, value] : places) list += (list.empty() ? "" : ", ") + key + " " + value;
  out.push_back("Stored places: " + (list.empty() ? std::string("none") : list));
  // The current car's tuning as the service stations stored it.
  std::optional<TuningState> tuning;
  // The tuning is stored under the hash of the car's id. It is read only if that key exists, so a
  // car without one is reported as "none".
  if (GameData::HasKey(StringExtensions::GetStableHashString(car))) tuning = TuningController::GetTuningState(car);
  if (tuning)
    out.push_back(engine::Format("Stored tuning: turbo {0}, spoiler {1}, subwoofer {2}", tuning->turboTear,
                                 tuning->spoiler, tuning->subwoofer));
  else
    out.push_back("Stored tuning: none");
  // The speed cameras keep their best speeds under their own ids; the city names them so.
  std::vector<std::pair<std::string, float>> cameras;
  // Cameras are known by the key's prefix alone; any float whose key starts with it is listed.
  GameData::FloatValues().ForEach([&](std::string_view key, float value) {
    if (key.starts_with("speed_camera")) cameras.emplace_back(std::string(key), value);
  });
  std::sort(cameras.begin(), cameras.end());
  std::string best;
  for (const auto& [key, value] : cameras) best += (best.empty() ? "" : ", ") + engine::Format("{0} {1:0.0} km/h", key, value);
  out.push_back("Stored speed cameras: " + (best.empty() ? std::string("none") : best));
  const auto dents = VectorArrayStore::ReadVector3Array(engine::Format(CarDamage::POINTS_KEY, car));
  // The record keeps a fixed number of slots; a dent is a slot with a point in it.
  int dented = 0;
  // Without a stored array the count stays 0. With slots (0,0,0), (1,0,0) and (0,0,2) it is 2.
  if (dents)
    for (const engine::Vector3& p : *dents) dented += p != engine::Vector3::zero;
  out.push_back(engine::Format("Stored dents: {0}", dented));
  out.push_back(engine::Format("Stored crashed props: {0}", DynamicObject::TotalCrashed()));
  // The weapons the player owns for good (taken from the world or won).
  std::vector<std::string> owned;
  // If the config does not load, the list stays empty and the line says "none".
  if (const auto* weapons = engine::Resources::Load<WeaponsConfig>(WeaponsConfig::FILE_NAME))
    for (const WeaponState& weapon : weapons->weapons)
      if (weapon.Available()) owned.push_back(weapon.id);
  out.push_back("Stored weapons: " + (owned.empty() ? std::string("none") : Joined(owned)));
  out.push_back("Stored analytics events: " + AnalyticsCounts());
  out.push_back("Stored achievements: " + Achievements());
  out.push_back("Stored scores: " + Scores());
  out.push_back(engine::Format("Stored timed bonuses: daily {0} stage {1}, twenty-minute day {2} left {3}, present day {4}",
                               TimedBonusController::LastBonusTime(), TimedBonusController::BonusStage(),
                               TwentyMinBonusController::LastBonusDay(), TwentyMinBonusController::TimeBonus(),
                               NewYearPresentController::LastBonusDay()));
  // Leaves the store closed, as after the session; whoever reads it next must load it again. The
  // lines are strings of their own and stay valid.
  GameData::Unload();
  engine::KeyValueStore::CloseInstance();
  return out;
}

}  // namespace drivo
