#pragma once
// The on-screen gizmo over a decal being placed: a centre mark that follows the decal, a
// position handle that moves the painting finger over the body, a size handle on a line from the
// centre that scales the decal, and a rotation line that turns it. Handle drags become changes
// of the decal through the paint adapter; outside a handle drag the handles rest at their
// offsets around the centre.
#include <optional>

#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/physics/raycast_hit.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer_event_data.h"
#include "engine/widgets/rect_transform.h"
#include "ownership/drags.h"
#include "ownership/paint_adapter.h"
#include "ownership/paint_touch_screen.h"

class IDecalEditor;

class DragManager final : public engine::Behaviour {
 public:
  /// The painting finger the gizmo feeds to the painting package.
  static constexpr int TOUCH_ID = -2;
  static constexpr int PAINT_ID = -3;
  /// How far the position ray looks for the body.
  static constexpr float RAY_DISTANCE = 10;

  engine::Ref<engine::RectTransform> center;
  engine::Ref<engine::RectTransform> dragSize;
  engine::Ref<engine::RectTransform> dragPos;
  engine::Ref<engine::RectTransform> lineSize;
  engine::Ref<engine::RectTransform> lineRot;
  engine::Ref<PaintAdapter> adapter;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<PaintTouchScreen> paintTouchScreen;
  /// The paint editor (it receives the camera focus point).
  engine::Ref<engine::Behaviour> paintUI;
  /// Layers of the car's paintable body for the position ray.
  int carLayer = 0;

  void Describe(engine::Fields& f) override;
  /// Takes its own rectangle, the canvas's scale factor and the handles' rest layout.
  void Awake() override;
  /// Follows the decal on the screen and puts the handles back around the centre.
  void LateUpdate() override;

  /// The decal's world point; the station camera focuses it.
  void InitDragPos(const engine::Vector3& position);
  /// As above with the station camera; after `frames` frames the painting finger is put on the
  /// decal's screen point.
  void InitDragPos(const engine::Vector3& position, engine::Camera* camera, int frames);
  /// Moves the gizmo there without a finger (an opened decal draws its preview from its record).
  void ToPosition(const engine::Vector3& position, engine::Camera* camera);
  /// One step of a handle drag.
  void Doing(engine::PointerEventData& data);
  /// The end of a handle drag: after a position drag the decal's point becomes the last body
  /// point hit (kept when the ray never hit).
  void EndDoing();
  /// Casts the ray against the car's layers; the hit is kept.
  bool Raycast(const engine::Ray& ray);

  const engine::Vector3& WorldPos() const { return worldPos; }
  const engine::Vector2& ScreenPoint() const { return screenPoint; }
  /// The last body point the position ray hit, none before the first.
  const std::optional<engine::RaycastHit>& LastHit() const { return results; }
  float ScaleFactor() const { return scaleFactor; }
  engine::Camera* Camera() const { return camera.Get(); }
  IDecalEditor* Editor() const;

 private:
  Drags CurrentDrag() const;
  void RedrawSizeLine();
  /// The pointer's screen position in the gizmo's own coordinates.
  engine::Vector2 ToLocal(const engine::Vector2& screen) const;
  engine::Routine PutFinger(int frames);

  engine::Ref<engine::RectTransform> rect;
  float scaleFactor = 1;
  engine::Vector2 offsetDragPos;
  engine::Vector3 worldPos;
  engine::Vector2 screenPoint;
  engine::Vector2 offsetDragSize;
  engine::Quaternion offsetRot{0, 0, 0, 1};
  engine::Ref<engine::Camera> camera;
  std::optional<engine::RaycastHit> results;
  engine::RoutineHandle finger_;
};
