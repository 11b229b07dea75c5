#pragma once
// Which panel of the service screen shows a category.
#include <cstdint>

enum class ServiceUIType : std::int32_t {
  DefaultCategory = 0,
  CarNumber = 1,
  Sliders = 2,
  BasicColor = 3,
  AlphaColor = 4,
  BasicCategory = 5,
  PerformanceCategory = 6,
  Paint = 7,
  Repair = 8,
};
