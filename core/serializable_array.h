#pragma once
// A list kept as a JSON record {"array":[...]}, the stored form of list values.
#include <utility>
#include <vector>

#include "engine/reflect/fields.h"

template <class T>
struct SerializableArray {
  std::vector<T> array;

  SerializableArray() = default;
  explicit SerializableArray(std::vector<T> array) : array(std::move(array)) {}

  void Describe(engine::Fields& f) { f("array", array); }
};
