/*
 * Flips an open flag when an interaction starts, then tweens the local pose between the one
 * recorded in Awake() and the target fields. A piece with a parent subscribes to the parent's
 * state signal while enabled and interacts along with it. The flag changes before the movement, so
 * IsOpened() tells where the piece is heading, not whether it has arrived.
 */
#include "driving/interactive_transform.h"

#include "driving/local_pose_tween.h"
#include "engine/object/transform.h"

void InteractiveTransform::Awake() {
  initialPosition = transform().LocalPosition();
  initialRotation = transform().LocalRotation();
  isOpened_ = false;
}

void InteractiveTransform::OnEnable() {
  if (!parentInteractiveTransform || listened_) return;
  // Kept, so that disabling leaves this parent even when the field changed meanwhile.
  listened_ = parentInteractiveTransform;
  listened_->onInteractionStateChanged.Subscribe(this, &InteractiveTransform::OnParentInteractionStateChanged);
}

void InteractiveTransform::OnDisable() {
  StopAllRoutines();
  if (listened_)
    listened_->onInteractionStateChanged.Unsubscribe(this, &InteractiveTransform::OnParentInteractionStateChanged);
  // Cleared so that the next enable subscribes afresh, to whichever parent the field names by
  // then.
  listened_.Reset();
}

// Comparing states keeps a piece that was moved on its own from being flipped the wrong way: if it
// is already open when a closed parent starts to open, it stays open.
void InteractiveTransform::OnParentInteractionStateChanged(bool started) {
  // The parent's state is still the old one at its start signal.
  if (started && listened_ && listened_->IsOpened() == IsOpened()) Interact();
}

void InteractiveTransform::StartInteraction() {
  InteractiveObject::StartInteraction();
  // Flipped only after the base call, whose start signal followers answer by comparing states;
  // flipped earlier, a closed child would see an open parent and stay put.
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
