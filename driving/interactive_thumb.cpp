#include "driving/interactive_thumb.h"

#include "driving/car_behaviour.h"

void InteractiveThumb::SetVisible(bool visible) {
  isVisible_ = visible;
  OnVisibleStateChanged(visible);
}

void InteractiveThumb::Show() {}

void InteractiveThumb::Hide() {}

bool InteractiveThumb::IsShown() const { return static_cast<bool>(thumbObject_); }

void InteractiveThumb::OnInteract() {}

void InteractiveThumb::OnVisibleStateChanged(bool visible) {
  if (thumbObject_) thumbObject_->gameObject().SetActive(visible);
}

void InteractiveThumb::Awake() {
  isVisible_ = true;
  selfTransform_ = &transform();
  carBehaviour_ = GetComponentInParent<CarBehaviour>(true);
}

void InteractiveThumb::OnEnable() {}

void InteractiveThumb::OnDisable() {}

void InteractiveThumb::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("thumbTemplate", thumbTemplate);
  f("ignoreCanvasAlpha", ignoreCanvasAlpha);
  f("attachedObject", attachedObject);
  f("attachedObjects", attachedObjects);
  f("scale", scale);
}
