#pragma once
// Drives an interface tree by object path, as a player's taps would: tests and play scripts
// call these. Each finds the object with GameObject::Find, checks that the pointer can reach it
// (active, canvas and raycaster enabled, canvas groups blocking raycasts) and that the control
// is interactable, and returns false with one log line otherwise.
#include <string>
#include <string_view>

#include "engine/math/vector2.h"

namespace engine {

class GameObject;

class Widgets {
 public:
  /// Clicks the Button on the object.
  static bool Click(std::string_view path);
  /// Sets the Toggle on the object (as taps until it has that state).
  static bool SetToggle(std::string_view path, bool on);
  static bool SetSlider(std::string_view path, float value);
  static bool SelectOption(std::string_view path, int index);
  /// Types the text into the InputField on the object and ends the edit.
  static bool EnterText(std::string_view path, const std::string& text);
  /// A tap: pointer down, up and click to the handlers on the object (or its nearest parent that
  /// has them).
  static bool Tap(std::string_view path, Vector2 position = {});
  /// A drag in `steps` equal moves: begin drag, drag events, end drag.
  static bool Drag(std::string_view path, Vector2 from, Vector2 to, int steps = 4);

  /// The reachable object at a path, or null (logged).
  static GameObject* Reach(std::string_view path);
};

}  // namespace engine
