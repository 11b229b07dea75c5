#pragma once
// A moving piece of scenery or of a car that is not a car part: a gate, a cover, a wiper. Like a
// car part it flips its state at the start of an interaction and moves during it, but it has no
// final snap; it may follow a parent transform that opens and closes with it.
#include "driving/interactive_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class InteractiveTransform : public InteractiveObject {
 public:
  bool rotateOnInteract = false;
  bool moveOnInteract = false;
  engine::Vector3 targetLocalPosition;
  /// Euler angles in degrees.
  engine::Vector3 targetLocalRotation;
  /// When set, this transform opens and closes together with it.
  engine::Ref<InteractiveTransform> parentInteractiveTransform;
  /// The closed pose, recorded at creation.
  engine::Quaternion initialRotation;
  engine::Vector3 initialPosition;

  bool IsOpened() const { return isOpened_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine InteractionProcess() override;
  void StartInteraction() override;

  void Describe(engine::Fields& f) override;

 protected:
  void SetIsOpened(bool opened) { isOpened_ = opened; }

 private:
  void OnParentInteractionStateChanged(bool started);

  bool isOpened_ = false;
  /// The parent subscribed to while enabled.
  engine::Ref<InteractiveTransform> listened_;
};
