/*
 * Shows by the marking's colour whether the car is parked correctly, and fits the place to a
 * wanted size. SetState depends on the material that Awake takes from the renderer. A resize is
 * spread over frames: SetSizeAsync measures the bounds box, sets the scale, then hands
 * UpdateDependedObjects the factors by which the decoration moves.
 */
#include "missions/parking_point.h"

#include <cmath>

#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

using engine::Vector3;

void ParkingPoint::Describe(engine::Fields& f) {
  f("type", type);
  f("notReadyColor", notReadyColor);
  f("wrongDirectionColor", wrongDirectionColor);
  f("readyColor", readyColor);
  f("placeRenderer", placeRenderer);
  f("boundsRenderer", boundsRenderer);
  f("sideDependedObjects", sideDependedObjects);
  f("indirectDependedObjects", indirectDependedObjects);
}

void ParkingPoint::Awake() {
  if (placeRenderer) material.Reset(placeRenderer->material());
  if (boundsRenderer) boundsRenderer->gameObject().SetActive(false);
}

void ParkingPoint::SetState(bool isCarInPlace, bool rightDirection) {
  if (!material) return;
  // Direction matters just inside the place; outside it the colour is notReadyColor whatever
  // rightDirection says.
  const engine::Color& color =
      isCarInPlace && rightDirection ? readyColor : (isCarInPlace ? wrongDirectionColor : notReadyColor);
  material->SetColor(MATERIAL_COLOR, color);
}

engine::Bounds ParkingPoint::GetBounds() const { return boundsRenderer ? boundsRenderer->bounds() : engine::Bounds(); }

namespace {
// Wanted over measured; an axis that measures nothing keeps its scale.
float AxisScale(float wanted, float measured, const char* axis, const std::string& name) {
  // NaN fails the comparison, and an infinite measure would give scale 0, so both end at scale 1
  // like a zero.
  if (measured > 0 && std::isfinite(measured)) return wanted / measured;
  engine::Debug::LogWarning("Parking point {0} measures 0 along {1}: scale 1 kept", name, axis);
  return 1;
}
}  // namespace

engine::Routine ParkingPoint::SetSizeAsync(Vector3 size) {
  size_ = size;
  engine::Transform& self = transform();
  const engine::Quaternion rotation = self.Rotation();
  // World bounds are axis-aligned: a 3 x 5 place turned by 90 degrees would measure 5 x 3, so it
  // is measured unrotated.
  self.SetRotation(engine::Quaternion::identity);
  co_await engine::Wait::NextFrame();
  const Vector3 measured = GetBounds().size();
  self.SetRotation(rotation);
  co_await engine::Wait::NextFrame();
  const Vector3 s0 = self.LocalScale();
  const std::string& name = gameObject().Name();
  const Vector3 s1(AxisScale(size.x, measured.x, "x", name), AxisScale(size.y, measured.y, "y", name),
                   AxisScale(size.z, measured.z, "z", name));
  self.SetLocalScale(s1);
  // Midway between the old and new scale: going from 1 to 1.1 gives a factor of 1.05.
  co_await UpdateDependedObjects((s1 - s0) * 0.5f + s0);
}

engine::Routine ParkingPoint::UpdateDependedObjects(Vector3 distanceDiff) {
  const Vector3 position = transform().Position();
  const auto move = [&](const std::vector<engine::Ref<engine::Transform>>& list, const Vector3& factors) {
    for (const auto& entry : list) {
      if (!entry) {
        engine::Debug::LogWarning("Parking point {0} has NULL depended object!", gameObject().Name());
        continue;
      }
      UpdateDependedObject(*entry, position, factors);
    }
  };
  move(sideDependedObjects, Vector3(distanceDiff.x, 1, 1));
  co_await engine::Wait::NextFrame();
  move(indirectDependedObjects, Vector3(1, 1, distanceDiff.z));
  co_await engine::Wait::NextFrame();
}

void ParkingPoint::UpdateDependedObject(engine::Transform& target, const Vector3& selfPosition,
                                        const Vector3& distanceDiff) {
  const Vector3 forward = transform().Forward();
  const Vector3 right = transform().Right();
  const Vector3 offset = target.Position() - selfPosition;
  const float magnitude = offset.magnitude();
  // In radians, for cos and sin. An offset 3 right and 4 forward has magnitude 5, sine 0.6 and
  // cosine 0.8; factors x 1.05 and z 1 make it 3.15 right and 4 forward. A zero offset stays zero.
  const float angle = Vector3::SignedAngle(forward, offset, Vector3::up) * 0.017453292f;
  target.SetPosition(selfPosition + forward * (magnitude * std::cos(angle) * distanceDiff.z) +
                     right * (magnitude * std::sin(angle) * distanceDiff.x));
}
