#pragma once
// A trailer that stands in the city is hitched (with its own button) and pulled to the mission's
// end trigger before the timer runs out. The mission only follows the trailer's hitching: while
// it is hitched the end trigger is there and is the target, while it is not the trailer's button
// is the target. Runs with moveMissionPlaceFirst off: it sets its own first target.
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/ref.h"
#include "missions/timed_mission.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
class Trailer;
class TrailerInteractiveThumb;

class TrailerTransportation : public TimedMission {
 public:
  /// The mission's trailer.
  engine::Ref<Trailer> trailer;
  /// Shown and paid.
  int reward = 1000;
  /// The object of the mission's finish trigger.
  engine::Ref<engine::Transform> endTrigger;
  /// Text id of the trailer's target.
  std::string trailerTargetTextId;

  // Run-time state.
  /// The trailer's world pose at creation.
  engine::Vector3 originTrailerPos;
  engine::Quaternion originTrailerRot = engine::Quaternion::identity;
  /// The trailer's button, found below the trailer at creation, and its body.
  engine::Ref<TrailerInteractiveThumb> thumb;
  engine::Ref<engine::Rigidbody> trailerRIg;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  int GetReward() override { return reward; }
  int GetFinalReward() override { return reward; }

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  /// Standing at its place, kinematic, its button hidden until the next start.
  void OnMissionReset() override;
  /// Hidden and moved back to its first pose.
  void OnMissionDisable() override;

 private:
  /// The trailer was hitched or unhitched; heard only while a run is on, so the end's own
  /// unhitching does not target the button again.
  void OnTrailerConnectionChanged(Trailer* changed, bool connected);
  void TargetButton();
  /// The trailer whose event is followed (it may be replaced while the mission is enabled).
  engine::Ref<Trailer> listened_;
};
