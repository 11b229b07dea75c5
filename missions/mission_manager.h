#pragma once
// The play scene's manager of the offline missions: one runs at a time, the others hide while it
// runs; every offline mission hides while the player is in an online room.
#include "missions/base_mission_manager.h"
#include "missions/mission.h"

class MissionManager : public BaseMissionManager<Mission> {
 public:
  /// The current world's manager, or null when the scene has none.
  static MissionManager* Instance();

  void Awake() override;

  /// Online every offline mission hides; offline every mission shows again.
  void SetObjectsEnabledOnline(bool isOnline);
};
