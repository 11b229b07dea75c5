/*
 * Adds a second tween to a car part's interaction and, once the sequence finishes, pins an open
 * part at the second pose.
 */
#include "driving/interactive_car_part_two_step.h"

#include "engine/object/transform.h"

engine::Routine InteractiveCarPartTwoStep::InteractionProcess() {
  const engine::Quaternion stepTwo = engine::Quaternion::Euler(targetLocalRotationStepTwo);
  // IsOpened already tells the state being moved to, so opening ends with the extra tween, while
  // closing begins with its mirror and leaves the part at the pose where the base movement takes
  // over.
  if (IsOpened()) {
    co_await InteractiveCarPart::InteractionProcess();
    co_await LocalPoseTween::Run(Tween(TargetRotation(), stepTwo, targetLocalPosition, targetLocalPositionStepTwo),
                                 transform(), secondStepTime);
  } else {
    co_await LocalPoseTween::Run(Tween(stepTwo, TargetRotation(), targetLocalPositionStepTwo, targetLocalPosition),
                                 transform(), secondStepTime);
    co_await InteractiveCarPart::InteractionProcess();
  }
}

void InteractiveCarPartTwoStep::FinishInteraction() {
  InteractiveCarPart::FinishInteraction();
  if (!IsOpened()) return;
  // Written after the base finish so that the second pose is the one that stays; position and
  // rotation each obey their own switch.
  if (moveOnInteract) transform().SetLocalPosition(targetLocalPositionStepTwo);
  if (rotateOnInteract) transform().SetLocalRotation(engine::Quaternion::Euler(targetLocalRotationStepTwo));
}

void InteractiveCarPartTwoStep::Describe(engine::Fields& f) {
  InteractiveCarPart::Describe(f);
  f("targetLocalPositionStepTwo", targetLocalPositionStepTwo);
  f("targetLocalRotationStepTwo", targetLocalRotationStepTwo);
  f("secondStepTime", secondStepTime);
}
