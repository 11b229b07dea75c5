#pragma once
// Swaps the player's offline car for a network copy of the current car while online, and back:
// the offline car waits hidden and returns where the online car stood, moving as it moved.
#include "online/i_car_creation.h"
#include "ownership/car_manager_v2.h"

class GameController;

class OnlineCarCreator final : public TZ::Online::ICarCreation {
 public:
  /// The play scene's current car when the online car was made.
  CarManagerV2::Car offlinePlayerCar;
  /// The network copy; none when there is none.
  CarManagerV2::Car onlinePlayerCar;
  GameController* gameController = nullptr;

  explicit OnlineCarCreator(GameController* gameController) : gameController(gameController) {}

  void CreateCar(engine::Transform& spawn, engine::Transform* parent) override;
  void DestroyPlayerCar() override;
  void DestroyPlayerCar(const engine::Vector3& position, const engine::Quaternion& rotation) override;
  void RespawnCar(engine::Transform& spawnPoint) override;

 private:
  void DetachCamera() const;
};
