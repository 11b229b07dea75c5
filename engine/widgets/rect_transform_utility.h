#pragma once
// Conversions between screen points and interface rectangles. The camera is the one that shows
// the rectangle's canvas; for a screen-space overlay canvas it is null, and a screen point is then
// a world point of the canvas (pixels, z = 0), looked at straight along +z.
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  /// The ray through a screen point: the camera's, or along +z from 100 units before the screen.
  static Ray ScreenPointToRay(const Camera* cam, Vector2 screenPoint);
  /// Where the ray through the screen point meets the rectangle's plane; false (and the point
  /// unchanged) when it runs beside or away from it.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* cam,
                                                 Vector3& worldPoint);
  /// The same point in the rectangle's own space (origin at its pivot, canvas units).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* cam,
                                                 Vector2& localPoint);
  /// Whether the screen point falls inside the rectangle.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* cam);
  /// The screen point of a world point: the camera's, or its x and y without one.
  static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
};

}  // namespace engine
