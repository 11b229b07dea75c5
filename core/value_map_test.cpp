/*
 * Drives a ValueMap and a vector of optional slots through the same 20000 seeded steps, checking
 * what Set and Remove return on the way, then compares the full enumeration, the count and each
 * lookup. The model reuses freed slots last in, first out, and appends only when none is free, so
 * the map is held to that order too.
 */
#include "core/value_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Random sets, overwrites and removals (enough to compact the key buffer many times) against a
// plain model of the slot order: every key keeps its value and the enumeration order holds.
TEST(ValueMap, KeysSurviveRemovalsAndKeepTheSlotOrder) {
  ValueMap<std::string> map;
  std::vector<std::optional<std::pair<std::string, std::string>>> slots;  // the model
  std::vector<std::size_t> freed;
  std::mt19937 rng(11);
  // Keys vary in length but stay distinct: 45 gets 22 trailing letters, 46 gets none.
  auto key = [&](unsigned n) { return "key_" + std::to_string(n) + std::string(n % 23, 'k'); };
  auto find = [&](const std::string& k) -> std::optional<std::pair<std::string, std::string>>* {
    for (auto& s : slots)
      if (s && s->first == k) return &s;
    return nullptr;
  };
  for (int step = 0; step < 20000; ++step) {
    std::string k = key(rng() % 600);
    if (rng() % 3 == 0) {
      auto* s = find(k);
      EXPECT_EQ(map.Remove(k), s != nullptr);
      if (s) {
        freed.push_back(static_cast<std::size_t>(s - slots.data()));
        s->reset();
      }
    } else {
      std::string v = std::to_string(step);
      auto* s = find(k);
      EXPECT_EQ(map.Set(k, v), s == nullptr);
      if (s) {
        (*s)->second = v;
      } else if (!freed.empty()) {
        // After slots 2 and then 5 are freed, the next new key takes 5 and the one after it 2.
        slots[freed.back()] = std::pair(k, v);
        freed.pop_back();
      } else {
        slots.emplace_back(std::pair(k, v));
      }
    }
  }
  std::vector<std::pair<std::string, std::string>> expected, listed;
  for (auto& s : slots)
    if (s) expected.push_back(*s);
  map.ForEach([&](std::string_view k, const std::string& v) { listed.emplace_back(std::string(k), v); });
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(map.Count(), expected.size());
  for (const auto& [k, v] : expected) {
    // Stops the test here, before a null result would be dereferenced below.
    ASSERT_NE(map.Find(k), nullptr) << k;
    EXPECT_EQ(*map.Find(k), v);
  }
}

}  // namespace
