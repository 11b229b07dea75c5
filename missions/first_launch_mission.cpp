#include "missions/first_launch_mission.h"

#include "missions/mission_ui.h"

void FirstLaunchMission::Awake() {
  Mission::Awake();
  if (ui) ui->AttachMission(this);
}

engine::Routine FirstLaunchMission::OnMissionStart() { co_await engine::Wait::NextFrame(); }

engine::Routine FirstLaunchMission::OnMissionEnd(MissionResult /*result*/) { co_await engine::Wait::NextFrame(); }
