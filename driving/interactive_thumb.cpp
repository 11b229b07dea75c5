/*
 * Ties a world point to a screen element and to the objects that a press acts on. Enabling the
 * thumb registers it with the controller, which shows and hides the thumbs it tracks. Show gets an
 * element from the canvas and hands it to the derived class for setup, and Hide undoes both.
 * Visibility is a separate switch, kept in isVisible_, that outlives any single element.
 */
#include "driving/interactive_thumb.h"

#include "driving/car_behaviour.h"
#include "driving/interactive_canvas.h"
#include "driving/interactive_thumb_controller.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime/world.h"

void InteractiveThumb::Awake() {
  isVisible_ = true;
  selfTransform_ = &transform();
  if (attachedObject) attachedObject->AttachThumb(this);
  for (auto& object : attachedObjects)
    if (object) object->AttachThumb(this);
  carBehaviour_ = GetComponentInParent<CarBehaviour>();
  // The editor's pick sphere must not block line casts or touches in play.
  if (auto* sphere = GetComponent<engine::SphereCollider>()) engine::Destroy(sphere);
}

void InteractiveThumb::OnEnable() {
  if (auto* controller = InteractiveThumbController::Instance()) controller->AddThumb(this);
}

void InteractiveThumb::OnDisable() {
  if (auto* controller = InteractiveThumbController::Instance()) controller->RemoveThumb(this);
}

void InteractiveThumb::OnDestroy() {
  // Takes the thumb back out of its objects' lists before it goes, then gives up any element still
  // on the canvas.
  if (attachedObject) attachedObject->DetachThumb(this);
  for (auto& object : attachedObjects)
    if (object) object->DetachThumb(this);
  Hide();
}

bool InteractiveThumb::IsShown() const { return canvas_ && canvas_->IsThumbShown(this); }

void InteractiveThumb::SetVisible(bool visible) {
  isVisible_ = visible;
  OnVisibleStateChanged(visible);
}

void InteractiveThumb::Show() {
  canvas_ = InteractiveCanvas::Instance();
  if (!canvas_ || canvas_->IsThumbShown(this)) return;
  engine::RectTransform* element = canvas_->ShowInteractive(this, thumbTemplate);
  // Stored before the hooks below run, so derived code can already reach the element through
  // ThumbObject.
  thumbObject_ = element;
  if (!element) return;
  element->transform().SetLocalScale({scale, scale, 0});
  OnThumbCreated(*element);
  RefreshThumb();
  if (!ignoreCanvasAlpha) SetAlpha(canvas_->interactiveUIAlpha);
  // Applies a SetVisible call made while there was no element: after SetVisible(false), the new
  // element starts inactive.
  OnVisibleStateChanged(isVisible_);
}

void InteractiveThumb::Hide() {
  // The controller repeats this call every frame for thumbs out of reach; stopping when the canvas
  // removed nothing keeps OnThumbDestroyed from running again without an element.
  if (!canvas_ || !canvas_->DestroyInteractive(this)) return;
  OnThumbDestroyed();
  thumbObject_.Reset();
}

void InteractiveThumb::OnInteract() {
  if (attachedObject) attachedObject->Interact();
  for (auto& object : attachedObjects)
    if (object) object->Interact();
}

void InteractiveThumb::OnVisibleStateChanged(bool visible) {
  if (thumbObject_) thumbObject_->gameObject().SetActive(visible);
}

void InteractiveThumb::WarnMissingOnce(const char* what) const {
  if (warnedMissing_) return;
  warnedMissing_ = true;
  engine::Debug::LogWarning("{0} has no {1}; it does nothing without it", gameObject().Name(), what);
}

void InteractiveThumb::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("thumbTemplate", thumbTemplate);
  f("ignoreCanvasAlpha", ignoreCanvasAlpha);
  f("attachedObject", attachedObject);
  f("attachedObjects", attachedObjects);
  f("scale", scale);
}
