/*
 * Measures a car's chase distance when the component wakes and copies it, with the height, to the
 * scene's camera on request.
 */
#include "driving/vexa_camera_config.h"

#include "driving/vexa_camera.h"
#include "driving/vexa_get_bounds.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

void Vexa_CameraConfig::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("automatic", automatic);
  f("distance", distance);
  f("height", height);
}

void Vexa_CameraConfig::Awake() { RefreshCameraConfig(); }

void Vexa_CameraConfig::RefreshCameraConfig() {
  if (!automatic) return;
  // Measured unrotated, so a car parked at an angle gets the distance of its own length.
  const engine::Quaternion rotation = transform().Rotation();
  transform().SetRotation(engine::Quaternion::identity);
  combinedBounds = Vexa_GetBounds::GetBounds(transform());
  distance = Vexa_GetBounds::MaxBoundsExtern(transform()) * 1.2f;
  // Height is not measured, only raised: 0.5 becomes 1, while 2 stays 2.
  if (height < 1) height = 1;
  // Both measurements read the transform, so the rotation may return only after them.
  transform().SetRotation(rotation);
}

void Vexa_CameraConfig::SetCameraSettings() {
  auto* camera = gameObject().world().FindObjectOfType<Vexa_Camera>();
  if (!camera) return;
  camera->TPSDistance = distance;
  camera->TPSHeight = height;
}
