#pragma once
// The cash-machine theft: hitch the mission's trailer, drive to the cash machine, load it with
// its button (the timer starts), reach the escape place with the trailer (the timer stops) and
// bring it to the end trigger. Unhitching on the way sends the player back to the trailer. The
// end puts the trailer and the cash machine back where they stood. Runs with
// moveMissionPlaceFirst off and timerAtStart off: it sets its own first target and the timer
// belongs to the escape.
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/ref.h"
#include "missions/timed_mission.h"

namespace engine {
class Transform;
}
class InteractiveObject;
class InteractiveThumb;
class Trailer;

class StealingATM : public TimedMission {
 public:
  /// Shown and paid.
  int reward = 4000;
  /// The mission's trailer, standing in the scene.
  engine::Ref<Trailer> trailer;
  /// The cash machine; its button invokes onInteract.
  engine::Ref<InteractiveObject> atm;
  /// Where the loaded cash machine sits on the trailer.
  engine::Ref<engine::Transform> stealedAtmContainer;
  /// The place to reach with the loaded trailer.
  engine::Ref<engine::Transform> escapePlace;
  /// The object of the mission's finish trigger.
  engine::Ref<engine::Transform> endTrigger;
  std::string atmTargetTextId;
  std::string trailerTargetTextId;
  std::string escapeTargetTextId;

  // Run-time state.
  bool IsAtmInTrailer = false;
  bool IsEscaped = false;
  bool MissionPlaceReached = false;
  /// The buttons below the trailer and below the cash machine, found at creation.
  engine::Ref<InteractiveThumb> trailerThumb;
  engine::Ref<InteractiveThumb> atmThumb;
  /// The world poses of the trailer and the cash machine at creation.
  engine::Vector3 trailerPos;
  engine::Quaternion trailerRot = engine::Quaternion::identity;
  engine::Vector3 atmPos;
  engine::Quaternion atmRot = engine::Quaternion::identity;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;
  int GetReward() override { return reward; }
  int GetFinalReward() override { return reward; }
  void OnPlayeReachMissionPlace() override;

  /// Shows the two buttons and the end trigger for the run's state.
  void UpdateObjects();
  /// The cash machine's button was pressed: loads it when the trailer is hitched.
  void OnAtmInteract();
  /// Puts the cash machine under parent, keeping its world pose, then at the given world pose.
  void MoveAtm(engine::Transform* parent, const engine::Vector3& position, const engine::Quaternion& rotation);
  void OnPlayerReachEscapePlace();

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override { UpdateObjects(); }
  void OnMissionDisable() override {}

 private:
  void OnTrailerConnectionChanged(Trailer* changed, bool connected);
  bool Hitched() const;
  /// The escape counts only with the trailer hitched: reached without it, the watch goes on.
  void WatchEscapePlace();
  void TargetTrailer();
  void TargetAtm();
  void Listen(bool listen);
  engine::Ref<Trailer> listened_;
  int atmToken_ = -1;
  engine::Ref<InteractiveObject> atmListened_;
};
