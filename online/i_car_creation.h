#pragma once
// How the free-ride stay swaps the player's offline car for a network copy and back.
namespace engine {
class Transform;
struct Vector3;
struct Quaternion;
}  // namespace engine

namespace TZ::Online {

class ICarCreation {
 public:
  virtual ~ICarCreation() = default;
  /// Hides the offline car and seats the player in a network copy of the current car at `spawn`.
  virtual void CreateCar(engine::Transform& spawn, engine::Transform* parent) = 0;
  /// Removes the online car, the offline one taking its place; nothing without an online car.
  virtual void DestroyPlayerCar() = 0;
  /// The same, the offline car put at the given pose.
  virtual void DestroyPlayerCar(const engine::Vector3& position, const engine::Quaternion& rotation) = 0;
  /// Moves the online car to the point and stops it; nothing without an online car.
  virtual void RespawnCar(engine::Transform& spawnPoint) = 0;
};

}  // namespace TZ::Online
