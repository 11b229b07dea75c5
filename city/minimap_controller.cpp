/*
 * Follows a target once a frame: its world position is offset, scaled and laid flat into a picture
 * point, which then places either the player's marker or the picture itself. The marker is turned
 * in both modes, and the same point can feed a drawn path.
 */
#include "city/minimap_controller.h"

#include "city/minimap_path_graphic.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

void MinimapController::Start() {
  if (minimapRect)
    if (auto* image = minimapRect->GetComponent<engine::Image>()) {
      image->preserveAspect = true;
      image->SetVerticesDirty();
    }
}

// The offset is added in world axes, so its z shifts the picture's y. With scaleFactor 2 and no
// offset, (10, 3, 20) becomes (20, 40, 6).
engine::Vector3 MinimapController::MapPoint() const {
  const engine::Vector3 p = target ? target->Position() : engine::Vector3();
  const engine::Vector3 w = positionOffset + p * scaleFactor;
  // The ground plane becomes the picture plane.
  return {w.x, w.z, w.y};
}

void MinimapController::LateUpdate() {
  if (!target || !minimapRect) return;
  const engine::Vector3 point = MapPoint();
  engine::RectTransform* moved = nullptr;
  // Both modes use the point with its sign unchanged, so the picture's direction of travel depends
  // on scaleFactor's sign.
  if (mapType == MapType::STATIC_MAP)
    moved = positionRect.Get();
  else if (mapType == MapType::DYNAMIC_MAP)
    moved = minimapRect.Get();
  else
    return;
  if (moved) {
    // The element's place in its parent; the Transform keeps the height part too.
    moved->anchoredPosition = engine::Vector2(point.x, point.y);
    moved->transform().SetLocalPosition(point);
  }
  if (positionRect)
    positionRect->transform().SetLocalRotation(
        engine::Quaternion::Euler(0, 0, -(target->EulerAngles().y + rotationOffset.y)));
  if (drawPath && pathGraphic) pathGraphic->DrawPoint(point);
}

void MinimapController::Describe(engine::Fields& f) {
  f("target", target);
  f("mapType", mapType);
  f("minimapRect", minimapRect);
  f("positionRect", positionRect);
  f("rotationOffset", rotationOffset);
  f("positionOffset", positionOffset);
  f("scaleFactor", scaleFactor);
  f("drawPath", drawPath);
  f("pathGraphic", pathGraphic);
}
