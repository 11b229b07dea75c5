/*
 * Fills, lists and repairs the fields shared by every sticker kind. Repair works on a whole field
 * at a time, taking the replacement from a default-constructed decal.
 */
#include "car_model/decal_data.h"

#include <cmath>

DecalData::DecalData(std::int32_t priority, const engine::Vector3& pos, const engine::Quaternion& rot,
                     const engine::Color& color, float angle, const engine::Vector3& scale, bool mirror,
                     std::int32_t categoryID)
    : priority(priority), pos(pos), rot(rot), color(color), angle(angle), scale(scale), mirror(mirror),
      categoryID(categoryID) {}

void DecalData::Describe(engine::Fields& f) {
  f("priority", priority);
  f("pos", pos);
  f("rot", rot);
  f("color", color);
  f("angle", angle);
  f("scale", scale);
  f("mirror", mirror);
  f("categoryID", categoryID);
}

namespace {
bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// One bad component replaces its whole field: a NaN in color.a alone resets the colour to (0, 0,
// 0, 0), and one in rot.x gives (0, 0, 0, 1). Finite values stay as they are, however large, and
// the integers and the flag are left alone.
void DecalData::SanitizeNumbers() {
  const DecalData fresh;
  if (!Finite(pos)) pos = fresh.pos;
  if (!Finite(scale)) scale = fresh.scale;
  if (!std::isfinite(rot.x) || !std::isfinite(rot.y) || !std::isfinite(rot.z) || !std::isfinite(rot.w))
    rot = fresh.rot;
  if (!std::isfinite(color.r) || !std::isfinite(color.g) || !std::isfinite(color.b) || !std::isfinite(color.a))
    color = fresh.color;
  if (!std::isfinite(angle)) angle = fresh.angle;
}
