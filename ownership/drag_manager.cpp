/*
 * Keeps the gizmo's widgets in step with the decal's world point and turns handle drags into paint
 * changes. The state shared through PaintTouchScreen decides who moves what: LateUpdate places the
 * widgets the current drag does not own, and Doing moves the one it does. Position drags also cast
 * a ray at the body, and EndDoing makes the last hit the new world point. The offsets taken in
 * Awake are the rest layout that LateUpdate restores.
 */
#include "ownership/drag_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics.h"
#include "engine/widgets/rect_transform_utility.h"
#include "ownership/i_decal_editor.h"

namespace {
// Below this many canvas units the pointer sits on the centre and gives no direction.
constexpr float kNoDirection = 1e-4f;
constexpr float kRadToDeg = 57.29578f;

engine::Vector3 Flat(const engine::Vector2& v) { return {v.x, v.y, 0}; }
}  // namespace

void DragManager::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("center", center);
  f("dragSize", dragSize);
  f("dragPos", dragPos);
  f("lineSize", lineSize);
  f("lineRot", lineRot);
  f("adapter", adapter);
  f("canvas", canvas);
  f("paintTouchScreen", paintTouchScreen);
  f("paintUI", paintUI);
  f("carLayer", carLayer);
}

// The offsets are measured once, so the widgets must be laid out and wired before the object
// wakes.
void DragManager::Awake() {
  rect = GetComponent<engine::RectTransform>();
  scaleFactor = canvas ? canvas->scaleFactor : 1;
  if (center && dragPos) offsetDragPos = dragPos->anchoredPosition - center->anchoredPosition;
  if (center && dragSize) offsetDragSize = dragSize->anchoredPosition - center->anchoredPosition;
  if (lineRot) offsetRot = lineRot->transform().LocalRotation();
}

Drags DragManager::CurrentDrag() const { return paintTouchScreen ? paintTouchScreen->drags : Drags::Free; }

// Yields null when paintUI is unset or does not implement the interface, so callers test the
// result.
IDecalEditor* DragManager::Editor() const { return dynamic_cast<IDecalEditor*>(paintUI.Get()); }

void DragManager::LateUpdate() {
  if (!center) return;
  const Drags drag = CurrentDrag();
  // During a handle drag the centre is not projected from the world point; otherwise a position
  // drag would be pulled back to the decal each frame.
  if ((drag == Drags::Free || drag == Drags::TouchScreen) && camera) {
    const engine::Vector3 sp = camera->WorldToScreenPoint(worldPos);
    screenPoint = {sp.x, sp.y};
    if (center->position() != Flat(screenPoint)) center->SetPosition(Flat(screenPoint));
  }
  if (drag != Drags::DragSize && dragSize) {
    dragSize->anchoredPosition = center->anchoredPosition + offsetDragSize;
    RedrawSizeLine();
  }
  if (drag != Drags::DragRotation && lineRot) {
    lineRot->transform().SetLocalRotation(offsetRot);
    lineRot->SetPosition(center->position());
  }
  // This runs during a position drag too. Doing sets the centre to pointer minus offset, so adding
  // the offset back puts the handle under the pointer.
  if (dragPos) dragPos->anchoredPosition = center->anchoredPosition + offsetDragPos;
}

void DragManager::RedrawSizeLine() {
  if (!lineSize || !center || !dragSize) return;
  lineSize->SetPosition(center->position());
  const engine::Vector2 v = dragSize->anchoredPosition - center->anchoredPosition;
  const float length = v.magnitude();
  // With no usable direction the line keeps its last rotation.
  if (length > kNoDirection) {
    // The line's negative x axis points from the centre to the handle.
    engine::Transform& t = lineSize->transform();
    const engine::Vector3 back = t.Rotation() * -engine::Vector3::right;
    t.SetRotation(engine::Quaternion::FromToRotation(back, Flat(v)) * t.Rotation());
  }
  // The handle's width bounds the line: at width 20 it stays within 10 and 100, so a distance of 5
  // draws 10 and one of 200 draws 100.
  const float w = dragSize->sizeDelta.x;
  lineSize->sizeDelta.x = std::clamp(length, 0.5f * w, 5 * w);
}

engine::Vector2 DragManager::ToLocal(const engine::Vector2& screen) const {
  engine::Vector2 local = screen;
  if (rect) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, nullptr, local);
  return local;
}

void DragManager::InitDragPos(const engine::Vector3& position) {
  worldPos = position;
  if (IDecalEditor* editor = Editor()) editor->SetCameraPosition(position);
}

void DragManager::InitDragPos(const engine::Vector3& position, engine::Camera* cam, int frames) {
  camera = cam;
  InitDragPos(position);
  // A finger still waiting from an earlier call is stopped, so it cannot land as well as the new
  // one.
  if (finger_) StopRoutine(finger_);
  finger_ = StartRoutine(PutFinger(frames));
}

void DragManager::ToPosition(const engine::Vector3& position, engine::Camera* cam) {
  camera = cam;
  if (finger_) StopRoutine(finger_);
  InitDragPos(position);
}

engine::Routine DragManager::PutFinger(int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::Wait::NextFrame();
  // The moved camera has shown the decal by now: the finger lands on it.
  if (adapter) adapter->PositionChange(TOUCH_ID, screenPoint, true);
}

void DragManager::Doing(engine::PointerEventData& data) {
  if (!center) return;
  const engine::Vector2 local = ToLocal(data.position);
  switch (CurrentDrag()) {
    case Drags::DragRotation: {
      if (!lineRot) return;
      const engine::Vector2 toPointer = local - center->anchoredPosition;
      // The negated test also turns away a NaN length.
      if (!(toPointer.magnitude() > kNoDirection)) return;
      engine::Transform& t = lineRot->transform();
      const engine::Quaternion before = t.Rotation();
      const engine::Vector3 right = before * engine::Vector3::right;
      // The turn carries the line's negative x axis onto the pointer's direction. With the line
      // along +x, a pointer straight below the centre gives +90 degrees and one straight above
      // gives -90.
      const engine::Quaternion q = engine::Quaternion::FromToRotation(-right, Flat(toPointer));
      const engine::Quaternion after = before * q;
      const float dot = std::fabs(engine::Quaternion::Dot(before, after));
      // Rounding can push the dot product past 1, where acos returns NaN, hence the min. The
      // absolute value loses the direction of the turn, so the next line takes the sign from q.z.
      const float angle = before == after ? 0 : 2 * std::acos(std::min(dot, 1.0f)) * kRadToDeg;
      if (adapter && std::isfinite(angle)) adapter->RotateChange(q.z < 0 ? -angle : angle);
      // The line keeps the new rotation, so the next step reports just the turn made since this
      // one.
      t.SetRotation(after);
      return;
    }
    case Drags::DragSize:
      if (!dragSize) return;
      dragSize->anchoredPosition = local;
      RedrawSizeLine();
      // The adapter gets the pointer's step since the last event, not the line's length, so the
      // clamp on the line does not limit the scaling.
      if (adapter) adapter->ScaleChange(-data.delta.x, data.delta.y);
      return;
    case Drags::DragPosition: {
      center->anchoredPosition = local - offsetDragPos;
      // The offset is in canvas units and the pointer in pixels, hence the scale factor. With an
      // offset of (0, -60) and a factor of 2, a pointer at (400, 240) aims at (400, 360).
      const engine::Vector2 p = data.position - offsetDragPos * scaleFactor;
      if (camera && Raycast(camera->ScreenPointToRay(Flat(p))) && adapter) adapter->PositionChange(TOUCH_ID, p, true);
      return;
    }
    default:
      return;
  }
}

// Must run while the state is still DragPosition; once it is Free this does nothing.
void DragManager::EndDoing() {
  // A drag that never met the body leaves the decal where it was.
  if (CurrentDrag() == Drags::DragPosition && results) InitDragPos(results->point);
}

bool DragManager::Raycast(const engine::Ray& ray) {
  engine::RaycastHit hit;
  // The paintable body is a trigger.
  if (!engine::Physics::Raycast(ray, hit, RAY_DISTANCE, carLayer, engine::QueryTriggerInteraction::Collide)) return false;
  // A miss returns before this line, so the previous hit stays in results.
  results = hit;
  return true;
}
