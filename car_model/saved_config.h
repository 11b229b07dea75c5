#pragma once
// The stored form of one category's unlocked tuning options of a car.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/fields.h"

struct SavedConfig {
  std::string category;
  std::vector<std::int32_t> parts;

  void Describe(engine::Fields& f) {
    f("category", category);
    f("parts", parts);
  }
};
