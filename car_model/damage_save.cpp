/*
 * Keeps dents in two parallel arrays of fixed length, where one index names a point and its push.
 * Every reset refills both to MAX_POINTS, which the slot loops and the float conversion rely on
 * when they index without checks.
 */
#include "car_model/damage_save.h"

#include <algorithm>

namespace {
const engine::Vector3 kZero(0, 0, 0);
}  // namespace

DamageSave DamageSave::NewSave() {
  DamageSave save;
  save.collisionPoint.assign(MAX_POINTS, kZero);
  save.forceWithCos.assign(MAX_POINTS, kZero);
  return save;
}

void DamageSave::ClearSave() {
  collisionPoint.assign(MAX_POINTS, kZero);
  forceWithCos.assign(MAX_POINTS, kZero);
}

void DamageSave::Copy(const std::vector<engine::Vector3>& points, const std::vector<engine::Vector3>& forces) {
  // Clearing comes first, so the arguments must not be this record's own arrays: they would be
  // zeroed before the copy.
  ClearSave();
  std::copy_n(points.begin(), std::min<std::size_t>(points.size(), MAX_POINTS), collisionPoint.begin());
  std::copy_n(forces.begin(), std::min<std::size_t>(forces.size(), MAX_POINTS), forceWithCos.begin());
}

bool DamageSave::IsUsed(int slot) const { return collisionPoint[slot] != kZero; }

bool DamageSave::AddPoint(const engine::Vector3& point, const engine::Vector3& push, float limit) {
  constexpr float kMinSqr = MIN_DISTANCE * MIN_DISTANCE;
  // Near points merge first, so a full record still takes a hit beside an existing dent.
  for (int i = 0; i < MAX_POINTS; ++i) {
    if (!IsUsed(i)) continue;
    if ((point - collisionPoint[i]).sqrMagnitude() < kMinSqr) {
      // The limit is tested before adding, so the sum may pass it once: at limit 0.3, a push of
      // length 0.25 can grow by 0.1 to 0.35 and then stops.
      if (forceWithCos[i].magnitude() < limit) forceWithCos[i] += push;
      return true;
    }
  }
  for (int i = 0; i < MAX_POINTS; ++i) {
    if (IsUsed(i)) continue;
    collisionPoint[i] = point;
    forceWithCos[i] = push;
    return true;
  }
  return false;
}

std::vector<float> DamageSave::ToFloat() const {
  std::vector<float> floats;
  floats.reserve(FLOAT_COUNT);
  for (const auto* list : {&collisionPoint, &forceWithCos}) {
    for (const engine::Vector3& v : *list) {
      floats.push_back(v.x);
      floats.push_back(v.y);
      floats.push_back(v.z);
    }
  }
  return floats;
}

void DamageSave::FromFloat(const std::vector<float>& floats) {
  ClearSave();
  // Integer division drops an incomplete last vector: 7 floats give 2 vectors, and a full 120 give
  // 40, of which 0 to 19 are points and 20 to 39 are pushes.
  const int count = std::min<int>(static_cast<int>(floats.size()), FLOAT_COUNT) / 3;
  for (int i = 0; i < count; ++i) {
    const engine::Vector3 v(floats[3 * i], floats[3 * i + 1], floats[3 * i + 2]);
    if (i < MAX_POINTS) collisionPoint[i] = v;
    else forceWithCos[i - MAX_POINTS] = v;
  }
}
