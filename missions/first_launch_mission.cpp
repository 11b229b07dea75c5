#include "missions/first_launch_mission.h"

engine::Routine FirstLaunchMission::OnMissionStart() { co_await engine::Wait::NextFrame(); }

engine::Routine FirstLaunchMission::OnMissionEnd(MissionResult /*result*/) { co_await engine::Wait::NextFrame(); }
