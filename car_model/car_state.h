#pragma once
// One car's catalogue entry: its id, templates, locks and prices, and its stored availability.
// Everything but IsNew is authored data; the availability lives in the saved-game record.
#include <cstdint>
#include <string>
#include <vector>

#include "car_model/lock_type.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/reflect/fields.h"

#include "engine/assets/prefab.h"
#include "engine/widgets/sprite.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CarState {
 public:
  /// Authored AI set-up of a car; nothing reads it.
  struct AIConfig {
    std::int32_t weight = 0, pistons = 0, cylinders = 0, clutch = 0, gearbox = 0, exhaust = 0, fuelSystem = 0,
                 airSystem = 0, turbo = 0, brakes = 0, weightReduction = 0;
    void Describe(engine::Fields& f);
  };

  engine::Sprite* icon = nullptr;
  engine::Sprite* bigIcon = nullptr;
  std::string id;
  /// Authored delivery time in minutes; nothing reads it.
  float deliverMinutes = 30;
  /// Resource names of the templates: drivable, standing in a garage, driven by the AI.
  std::string gameModel;
  std::string garageModel;
  std::string aiModel;
  /// The condition before the car can be had at all, then how it is obtained.
  LockType primaryLock = LockType::NONE;
  LockType lockType = LockType::NONE;
  /// Coins for MONEY, blueprints for BLUEPRINTS.
  std::int32_t cost = 0;
  std::int32_t testDriveCost = 0;
  std::string missionId;
  std::string customLockId;
  /// Element i: the car's rating with every performance part at tier i.
  std::vector<std::int32_t> tuningTearsWeights;
  std::vector<AIConfig> aIConfigs;
  /// Not yet seen in the show-room.
  bool IsNew = true;

  void Describe(engine::Fields& f);

  /// Owned or unlocked (stored 1), or free by its locks.
  bool Available() const;
  /// Stores 1 for true, -1 for false.
  void SetAvailable(bool value) const;
  bool PrimaryAvailable() const;
  /// Only cars bought with coins or blueprints can be sold.
  bool IsAvailableToSell() const { return lockType == LockType::MONEY || lockType == LockType::BLUEPRINTS; }
  /// The stored key of the availability: hash of "car_available_{id}".
  std::string UniquePrefsTag() const;
  /// A deep copy through JSON.
  CarState Clone() const;

  /// A copy of the template at the world pose under parent (world pose kept), carrying a
  /// CarStateHolder with this entry, its network view switched off. Null, logged, without a
  /// template.
  engine::GameObject* InstantiateModel(const engine::Prefab* model, const engine::Vector3& position,
                                       const engine::Quaternion& rotation, engine::Transform* parent) const;
  engine::GameObject* InstantiateGameModel(const engine::Vector3& position, const engine::Quaternion& rotation,
                                           engine::Transform* parent) const;
  /// The game model made through the room (group 0, no data) so that every player of the room
  /// has a copy, at the world pose under parent (world pose kept), with a CarStateHolder of this
  /// entry. Null, logged, outside a room or without a listed template.
  engine::GameObject* InstantiateNetworkGameModel(const engine::Vector3& position, const engine::Quaternion& rotation,
                                                  engine::Transform* parent) const;
  engine::GameObject* InstantiateAIModel(const engine::Vector3& position, const engine::Quaternion& rotation,
                                         engine::Transform* parent) const;
  engine::GameObject* InstantiateGarageModel(const engine::Vector3& position, const engine::Quaternion& rotation,
                                             engine::Transform* parent) const;

 private:
  engine::GameObject* InstantiateNamed(const std::string& model, const engine::Vector3& position,
                                       const engine::Quaternion& rotation, engine::Transform* parent) const;
};
