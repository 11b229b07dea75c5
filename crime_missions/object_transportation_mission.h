#pragma once
// A timed mission that has the player carry objects standing in the world into the trunk of the
// car, one tap each, and then drive to the end trigger, which shows once enough are in. Every run
// ends with every model back at its object, so the next run finds the same world. The jewellery
// robbery, the wheel theft and the drug deal build on it.
#include <string>
#include <utility>
#include <vector>

#include "crime_missions/transportable_object.h"
#include "missions/timed_mission.h"

class ObjectTransportationMission : public TimedMission {
 public:
  /// Start the timer when the needed count is reached, unless it runs already.
  bool startTimerAtObjectsCaptured = false;
  /// Coins per object.
  int rewardPerObject = 500;
  /// Objects that open the way to the end.
  int neededObjectsToCapture = 1;
  /// The finish trigger, hidden until the needed count is reached.
  engine::Ref<engine::Transform> endTrigger;
  /// Mark the objects at the start; else when the mission place is reached.
  bool applyTargetsAtStart = true;
  /// Localization id of each object's target.
  std::string objectTargetTextId;

  // Run-time state.
  /// Objects put into the trunk in this run.
  int CapturedObjects = 0;
  /// Every object below the mission, inactive ones included, collected at start.
  std::vector<engine::Ref<TransportableObject>> objects;
  /// The trunk slots in use and the object whose model each holds, in capture order.
  std::vector<std::pair<engine::Ref<TrunkItem>, engine::Ref<TransportableObject>>> objectsInTrunk;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  int GetReward() override { return rewardPerObject * neededObjectsToCapture; }
  int GetFinalReward() override { return rewardPerObject * CapturedObjects; }
  void OnPlayeReachMissionPlace() override;

  /// An object was tapped: the trunk must be open and have room.
  virtual void OnObjectCaptured(TransportableObject* object);
  /// Whether the object's model rides in the trunk now.
  bool InTrunk(const TransportableObject* object) const;

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionReset() override {}
  void OnMissionDisable() override {}

  /// Puts the object's model into the first free slot of itemType, or shows the full-trunk popup.
  virtual void ObjectCapture(TransportableObject& object);
  virtual void OnNeededCountOfobjectsReached();
  virtual void OnObjectPlacedInTrunk(TransportableObject& object);

  /// Counts a placed object and opens the way at the needed count.
  void CountCaptured(TransportableObject& object);
  /// Clears the targets once and puts one on every object.
  void MarkObjects();
  /// Activates the end trigger and makes it the target.
  void ShowEndTrigger();
  /// Once per mission: a scene reference it needs is missing.
  void WarnMissingOnce(const char* what);

  static constexpr float POPUP_TIME = 8;
  static constexpr float POPUP_FADE = 0.2f;

 private:
  /// A count of 0 or less could never be reached: it is taken as 1.
  void ClampNeededCount();
  bool warnedMissing_ = false;
};
