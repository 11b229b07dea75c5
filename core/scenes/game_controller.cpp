#include "core/scenes/game_controller.h"

#include "core/game_data.h"
#include "engine/runtime/world_local.h"

namespace {
struct CurrentController {
  engine::Ref<GameController> controller;
};
}  // namespace

GameController* GameController::Instance() { return engine::WorldLocal<CurrentController>().controller.Get(); }

bool GameController::PlayerInCarSaved() { return GameData::GetInt("player_in_car", 0) == 1; }
void GameController::SetPlayerInCarSaved(bool inCar) { GameData::SetInt("player_in_car", inCar ? 1 : 0); }
float GameController::MaxReachedSpeed() { return GameData::GetFloat("max_speed_reached", 0); }
void GameController::SetMaxReachedSpeed(float speed) { GameData::SetFloat("max_speed_reached", speed); }

void GameController::ChangePlayerInCarState(bool, Vexa_EnterExitCar*, bool) {}
void GameController::SetPreviousCarAsCurrent() {
  CurrentCar = PreviousCar;
  PreviousCar = {};
}
void GameController::ExitFromServicesTriggers() {}
void GameController::RespawnCar() {}
void GameController::OnRightBlinkerEnabled(bool) {}
void GameController::OnLeftBlinkerEnabled(bool) {}
void GameController::OnLightsEnabled(bool) {}
void GameController::OnEmergencyEnabled(bool) {}
void GameController::OnSirenEnabled(bool) {}
void GameController::OnHornEnabled(bool) {}

void GameController::Awake() { engine::WorldLocal<CurrentController>(gameObject().world()).controller.Reset(this); }

void GameController::OnDestroy() {
  auto& current = engine::WorldLocal<CurrentController>(gameObject().world()).controller;
  if (current.Get() == this) current.Reset();
}
