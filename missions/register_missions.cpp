#include "missions/register_missions.h"

#include "engine/reflect/type_registry.h"
#include "missions/count_down_camera.h"
#include "missions/enter_mission_ui.h"
#include "missions/first_launch_mission.h"
#include "missions/game_tutorial_mission.h"
#include "missions/legend_controller.h"
#include "missions/mission_manager.h"
#include "missions/mission_ui.h"
#include "missions/test_drive_mission.h"
#include "ui/pause_ui.h"

void RegisterMissionTypes(engine::TypeRegistry& registry) {
  registry.Register<CountDownCamera>("CountDownCamera");
  registry.Register<MissionManager>("MissionManager");
  registry.Register<LegendController>("LegendController");
  registry.Register<MissionUI>("MissionUI");
  registry.Register<EnterMissionUI>("EnterMissionUI");
  registry.Register<FirstLaunchMission>("FirstLaunchMission");
  registry.Register<GameTutorialMission>("GameTutorialMission");
  registry.Register<TestDriveMission>("TestDriveMission");
  // The pause screen names the running offline mission in its restart and exit events.
  PauseUI::SetActiveMissionProvider([]() -> BaseMission* { return MissionManager::Instance() ? MissionManager::Instance()->ActiveMission() : nullptr; });
}
