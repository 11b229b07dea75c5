#pragma once
// The car catalogue, the asset "Cars": every car's entry in catalogue order, with lookups by id,
// by availability and by rating.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "car_model/car_state.h"
#include "engine/assets/asset.h"

class CarSettings final : public engine::Asset {
 public:
  static constexpr const char* FILE_NAME = "Cars";
  /// The default spread of the rating search.
  static constexpr int WEIGHT_SPREAD = 30;
  /// Entries found by rating with their closest tier, in catalogue order.
  using CarTears = std::vector<std::pair<const CarState*, int>>;

  std::vector<CarState> cars;

  void Describe(engine::Fields& f) override;

  /// The catalogue, loaded from the resources on first use; null (asked again next time) when
  /// the resource is missing or not a catalogue.
  static CarSettings* Instance();
  /// The first entry with exactly this id; null for an empty or unknown id.
  static const CarState* FindCarById(std::string_view id);
  /// The first entry whose Available is true, or null.
  static const CarState* FindFirstAvailable();
  /// The lowest tier whose weight is closest to targetWeight; 0 for an empty list.
  static int FindCloserCarTear(const CarState& car, int targetWeight);
  /// Every car whose closest tier weighs strictly less than maxSpread away from targetWeight.
  static CarTears FindCarsByCloserWeight(int targetWeight, int maxSpread = WEIGHT_SPREAD);
  /// The same among the cars with these ids.
  static CarTears FindCarsByCloserWeight(std::span<const std::string> carIds, int targetWeight,
                                         int maxSpread = WEIGHT_SPREAD);
};
