#include "driving/interactive_transform.h"

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

void InteractiveTransform::Awake() {
  initialPosition = transform().LocalPosition();
  initialRotation = transform().LocalRotation();
  isOpened_ = false;
}

void InteractiveTransform::OnEnable() {
  if (parentInteractiveTransform && !listening_) {
    parentInteractiveTransform->onInteractionStateChanged.Subscribe(
        this, &InteractiveTransform::OnParentInteractionStateChanged);
    listening_ = true;
  }
}

void InteractiveTransform::OnDisable() {
  StopAllRoutines();
  if (!listening_) return;
  if (parentInteractiveTransform)
    parentInteractiveTransform->onInteractionStateChanged.Unsubscribe(
        this, &InteractiveTransform::OnParentInteractionStateChanged);
  listening_ = false;
}

void InteractiveTransform::OnParentInteractionStateChanged(bool started) {
  // The parent's state is still the old one at its start signal.
  if (started && parentInteractiveTransform && parentInteractiveTransform->IsOpened() == IsOpened()) Interact();
}

void InteractiveTransform::StartInteraction() {
  InteractiveObject::StartInteraction();
  isOpened_ = !isOpened_;
}

engine::Routine InteractiveTransform::InteractionProcess() {
  const bool opening = isOpened_;
  const engine::Quaternion open = engine::Quaternion::Euler(targetLocalRotation);
  const engine::Quaternion targetRotation = opening ? open : initialRotation;
  const engine::Quaternion startRotation = opening ? initialRotation : open;
  const engine::Vector3 targetPosition = opening ? targetLocalPosition : initialPosition;
  const engine::Vector3 startPosition = opening ? initialPosition : targetLocalPosition;
  co_await engine::Wait::NextFrame();
  engine::Transform& t = transform();
  const float duration = time;
  if (!(duration > 0)) {
    // A designer duration of zero or less lands at once instead of dividing by it.
    if (rotateOnInteract) t.SetLocalRotation(targetRotation);
    if (moveOnInteract) t.SetLocalPosition(targetPosition);
    co_return;
  }
  float timer = 0;
  while (timer <= duration) {
    timer += engine::Time::deltaTime();
    const float k = engine::Mathf::Clamp01(timer / duration);
    if (rotateOnInteract) t.SetLocalRotation(engine::Quaternion::Lerp(startRotation, targetRotation, k));
    if (moveOnInteract) t.SetLocalPosition(engine::Vector3::Lerp(startPosition, targetPosition, k));
    co_await engine::Wait::NextFrame();
  }
}

void InteractiveTransform::Describe(engine::Fields& f) {
  InteractiveObject::Describe(f);
  f("rotateOnInteract", rotateOnInteract);
  f("moveOnInteract", moveOnInteract);
  f("targetLocalPosition", targetLocalPosition);
  f("targetLocalRotation", targetLocalRotation);
  f("parentInteractiveTransform", parentInteractiveTransform);
}
