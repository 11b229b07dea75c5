#pragma once
// One sticker painted on a car body: where it sits, how it is turned and coloured, and its
// drawing order (lower priority draws first). The text and picture kinds add their own fields.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/reflect/fields.h"

class DecalData {
 public:
  std::int32_t priority = 0;
  engine::Vector3 pos;
  engine::Quaternion rot{0, 0, 0, 1};
  /// Transparent black in a new record, as every colour of the saved tuning.
  engine::Color color{0, 0, 0, 0};
  float angle = 0;
  engine::Vector3 scale;
  /// Also drawn mirrored on the other side of the car.
  bool mirror = false;
  std::int32_t categoryID = 0;

  DecalData() = default;
  DecalData(std::int32_t priority, const engine::Vector3& pos, const engine::Quaternion& rot,
            const engine::Color& color, float angle, const engine::Vector3& scale, bool mirror,
            std::int32_t categoryID);
  DecalData(const DecalData&) = default;
  DecalData& operator=(const DecalData&) = default;
  virtual ~DecalData() = default;

  virtual void Describe(engine::Fields& f);
  bool operator==(const DecalData&) const = default;

  /// Orders by priority, ascending; equal priorities compare equal (0).
  int CompareTo(const DecalData& other) const {
    return priority < other.priority ? -1 : (priority > other.priority ? 1 : 0);
  }
  /// Puts decals in drawing order; decals of equal priority keep their order (stable).
  template <class T>
  static void SortByPriority(std::vector<T>& decals) {
    std::stable_sort(decals.begin(), decals.end(), [](const auto& a, const auto& b) {
      return Deref(a).CompareTo(Deref(b)) < 0;
    });
  }
  /// Replaces non-finite numbers (a record from a peer or a damaged save) by a new decal's values.
  void SanitizeNumbers();

 private:
  static const DecalData& Deref(const DecalData& d) { return d; }
  static const DecalData& Deref(const DecalData* d) { return *d; }
  template <class P>
  static const DecalData& Deref(const std::unique_ptr<P>& d) {
    return *d;
  }
};
