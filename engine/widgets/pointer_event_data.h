#pragma once
// What a pointer event carries, and the hooks a component implements to receive them.
#include "engine/math/vector2.h"

namespace engine {

class Camera;
class GameObject;

struct PointerEventData {
  int pointerId = 0;
  /// Screen position now, at the press, and the movement since the last event.
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  /// 0 left, 1 right, 2 middle.
  int button = 0;
  int clickCount = 1;
  bool dragging = false;
  /// The object that received the press, once pressed.
  GameObject* pointerPress = nullptr;
  /// The object a held pointer has crossed onto and is over now, or null.
  GameObject* pointerEnter = nullptr;
  /// The camera of the canvas that took the press and of the one the pointer entered; null for a
  /// screen-space overlay canvas, whose screen points need no camera.
  Camera* pressEventCamera = nullptr;
  Camera* enterEventCamera = nullptr;
  /// Set by a handler to stop the event going further.
  bool used = false;
  void Use() { used = true; }
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
/// Told when a held pointer crosses onto the object.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
/// Told when a held pointer leaves the object (it is released off it, or moved away).
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
