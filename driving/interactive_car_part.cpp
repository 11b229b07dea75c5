#include "driving/interactive_car_part.h"

#include "engine/object/transform.h"

void InteractiveCarPart::Awake() {
  initialPosition = transform().LocalPosition();
  initialRotation = transform().LocalRotation();
  SetIsOpened(false);
}

void InteractiveCarPart::StartInteraction() {
  // Listeners of the start signal still see the old state.
  InteractiveObject::StartInteraction();
  SetIsOpened(!IsOpened());
}

void InteractiveCarPart::FinishInteraction() {
  InteractiveObject::FinishInteraction();
  const bool opened = IsOpened();
  if (moveOnInteract) transform().SetLocalPosition(opened ? targetLocalPosition : initialPosition);
  if (rotateOnInteract)
    transform().SetLocalRotation(opened ? engine::Quaternion::Euler(targetLocalRotation) : initialRotation);
}

void InteractiveCarPart::Reset() {
  if (!IsOpened()) return;
  StartInteraction();
  FinishInteraction();
}

void InteractiveCarPart::SetChild(engine::Transform& child) {
  engine::Transform& t = transform();
  const engine::Vector3 position = t.LocalPosition();
  const engine::Quaternion rotation = t.LocalRotation();
  t.SetLocalPosition(initialPosition);
  t.SetLocalRotation(initialRotation);
  child.SetParent(&t, true);
  t.SetLocalPosition(position);
  t.SetLocalRotation(rotation);
}

void InteractiveCarPart::Describe(engine::Fields& f) {
  InteractiveObject::Describe(f);
  f("moveOnInteract", moveOnInteract);
  f("targetLocalPosition", targetLocalPosition);
  f("rotateOnInteract", rotateOnInteract);
  f("targetLocalRotation", targetLocalRotation);
}
