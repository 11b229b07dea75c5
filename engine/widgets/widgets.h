#pragma once
// Drives an interface tree by object path, as a player's taps would: tests and play scripts
// call these. Each finds the object with Find (GameObject::Find, and "Name[n]" for the n-th of
// same-named siblings), checks that the pointer can reach it
// (active, canvas and raycaster enabled, canvas groups blocking raycasts) and that the control
// is interactable, and returns false with one log line otherwise. Events go to every enabled
// handler on the object, or on its nearest parent that has one, as they bubble up. The events
// carry the camera of the object's canvas (none for an overlay canvas).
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

  /// A held press: pointer down now, kept (one per path, per world) until Release.
  ///
  /// Order of a held press's events: down; exit and enter as it crosses other widgets (Enter,
  /// Leave); at Release end drag, exit of its own object when it can no longer be reached, up,
  /// then the click when it is still over its own object (up always comes before click), and last
  /// the exit of a widget it had crossed onto, as a lifted finger leaves what it was over.
  static bool Press(std::string_view path, Vector2 position = {});
  /// Moves a held press: begin drag on its first move, then a drag event.
  static bool Move(std::string_view path, Vector2 position);
  /// The held pointer leaves the object: pointer exit now; its release will not click.
  static bool Exit(std::string_view path);
  /// The held press at pressPath crosses onto the object at widgetPath: pointer exit to what it
  /// was over (its own object, which then gets no click, or the widget it crossed onto before),
  /// then pointer enter to the new one. Disabled handlers take none of these.
  static bool Enter(std::string_view pressPath, std::string_view widgetPath);
  /// The held press leaves the widget it had crossed onto (or its own object): pointer exit.
  static bool Leave(std::string_view pressPath);
  /// Lets a held press go: end drag when it dragged, pointer exit when its object can no longer
  /// be reached (and it had not left), pointer up, and a click when it is still over its object.
  static bool Release(std::string_view path);
  /// Whether a press is held at the path, and how many are held.
  static bool IsPressed(std::string_view path);
  static int PressCount();

  /// The reachable object at a path, or null (logged).
  static GameObject* Reach(std::string_view path);
  /// The active object at a path, as GameObject::Find, where a last step "Name[n]" picks the
  /// n-th active child of that name (from 0): screen elements made from one template share it.
  static GameObject* Find(std::string_view path);
};

}  // namespace engine
