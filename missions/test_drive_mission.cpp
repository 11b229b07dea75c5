#include "missions/test_drive_mission.h"

#include "car_model/car_state.h"
#include "core/player_coins.h"
#include "core/shop_behaviour.h"
#include "missions/mission_ui.h"

void TestDriveMission::StartMissionWithCar(CarShowRoom* /*showRoom*/, const CarState& car) {
  if (!PlayerCoins::GetCoins(car.testDriveCost)) {
    ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
    return;
  }
  instantiateCarForMission = true;
  customMissionCar = true;
  missionCar = car.id;
  if (ui) {
    ui->AttachMission(this);
    ui->OnStartMission();
  } else {
    StartMission();
  }
}

engine::Routine TestDriveMission::OnMissionStart() { co_await engine::Wait::NextFrame(); }

engine::Routine TestDriveMission::OnMissionEnd(MissionResult /*result*/) { co_await engine::Wait::NextFrame(); }
