/*
 * Forwards static input queries to the InputSystem of whichever world is current at the time of
 * the call. The system is looked up on each call, so a change of world changes the state being
 * read. With no world, queries return fixed defaults and settings are dropped.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"
#include "engine/log/debug.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {
// Callers must handle null, and should not keep the pointer beyond the call, since it belongs to
// the world.
InputSystem* System() {
  World* w = World::TryCurrent();
  return w ? &w->GetSystem<InputSystem>() : nullptr;
}
}  // namespace

InputFeed& Input::Feed() {
  if (auto* s = System()) return s->Feed();
  // Input pushed with no world goes nowhere.
  static InputFeed orphan;
  // Discards events pushed through earlier calls, so the static feed's event queue does not keep
  // growing.
  orphan.TakeEvents();
  return orphan;
}

bool Input::GetKey(KeyCode key) {
  auto* s = System();
  return s && s->Key(key);
}
bool Input::GetKeyDown(KeyCode key) {
  auto* s = System();
  return s && s->KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  auto* s = System();
  return s && s->KeyUp(key);
}
bool Input::anyKey() {
  auto* s = System();
  return s && s->AnyKey();
}

bool Input::multiTouchEnabled() {
  auto* s = System();
  // Matches the value a new InputSystem starts with.
  return s ? s->MultiTouch() : true;
}
void Input::SetMultiTouchEnabled(bool enabled) {
  if (auto* s = System()) s->SetMultiTouch(enabled);
}

int Input::touchCount() {
  auto* s = System();
  return s ? static_cast<int>(s->Touches().size()) : 0;
}
Touch Input::GetTouch(int index) {
  auto* s = System();
  // The null test must come first, as the size is read through the pointer. Without a world no
  // index is valid, so that case logs too.
  if (!s || index < 0 || index >= static_cast<int>(s->Touches().size())) {
    Debug::LogError("Input.GetTouch: index {0} out of bounds", index);
    return Touch{};
  }
  return s->Touches()[index];
}

Vector2 Input::mousePosition() {
  auto* s = System();
  return s ? s->MousePosition() : Vector2{};
}
bool Input::GetMouseButton(int button) {
  auto* s = System();
  return s && s->MouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  auto* s = System();
  return s && s->MouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  auto* s = System();
  return s && s->MouseButtonUp(button);
}

Vector3 Input::acceleration() {
  auto* s = System();
  return s ? s->Acceleration() : Vector3{0, 0, -1};
}
float Input::GetAxis(const std::string& name) {
  auto* s = System();
  return s ? s->Axis(name) : 0.0f;
}

}  // namespace engine
