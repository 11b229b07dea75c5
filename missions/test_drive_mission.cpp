#include "missions/test_drive_mission.h"

#include "car_model/car_state.h"
#include "core/player_coins.h"
#include "core/shop_behaviour.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_ui.h"
#include "ownership/car_show_room.h"

void TestDriveMission::StartMissionWithCar(CarShowRoom* showRoom, const CarState& car) {
  if (!PlayerCoins::GetCoins(car.testDriveCost)) {
    ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
    return;
  }
  playerCarSpawn = showRoom ? showRoom->carSpawnPlace : engine::Ref<engine::Transform>();
  instantiateCarForMission = true;
  customMissionCar = true;
  missionCar = car.id;
  // The fee is taken before the screen's check: a refused start keeps it.
  if (ui) {
    ui->AttachMission(this);
    ui->OnStartMission();
  } else {
    StartMission();
  }
}

engine::Routine TestDriveMission::OnMissionStart() {
  co_await engine::Wait::NextFrame();
  CreatePlayerCar();
}

engine::Routine TestDriveMission::OnMissionEnd(MissionResult /*result*/) {
  co_await engine::Wait::NextFrame();
  // The own car reappears where it stood, not where the test car stopped.
  if (OriginPlayerCar) OriginPlayerCar.gameObject->SetActive(true);
  OriginPlayerCar = {};
  DestroyPlayerCar(false);
  MissionSceneServices::SetPreviousCarAsCurrent();
  MissionSceneServices::ExitFromServicesTriggers();
}
