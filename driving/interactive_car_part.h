#pragma once
// An openable part of a car body (door, hood, trunk lid): moves and/or turns between the closed
// pose it was created in and a local open pose. The state flips when an interaction starts; the
// pose settles when it finishes.
#include "driving/dependable_interactive_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

class InteractiveCarPart : public DependableInteractiveObject {
 public:
  bool moveOnInteract = false;
  engine::Vector3 targetLocalPosition;
  bool rotateOnInteract = false;
  /// Euler angles in degrees.
  engine::Vector3 targetLocalRotation;
  /// The closed pose, recorded at creation.
  engine::Quaternion initialRotation;
  engine::Vector3 initialPosition;

  virtual bool IsOpened() const { return isOpened_; }
  virtual void SetIsOpened(bool opened) { isOpened_ = opened; }

  void Awake() override;
  engine::Routine InteractionProcess() override;
  void StartInteraction() override;
  void FinishInteraction() override;
  /// Also shows the thumb exactly while the part is open.
  bool AttachDependedThumb(DependedInteractiveThumb* thumb) override;

  /// Nothing when already in that state; with animation a full interaction, without one both
  /// signals at once and the final pose (no sound, no designers' event).
  void SetOpened(bool opened, bool withAnimation);
  /// Closes at once, then opens again with animation when open is true.
  void SetState(bool open);
  /// Closes an open part at once (both signals, no sound, no animation).
  void Reset();
  /// Hangs child on the part as if it had been attached in the closed pose, so it follows the opening.
  void SetChild(engine::Transform& child);

  void Describe(engine::Fields& f) override;

 protected:
  /// Moves the local pose from start to target over duration (a duration <= 0 lands at once).
  engine::Routine Interpolate(engine::Quaternion startRotation, engine::Quaternion targetRotation,
                              engine::Vector3 startPosition, engine::Vector3 targetPosition, float duration);
  /// The open pose.
  engine::Quaternion TargetRotation() const;

 private:
  bool isOpened_ = false;
};
