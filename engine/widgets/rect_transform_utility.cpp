/*
 * Turns screen points into points on an element's plane and back, on one path for camera and
 * overlay canvases. The containment test builds on the other steps: a ray, its hit on the plane,
 * that hit in the element's space, then the bounds.
 */
#include "engine/widgets/rect_transform_utility.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, Vector2 screenPoint) {
  if (cam) return cam->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
  return Ray(Vector3(screenPoint.x, screenPoint.y, -100), Vector3::forward);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
  Ray ray = ScreenPointToRay(cam, screenPoint);
  Vector3 normal = rect.forward();
  float facing = Vector3::Dot(ray.direction, normal);
  // The ray is almost parallel to the plane here; dividing by so small a value would give a huge
  // or infinite distance.
  if (std::fabs(facing) < 1e-6f) return false;
  float along = Vector3::Dot(rect.position() - ray.origin, normal) / facing;
  // Written as a negation so that a NaN distance is refused along with a plane behind the ray's
  // origin.
  if (!(along >= 0)) return false;
  worldPoint = ray.origin + ray.direction * along;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
  Vector3 local = rect.InverseTransformPoint(world);
  localPoint = Vector2(local.x, local.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* cam) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
  Rect r = rect.rect();
  // Edges count as inside, so a point on the border shared by two touching rectangles is in both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
  if (!cam) return Vector2(worldPoint.x, worldPoint.y);
  Vector3 s = cam->WorldToScreenPoint(worldPoint);
  return Vector2(s.x, s.y);
}

}  // namespace engine
