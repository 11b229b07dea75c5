/*
 * Multiplies the distance fade of the base class by a factor for the angle to the camera.
 */
#include "core/directional_lens_flare.h"

#include "core/static_camera.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/object/transform.h"

float DirectionalLensFlare::GetFlareBrightness() {
  const float dot = engine::Vector3::Dot(transform().Forward(), StaticCamera::Direction());
  // A dot of -0.75 gives a factor of 0.5.
  return DistanceLensFlare::GetFlareBrightness() * engine::Mathf::Clamp01(engine::Mathf::InverseLerp(MAX_DOT, -1, dot));
}
