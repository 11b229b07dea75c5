/*
 * Maps thumb instance ids to screen elements and drives those in two ways: position in LateUpdate,
 * alpha through routines. Thumbs get an element from ShowInteractive and give it up through
 * DestroyInteractive; LateUpdate sweeps out entries whose thumb died without doing so. Visibility
 * changes and highlights share interactiveUIAlpha, so a visibility change first stops the running
 * routines. Instance finds the canvas through a slot filled in Awake, so it yields nothing before
 * that.
 */
#include "driving/interactive_canvas.h"

#include "core/global_events.h"
#include "core/static_camera.h"
#include "driving/interactive_thumb.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/screen.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {
// One slot per world, so canvases of different worlds do not replace each other.
struct CanvasState {
  engine::Ref<InteractiveCanvas> instance;
};
}  // namespace

InteractiveCanvas* InteractiveCanvas::Instance() {
  engine::World* world = engine::World::TryCurrent();
  return world ? engine::WorldLocal<CanvasState>(*world).instance.Get() : nullptr;
}

// A canvas that wakes later in the same world takes over the slot.
void InteractiveCanvas::Awake() { engine::WorldLocal<CanvasState>(gameObject().world()).instance.Reset(this); }

void InteractiveCanvas::OnDestroy() {
  // Elements may hang under a container outside this object, so they are destroyed one by one.
  for (auto& [id, entry] : objects_) DestroyElement(entry);
  objects_.clear();
}

void InteractiveCanvas::OnEnable() {
  GlobalEvents::onInteractiveUIVisible.Subscribe(this, &InteractiveCanvas::SetInteractiveUIVisible);
}

void InteractiveCanvas::OnDisable() {
  GlobalEvents::onInteractiveUIVisible.Unsubscribe(this, &InteractiveCanvas::SetInteractiveUIVisible);
}

bool InteractiveCanvas::IsThumbShown(const InteractiveThumb* thumb) const {
  if (!thumb) return false;
  auto it = objects_.find(thumb->GetInstanceID());
  // An entry whose element was destroyed elsewhere counts as not shown, and ShowInteractive will
  // then build a new one.
  return it != objects_.end() && it->second.element;
}

engine::RectTransform* InteractiveCanvas::ShowInteractive(InteractiveThumb* thumb, engine::Prefab* thumbTemplate) {
  if (!thumb) return nullptr;
  const int id = thumb->GetInstanceID();
  auto it = objects_.find(id);
  if (it != objects_.end()) {
    if (it->second.element) return it->second.element.Get();
    objects_.erase(it);  // its element was destroyed elsewhere
  }
  engine::Prefab* source = thumbTemplate ? thumbTemplate : defaultTemplate;
  if (!source) {
    if (!warnedTemplate_)
      engine::Debug::LogWarning("{0} has no default thumb template; {1} gets no screen element", gameObject().Name(),
                                thumb->gameObject().Name());
    warnedTemplate_ = true;
    return nullptr;
  }
  if (!container && !warnedContainer_) {
    warnedContainer_ = true;
    engine::Debug::LogWarning("{0} has no container; thumb elements hang on the canvas", gameObject().Name());
  }
  // The canvas's own transform stands in for a missing container, so the thumb still gets its
  // element.
  engine::GameObject* go = engine::Instantiate(*source, container ? container.Get() : &transform());
  if (!go) return nullptr;
  engine::RectTransform* rect = go->GetComponent<engine::RectTransform>();
  // LateUpdate and the callers work on a RectTransform, so a template without one gets it here.
  if (!rect) rect = &go->AddComponent<engine::RectTransform>();
  objects_[id] = Entry{engine::Ref<InteractiveThumb>(thumb), engine::Ref<engine::RectTransform>(rect)};
  return rect;
}

// Leaves the map alone; the caller must erase or clear the entry afterwards.
void InteractiveCanvas::DestroyElement(Entry& entry) {
  if (entry.element) engine::Destroy(&entry.element->gameObject());
}

bool InteractiveCanvas::DestroyInteractive(const InteractiveThumb* thumb) {
  if (!thumb) return false;
  auto it = objects_.find(thumb->GetInstanceID());
  if (it == objects_.end()) return false;
  DestroyElement(it->second);
  objects_.erase(it);
  return true;
}

void InteractiveCanvas::SetInteractiveUIVisible(bool visible) {
  StopAllRoutines();
  // A highlight cut short must not block the next one.
  highlighted = false;
  // Starting from the current alpha lets a switch in the middle of a fade turn round without a
  // jump.
  StartRoutine(SetInteractiveCanvasAlpha(interactiveUIAlpha, visible ? MAX_ALPHA : MIN_ALPHA, FADE_TIME));
}

void InteractiveCanvas::ApplyAlpha(float alpha) {
  // Stored even when no thumb takes it, because the next fade starts from this value.
  interactiveUIAlpha = alpha;
  for (auto& [id, entry] : objects_)
    if (entry.thumb && entry.element && !entry.thumb->ignoreCanvasAlpha) entry.thumb->SetAlpha(alpha);
}

engine::Routine InteractiveCanvas::SetInteractiveCanvasAlpha(float from, float to, float fadeTime) {
  if (!(fadeTime > 0)) {
    ApplyAlpha(to);
    co_return;
  }
  float timer = 0;
  while (timer <= fadeTime) {
    ApplyAlpha(from + (to - from) * timer / fadeTime);
    co_await engine::Wait::NextFrame();
    timer += engine::Time::deltaTime();
  }
}

void InteractiveCanvas::HighlightInteractiveElements() {
  if (highlighted) return;
  StartRoutine(Highlight());
}

engine::Routine InteractiveCanvas::Highlight() {
  // Set before the first wait, so a second request in the same frame is already turned away.
  highlighted = true;
  co_await engine::Wait::NextFrame();
  co_await SetInteractiveCanvasAlpha(MIN_ALPHA, MAX_ALPHA, FADE_TIME);
  co_await engine::Wait::Seconds(HIGHLIGHT_TIME);
  co_await SetInteractiveCanvasAlpha(MAX_ALPHA, MIN_ALPHA, FADE_TIME);
  // Reached about 8 seconds after the start: 0.5 fading in, 7 holding and 0.5 fading out.
  highlighted = false;
  co_await engine::Wait::NextFrame();
}

void InteractiveCanvas::LateUpdate() {
  // Without a camera nothing is placed, but the loop still removes the entries of dead thumbs.
  engine::Camera* camera = StaticCamera::Camera();
  for (auto it = objects_.begin(); it != objects_.end();) {
    Entry& entry = it->second;
    if (!entry.thumb) {
      // The thumb is gone; so is its element.
      DestroyElement(entry);
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns and skips
      // the increment below.
      it = objects_.erase(it);
      continue;
    }
    engine::Transform* target = entry.thumb->selfTransform();
    if (camera && target && entry.element) {
      const engine::Vector3 world = target->Position();
      const engine::Transform& eye = camera->transform();
      position = camera->WorldToScreenPoint(world);
      // Behind the camera the projection mirrors; push the element above the screen instead.
      if (engine::Vector3::Dot(eye.Forward(), world - eye.Position()) < 0)
        position.y = 2.0f * static_cast<float>(engine::Screen::height());
      entry.element->transform().SetPosition(position);
    }
    ++it;
  }
}

void InteractiveCanvas::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("defaultTemplate", defaultTemplate);
  f("container", container);
  f("interactiveUIAlpha", interactiveUIAlpha);
}

void InteractiveCanvas::Handlers(engine::HandlerTable& h) {
  h("HighlightInteractiveElements", &InteractiveCanvas::HighlightInteractiveElements);
  h("SetInteractiveUIVisible", &InteractiveCanvas::SetInteractiveUIVisible);
}
