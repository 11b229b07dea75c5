/*
 * Runs an interaction as flip, swing and snap: StartInteraction flips the state,
 * InteractionProcess reads the new state to pick its direction, and FinishInteraction sets the
 * exact end pose. SetOpened and Reset can leave out the swing by calling the first and the last
 * directly, always as a pair. The closed pose is whatever Awake finds, so the part must stand
 * closed when it is created.
 */
#include "driving/interactive_car_part.h"

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

void InteractiveCarPart::Awake() {
  initialPosition = transform().LocalPosition();
  initialRotation = transform().LocalRotation();
  SetIsOpened(false);
}

engine::Quaternion InteractiveCarPart::TargetRotation() const { return engine::Quaternion::Euler(targetLocalRotation); }

void InteractiveCarPart::StartInteraction() {
  // Listeners of the start signal still see the old state.
  InteractiveObject::StartInteraction();
  // InteractiveCarPartChild compares its state with this one during the signal. With both closed
  // it sees false and false and follows; flipped earlier, it would see true and false and stay
  // behind.
  SetIsOpened(!IsOpened());
}

engine::Routine InteractiveCarPart::InteractionProcess() {
  // The flip has already happened, so an open state here means the part is on its way to open.
  const bool opening = IsOpened();
  const engine::Quaternion open = TargetRotation();
  const engine::Quaternion targetRotation = opening ? open : initialRotation;
  const engine::Quaternion startRotation = opening ? initialRotation : open;
  const engine::Vector3 targetPosition = opening ? targetLocalPosition : initialPosition;
  const engine::Vector3 startPosition = opening ? initialPosition : targetLocalPosition;
  co_await engine::Wait::NextFrame();
  co_await Interpolate(startRotation, targetRotation, startPosition, targetPosition, time);
  co_await engine::Wait::NextFrame();
}

engine::Routine InteractiveCarPart::Interpolate(engine::Quaternion startRotation, engine::Quaternion targetRotation,
                                                engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                                float duration) {
  engine::Transform& t = transform();
  // Written as a negation so that a NaN duration also takes this branch.
  if (!(duration > 0)) {
    // A designer duration of zero or less lands at once instead of dividing by it.
    if (rotateOnInteract) t.SetLocalRotation(targetRotation);
    if (moveOnInteract) t.SetLocalPosition(targetPosition);
    co_await engine::Wait::NextFrame();
    co_return;
  }
  float timer = 0;
  while (timer <= duration) {
    timer += engine::Time::deltaTime();
    // The last pass overshoots, and the clamp makes it land on the target: with a duration of 0.2
    // and frames of 0.15, k is 0.75 and then 1 instead of 1.5.
    const float k = engine::Mathf::Clamp01(timer / duration);
    if (rotateOnInteract) t.SetLocalRotation(engine::Quaternion::Lerp(startRotation, targetRotation, k));
    if (moveOnInteract) t.SetLocalPosition(engine::Vector3::Lerp(startPosition, targetPosition, k));
    co_await engine::Wait::NextFrame();
  }
}

void InteractiveCarPart::FinishInteraction() {
  InteractiveObject::FinishInteraction();
  const bool opened = IsOpened();
  // Hook for the depended thumbs' visibility once their header is merged in.
  if (moveOnInteract) transform().SetLocalPosition(opened ? targetLocalPosition : initialPosition);
  if (rotateOnInteract) transform().SetLocalRotation(opened ? TargetRotation() : initialRotation);
}

bool InteractiveCarPart::AttachDependedThumb(DependedInteractiveThumb* thumb) {
  return DependableInteractiveObject::AttachDependedThumb(thumb);
}

void InteractiveCarPart::SetOpened(bool opened, bool withAnimation) {
  // Interact and StartInteraction toggle, so calling them in the wanted state would turn the part
  // the wrong way.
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
  // After Reset an open part has already sent its start and finish signals, and this adds a new
  // start.
  if (open && !IsOpened()) Interact();
}

void InteractiveCarPart::Reset() {
  if (!IsOpened()) return;
  StartInteraction();
  FinishInteraction();
}

// The part is put in its closed pose for the moment of attaching, since SetParent keeps the
// child's world pose. If the part is closed at x = 0 and now stands at x = 1, a child at x = 3
// gets the offset 3, moves to 4 when the pose is restored, and returns to 3 on closing.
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
