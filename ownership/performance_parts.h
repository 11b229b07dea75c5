#pragma once
// The ten performance parts side by side: the category, its button, the tier list, the stored
// tier, the feature flag and the station's setter, so the actions and the screen walk one table.
#include <array>
#include <cstdint>
#include <vector>

#include "car_model/i_car_service_common.h"
#include "car_model/tuning_config.h"
#include "car_model/tuning_state.h"
#include "engine/object/ref.h"

class BaseConfig;
class CarServiceCategory;
class CarServiceCategoriesHolderCommon;
class CarServiceUIHolder;
class PerformanceButtonHolder;

/// The records of a list seen as items of the grid.
template <class T>
std::vector<BaseConfig*> ConfigItems(std::vector<T>& list) {
  std::vector<BaseConfig*> items;
  items.reserve(list.size());
  for (T& item : list) items.push_back(&item);
  return items;
}

struct PerformancePart {
  engine::Ref<CarServiceCategory> CarServiceCategoriesHolderCommon::*category;
  engine::Ref<PerformanceButtonHolder> CarServiceUIHolder::*button;
  std::vector<BaseConfig*> (*items)(TuningConfig&);
  std::int32_t TuningState::*tier;
  bool TuningConfig::*flag;
  void (ICarServiceCommon::*setter)(int);
};

/// In the holder's order: pistons, cylinders, clutch, gear box, exhaust, fuel system, air system,
/// turbo, brakes, weight reduction.
const std::array<PerformancePart, 10>& PerformanceParts();
