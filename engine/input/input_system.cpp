/*
 * Turns the feed's queued events into state that stays fixed for one frame. BeginFrame empties the
 * one-frame sets, replays the events in order over a temporary map of fingers, then chooses the
 * visible touches and stores the surviving fingers for the next frame. ApplyTouch edits only that
 * map.
 */
#include "engine/input/input_system.h"

#include "engine/runtime/time.h"

namespace engine {

void InputSystem::BeginFrame() {
  down_.clear();
  up_.clear();
  mouseDown_.clear();
  mouseUp_.clear();

  // Every finger still down starts the frame stationary; events below move, end or add fingers.
  std::map<int, Touch> frame;
  for (auto& [id, pos] : fingers_) {
    Touch t;
    t.fingerId = id;
    t.position = pos;
    t.phase = TouchPhase::Stationary;
    frame[id] = t;
  }

  for (const auto& e : feed_.TakeEvents()) {
    using K = InputFeed::Event::Kind;
    switch (e.kind) {
      case K::KeyDown:
        // Counts as down only if the key was not already held, so repeated presses are ignored. A
        // tap within one frame leaves the key in both down_ and up_ but not in held_.
        if (held_.insert(e.code).second) down_.insert(e.code);
        break;
      case K::KeyUp:
        if (held_.erase(e.code) > 0) up_.insert(e.code);
        break;
      case K::MouseDown:
        if (mouseHeld_.insert(e.code).second) mouseDown_.insert(e.code);
        break;
      case K::MouseUp:
        if (mouseHeld_.erase(e.code) > 0) mouseUp_.insert(e.code);
        break;
      case K::MouseMove:
        mousePosition_ = e.position;
        break;
      default:
        ApplyTouch(e, frame);
        break;
    }
  }

  touches_.clear();
  float dt = Time::unscaledDeltaTime();
  // The first finger down stays the one seen with multi-touch off, until it lifts.
  if (primary_ && !frame.count(*primary_)) primary_.reset();
  if (!primary_)
    for (auto& [id, t] : frame)
      if (t.phase == TouchPhase::Began) {
        // Only a finger that has just begun can take over; one already down is not promoted when
        // the primary lifts.
        primary_ = id;
        break;
      }
  for (auto& [id, t] : frame) {
    t.deltaTime = dt;
    // Added before the lift is handled below, so the primary's final phase is still seen for a
    // frame with multi-touch off.
    if (multiTouch_ || (primary_ && *primary_ == id)) touches_.push_back(t);
    if (primary_ && *primary_ == id && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled))
      primary_.reset();
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
      fingers_.erase(id);
    else
      fingers_[id] = t.position;
  }

  Vector3 a;
  if (feed_.TakeAcceleration(a)) acceleration_ = a;
  for (auto& [name, v] : feed_.TakeAxes()) axes_[name] = v;
}

void InputSystem::ApplyTouch(const InputFeed::Event& e, std::map<int, Touch>& frame) {
  using K = InputFeed::Event::Kind;
  auto it = frame.find(e.code);
  switch (e.kind) {
    case K::TouchBegin: {
      Touch t;
      t.fingerId = e.code;
      t.position = e.position;
      t.phase = TouchPhase::Began;
      frame[e.code] = t;
      break;
    }
    case K::TouchMove:
      if (it == frame.end()) return;  // a move without a finger down is noise
      // Summed before the position is overwritten: moves from x = 0 to 3 and then 5 give 3 + 2 =
      // 5.
      it->second.deltaPosition += e.position - it->second.position;
      it->second.position = e.position;
      // A finger that begins and moves in the same frame stays Began, so its start is not missed.
      if (it->second.phase == TouchPhase::Stationary) it->second.phase = TouchPhase::Moved;
      break;
    case K::TouchEnd:
    case K::TouchCancel:
      if (it == frame.end()) return;
      it->second.phase = e.kind == K::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
      break;
    default:
      break;
  }
}

float InputSystem::Axis(const std::string& name) const {
  auto it = axes_.find(name);
  // Uses find, so asking for an unknown name adds no entry.
  return it == axes_.end() ? 0.0f : it->second;
}

}  // namespace engine
