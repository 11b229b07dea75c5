#include "engine/widgets/widgets.h"

#include <string>

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace engine {
namespace {

template <class Handler>
Handler* HandlerOn(GameObject& go) {
  for (auto& c : go.Components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->Enabled())
      if (auto* h = dynamic_cast<Handler*>(c.get())) return h;
  return nullptr;
}

// The handler on the object or its nearest parent that has one, as events bubble up.
template <class Handler>
Handler* BubbleTo(GameObject& go) {
  for (Transform* t = &go.transform(); t; t = t->Parent())
    if (auto* h = HandlerOn<Handler>(t->gameObject())) return h;
  return nullptr;
}

template <class Control>
Control* ControlAt(std::string_view path, const char* kind) {
  GameObject* go = Widgets::Reach(path);
  if (!go) return nullptr;
  auto* c = go->GetComponent<Control>();
  if (!c) {
    Debug::LogWarning("Widgets: {0} has no {1}", std::string(path), kind);
    return nullptr;
  }
  if (!c->IsInteractable()) {
    Debug::LogWarning("Widgets: {0} is not interactable", std::string(path));
    return nullptr;
  }
  return c;
}

}  // namespace

GameObject* Widgets::Reach(std::string_view path) {
  GameObject* go = GameObject::Find(path);
  if (!go) {
    Debug::LogWarning("Widgets: no active object at {0}", std::string(path));
    return nullptr;
  }
  if (!CanvasGroup::PointerCanReach(*go)) {
    Debug::LogWarning("Widgets: {0} cannot be reached by the pointer", std::string(path));
    return nullptr;
  }
  return go;
}

bool Widgets::Click(std::string_view path) {
  auto* b = ControlAt<Button>(path, "Button");
  if (!b) return false;
  PointerEventData data;
  data.pointerPress = &b->gameObject();
  b->OnPointerDown(data);
  b->OnPointerUp(data);
  return b->Click();
}

bool Widgets::SetToggle(std::string_view path, bool on) {
  auto* t = ControlAt<Toggle>(path, "Toggle");
  if (!t) return false;
  if (t->IsOn() != on) t->SetIsOn(on);
  if (t->IsOn() != on) {
    Debug::LogWarning("Widgets: {0} cannot be switched off (its group needs one on)", std::string(path));
    return false;
  }
  return true;
}

bool Widgets::SetSlider(std::string_view path, float value) {
  auto* s = ControlAt<Slider>(path, "Slider");
  if (!s) return false;
  s->SetValue(value);
  return true;
}

bool Widgets::SelectOption(std::string_view path, int index) {
  auto* d = ControlAt<Dropdown>(path, "Dropdown");
  if (!d) return false;
  if (index < 0 || index >= static_cast<int>(d->options.size())) {
    Debug::LogWarning("Widgets: {0} has no option {1}", std::string(path), index);
    return false;
  }
  d->Show();
  d->SetValue(index);
  d->Hide();
  return true;
}

bool Widgets::EnterText(std::string_view path, const std::string& text) {
  auto* f = ControlAt<InputField>(path, "InputField");
  if (!f || !f->ActivateInputField()) return false;
  f->SetText(text);
  f->DeactivateInputField();
  return true;
}

bool Widgets::Tap(std::string_view path, Vector2 position) {
  GameObject* go = Reach(path);
  if (!go) return false;
  PointerEventData data;
  data.position = data.pressPosition = position;
  data.pointerPress = go;
  auto* down = BubbleTo<IPointerDownHandler>(*go);
  auto* click = BubbleTo<IPointerClickHandler>(*go);
  if (!down && !click) {
    Debug::LogWarning("Widgets: nothing at {0} takes a tap", std::string(path));
    return false;
  }
  if (down) down->OnPointerDown(data);
  if (auto* up = BubbleTo<IPointerUpHandler>(*go)) up->OnPointerUp(data);
  if (click) click->OnPointerClick(data);
  return true;
}

bool Widgets::Drag(std::string_view path, Vector2 from, Vector2 to, int steps) {
  GameObject* go = Reach(path);
  if (!go) return false;
  auto* drag = BubbleTo<IDragHandler>(*go);
  if (!drag) {
    Debug::LogWarning("Widgets: nothing at {0} takes a drag", std::string(path));
    return false;
  }
  if (steps < 1) steps = 1;
  PointerEventData data;
  data.position = data.pressPosition = from;
  data.pointerPress = go;
  if (auto* down = BubbleTo<IPointerDownHandler>(*go)) down->OnPointerDown(data);
  data.dragging = true;
  if (auto* begin = BubbleTo<IBeginDragHandler>(*go)) begin->OnBeginDrag(data);
  Vector2 step = (to - from) / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    data.delta = step;
    data.position += step;
    drag->OnDrag(data);
  }
  data.delta = Vector2::zero;
  if (auto* end = BubbleTo<IEndDragHandler>(*go)) end->OnEndDrag(data);
  data.dragging = false;
  if (auto* up = BubbleTo<IPointerUpHandler>(*go)) up->OnPointerUp(data);
  return true;
}

}  // namespace engine
