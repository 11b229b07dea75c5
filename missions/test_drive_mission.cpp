#include "missions/test_drive_mission.h"

#include "car_model/car_state.h"
#include "core/player_coins.h"
#include "driving/car_behaviour.h"
#include "driving/play_scene_services.h"
#include "engine/object/transform.h"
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

namespace {
FPSController* WalkingPlayer() {
  engine::Transform* player = PlaySceneServices::Player();
  return player ? player->GetComponent<FPSController>() : nullptr;
}
}  // namespace

engine::Routine TestDriveMission::OnMissionStart() {
  co_await TimedMission::OnMissionStart();
  if (FPSController* fps = WalkingPlayer()) playerCameraState = fps->GetCameraState();
  CreatePlayerCar();
}

void TestDriveMission::OnPlayerCarCreated(CarManagerCar& playerCar) {
  TimedMission::OnPlayerCarCreated(playerCar);
  if (CarBehaviour* behaviour = playerCar.behaviour.Get()) {
    behaviour->dynamicChasisType = false;
    behaviour->SetChasis(CarBehaviour::ChasisType::COMBINED);
  }
}

engine::Routine TestDriveMission::OnMissionEnd(MissionResult result) {
  co_await TimedMission::OnMissionEnd(result);
  // The own car reappears where it stood, not where the test car stopped.
  if (OriginPlayerCar) OriginPlayerCar.gameObject->SetActive(true);
  OriginPlayerCar = {};
  DestroyPlayerCar(false);
  MissionSceneServices::SetPreviousCarAsCurrent();
  if (FPSController* fps = WalkingPlayer()) fps->SetCameraState(playerCameraState);
  MissionSceneServices::ExitFromServicesTriggers();
}
