#include "missions/test_drive_mission.h"

#include "car_model/car_state.h"
#include "core/player_coins.h"
#include "driving/car_behaviour.h"
#include "driving/play_scene_services.h"
#include "engine/object/transform.h"
#include "core/shop_behaviour.h"
#include "missions/mission_manager.h"
#include "missions/mission_scene_services.h"
#include "missions/mission_ui.h"
#include "ownership/car_show_room.h"

void TestDriveMission::StartMissionWithCar(CarShowRoom* showRoom, const CarState& car) {
  if (PlayerCoins::Coins() < car.testDriveCost) {
    ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
    return;
  }
  playerCarSpawn = showRoom ? showRoom->carSpawnPlace : engine::Ref<engine::Transform>();
  instantiateCarForMission = true;
  customMissionCar = true;
  missionCar = car.id;
  if (ui) ui->AttachMission(this);
  // The fee pays only for a drive that starts: the screen's car check and the start check are
  // asked first, and a refused start shows its refusal as usual and keeps the coins.
  if (!StartRefused()) PlayerCoins::GetCoins(car.testDriveCost);
  if (ui)
    ui->OnStartMission();
  else
    StartMission();
}

bool TestDriveMission::StartRefused() {
  if (ui && MissionSceneServices::CurrentCar() && ui->GetUnavailableCode() >= 0) return true;
  if (MissionManager* manager = MissionManager::Instance(); manager && manager->ActiveMission()) return true;
  return Started();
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
