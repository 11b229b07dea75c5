#pragma once
// What the outside world does to the device between frames: keys, fingers, the mouse, the
// tilt sensor and named axes. A play script or a test calls it; the input system takes the
// queued events at the start of the next frame, so "down" and "up" last exactly one frame.
#include <string>
#include <utility>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class InputFeed {
 public:
  struct Event {
    enum class Kind { KeyDown, KeyUp, TouchBegin, TouchMove, TouchEnd, TouchCancel, MouseDown, MouseUp, MouseMove };
    Kind kind;
    int code = 0;  // key, finger id or mouse button
    Vector2 position;
  };

  void PressKey(KeyCode key) { events_.push_back({Event::Kind::KeyDown, static_cast<int>(key), {}}); }
  void ReleaseKey(KeyCode key) { events_.push_back({Event::Kind::KeyUp, static_cast<int>(key), {}}); }
  /// Press and release within the same frame (a tap of the key).
  void TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
  }

  void TouchBegin(int fingerId, Vector2 position) { events_.push_back({Event::Kind::TouchBegin, fingerId, position}); }
  void TouchMove(int fingerId, Vector2 position) { events_.push_back({Event::Kind::TouchMove, fingerId, position}); }
  void TouchEnd(int fingerId) { events_.push_back({Event::Kind::TouchEnd, fingerId, {}}); }
  void TouchCancel(int fingerId) { events_.push_back({Event::Kind::TouchCancel, fingerId, {}}); }

  void MoveMouse(Vector2 position) { events_.push_back({Event::Kind::MouseMove, 0, position}); }
  void PressMouseButton(int button) { events_.push_back({Event::Kind::MouseDown, button, {}}); }
  void ReleaseMouseButton(int button) { events_.push_back({Event::Kind::MouseUp, button, {}}); }

  /// The tilt sensor's reading in g (x: left-right tilt), held until changed.
  void SetAcceleration(Vector3 acceleration) {
    acceleration_ = acceleration;
    accelerationChanged_ = true;
  }
  /// A named axis ("Horizontal", "Vertical"), held until changed; clamped to -1..1.
  void SetAxis(std::string name, float value);

  /// Hands the queued events to the frame (the input system calls this).
  std::vector<Event> TakeEvents() { return std::exchange(events_, {}); }
  bool TakeAcceleration(Vector3& out) {
    if (!accelerationChanged_) return false;
    accelerationChanged_ = false;
    out = acceleration_;
    return true;
  }
  std::vector<std::pair<std::string, float>> TakeAxes() { return std::exchange(axes_, {}); }

 private:
  std::vector<Event> events_;
  std::vector<std::pair<std::string, float>> axes_;
  Vector3 acceleration_;
  bool accelerationChanged_ = false;
};

}  // namespace engine
