#include "driving/interactive_transform.h"

#include "driving/local_pose_tween.h"
#include "engine/object/transform.h"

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
  const engine::Quaternion open = engine::Quaternion::Euler(targetLocalRotation);
  const LocalPoseTween opening{rotateOnInteract, moveOnInteract, initialRotation, open, initialPosition,
                               targetLocalPosition};
  const LocalPoseTween closing{rotateOnInteract, moveOnInteract, open, initialRotation, targetLocalPosition,
                               initialPosition};
  const LocalPoseTween tween = isOpened_ ? opening : closing;
  co_await engine::Wait::NextFrame();
  // No final snap: the last step of the move lands on the target.
  co_await LocalPoseTween::Run(tween, transform(), time);
}

void InteractiveTransform::Describe(engine::Fields& f) {
  InteractiveObject::Describe(f);
  f("rotateOnInteract", rotateOnInteract);
  f("moveOnInteract", moveOnInteract);
  f("targetLocalPosition", targetLocalPosition);
  f("targetLocalRotation", targetLocalRotation);
  f("parentInteractiveTransform", parentInteractiveTransform);
}
