#pragma once
// The device's input as game code reads it, for the current world. Without a world every
// query answers "nothing pressed".
#include <string>

#include "engine/input/input_feed.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace engine {

class Input {
 public:
  /// Where tests and play scripts push input; it takes effect at the start of the next frame.
  static InputFeed& Feed();

  static bool GetKey(KeyCode key);
  /// True during the one frame in which the key went down (or up).
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();

  /// Off: only the first finger down is seen (touchCount at most 1) until it lifts. On at start.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  static int touchCount();
  /// The finger at an index of this frame's touches; an out-of-range index logs and gives a
  /// default touch.
  static Touch GetTouch(int index);

  static Vector2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  /// The tilt sensor in g; (0, 0, -1) for a phone lying flat.
  static Vector3 acceleration();
  static float GetAxis(const std::string& name);
  static float GetAxisRaw(const std::string& name) { return GetAxis(name); }
};

}  // namespace engine
