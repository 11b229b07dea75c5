/*
 * Pairs a text key with a typed value and describes both to the engine's reflection under the same
 * two names for every value type; the small structs at the end fix that type.
 */
#pragma once
// One key/value entry of the saved-game record's lists.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/reflect/fields.h"

template <class T>
struct Value {
  std::string key;
  // The braces make a default entry's number 0 instead of leaving it uninitialized.
  T value{};

  Value() = default;
  Value(std::string key, T value) : key(std::move(key)), value(std::move(value)) {}
  bool operator==(const Value&) const = default;

  void Describe(engine::Fields& f) {
    f("key", key);
    f("value", value);
  }
};

// A distinct type rather than an alias; the using line brings in the key-and-value constructor,
// which a derived struct does not get by itself.
struct IntValue : Value<std::int32_t> {
  using Value::Value;
};
struct FloatValue : Value<float> {
  using Value::Value;
};
struct StringValue : Value<std::string> {
  using Value::Value;
};
struct LongValue : Value<std::int64_t> {
  using Value::Value;
};
