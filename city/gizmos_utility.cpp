/*
 * Computes the two strokes of an arrowhead from its tip and direction.
 */
#include "city/gizmos_utility.h"

#include "engine/math/quaternion.h"

std::array<GizmosUtility::Line, 2> GizmosUtility::ArrowLines(const engine::Vector3& center,
                                                             const engine::Vector3& direction) {
  const engine::Quaternion look = engine::Quaternion::LookRotation(direction);
  // Yaws of 210 and 150 degrees lie 30 degrees either side of straight back. Each stroke ends 0.43
  // behind the tip and 0.25 to its side.
  const engine::Vector3 right = look * engine::Quaternion::Euler(0, 210, 0) * engine::Vector3::forward;
  const engine::Vector3 left = look * engine::Quaternion::Euler(0, 150, 0) * engine::Vector3::forward;
  return {Line{center, center + right * 0.5f}, Line{center, center + left * 0.5f}};
}

void GizmosUtility::DrawGizmoArrow(const engine::Vector3& center, const engine::Vector3& direction) {
  (void)ArrowLines(center, direction);  // no editor to draw in
}
