#include "driving/interactive_car_part.h"

#include "driving/depended_interactive_thumb.h"
#include "engine/object/transform.h"

void InteractiveCarPart::Awake() {
  initialPosition = transform().LocalPosition();
  initialRotation = transform().LocalRotation();
  SetIsOpened(false);
}

engine::Quaternion InteractiveCarPart::TargetRotation() const { return engine::Quaternion::Euler(targetLocalRotation); }

void InteractiveCarPart::StartInteraction() {
  // Listeners of the start signal still see the old state.
  InteractiveObject::StartInteraction();
  SetIsOpened(!IsOpened());
}

LocalPoseTween InteractiveCarPart::Tween(engine::Quaternion startRotation, engine::Quaternion targetRotation,
                                         engine::Vector3 startPosition, engine::Vector3 targetPosition) const {
  return {rotateOnInteract, moveOnInteract, startRotation, targetRotation, startPosition, targetPosition};
}

engine::Routine InteractiveCarPart::InteractionProcess() {
  // IsOpened is already the state being reached.
  const LocalPoseTween opening = Tween(initialRotation, TargetRotation(), initialPosition, targetLocalPosition);
  const LocalPoseTween closing = Tween(TargetRotation(), initialRotation, targetLocalPosition, initialPosition);
  const LocalPoseTween tween = IsOpened() ? opening : closing;
  co_await engine::Wait::NextFrame();
  co_await LocalPoseTween::Run(tween, transform(), time);
  co_await engine::Wait::NextFrame();
}

void InteractiveCarPart::FinishInteraction() {
  InteractiveObject::FinishInteraction();
  const bool opened = IsOpened();
  for (const auto& thumb : dependedObjects)
    if (thumb) thumb->SetVisible(opened);
  if (moveOnInteract) transform().SetLocalPosition(opened ? targetLocalPosition : initialPosition);
  if (rotateOnInteract) transform().SetLocalRotation(opened ? TargetRotation() : initialRotation);
}

bool InteractiveCarPart::AttachDependedThumb(DependedInteractiveThumb* thumb) {
  const bool present = DependableInteractiveObject::AttachDependedThumb(thumb);
  if (thumb) thumb->SetVisible(IsOpened());
  return present;
}

void InteractiveCarPart::SetOpened(bool opened, bool withAnimation) {
  if (IsOpened() == opened) return;
  if (withAnimation) {
    Interact();
  } else {
    StartInteraction();
    FinishInteraction();
  }
}

void InteractiveCarPart::SetState(bool open) {
  Reset();
  if (open && !IsOpened()) Interact();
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
