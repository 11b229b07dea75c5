#pragma once
// The jewellery store robbery: the smashed main glass sets off the alarm and starts the timer,
// the smashed glass cases free their jewels, the first jewel taken puts the loot bag into the
// trunk, and after the escape place (which stops the timer) the end trigger closes the run.
// Outside a run the store's glass cannot be broken.
#include <string>
#include <vector>

#include "crime_missions/alarm_system.h"
#include "crime_missions/brokable_glass_group.h"
#include "crime_missions/jewelry.h"
#include "crime_missions/object_transportation_mission.h"

class JewelryStoreRobbery : public ObjectTransportationMission {
 public:
  engine::Ref<Jewelry> jewelry;
  /// Reached before the end trigger shows; none: the end shows with the needed count.
  engine::Ref<engine::Transform> escapePlace;
  /// The first target, once the mission place is reached.
  engine::Ref<engine::Transform> mainGlassHitPosition;
  std::string smashTargetTextId;
  engine::Sprite* smashTargetSprite = nullptr;
  std::string escapeTargetTextId;
  /// The loot bag shown in the trunk from the first jewel on.
  engine::Ref<engine::Transform> bagTransform;

  // Run-time state, found at creation.
  engine::Ref<AlarmSystem> alarm;
  std::vector<engine::Ref<BrokableGlassGroup>> brokables;
  engine::Ref<engine::Transform> bagOriginRoot;

  static constexpr float ESCAPE_DISTANCE = 15;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPlayeReachMissionPlace() override;

 protected:
  engine::Routine OnMissionStart() override;
  engine::Routine OnMissionEnd(MissionResult result) override;
  void OnMissionDisable() override;
  void ObjectCapture(TransportableObject& object) override;
  void OnObjectPlacedInTrunk(TransportableObject& object) override;
  void OnNeededCountOfobjectsReached() override;

 private:
  void OnMainGlassStateChanged(Brokable* glass, bool broken);
  void OnCaseStateChanged(Brokable* glass, bool broken);
  void SubscribeCases(bool subscribe);
  /// Every glass whole, every jewel's model shown, the bag hidden.
  void ResetGlasses();
  void SetBreakablesEnabled(bool enabled);
  /// Every jewel's tap button of every case off.
  void SwitchOffJewelThumbs();
  static void SetJewelThumb(TransportableObject& jewel, bool active);
  void ReachEscapePlace();
  void HideBag();
  /// The glass whose event is followed (it may be replaced while the mission is enabled).
  engine::Ref<Brokable> listenedGlass_;
};
