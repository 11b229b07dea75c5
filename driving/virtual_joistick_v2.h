#pragma once
// The floating joystick of the player on foot: a touch brings base and stick under the finger,
// dragging moves the stick (and pulls the base along past the movement range), and onMove gets
// (horizontal, vertical, 0) in -1..1; letting go puts both back home and sends zero.
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/pointer_event_data.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class Camera;
}

enum class ControlMovementDirection { Horizontal = 1, Vertical = 2, Both = 3 };

class VirtualJoistickV2 final : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IDragHandler,
                                public engine::IPointerUpHandler {
 public:
  /// Canvas units the stick may leave the centre.
  float MovementRange = 50;
  /// The base follows a stick pulled past the range (with SnapsToFinger).
  bool MoveBase = true;
  /// A touch brings base and stick under the finger.
  bool SnapsToFinger = true;
  ControlMovementDirection JoystickMoveAxis = ControlMovementDirection::Both;
  /// Siblings that share the same anchored home position.
  engine::Ref<engine::RectTransform> JoystickBase;
  engine::Ref<engine::RectTransform> Stick;
  /// (horizontal, vertical, 0); bound in the scene to the on-foot move input.
  engine::SceneEvent<engine::Vector3> onMove;

  /// The base's anchored position at creation.
  engine::Vector2 initialPosition;
  /// The centre the stick is measured from (anchored).
  engine::Vector2 interminatedStickPosition;
  /// The press camera of the last press that had one.
  engine::Camera* CurrentEventCamera = nullptr;
  /// The stick's offset from the centre at the last drag.
  engine::Vector2 difference;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

  /// Hides (or shows) base and stick.
  void Hide(bool hide);
  /// Sends (horizontal, vertical, 0) to onMove.
  void OnMove(float vertical, float horizontal);

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
};
