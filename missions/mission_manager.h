#pragma once
// The play scene's manager of the offline missions: one runs at a time, the others hide while it
// runs; scene objects in its list switch off while a mission of their types runs; every offline
// mission hides while the player is in an online room.
#include <vector>

#include "missions/base_mission_manager.h"
#include "missions/mission.h"

class MissionObject;

class MissionManager : public BaseMissionManager<Mission> {
 public:
  /// Objects switched off while a mission of a type in their missionMask runs.
  std::vector<engine::Ref<MissionObject>> objects;

  /// The current world's manager, or null when the scene has none.
  static MissionManager* Instance();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// With a mission: the listed objects whose mask holds its type become `enabled`, the others
  /// active; without one every listed object becomes active. Destroyed entries are skipped.
  void SetObjectsEnabled(bool enabled, Mission* mission);
  /// Online every offline mission hides and only the listed objects that support online play
  /// stay; offline every mission shows again and every listed object is active.
  void SetObjectsEnabledOnline(bool isOnline);

 protected:
  void OnMissionFinished(Mission* mission, MissionResult result) override;
  void OnMissionStarted(Mission* mission) override;
};
