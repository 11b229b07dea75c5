/*
 * Turns a JSON text asset into car groups and answers lookups on them. The first instance() call
 * in a world hands the asset's text to Parse and stores the result, so later calls work from
 * memory. A missing asset or unparsable text leaves no groups; GetForCar then returns null for
 * every id, which callers must handle.
 */
#include "missions/parking_mission_config.h"

#include <algorithm>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/runtime/world_local.h"
#include "engine/store/json_utility.h"

namespace {
// The world's configuration once read.
struct LoadedConfig {
  std::unique_ptr<ParkingMissionConfig> config;
};
}  // namespace

ParkingMissionConfig ParkingMissionConfig::Parse(std::string_view text) {
  if (auto parsed = engine::JsonUtility::FromJson<ParkingMissionConfig>(text)) return std::move(*parsed);
  engine::Debug::LogError("Cannot parse parking missions config {0}", RESOURCE_NAME);
  return {};
}

ParkingMissionConfig& ParkingMissionConfig::instance() {
  auto& loaded = engine::WorldLocal<LoadedConfig>();
  // A failed load is stored as well, so its error is logged once per world and the load is not
  // tried again.
  if (!loaded.config) {
    const auto* asset = engine::Resources::Load<engine::TextAsset>(RESOURCE_NAME);
    if (asset) {
      loaded.config = std::make_unique<ParkingMissionConfig>(Parse(asset->text));
    } else {
      engine::Debug::LogError("Cannot find parking missions config {0}", RESOURCE_NAME);
      loaded.config = std::make_unique<ParkingMissionConfig>();
    }
  }
  return *loaded.config;
}

// The result points into configs, so changing that vector can leave it dangling.
const ParkingMissionConfig::Config* ParkingMissionConfig::GetForCar(const std::string& carId) const {
  for (const Config& group : configs)
    if (std::find(group.cars.begin(), group.cars.end(), carId) != group.cars.end()) return &group;
  return nullptr;
}

namespace {
// Component-wise largest of one size over every group.
engine::Vector2 Largest(const std::vector<ParkingMissionConfig::Config>& configs,
                        engine::Vector2 ParkingMissionConfig::Config::*size) {
  engine::Vector2 largest;
  for (const auto& group : configs) {
    // Each axis is compared separately, so the result may match no single group: {3, 9} and {2.5,
    // 10} give {3, 10}.
    largest.x = std::max(largest.x, (group.*size).x);
    largest.y = std::max(largest.y, (group.*size).y);
  }
  return largest;
}
}  // namespace

engine::Vector2 ParkingMissionConfig::LargestPointSizeWithTrailer() const {
  return Largest(configs, &Config::pointSizeWithTrailer);
}

engine::Vector2 ParkingMissionConfig::LargestPointSizeWithLargeTrailer() const {
  return Largest(configs, &Config::pointSizeWithLargeTrailer);
}
