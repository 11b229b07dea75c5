#pragma once
// The pick-up or drop-off zone of a taxi ride: tells its taxi mission when the player's car
// enters or leaves. The player's car counts as at any mission zone (its layers, a car the player
// sits in, once per body); traffic on the zone's layers does not.
#include "engine/object/ref.h"
#include "missions/mission_trigger.h"

class TaxiMission;

class TaxiMissionTrigger final : public MissionTrigger {
 public:
  /// The trigger's mission when that is a taxi mission, else none.
  engine::Ref<TaxiMission> taxiMission;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
