#pragma once
// The per-car parking configuration: groups of catalogue cars, each with the coins added to a
// parking reward and the place sizes for the car with a trailer and with a large trailer. Read
// once from "MissionContent/Parking/missions_config" on first use and kept for the world.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/reflect/fields.h"

class ParkingMissionConfig {
 public:
  static constexpr const char* RESOURCE_NAME = "MissionContent/Parking/missions_config";

  /// One group of cars.
  struct Config {
    /// Shown as the category in the enter dialog.
    std::string name;
    /// Catalogue car ids.
    std::vector<std::string> cars;
    /// Coins added to the reward for cars of the group.
    int additionalReward = 0;
    /// Width (x) and length (y) of a place for the car with a trailer, before the offset.
    engine::Vector2 pointSizeWithTrailer;
    /// The same with a large trailer.
    engine::Vector2 pointSizeWithLargeTrailer;

    void Describe(engine::Fields& f) {
      f("name", name);
      f("cars", cars);
      f("additionalReward", additionalReward);
      f("pointSizeWithTrailer", pointSizeWithTrailer);
      f("pointSizeWithLargeTrailer", pointSizeWithLargeTrailer);
    }
  };

  /// The groups, in order.
  std::vector<Config> configs;

  void Describe(engine::Fields& f) { f("configs", configs); }

  /// The world's configuration, read from the resources on first use (empty, logged, when the
  /// resource is missing or does not parse).
  static ParkingMissionConfig& instance();
  /// Parses a configuration text; empty, logged, when it does not parse.
  static ParkingMissionConfig Parse(std::string_view text);

  /// The first group whose cars hold the id, or null.
  const Config* GetForCar(const std::string& carId) const;
  /// The largest trailer place sizes of all groups (what a car outside every group gets).
  engine::Vector2 LargestPointSizeWithTrailer() const;
  engine::Vector2 LargestPointSizeWithLargeTrailer() const;
};
