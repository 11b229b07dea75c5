/*
 * Drives widgets from code as a pointer would, naming objects by path. Click, SetToggle and the
 * other control calls get a usable control from ControlAt, while Tap and Drag send a whole gesture
 * at once. Press stores a HeldPress under its exact path string; Move, Enter, Leave and Exit work
 * on it until Release removes it. Handlers may themselves change the held presses, so a pointer
 * into that list is looked up again if it is needed after they run.
 */
#include "engine/widgets/widgets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/runtime/world_local.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace engine {
namespace {

// Collects the enabled behaviours in component order; the second cast crosses over to the handler
// interface the same component may implement.
template <class Handler>
std::vector<Handler*> HandlersOn(GameObject& go) {
  std::vector<Handler*> out;
  for (auto& c : go.Components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->Enabled())
      if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
  return out;
}

// The handlers on the object or on its nearest parent that has some, as events bubble up.
template <class Handler>
std::vector<Handler*> BubbleTo(GameObject& go) {
  for (Transform* t = &go.transform(); t; t = t->Parent())
    if (auto hs = HandlersOn<Handler>(t->gameObject()); !hs.empty()) return hs;
  return {};
}

// Each kind of event climbs by itself: on a plain toggle inside a scroll view the press stays with
// the toggle, while the drag, which the toggle does not handle, goes up to the ScrollRect.
template <class Handler, class Call>
void Send(GameObject& go, Call call) {
  for (Handler* h : BubbleTo<Handler>(go)) call(*h);
}

// The cameras come from the nearest canvas at or above the object; without one those fields keep
// their defaults.
PointerEventData EventAt(GameObject& go, Vector2 position) {
  PointerEventData data;
  data.position = data.pressPosition = position;
  data.pointerPress = &go;
  for (Transform* t = &go.transform(); t; t = t->Parent())
    if (auto* canvas = t->gameObject().GetComponent<Canvas>()) {
      data.pressEventCamera = data.enterEventCamera = canvas->EventCamera();
      break;
    }
  return data;
}

// One press between Press and Release. The objects are held by Ref, as they may go away meanwhile;
// exited records that the pointer left the target, which rules out a click on release.
struct HeldPress {
  std::string path;
  Ref<GameObject> target;
  PointerEventData data;
  bool exited = false;
  /// The widget it crossed onto and is over now, other than its own object.
  Ref<GameObject> over;
};

struct HeldPresses {
  std::vector<HeldPress> presses;
  int nextPointerId = 1;
};

// The result points into the vector, so adding or removing a press may leave it dangling.
HeldPress* FindHeld(std::string_view path) {
  auto& held = WorldLocal<HeldPresses>().presses;
  auto it = std::find_if(held.begin(), held.end(), [&](const HeldPress& p) { return p.path == path; });
  return it == held.end() ? nullptr : &*it;
}

// The held press at the path whose object still exists, or null (logged; a press whose object
// is gone is dropped).
HeldPress* HeldAt(std::string_view path) {
  HeldPress* p = FindHeld(path);
  if (!p) {
    Debug::LogWarning("Widgets: no press is held at {0}", std::string(path));
    return nullptr;
  }
  if (!p->target) {
    Debug::LogWarning("Widgets: the object pressed at {0} is gone", std::string(path));
    std::erase_if(WorldLocal<HeldPresses>().presses, [&](const HeldPress& h) { return h.path == path; });
    return nullptr;
  }
  return p;
}

// Looks on the object itself, without bubbling. A null result has already been logged, here or in
// Reach, so callers just return false.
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

GameObject* Widgets::Find(std::string_view path) {
  // "Parent/Name[n]": the n-th active child called Name, counting from 0 in hierarchy order.
  if (path.empty() || path.back() != ']') return GameObject::Find(path);
  const std::size_t open = path.rfind('[');
  const std::size_t slash = path.rfind('/');
  // An index needs a character between the brackets, and they must belong to the last part:
  // "A/B[2]" passes, while "A/B[]" and "A[2]/B]" are looked up as plain paths.
  if (open == std::string_view::npos || open + 2 > path.size() - 1 || slash == std::string_view::npos || open < slash)
    return GameObject::Find(path);
  int n = 0;
  for (std::size_t i = open + 1; i + 1 < path.size(); ++i) {
    // The cap keeps n within int: a further digit is taken only up to 100000, giving 1000009 at
    // most.
    if (path[i] < '0' || path[i] > '9' || n > 100000) return GameObject::Find(path);
    n = n * 10 + (path[i] - '0');
  }
  GameObject* parent = GameObject::Find(path.substr(0, slash));
  if (!parent) return nullptr;
  const std::string_view name = path.substr(slash + 1, open - slash - 1);
  Transform& t = parent->transform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    // Only active children of that name lower n: for Row[1] the first Row takes it from 1 to 0 and
    // the second is returned.
    if (child.Name() == name && child.ActiveInHierarchy() && n-- == 0) return &child;
  }
  return nullptr;
}

GameObject* Widgets::Reach(std::string_view path) {
  GameObject* go = Find(path);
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
  // SetIsOn returns nothing, so a refusal by the group shows only in the state read back.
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
  // If the field does not activate, the call fails before the text is touched.
  if (!f || !f->ActivateInputField()) return false;
  f->SetText(text);
  f->DeactivateInputField();
  return true;
}

bool Widgets::Tap(std::string_view path, Vector2 position) {
  GameObject* go = Reach(path);
  if (!go) return false;
  if (BubbleTo<IPointerDownHandler>(*go).empty() && BubbleTo<IPointerClickHandler>(*go).empty()) {
    Debug::LogWarning("Widgets: nothing at {0} takes a tap", std::string(path));
    return false;
  }
  PointerEventData data = EventAt(*go, position);
  Send<IPointerDownHandler>(*go, [&](auto& h) { h.OnPointerDown(data); });
  Send<IPointerUpHandler>(*go, [&](auto& h) { h.OnPointerUp(data); });
  // Each phase climbs anew from the same object, so press and click may reach different parents.
  Send<IPointerClickHandler>(*go, [&](auto& h) { h.OnPointerClick(data); });
  return true;
}

bool Widgets::Drag(std::string_view path, Vector2 from, Vector2 to, int steps) {
  GameObject* go = Reach(path);
  if (!go) return false;
  if (BubbleTo<IDragHandler>(*go).empty()) {
    Debug::LogWarning("Widgets: nothing at {0} takes a drag", std::string(path));
    return false;
  }
  if (steps < 1) steps = 1;
  PointerEventData data = EventAt(*go, from);
  Send<IPointerDownHandler>(*go, [&](auto& h) { h.OnPointerDown(data); });
  data.dragging = true;
  Send<IBeginDragHandler>(*go, [&](auto& h) { h.OnBeginDrag(data); });
  // steps is at least 1 here, so the division is defined. From (0, 0) to (100, 0) in 4 steps, each
  // OnDrag gets a delta of (25, 0).
  Vector2 step = (to - from) / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    data.delta = step;
    data.position += step;
    Send<IDragHandler>(*go, [&](auto& h) { h.OnDrag(data); });
  }
  data.delta = Vector2::zero;
  Send<IEndDragHandler>(*go, [&](auto& h) { h.OnEndDrag(data); });
  data.dragging = false;
  Send<IPointerUpHandler>(*go, [&](auto& h) { h.OnPointerUp(data); });
  return true;
}

bool Widgets::Press(std::string_view path, Vector2 position) {
  if (FindHeld(path)) {
    Debug::LogWarning("Widgets: {0} is already pressed", std::string(path));
    return false;
  }
  GameObject* go = Reach(path);
  if (!go) return false;
  if (BubbleTo<IPointerDownHandler>(*go).empty() && BubbleTo<IPointerUpHandler>(*go).empty() &&
      BubbleTo<IDragHandler>(*go).empty()) {
    Debug::LogWarning("Widgets: nothing at {0} takes a press", std::string(path));
    return false;
  }
  auto& held = WorldLocal<HeldPresses>();
  HeldPress press{std::string(path), Ref<GameObject>(go), EventAt(*go, position), false, {}};
  press.data.pointerId = held.nextPointerId++;
  // Stored before the handler runs, so a handler that checks or releases this path finds the
  // press.
  held.presses.push_back(press);
  // The handler may press or release others: work on a copy of the event.
  PointerEventData data = press.data;
  Send<IPointerDownHandler>(*go, [&](auto& h) { h.OnPointerDown(data); });
  if (HeldPress* p = FindHeld(path)) p->data = data;
  return true;
}

bool Widgets::Move(std::string_view path, Vector2 position) {
  HeldPress* p = HeldAt(path);
  if (!p) return false;
  GameObject& go = *p->target;
  PointerEventData data = p->data;
  // Measured from the last stored position before that is replaced: from (10, 10) to (15, 10) the
  // delta is (5, 0).
  data.delta = position - data.position;
  data.position = position;
  // The first Move begins the drag, however short the distance.
  bool begins = !data.dragging;
  data.dragging = true;
  if (begins) Send<IBeginDragHandler>(go, [&](auto& h) { h.OnBeginDrag(data); });
  Send<IDragHandler>(go, [&](auto& h) { h.OnDrag(data); });
  if (HeldPress* again = FindHeld(path)) again->data = data;
  return true;
}

bool Widgets::Exit(std::string_view path) {
  HeldPress* p = HeldAt(path);
  if (!p) return false;
  if (p->exited) return true;
  // Set before the event goes out, so a handler that calls Exit again does not send it twice.
  p->exited = true;
  GameObject& go = *p->target;
  PointerEventData data = p->data;
  Send<IPointerExitHandler>(go, [&](auto& h) { h.OnPointerExit(data); });
  return true;
}

bool Widgets::Enter(std::string_view pressPath, std::string_view widgetPath) {
  HeldPress* p = HeldAt(pressPath);
  if (!p) return false;
  GameObject* next = Reach(widgetPath);
  if (!next) return false;
  // Already over that widget, either crossed onto earlier or its own object never left, so no
  // event is sent.
  if (next == p->over.Get() || (next == p->target.Get() && !p->over && !p->exited)) return true;
  // The widget being left gets its exit before the next gets its enter.
  if (!Leave(pressPath)) return false;
  p = FindHeld(pressPath);  // a handler may have changed the held presses
  if (!p) return true;
  PointerEventData data = p->data;
  data.pointerEnter = next;
  if (next == p->target.Get())
    p->exited = false;  // back over its own object: its release clicks again
  else
    p->over = Ref<GameObject>(next);
  p->data.pointerEnter = next;
  Send<IPointerEnterHandler>(*next, [&](auto& h) { h.OnPointerEnter(data); });
  return true;
}

bool Widgets::Leave(std::string_view pressPath) {
  HeldPress* p = HeldAt(pressPath);
  if (!p) return false;
  if (!p->over) return Exit(pressPath);
  GameObject& was = *p->over;
  p->over = {};
  // Copied before pointerEnter is cleared, so the exit event still carries the widget being left.
  PointerEventData data = p->data;
  p->data.pointerEnter = nullptr;
  Send<IPointerExitHandler>(was, [&](auto& h) { h.OnPointerExit(data); });
  return true;
}

bool Widgets::Release(std::string_view path) {
  HeldPress* p = HeldAt(path);
  if (!p) return false;
  auto& held = WorldLocal<HeldPresses>().presses;
  // Taken out of the list before handlers run, so they see the path as free and may press it
  // again.
  HeldPress press = std::move(*p);
  held.erase(held.begin() + (p - held.data()));
  GameObject& go = *press.target;
  PointerEventData& data = press.data;
  data.delta = Vector2::zero;
  // Settled before the handlers below run, so what they change does not decide whether the click
  // follows.
  bool over = !press.exited && go.ActiveInHierarchy() && CanvasGroup::PointerCanReach(go);
  if (data.dragging) Send<IEndDragHandler>(go, [&](auto& h) { h.OnEndDrag(data); });
  data.dragging = false;
  // A target that became inactive or unreachable while held has had no exit yet; it gets one
  // before the up event.
  if (!press.exited && !over) Send<IPointerExitHandler>(go, [&](auto& h) { h.OnPointerExit(data); });
  Send<IPointerUpHandler>(go, [&](auto& h) { h.OnPointerUp(data); });
  if (over) Send<IPointerClickHandler>(go, [&](auto& h) { h.OnPointerClick(data); });
  // A widget crossed onto learns last that the pointer is gone; if it no longer exists, nothing is
  // sent.
  if (GameObject* crossed = press.over.Get()) {
    data.pointerEnter = nullptr;
    Send<IPointerExitHandler>(*crossed, [&](auto& h) { h.OnPointerExit(data); });
  }
  return true;
}

bool Widgets::IsPressed(std::string_view path) { return FindHeld(path) != nullptr; }

int Widgets::PressCount() { return static_cast<int>(WorldLocal<HeldPresses>().presses.size()); }

}  // namespace engine
