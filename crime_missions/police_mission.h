#pragma once
// The timed mission every police job derives from: the player is put into the mission car (the
// police car), the countdown's preview camera circles it for two of its cycles while it cannot be
// driven, and then the player gets the car (OnPlayerInPoliceCar), where each job starts its own
// work. It pays a flat reward and, once completed, moves its start trigger to another place.
#include <functional>
#include <string>

#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "missions/timed_mission.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Citizen;
class MissionHuman;

class PoliceMission : public TimedMission {
 public:
  /// Coins offered before the start and paid at a successful end.
  int reward = 1000;
  /// Once completed, the start trigger stands here and the mission car is created here.
  engine::Ref<engine::Transform> startTriggerPosAfterComplete;

  void Describe(engine::Fields& f) override;
  void Awake() override;

  /// startTriggerPosAfterComplete once completed and set; otherwise the base rule.
  engine::Transform& GetPlayerCarSpawn() override;
  int GetReward() override { return reward; }
  int GetFinalReward() override { return reward; }

  /// The hand-over of the police car to the player: control back, preview camera off, car
  /// camera on. Subclasses run it first and then set their first target.
  virtual void OnPlayerInPoliceCar();
  /// Places the mission for its next run: once completed, the start trigger moves to
  /// startTriggerPosAfterComplete.
  virtual void OnRefreshPoliceMission();

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}

  /// Switches the car camera's object on or off (nothing without one).
  static void SetCarCameraActive(bool active);
  /// The person's chest bone, or the person.
  static engine::Transform& ChestOf(Citizen& person);
  /// A pooled copy of the pedestrian or traffic template under the mission at the pose, once
  /// loaded (none, logged, without a template).
  engine::Routine CreatePooledAsync(const std::string* templateName, engine::Transform& at,
                                    engine::Ref<engine::GameObject>& made);

  /// Walks the person to the police car's first free seat and, on arrival, seats him on the
  /// first free seat there is then and calls onSeated. An arrival after the run ended or with the
  /// car gone does nothing; with no free seat there is a log only.
  void WalkIntoPoliceCar(MissionHuman& person, std::function<void(MissionHuman&)> onSeated);
  /// Drops a pending walk into the car.
  void CancelWalkIntoCar();
  /// A seated person gets out under the mission and frees the seat.
  void GetOutOfPoliceCar(MissionHuman& person);
  /// Hands the person back to the pool (10 s cache): after walking to destination, or at once.
  void ReleasePerson(MissionHuman& person, engine::Transform* destination);

  /// Counts the runs, so that late steps of an ended run notice it.
  int RunNumber() const { return run_; }

 private:
  int run_ = 0;
  /// The person walking into the car and the arrival listener.
  engine::Ref<MissionHuman> walking_;
  int walkToken_ = -1;
};
